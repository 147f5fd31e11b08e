/*
 * Turns mouse events into model changes and text. The read-outs convert world points to data units
 * with PuisBase and search for the grid cell that holds them, while the cross-hair and rectangle
 * give overlay lines. The mode functions leave at most one of ModeZoom and ModeDoc set. A zoom
 * takes DebutZoom, TireZoom, then AppliqueZoom; an injector takes DebutInjecteur, TireInjecteur,
 * then FinInjecteur on network ReseauDoc, each guarded by ReseauExiste.
 */
#include "plot/souris.h"

#include <cmath>
#include <utility>

#include "engine/number_format.h"
#include "plot/coloriage.h"
#include "plot/declarations.h"

namespace {

constexpr const char* kFormatLecture = "0.00E+00";

bool Entre(float v, float a, float b) {
  // Inclusive at both ends, with a and b in either order; a NaN fails every comparison, so it is
  // never inside.
  return (a <= v && v <= b) || (b <= v && v <= a);
}

// The variable whose value a release reads, or 0 for none.
int VariableLue(const PlotModel& m) {
  // Zoom mode reads nothing, and a colour map wins over the networks; with no colour map, only
  // exactly one network gives a variable.
  if (m.ModeZoom != 0) return 0;
  if (m.VarCouleur != 0) return m.VarCouleur;
  if (m.NbReseaux == 1 && m.ReseauVar.size() > 1) return m.ReseauVar[1];
  return 0;
}

// The picture's edges in world units, as the redraw set them.
struct Bords {
  double gauche, droite, haut, bas;
};

Bords BordsImage(const PlotModel& m) {
  // The picture reaches a quarter of DX left of XMin and a tenth of DY above YMax, and spans 1.35
  // times each extent: XMin 0 and DX 100 give a left edge of -25 and a right edge of 110.
  const double gauche = m.XMin - 0.25 * m.DX;
  const double haut = m.YMax + 0.1 * m.DY;
  return {gauche, gauche + 1.35 * m.DX, haut, haut - 1.35 * m.DY};
}

void Ordonne(float& a, float& b) {
  if (a > b) std::swap(a, b);
}

void Arrondit(float base, float& min, float& max) {
  min = static_cast<float>(ExposantBorne(0, base, PuisBase(base, min)));
  max = static_cast<float>(ExposantBorne(-1, base, PuisBase(base, max)));
}

}  // namespace

std::string LectureCoordonnees(const PlotModel& m, double x, double y) {
  return "X:" + FormatNombre(PuisBase(m.XBase, x), kFormatLecture) +
         "  Y:" + FormatNombre(PuisBase(m.YBase, y), kFormatLecture);
}

std::string LectureValeur(const PlotModel& m, double x, double y, const ReglageValeurs& valeurs) {
  const int v = VariableLue(m);
  // VarValide checks against the model; the next test checks against the grid itself, which can
  // hold fewer variables or nodes, so the rows read below stay within it.
  if (!m.VarValide(v) || !m.VarValide(m.VarX) || !m.VarValide(m.VarY)) return kZInconnu;
  const Grille& g = m.Grille;
  if (v > g.NVar() || m.VarX > g.NVar() || m.VarY > g.NVar() || m.NI > g.NI() || m.NJ > g.NJ()) {
    return kZInconnu;
  }
  const float px = PuisBase(m.XBase, x), py = PuisBase(m.YBase, y);
  // The cell (i, j) spans nodes i..i+1 and j..j+1, so both loops stop one short; only its diagonal
  // corners (i, j) and (i+1, j+1) bound the test on each axis.
  for (int j = 1; j <= m.NJ - 1; ++j) {
    const float* x1 = g.Row(m.VarX, j);
    const float* x2 = g.Row(m.VarX, j + 1);
    const float* y1 = g.Row(m.VarY, j);
    const float* y2 = g.Row(m.VarY, j + 1);
    for (int i = 1; i <= m.NI - 1; ++i) {
      if (Entre(px, x1[i], x2[i + 1]) && Entre(py, y1[i], y2[i + 1])) {
        const float moyenne = MoyenneCellule(g, v, i, j);
        // Only the colour-map variable goes through the value mapping; a network's variable is
        // printed as it is. The decibel reference is passed only for a decibel mapping, otherwise
        // 0.
        if (v != m.VarCouleur) return "   Z:" + FormatNombre(moyenne, kFormatLecture);
        const bool db = valeurs.echelle == EchelleValeurs::Decibels;
        return "   Z:" + TexteValeur(valeurs, db ? ReferenceDecibels(m) : 0.0, moyenne);
      }
    }
  }
  return kZInconnu;
}

