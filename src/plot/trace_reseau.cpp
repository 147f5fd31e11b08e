/*
 * Copies network n from the table into the Iso fields that Traceiso reads, then sets the colour,
 * line width and font on the surface before tracing.
 */
#include "plot/trace_reseau.h"

#include "plot/police_lisible.h"
#include "plot/traceiso.h"
#include "plot/unite_reseau.h"

void TraceReseau(PlotModel& m, const ReglageValeurs& valeurs, int n, Surface& s) {
  auto dans = [n](const auto& v) { return n >= 1 && n < static_cast<int>(v.size()); };
  // Checks n against every array read here; Traceiso checks the other arrays itself.
  if (n > m.NbReseaux || !dans(m.ReseauMin) || !dans(m.ReseauMax) || !dans(m.ReseauPas) ||
      !dans(m.ReseauVar)) {
    return;
  }
  m.IsoReseau = n;
  m.IsoVar = m.ReseauVar[n];
  m.IsoMin = m.ReseauMin[n];
  m.IsoMax = m.ReseauMax[n];
  m.IsoPas = m.ReseauPas[n];
  couleur(n, s);
  s.SetDrawWidth(2);
  PoliceLisible(s, 3, false);
  Traceiso(m, s, UniteDuReseau(m, valeurs, n));
}
