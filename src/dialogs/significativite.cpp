/*
 * Converts between the noise settings and the dialog's text fields. ChargeSignificativite formats
 * each number with a fixed pattern. LitSignificativite parses and checks the fields in order,
 * returning the message of the first field that fails or else the settings. The text helpers build
 * the lines that report the estimated alpha and the wavelet constants.
 */
#include "dialogs/significativite.h"

#include <optional>

#include "engine/number_format.h"
#include "engine/number_text.h"

ChampsSignificativite ChargeSignificativite(const ReglageSignificativite& r) {
  ChampsSignificativite c;
  c.rouge = r.rouge;
  // Alpha gets three decimals, the level one to three decimals, and the periods scientific
  // notation with two decimals.
  c.alpha = FormatNombre(r.alpha, "0.000");
  c.niveau = FormatNombre(r.niveau, "0.0##");
  c.periodeMin = FormatNombre(r.periodeMin, "0.00E+00");
  c.periodeMax = FormatNombre(r.periodeMax, "0.00E+00");
  c.seuilGlobal = r.seuilGlobal;
  c.seuilMoyenne = r.seuilMoyenne;
  return c;
}

std::string TexteAlphaEstime(double alpha) {
  return "α estimé sur le signal : " + FormatNombre(alpha, "0.000");
}

std::string TexteConstantes(const ConstantesOndelette& c) {
  std::string t;
  t += c.Cdelta ? "Cδ = " + FormatNombre(*c.Cdelta, "0.0##") : "Cδ non défini";
  // The full line needs both gamma and dj0; with either one missing, the text explains that
  // neither threshold is drawn.
  if (c.gamma && c.dj0) {
    return t + "   γ = " + FormatNombre(*c.gamma, "0.0#") +
           "   δj0 = " + FormatNombre(*c.dj0, "0.0#");
  }
  t += " ; γ et δj0 ne sont pas définis pour ce paramètre : ni le spectre global ni la "
       "moyenne sur la bande n'ont de seuil";
  if (!c.Cdelta) t += ", et la moyenne sur la bande est impossible";
  return t;
}

std::variant<ReglageSignificativite, std::string> LitSignificativite(
    const ChampsSignificativite& champs, const ConstantesOndelette& c) {
  ReglageSignificativite r;
  r.rouge = champs.rouge;
  // With white noise, the alpha field is not read and r.alpha keeps its default of 0.
  if (champs.rouge) {
    const std::optional<float> a = LitSingle(champs.alpha);
    // The interval is open and NaN fails the test, so "1", "-1" and an unparsable text are all
    // refused.
    if (!a || !(*a > -1.0f && *a < 1.0f)) return std::string("α doit être entre -1 et 1 exclus");
    r.alpha = *a;
  }
  const std::optional<float> p = LitSingle(champs.niveau);
  if (!p || !(*p > 0.0f && *p < 1.0f)) {
    return std::string("le niveau doit être une probabilité entre 0 et 1 exclus");
  }
  r.niveau = *p;
  const std::optional<float> p1 = LitSingle(champs.periodeMin);
  const std::optional<float> p2 = LitSingle(champs.periodeMax);
  // P1 equal to P2 is accepted, including 0 and 0.
  if (!p1 || !p2 || !(*p1 >= 0.0f && *p1 <= *p2)) {
    return std::string("la bande va d'une période P1 à une période P2, 0 <= P1 <= P2 secondes");
  }
  r.periodeMin = *p1;
  r.periodeMax = *p2;
  // A box left ticked still gives no threshold when its factor is undefined.
  r.seuilGlobal = champs.seuilGlobal && c.gamma.has_value();
  r.seuilMoyenne = champs.seuilMoyenne && c.dj0.has_value();
  return r;
}
