/*
 * Draws the noise tests over the plot and reads them out at a point. The tests are the cone of
 * influence with its hatch, the threshold contour, the global spectrum in the strip left of the
 * frame and the band-averaged power in the strip below it. CourbesGlobal and CourbesMoyenne scale
 * each series to its largest visible value and turn it into world segments, which Joint breaks at
 * NaN points. TraceEtude draws the parts in a fixed order and then restores the colour.
 */
#include "plot/etude_trace.h"

#include <algorithm>
#include <cmath>

#include "engine/number_format.h"
#include "plot/cone_trace.h"
#include "plot/contour_seuil.h"
#include "plot/declarations.h"

namespace {

constexpr Couleur kCouleurEtude = RGB(176, 0, 0);
constexpr Couleur kCouleurHachures = RGB(128, 128, 128);
constexpr int kEcartHachures = 6;  // pixels

// The points of a strip's curve joined into segments, a gap where a point
// is missing (NaN).
std::vector<WorldLine> Joint(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<WorldLine> traits;
  // A segment needs both ends, so a NaN at either end drops it and a hidden node splits the curve
  // instead of being bridged.
  for (size_t k = 1; k < x.size(); ++k) {
    if (std::isnan(x[k - 1]) || std::isnan(x[k]) || std::isnan(y[k - 1]) || std::isnan(y[k])) {
      continue;
    }
    traits.push_back({x[k - 1], y[k - 1], x[k], y[k]});
  }
  return traits;
}

// Position of v in a strip from `depuis` (0) over `largeur` (the largest).
double DansBande(double v, double plusGrand, double depuis, double largeur) {
  // With no positive largest value every point sits at the strip's start, which also avoids a
  // division by zero; otherwise 0.5 of a largest value of 2 over width 10 from -22 gives -19.5.
  return plusGrand > 0.0 ? depuis + v / plusGrand * largeur : depuis;
}

void Trace(Surface& s, const std::vector<WorldLine>& traits) {
  if (!traits.empty()) s.Lines(traits);
}

// The caption of a strip one line under the strip's own caption at (x, y).
void LegendeSous(Surface& s, double x, double y, const char* texte) {
  // The absolute value keeps the step one line downward whatever sign the height has in world
  // units.
  s.SetTextPosition(x, y - std::abs(s.TextHeight(texte)));
  s.Print(texte);
}

}  // namespace

CourbesBande CourbesGlobal(const PlotModel& m, const SpectreGlobal& g) {
  CourbesBande c;
  // Both series are indexed by scale from 1, so they need NJ + 1 entries; a shorter series draws
  // nothing.
  if (!AxesTempsPeriode(m) || g.puissance.size() < static_cast<size_t>(m.NJ) + 1) return c;
  // The threshold is used only when it has one value per power value.
  const bool seuil = g.seuil.size() == g.puissance.size();
  std::vector<double> y(static_cast<size_t>(m.NJ) + 1, NAN);
  double plusGrand = 0.0;
  for (int j = 1; j <= m.NJ; ++j) {
    // A scale's Y comes from the grid's first column in world units; scales outside the visible Y
    // range keep NaN and add nothing to the largest value.
    const double v = LogBase(m.YBase, m.Grille(m.VarY, 1, j));
    if (!(v >= m.YMin && v <= m.YMax)) continue;
    y[static_cast<size_t>(j)] = v;
    plusGrand = std::max(plusGrand, g.puissance[static_cast<size_t>(j)]);
    if (seuil) plusGrand = std::max(plusGrand, g.seuil[static_cast<size_t>(j)]);
  }
  const double depuis = m.XMin - 0.22 * m.DX, largeur = 0.1 * m.DX;
  // Places every scale in the strip; the NaN Y of a hidden scale then removes its segments in
  // Joint.
  const auto abscisses = [&](const std::vector<double>& valeurs) {
    std::vector<double> x(y.size(), NAN);
    for (size_t j = 1; j < y.size(); ++j) x[j] = DansBande(valeurs[j], plusGrand, depuis, largeur);
    return x;
  };
  y[0] = NAN;
  c.valeurs = Joint(abscisses(g.puissance), y);
  if (seuil) c.seuil = Joint(abscisses(g.seuil), y);
  return c;
}

