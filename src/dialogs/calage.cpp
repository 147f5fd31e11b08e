/*
 * Links an axis calibration dialog to the plot model. Each entry point picks the X or Y fields of
 * a PlotModel, either through De, which gives writable references, or through Lit, which gives
 * values. Rafraichit turns those fields into the dialog's texts in a CadreAxe. The Stocke and
 * Choisit functions and BasculeAxe write the user's input back, and changes of scale or base
 * recompute the axis through its linear or logarithmic calibration.
 */
#include "dialogs/calage.h"

#include <utility>

#include "dialogs/calage_nombre.h"
#include "plot/declarations.h"

namespace {

// Each member refers into the model, so assigning through a Champs writes the axis field itself; a
// Champs must not outlive the PlotModel it came from.
struct Champs {
  int& var;
  std::string& titre;
  float& min;
  float& max;
  float& major;
  float& tic;
  std::string& format;
  bool& log;
  float& base;
  int& baseIndex;
  float& zoom1;
  float& zoom2;
};

Champs De(PlotModel& m, Axe a) {
  if (a == Axe::X) {
    return {m.VarX,    m.XTitre, m.XMin,  m.XMax,       m.XMajor, m.XTic,
            m.XFormat, m.XLog,   m.XBase, m.XBaseIndex, m.ZoomX1, m.ZoomX2};
  }
  return {m.VarY,    m.YTitre, m.YMin,  m.YMax,       m.YMajor, m.YTic,
          m.YFormat, m.YLog,   m.YBase, m.YBaseIndex, m.ZoomY1, m.ZoomY2};
}

// The same fields, read only.
struct Valeurs {
  int var;
  // Title and format stay references into the model, so a Valeurs is only usable while that model
  // lives.
  const std::string& titre;
  float min, max, major, tic;
  const std::string& format;
  bool log;
  float base;
  int baseIndex;
};

Valeurs Lit(const PlotModel& m, Axe a) {
  if (a == Axe::X) {
    return {m.VarX, m.XTitre,  m.XMin, m.XMax,  m.XMajor,
            m.XTic, m.XFormat, m.XLog, m.XBase, m.XBaseIndex};
  }
  return {m.VarY, m.YTitre,  m.YMin, m.YMax,  m.YMajor,
          m.YTic, m.YFormat, m.YLog, m.YBase, m.YBaseIndex};
}

void CalageLog(PlotModel& m, Axe a) {
  a == Axe::X ? CalageLogX(m) : CalageLogY(m);
}

void CalageLin(PlotModel& m, Axe a) {
  a == Axe::X ? CalageLinX(m) : CalageLinY(m);
}

// The base label's text: "Base" and the base as the list shows it.
std::string TexteBase(float base) {
  return "Base " + TexteDecimal(base);
}

}  // namespace

CadreAxe Rafraichit(const PlotModel& m, Axe a) {
  const Valeurs c = Lit(m, a);
  CadreAxe f;
  // A variable that is invalid or past the end of the name list gives an empty name instead of an
  // out-of-range read.
  f.nomVar = m.VarValide(c.var) && c.var < static_cast<int>(m.NomVar.size()) ? m.NomVar[c.var] : "";
  f.titre = c.titre;
  f.minimum = TexteDecimal(c.min);
  f.maximum = TexteDecimal(c.max);
  f.espacement = TexteDecimal(c.major);
  f.graduations = TexteDecimal(c.tic);
  f.format = c.format;
  f.varMin = TexteDecimal(m.MinDe(c.var));
  f.varMax = TexteDecimal(m.MaxDe(c.var));
  f.bascule = std::string(c.log ? kCalageLogarithme : kCalageLineaire);
  f.baseVisible = c.log;
  // On a linear axis the base text is empty, as its label is hidden.
  f.base = c.log ? TexteBase(c.base) : std::string();
  f.baseIndex = c.baseIndex;
  return f;
}

std::string StockeNombre(PlotModel& m, Axe a, ChampAxe champ, std::string_view texte) {
  Champs c = De(m, a);
  const NombreLu lu = RelitNombre(texte);
  switch (champ) {
    case ChampAxe::Minimum:
      c.min = lu.valeur;
      break;
    case ChampAxe::Maximum:
      c.max = lu.valeur;
      break;
    case ChampAxe::Espacement:
      c.major = lu.valeur;
      break;
    case ChampAxe::Graduations:
      c.tic = lu.valeur;
      break;
  }
  // Returns the text RelitNombre gives for what was typed, alongside the value just stored.
  return lu.texte;
}

void StockeTitre(PlotModel& m, Axe a, std::string texte) {
  De(m, a).titre = std::move(texte);
}

void StockeFormat(PlotModel& m, Axe a, std::string texte) {
  De(m, a).format = std::move(texte);
}

bool BasculeAxe(PlotModel& m, Axe a) {
  Champs c = De(m, a);
  if (c.log) {
    c.log = false;
    c.base = 1.0f;
    CalageLin(m, a);
    return true;
  }
  // A log scale needs a positive minimum for the variable; the negated test also refuses NaN, and
  // the axis then stays linear and false is returned.
  if (!(m.MinDe(c.var) > 0.0f)) return false;
  c.log = true;
  c.base = 2.0f;
  c.baseIndex = 0;
  CalageLog(m, a);
  return true;
}

void ChoisitBase(PlotModel& m, Axe a, int k) {
  Champs c = De(m, a);
  if (!c.log || k < 0 || k >= static_cast<int>(kBasesCalage.size())) return;
  c.baseIndex = k;
  // Bases follow the list index from 2: index 0 gives base 2 and index 3 gives base 5, matching
  // what BasculeAxe sets on entering log mode.
  c.base = static_cast<float>(k + 2);
  CalageLog(m, a);
}

bool ChoisitVariableAxe(PlotModel& m, Axe a, int v) {
  Champs c = De(m, a);
  // Choosing the variable already shown returns false and leaves its settings as they are.
  if (v == c.var || !m.VarValide(v) || v >= static_cast<int>(m.NomVar.size())) return false;
  c.var = v;
  c.titre = m.NomVar[v];
  c.min = m.VarMin[v];
  c.max = m.VarMax[v];
  // The zoom corners belong to the axis as drawn: a click without drag
  // zooms towards the second one.
  c.zoom1 = c.min;
  c.zoom2 = c.max;
  c.tic = 5.0f;
  // The major spacing starts at 2% of the span: min 0 and max 100 give 2.
  c.major = static_cast<float>(0.02 * (c.max - c.min));
  c.format = "#.##E+##";
  c.log = false;
  c.base = 1.0f;
  return true;
}
