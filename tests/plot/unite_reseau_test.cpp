#include "plot/unite_reseau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/surface_double.h"
#include "plot/traceiso.h"

namespace {

// Nodes x = i (1..4), y = j (1..3), z = 10^(i - 1) j: from 1 to 3000 at
// (4, 3). Variable 3 is painted and network 1 traces it; the axes show the
// whole grid.
PlotModel Modele() {
  PlotModel m;
  Grille g(3, 4, 3);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) {
      g(1, i, j) = static_cast<float>(i);
      g(2, i, j) = static_cast<float>(j);
      g(3, i, j) = static_cast<float>(std::pow(10.0, i - 1) * j);
    }
  }
  m.Grille = std::move(g);
  m.NomVar = {"", "X", "Y", "Z"};
  Initialise(m);
  m.VarCouleur = 3;
  m.NbReseaux = 1;
  m.IsoReseau = 1;
  m.IsoVar = 3;
  m.ReseauVar[1] = 3;
  m.ReseauFormat[1] = "#.#E+##";
  return m;
}

void Table(PlotModel& m, const std::vector<float>& niveaux) {
  m.ReseauProgression[1] = 3;
  m.NbValeursTable[1] = static_cast<int>(niveaux.size());
  for (size_t t = 0; t < niveaux.size(); ++t) m.TableNiveaux[1][t + 1] = niveaux[t];
}

void Progression(PlotModel& m, int progression, float min, float pas, float max) {
  m.ReseauProgression[1] = progression;
  m.IsoMin = min;
  m.IsoPas = pas;
  m.IsoMax = max;
}

ReglageValeurs Reglage(EchelleValeurs e, double variance = 0.0) {
  ReglageValeurs r;
  r.echelle = e;
  r.variance = variance;
  return r;
}

// The network's levels as read under a mapping, and the data values they
// stand for, worked out here by hand: dB relative to the largest painted
// value, or multiples of σ².
struct CasUnite {
  const char* nom;
  ReglageValeurs reglage;
  int progression;  // 1, 2 or 3 (table of `lus`)
  float min, pas, max;
  std::vector<float> lus;
  std::vector<float> donnees;
};

void PrintTo(const CasUnite& c, std::ostream* os) {
  *os << c.nom;
}

class Unite : public testing::TestWithParam<CasUnite> {};

