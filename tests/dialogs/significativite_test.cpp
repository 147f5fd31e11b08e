// The noise dialog's fields read back into settings, its caption of the
// wavelet's factors, and the study the plot window keeps of a run.
#include "dialogs/significativite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/etude_fenetre.h"
#include "engine/analyse.h"

namespace {

ChampsSignificativite Champs() {
  ChampsSignificativite c;
  c.alpha = "0.5";
  c.niveau = "0.95";
  c.periodeMin = "1";
  c.periodeMax = "10";
  return c;
}

TEST(Significativite, ReadsValidFieldsAndRefusesTheFirstInvalidOne) {
  const ConstantesOndelette morlet = ConstantesDe(Ondelette::Morlet, 6);
  struct Cas {
    void (*change)(ChampsSignificativite&);
    std::string message;  // empty: accepted
  };
  const Cas cas[] = {
      {[](ChampsSignificativite&) {}, ""},
      {[](ChampsSignificativite& c) { c.alpha = "1"; }, "α doit être entre -1 et 1 exclus"},
      {[](ChampsSignificativite& c) { c.alpha = "-1"; }, "α doit être entre -1 et 1 exclus"},
      {[](ChampsSignificativite& c) { c.alpha = "0.5x"; }, "α doit être entre -1 et 1 exclus"},
      // White noise reads no alpha.
      {[](ChampsSignificativite& c) { c.rouge = false, c.alpha = "x"; }, ""},
      {[](ChampsSignificativite& c) { c.niveau = "0"; },
       "le niveau doit être une probabilité entre 0 et 1 exclus"},
      {[](ChampsSignificativite& c) { c.niveau = "1"; },
       "le niveau doit être une probabilité entre 0 et 1 exclus"},
      {[](ChampsSignificativite& c) { c.niveau = ""; },
       "le niveau doit être une probabilité entre 0 et 1 exclus"},
      {[](ChampsSignificativite& c) { c.periodeMin = "20"; },
       "la bande va d'une période P1 à une période P2, 0 <= P1 <= P2 secondes"},
      {[](ChampsSignificativite& c) { c.periodeMin = "-1"; },
       "la bande va d'une période P1 à une période P2, 0 <= P1 <= P2 secondes"},
      {[](ChampsSignificativite& c) { c.periodeMax = "1e99"; },
       "la bande va d'une période P1 à une période P2, 0 <= P1 <= P2 secondes"},
  };
  for (const Cas& k : cas) {
    ChampsSignificativite c = Champs();
    k.change(c);
    const auto lu = LitSignificativite(c, morlet);
    if (k.message.empty()) {
      ASSERT_TRUE(std::holds_alternative<ReglageSignificativite>(lu)) << std::get<std::string>(lu);
      const ReglageSignificativite& r = std::get<ReglageSignificativite>(lu);
      EXPECT_EQ(r.rouge, c.rouge);
      EXPECT_EQ(r.alpha, c.rouge ? 0.5 : 0.0);
      EXPECT_FLOAT_EQ(static_cast<float>(r.niveau), 0.95f);
      EXPECT_EQ(r.periodeMin, 1.0);
      EXPECT_EQ(r.periodeMax, 10.0);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(lu));
      EXPECT_EQ(std::get<std::string>(lu), k.message);
    }
  }
}

// The factors as the dialog shows them, and the thresholds that need an
// undefined one are off whatever their box says.
TEST(Significativite, ShowsTheFactorsAndTurnsOffWhatNeedsAnUndefinedOne) {
  struct Cas {
    Ondelette ondelette;
    float parametre;
    std::string texte;
    bool seuils;
  };
  const Cas cas[] = {
      {Ondelette::Morlet, 6, "Cδ = 0.776   γ = 2.32   δj0 = 0.6", true},
      {Ondelette::Paul, 4, "Cδ = 1.132   γ = 1.17   δj0 = 1.5", true},
      {Ondelette::Gauss, 2, "Cδ = 3.541   γ = 1.43   δj0 = 1.4", true},
      {Ondelette::Gauss, 3,
       "Cδ non défini ; γ et δj0 ne sont pas définis pour ce paramètre : ni le spectre "
       "global ni la moyenne sur la bande n'ont de seuil, et la moyenne sur la bande est "
       "impossible",
       false},
  };
  for (const Cas& k : cas) {
    const ConstantesOndelette c = ConstantesDe(k.ondelette, k.parametre);
    EXPECT_EQ(TexteConstantes(c), k.texte);
    const auto lu = LitSignificativite(Champs(), c);
    ASSERT_TRUE(std::holds_alternative<ReglageSignificativite>(lu));
    EXPECT_EQ(std::get<ReglageSignificativite>(lu).seuilGlobal, k.seuils);
    EXPECT_EQ(std::get<ReglageSignificativite>(lu).seuilMoyenne, k.seuils);
  }
  // Paul 5: Cdelta is computed, gamma and dj0 are not defined.
  const std::string paul5 = TexteConstantes(ConstantesDe(Ondelette::Paul, 5));
  EXPECT_TRUE(paul5.starts_with("Cδ = ")) << paul5;
  EXPECT_TRUE(paul5.ends_with("ni la moyenne sur la bande n'ont de seuil")) << paul5;
}

// The settings shown are read back as they were: the band's ends are shown
// to three digits, so the window's default band is widened to them.
TEST(EtudeFenetre, ItsDefaultBandHoldsTheMiddleScalesAsTheFieldsShowIt) {
  std::vector<float> x(301, 0.0f);
  for (int n = 1; n <= 300; ++n) x[n] = static_cast<float>(std::sin(0.4 * n) + 0.01 * n);
  EntreesAnalyse in;
  in.Signal = x;
  in.Nmax = 300;
  in.parametres.dt = 0.37;
  const EtatAnalyse run = Analyse(in, EtatAnalyse{}).etat;
  EtudeFenetre e;
  ASSERT_TRUE(e.Charge(run, x));
  const ReglageSignificativite& r = e.Reglage();
  EXPECT_TRUE(r.rouge);
  EXPECT_EQ(r.alpha, e.AlphaEstime());
  EXPECT_EQ(r.niveau, 0.95);
  const auto relu = LitSignificativite(ChargeSignificativite(r), e.Constantes());
  ASSERT_TRUE(std::holds_alternative<ReglageSignificativite>(relu));
  const ReglageSignificativite& lu = std::get<ReglageSignificativite>(relu);
  const size_t J = run.period.size() - 1;
  for (size_t j = 1 + J / 3; j <= 2 * J / 3; ++j) {
    EXPECT_GE(run.period[j], lu.periodeMin) << j;
    EXPECT_LE(run.period[j], lu.periodeMax) << j;
  }
  // Every part hidden, each computed: the band's average over those scales.
  const EtudeTrace& t = e.Trace();
  EXPECT_TRUE(t.Aucune());
  EXPECT_EQ(t.seuils.size(), J + 1);
  ASSERT_TRUE(t.moyenneEchelles.has_value());
  EXPECT_EQ(t.moyenneEchelles->j1, static_cast<int32_t>(1 + J / 3));
  EXPECT_EQ(t.moyenneEchelles->j2, static_cast<int32_t>(2 * J / 3));

  // A run that did not complete leaves nothing to study.
  EXPECT_FALSE(e.Charge(EtatAnalyse{}, x));
  EXPECT_FALSE(e.Chargee());
}

}  // namespace