CourbesBande CourbesMoyenne(const PlotModel& m, const MoyenneEchelles& b) {
  CourbesBande c;
  if (!AxesTempsPeriode(m) || b.puissance.size() < static_cast<size_t>(m.NI) + 1) return c;
  std::vector<double> x(static_cast<size_t>(m.NI) + 1, NAN);
  // The threshold is counted in the largest value, so its level line stays inside the strip even
  // when it lies above every power.
  double plusGrand = b.seuil.value_or(0.0), xMin = NAN, xMax = NAN;
  for (int i = 1; i <= m.NI; ++i) {
    const double v = LogBase(m.XBase, m.Grille(kVarTemps, i, 1));
    if (!(v >= m.XMin && v <= m.XMax)) continue;
    x[static_cast<size_t>(i)] = v;
    plusGrand = std::max(plusGrand, b.puissance[static_cast<size_t>(i)]);
    // The first and last visible nodes give the ends of the threshold line.
    if (std::isnan(xMin)) xMin = v;
    xMax = v;
  }
  const double depuis = m.YMin - 0.2 * m.DY, hauteur = 0.1 * m.DY;
  std::vector<double> y(x.size(), NAN);
  for (size_t i = 1; i < x.size(); ++i) {
    // Hidden nodes still get a Y, but their NaN X drops their segments.
    y[i] = DansBande(b.puissance[i], plusGrand, depuis, hauteur);
  }
  c.valeurs = Joint(x, y);
  // With no visible node there is no threshold line.
  if (b.seuil && !std::isnan(xMin)) {
    const double ys = DansBande(*b.seuil, plusGrand, depuis, hauteur);
    c.seuil.push_back({xMin, ys, xMax, ys});
  }
  return c;
}

std::string LectureEtude(const PlotModel& m, const EtudeTrace& e, double x, double y) {
  if (!(e.cone || e.contour) || !AxesTempsPeriode(m) || x < m.XMin || x > m.XMax || y < m.YMin ||
      y > m.YMax) {
    return {};
  }
  std::string texte;
  if (e.cone) {
    const ConeMonde c = ConeDuTrace(m, e.coi);
    if (!c.empty()) texte += c.Hors(x, y) ? "  hors du cône" : "  dans le cône";
  }
  // The ratio needs one threshold per scale, indexed from 1.
  if (e.contour && e.seuils.size() >= static_cast<size_t>(m.NJ) + 1) {
    // The nearest node in the world: times grow with i, and each scale has
    // one Y.
    int iProche = 1, jProche = 1;
    double ecartX = INFINITY, ecartY = INFINITY;
    for (int i = 1; i <= m.NI; ++i) {
      // Column and row are searched apart because X depends only on i and Y only on j; distances
      // are taken in world units, so on a logarithmic axis nearness goes by ratio.
      const double d = std::abs(LogBase(m.XBase, m.Grille(kVarTemps, i, 1)) - x);
      if (d < ecartX) {
        ecartX = d;
        iProche = i;
      }
    }
    for (int j = 1; j <= m.NJ; ++j) {
      const double d = std::abs(LogBase(m.YBase, m.Grille(m.VarY, 1, j)) - y);
      if (d < ecartY) {
        ecartY = d;
        jProche = j;
      }
    }
    // A power of 3.2 over a threshold of 1.6 at the nearest node reads "  P/seuil:2.00E+00".
    const double rapport =
        m.Grille(kVarPuissance, iProche, jProche) / e.seuils[static_cast<size_t>(jProche)];
    texte += "  P/seuil:" + FormatNombre(rapport, "0.00E+00");
  }
  return texte;
}

void TraceEtude(const PlotModel& m, const EtudeTrace& e, Surface& s) {
  if (e.Aucune()) return;
  // The entry colour is put back at the end, while width and style end at 1 pixel and solid.
  const Couleur avant = s.ForeColor();
  if (e.cone) {
    const ConeMonde c = ConeDuTrace(m, e.coi);
    // The hatch goes first so that the cone's curve and the contour lie on top of it.
    s.SetForeColor(kCouleurHachures);
    Trace(s, HachuresCone(m, c, s.Scale(), kEcartHachures));
    s.SetForeColor(RGB(0, 0, 0));
    s.SetDrawWidth(2);
    Trace(s, CourbeCone(m, c));
  }
  if (e.contour) {
    s.SetForeColor(RGB(0, 0, 0));
    s.SetDrawWidth(3);
    Trace(s, ContourSeuil(m, e.seuils));
  }
  s.SetDrawWidth(1);
  s.SetForeColor(kCouleurEtude);
  if (e.global && e.spectreGlobal) {
    const CourbesBande c = CourbesGlobal(m, *e.spectreGlobal);
    Trace(s, c.valeurs);
    // Only the thresholds are dashed; the style returns to solid at once for the next strip.
    s.SetDrawStyle(LineStyle::Dash);
    Trace(s, c.seuil);
    s.SetDrawStyle(LineStyle::Solid);
    LegendeSous(s, m.XMin - 0.22 * m.DX, m.YMax - 0.05 * m.DY, "Global");
  }
  if (e.moyenne && e.moyenneEchelles) {
    const CourbesBande c = CourbesMoyenne(m, *e.moyenneEchelles);
    Trace(s, c.valeurs);
    s.SetDrawStyle(LineStyle::Dash);
    Trace(s, c.seuil);
    s.SetDrawStyle(LineStyle::Solid);
    LegendeSous(s, m.XMin - m.DX / 10.0, m.YMin - 0.15 * m.DY, "Bande");
  }
  s.SetForeColor(avant);
}