// The network read in the mapping's unit traces the lines of a network read
// in data units at the converted values, segment for segment, and keeps the
// level as read. Ends within 1e-4 (the grid's cells are 1 wide).
TEST_P(Unite, LinesLieWhereTheDataNetworkAtTheConvertedValuesLies) {
  const CasUnite& c = GetParam();
  PlotModel m = Modele();
  if (c.progression == 3) {
    Table(m, c.lus);
  } else {
    Progression(m, c.progression, c.min, c.pas, c.max);
  }
  const std::vector<TraitIso> traits = TraitsIso(m, UniteDuReseau(m, c.reglage, 1));

  PlotModel lineaire = Modele();
  Table(lineaire, c.donnees);
  const std::vector<TraitIso> attendus = TraitsIso(lineaire);

  ASSERT_FALSE(attendus.empty());
  ASSERT_EQ(traits.size(), attendus.size());
  for (size_t k = 0; k < traits.size(); ++k) {
    const TraitIso& t = traits[k];
    const TraitIso& a = attendus[k];
    EXPECT_NEAR(t.x1, a.x1, 1e-4) << k;
    EXPECT_NEAR(t.y1, a.y1, 1e-4) << k;
    EXPECT_NEAR(t.x2, a.x2, 1e-4) << k;
    EXPECT_NEAR(t.y2, a.y2, 1e-4) << k;
    size_t n = 0;
    while (n < c.donnees.size() && c.donnees[n] != a.niveau) ++n;
    ASSERT_LT(n, c.lus.size());
    EXPECT_EQ(t.niveau, c.lus[n]) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Echelles, Unite,
    testing::Values(CasUnite{"DecibelsTable",
                             Reglage(EchelleValeurs::Decibels),
                             3,
                             0,
                             0,
                             0,
                             {-10, -30, -3},
                             {300, 3, static_cast<float>(3000 * std::pow(10.0, -0.3))}},
                    CasUnite{"DecibelsArithmetique",
                             Reglage(EchelleValeurs::Decibels),
                             1,
                             -30,
                             10,
                             -10,
                             {-30, -20, -10},
                             {3, 30, 300}},
                    CasUnite{"DecibelsGeometrique",
                             Reglage(EchelleValeurs::Decibels),
                             2,
                             -20,
                             0.5f,
                             -4,
                             {-20, -10, -5},
                             {30, 300, static_cast<float>(3000 / std::sqrt(10.0))}},
                    CasUnite{"VarianceTable",
                             Reglage(EchelleValeurs::Variance, 4),
                             3,
                             0,
                             0,
                             0,
                             {0.5f, 7.5f, 100},
                             {2, 30, 400}},
                    CasUnite{"VarianceArithmetique",
                             Reglage(EchelleValeurs::Variance, 4),
                             1,
                             5,
                             20,
                             45,
                             {5, 25, 45},
                             {20, 100, 180}},
                    CasUnite{"VarianceGeometrique",
                             Reglage(EchelleValeurs::Variance, 0.5),
                             2,
                             5,
                             10,
                             5000,
                             {5, 50, 500, 5000},
                             {2.5f, 25, 250, 2500}}),
    [](const testing::TestParamInfo<CasUnite>& info) { return info.param.nom; });

// After a zoom the dB levels are relative to the largest value shown, as
// the colours are: with x up to 3, 300 at (3, 3).
TEST(UniteReseauTest, DecibelsFollowTheReferenceOfTheZoomedPicture) {
  PlotModel m = Modele();
  m.XMax = 3;
  Table(m, {-10});
  const UniteReseau u = UniteDuReseau(m, Reglage(EchelleValeurs::Decibels), 1);
  EXPECT_EQ(u.echelle, EchelleValeurs::Decibels);
  EXPECT_EQ(u.reference, 300.0);
  PlotModel lineaire = m;
  Table(lineaire, {30});
  const std::vector<TraitIso> attendus = TraitsIso(lineaire);
  const std::vector<TraitIso> traits = TraitsIso(m, u);
  ASSERT_FALSE(attendus.empty());
  ASSERT_EQ(traits.size(), attendus.size());
  for (size_t k = 0; k < traits.size(); ++k) {
    EXPECT_NEAR(traits[k].x1, attendus[k].x1, 1e-4);
    EXPECT_NEAR(traits[k].y1, attendus[k].y1, 1e-4);
  }
}

// Only a network of the colour variable under the dB or a known σ² mapping
// changes unit; the others keep the data's and trace exactly as before.
TEST(UniteReseauTest, OnlyTheColourVariableUnderDbOrVarianceChangesUnit) {
  struct Cas {
    const char* nom;
    ReglageValeurs reglage;
    int varCouleur;
    int varReseau;
    EchelleValeurs attendue;
  };
  const Cas cas[] = {
      {"lineaire", Reglage(EchelleValeurs::Lineaire, 4), 3, 3, EchelleValeurs::Lineaire},
      {"dB", Reglage(EchelleValeurs::Decibels), 3, 3, EchelleValeurs::Decibels},
      {"σ²", Reglage(EchelleValeurs::Variance, 4), 3, 3, EchelleValeurs::Variance},
      {"σ² inconnue", Reglage(EchelleValeurs::Variance, 0), 3, 3, EchelleValeurs::Lineaire},
      {"dB autre variable", Reglage(EchelleValeurs::Decibels), 3, 1, EchelleValeurs::Lineaire},
      {"σ² autre variable", Reglage(EchelleValeurs::Variance, 4), 3, 2, EchelleValeurs::Lineaire},
      {"dB sans carte", Reglage(EchelleValeurs::Decibels), 0, 3, EchelleValeurs::Lineaire},
  };
  for (const Cas& c : cas) {
    PlotModel m = Modele();
    m.VarCouleur = c.varCouleur;
    m.ReseauVar[1] = m.IsoVar = c.varReseau;
    Progression(m, 1, 1.5f, 0.5f, 2.5f);
    const UniteReseau u = UniteDuReseau(m, c.reglage, 1);
    EXPECT_EQ(u.echelle, c.attendue) << c.nom;
    if (c.attendue == EchelleValeurs::Lineaire) {
      const std::vector<TraitIso> traits = TraitsIso(m, u);
      EXPECT_FALSE(traits.empty()) << c.nom;
      EXPECT_EQ(traits, TraitsIso(m)) << c.nom;
    }
  }
  EXPECT_EQ(UniteDuReseau(Modele(), Reglage(EchelleValeurs::Decibels), 2).echelle,
            EchelleValeurs::Lineaire);
}

// dB levels have no data value when nothing painted is positive.
TEST(UniteReseauTest, DecibelsWithoutAPositiveReferenceTraceNothing) {
  PlotModel m = Modele();
  Grille g = m.Grille;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 3; ++j) g(3, i, j) = -g(3, i, j);
  }
  m.Grille = std::move(g);
  Initialise(m);
  m.VarCouleur = 3;
  m.NbReseaux = 1;
  m.IsoReseau = 1;
  m.IsoVar = 3;
  m.ReseauVar[1] = 3;
  Table(m, {-10, 0});
  const UniteReseau u = UniteDuReseau(m, Reglage(EchelleValeurs::Decibels), 1);
  EXPECT_TRUE(std::isnan(u.VersDonnee(-10)));
  EXPECT_TRUE(TraitsIso(m, u).empty());
}

// The label of a level crossed by the injector: the number in the network's
// format, then the mapping's unit as the legend writes it.
TEST(UniteReseauTest, LabelsShowTheMappingsUnit) {
  struct Cas {
    ReglageValeurs reglage;
    float niveau;
    const char* format;
    const char* attendu;
  };
  const Cas cas[] = {
      {Reglage(EchelleValeurs::Lineaire), 25, "#.#E+##", "2.5E+1"},
      {Reglage(EchelleValeurs::Decibels), -20, "0.0", "-20.0 dB"},
      {Reglage(EchelleValeurs::Variance, 2), 12, "#.#E+##", "1.2E+1 σ²"},
  };
  for (const Cas& c : cas) {
    PlotModel m = Modele();
    Table(m, {c.niveau});
    m.ReseauFormat[1] = c.format;
    // Across the cells of i = 2..3, where z runs from 10 to 300.
    m.InjPlace[1] = 1;
    m.InjX1[1] = 2.05f;
    m.InjY1[1] = 1.0f;
    m.InjX2[1] = 2.95f;
    m.InjY2[1] = 3.0f;
    SurfaceDouble s(100, 100, false);
    Traceiso(m, s, UniteDuReseau(m, c.reglage, 1));
    ASSERT_FALSE(s.texts.empty()) << c.attendu;
    for (const SurfaceDouble::Texte& t : s.texts) EXPECT_EQ(t.text, c.attendu);
  }
}

}  // namespace
