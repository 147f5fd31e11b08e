/*
 * Draws the plot's annotations and its colour legend, and moves the legend box. TraceDocMollier
 * draws the frame, ticks and labels from GraduationsX and GraduationsY, the titles and the
 * laboratory name, and it stores the diagram title in the model. Slegende fills the separate
 * legend surface. A drag needs SaisitLegende on the press, which records the anchors and the box's
 * corner, and then DeplaceLegende on each move.
 */
#include "plot/documentation.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_format.h"
#include "engine/number_text.h"
#include "plot/graduations.h"
#include "plot/police_lisible.h"

namespace {

void PrintAt(Surface& s, double x, double y, std::string_view text) {
  s.SetTextPosition(x, y);
  s.Print(text);
}

// The characters of a UTF-8 text, one string each (a title such as
// "Fréquencies" is printed one character per line).
std::vector<std::string_view> Caracteres(std::string_view text) {
  std::vector<std::string_view> chars;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

// A title standing vertically at x, one character per line from the top,
// centred on the middle of the Y range.
void PrintVertical(Surface& s, const PlotModel& m, double x, std::string_view text) {
  const double h = s.TextHeight(text);
  const std::vector<std::string_view> chars = Caracteres(text);
  const double n = static_cast<double>(chars.size());
  const double middle = static_cast<double>(m.YMin) + static_cast<double>(m.DY) / 2;
  for (size_t q = 1; q <= chars.size(); ++q) {
    // Character q goes at middle - n h / 2 + q h, so the n positions span n heights around the
    // middle: with n = 4, h = 1 and middle 0 they fall at -1, 0, 1 and 2.
    PrintAt(s, x, middle - n * h / 2 + static_cast<double>(q) * h, chars[q - 1]);
  }
}

}  // namespace

void TraceDocMollier(PlotModel& m, Surface& s) {
  const double xmin = m.XMin, xmax = m.XMax, ymin = m.YMin, ymax = m.YMax;
  const double dx = m.DX, dy = m.DY;
  s.SetForeColor(RGB(0, 0, 0));
  s.SetDrawWidth(1);
  s.SetDrawStyle(LineStyle::Solid);
  s.Box(xmin, ymin, xmax, ymax);

  // On X, both the full steps and the minor ticks get short marks of DY / 150; the Y axis has no
  // steps list.
  const GraduationsAxe tx = GraduationsX(m);
  for (double k : tx.steps) s.Line(k, ymin, k, ymin + dy / 150);
  for (double p : tx.minor) s.Line(p, ymin, p, ymin + dy / 150);
  // The small label font is set only when there are labels to print.
  if (!tx.labelled.empty()) PoliceLisible(s, 5, false);
  for (const Graduation& t : tx.labelled) {
    s.Line(t.position, ymin, t.position, ymin + dy / 50);
    const double w = s.TextWidth(t.label);
    PrintAt(s, t.position - w / 2, ymin - dy / 40, t.label);
  }
  PoliceLisible(s, 10, true);
  PrintAt(s, xmin + dx / 2 - s.TextWidth(m.XTitre) / 2, ymin - dy / 15, m.XTitre);

  const GraduationsAxe ty = GraduationsY(m);
  for (double p : ty.minor) s.Line(xmin, p, xmin + dx / 150, p);
  if (!ty.labelled.empty()) PoliceLisible(s, 5, false);
  for (const Graduation& t : ty.labelled) {
    s.Line(xmin, t.position, xmin + dx / 50, t.position);
    const double w = s.TextWidth(t.label);
    const double h = s.TextHeight(t.label);
    // Y labels end a tenth of their width left of the axis and are centred vertically on their
    // tick.
    PrintAt(s, xmin - 1.1 * w, t.position - h / 2, t.label);
  }
  PoliceLisible(s, 10, true);
  PrintVertical(s, m, xmin - dx / 9, m.YTitre);

  if (m.VarCouleur != 0) {
    // Only an index inside NomReseau names the variable; any other nonzero value gives the title
    // with an empty name.
    const bool connu = m.VarCouleur >= 1 && m.VarCouleur < static_cast<int>(m.NomReseau.size());
    m.TitreReseau = "Color Map of " + (connu ? m.NomReseau[m.VarCouleur] : std::string());
  } else {
    m.TitreReseau = "Réseau(x) d'iso-niveaux";
  }
  PoliceLisible(s, 15, true);
  PrintAt(s, xmin + dx / 2 - s.TextWidth(m.TitreReseau) / 2, ymax + 7 * dy / 85, m.TitreReseau);

  PoliceLisible(s, 8, true);
  PrintVertical(s, m, xmax + dx / 20, m.TitreLabo);
}

int NiveauLegende(int k, int nbCouleurs) {
  // Spreads boxes 1..20 over levels 1..nbCouleurs: with 200 colours, box 1 gives 1, box 20 gives
  // 200, and box 11 gives 10 * 199 / 19 + 1, about 105.7, before VersInteger.
  double v = (k - 1) * (nbCouleurs - 1) / 19.0 + 1;
  // The negated test also catches NaN; a colour count below 1 would otherwise push levels below 1.
  if (!(v >= 1.0)) v = 1.0;
  if (v > kCouleursMax) v = kCouleursMax;
  return VersInteger(v);
}

void Slegende(const PlotModel& m, const ColourScale& scale, Surface& legend) {
  legend.Clear();
  // Box k spans y 5(k-1)..5k, so box 1, the minimum, is drawn at the bottom.
  legend.SetScale(0, 100, 20, -100);
  const double lo = m.MinDe(m.VarCouleur);
  const double hi = m.MaxDe(m.VarCouleur);
  PoliceLisible(legend, 4, false);
  for (int k = 1; k <= 20; ++k) {
    const double y1 = 5.0 * (k - 1), y2 = 5.0 * k;
    legend.FilledBox(0.5, y1, 4, y2, scale.Niveau(NiveauLegende(k, scale.NbCouleurs)));
    // Each label goes at its box's upper edge, just right of the box.
    PrintAt(legend, 4.3, y2, EtiquetteLegende(scale.valeurs, lo, hi, k));
  }
}

PositionLegende DeplacementLegende(double x, double y, double legSourisX, double legSourisY,
                                   double legLeft, double legTop, const WorldScale& legende,
                                   const WorldScale& plot) {
  // The pointer moves by whole pixels; rounding keeps the box from lagging a
  // pixel behind where the units' rounding falls just short.
  const double px = std::round(legende.PixelX(x) - legende.PixelX(legSourisX));
  const double py = std::round(legende.PixelY(y) - legende.PixelY(legSourisY));
  // The pixel offsets become lengths on the plot's world scale and are added to the corner held at
  // the press.
  return {legLeft + plot.LargeurMonde(px), legTop + plot.HauteurMonde(py)};
}

void SaisitLegende(PlotModel& m, double x, double y) {
  // Keeps the press point and the box's corner as the base that each later move is measured from.
  m.LegSourisX = static_cast<float>(x);
  m.LegSourisY = static_cast<float>(y);
  m.LegLeft = m.LegendeLeft;
  m.LegTop = m.LegendeTop;
}

void DeplaceLegende(PlotModel& m, double x, double y, const WorldScale& legende,
                    const WorldScale& plot) {
  const PositionLegende p =
      DeplacementLegende(x, y, m.LegSourisX, m.LegSourisY, m.LegLeft, m.LegTop, legende, plot);
  m.LegendeLeft = static_cast<float>(p.left);
  m.LegendeTop = static_cast<float>(p.top);
  m.LegLeft = m.LegendeLeft;
  m.LegTop = m.LegendeTop;
}