Traits Reticule(const PlotModel& m, double x, double y) {
  const Bords b = BordsImage(m);
  Traits t;
  t.lignes[0] = {x, m.YMax, x, b.bas};
  t.lignes[1] = {b.gauche, y, m.XMax, y};
  t.lignes[2] = {b.gauche, b.haut, b.gauche, b.bas};
  t.lignes[3] = {b.gauche, b.haut, b.droite, b.haut};
  // Compared in data units, which holds on log axes too; written as "not greater", so a NaN
  // comparison keeps the lines visible.
  t.visibles = !(PuisBase(m.XBase, x) > PuisBase(m.XBase, m.XMax)) &&
               !(PuisBase(m.YBase, y) > PuisBase(m.YBase, m.YMax));
  return t;
}

Traits Rectangle(double x1, double y1, double x2, double y2) {
  Traits t;
  t.lignes[0] = {x1, y1, x2, y1};
  t.lignes[1] = {x2, y1, x2, y2};
  t.lignes[2] = {x2, y2, x1, y2};
  t.lignes[3] = {x1, y2, x1, y1};
  return t;
}

void EntreZoom(PlotModel& m) {
  m.ModeZoom = 1;
  m.ModeDoc = 0;
}

void EntreDocumentation(PlotModel& m, int reseau) {
  m.ReseauDoc = reseau;
  m.ModeZoom = 0;
  m.ModeDoc = 1;
}

void AnnuleMode(PlotModel& m) {
  m.ModeZoom = 0;
  m.ModeDoc = 0;
}

bool ReseauExiste(const PlotModel& m, int reseau) {
  // Each injector array is checked as well, so an index past any of them is refused even when
  // NbReseaux allows it.
  return reseau >= 1 && reseau <= m.NbReseaux && reseau < static_cast<int>(m.InjX1.size()) &&
         reseau < static_cast<int>(m.InjY1.size()) && reseau < static_cast<int>(m.InjX2.size()) &&
         reseau < static_cast<int>(m.InjY2.size()) && reseau < static_cast<int>(m.InjPlace.size());
}

void DebutZoom(PlotModel& m, double x, double y) {
  m.ZoomX1 = static_cast<float>(x);
  m.ZoomY1 = static_cast<float>(y);
}

void TireZoom(PlotModel& m, double x, double y) {
  m.ZoomX2 = static_cast<float>(x);
  m.ZoomY2 = static_cast<float>(y);
}

void AppliqueZoom(PlotModel& m) {
  m.ModeZoom = 0;
  m.XMin = m.ZoomX1;
  m.XMax = m.ZoomX2;
  m.YMin = m.ZoomY1;
  m.YMax = m.ZoomY2;
  // Ordering lets the rectangle be dragged in any direction: from (5, 8) to (1, 2) gives X 1..5
  // and Y 2..8.
  Ordonne(m.XMin, m.XMax);
  Ordonne(m.YMin, m.YMax);
  if (m.XLog) Arrondit(m.XBase, m.XMin, m.XMax);
  if (m.YLog) Arrondit(m.YBase, m.YMin, m.YMax);
}

void DebutInjecteur(PlotModel& m, double x, double y) {
  const int r = m.ReseauDoc;
  if (!ReseauExiste(m, r)) return;
  // Stored in data units; InjecteurMonde and the tracing convert back to world units with LogBase.
  m.InjX1[r] = PuisBase(m.XBase, x);
  m.InjY1[r] = PuisBase(m.YBase, y);
}

void TireInjecteur(PlotModel& m, double x, double y) {
  const int r = m.ReseauDoc;
  if (!ReseauExiste(m, r)) return;
  m.InjX2[r] = PuisBase(m.XBase, x);
  m.InjY2[r] = PuisBase(m.YBase, y);
}

void FinInjecteur(PlotModel& m, double x, double y) {
  const int r = m.ReseauDoc;
  if (!ReseauExiste(m, r)) return;
  TireInjecteur(m, x, y);
  // Exact float equality, so any drag, however short, keeps the end that was drawn.
  if (m.InjX1[r] == m.InjX2[r] && m.InjY1[r] == m.InjY2[r]) {
    m.InjX2[r] = PuisBase(m.XBase, m.XMax);
    m.InjY2[r] = PuisBase(m.YBase, m.YMax);
  }
  m.InjPlace[r] = 1;
}

bool InjecteurMonde(const PlotModel& m, Trait& out) {
  const int r = m.ReseauDoc;
  if (!ReseauExiste(m, r)) return false;
  // Out is written even when the function returns false.
  out = {LogBase(m.XBase, m.InjX1[r]), LogBase(m.YBase, m.InjY1[r]), LogBase(m.XBase, m.InjX2[r]),
         LogBase(m.YBase, m.InjY2[r])};
  return std::isfinite(out.x1) && std::isfinite(out.y1) && std::isfinite(out.x2) &&
         std::isfinite(out.y2);
}
