#include "plot/schemas_couleurs.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/colour_scale.h"

namespace {

void ExpectMemesNiveaux(const ColourScale& a, const ColourScale& b) {
  EXPECT_EQ(a.NbCouleurs, b.NbCouleurs);
  for (int k = 0; k <= kCouleursMax; ++k) {
    ASSERT_EQ(a.Niveau(k), b.Niveau(k)) << "level " << k;
    ASSERT_EQ(a.Rouge[k], b.Rouge[k]) << "level " << k;
  }
  EXPECT_EQ(a.valeurs.echelle, b.valeurs.echelle);
  EXPECT_EQ(a.valeurs.dynamique, b.valeurs.dynamique);
}

// The plot's starting scale is the one the colour dialog loads and accepts.
TEST(SchemasCouleurs, TheDefaultScaleIsTheColourDialogsAcceptedOnLoad) {
  ColourScale dialogue;
  ChoixCouleursLogic d(dialogue);
  d.Charge_FeuilleCouleurs();
  d.Accepte();
  ExpectMemesNiveaux(EchelleDefaut(), dialogue);
  EXPECT_EQ(EchelleDefaut().NbCouleurs, 100);
  // "Fiery" reversed: cyan at the bottom, nearly yellow at the top (the
  // last level stops one step short of the end swatch).
  EXPECT_EQ(EchelleDefaut().Niveau(1), RGB(0, 255, 255));
  EXPECT_EQ(EchelleDefaut().Niveau(100), RGB(255, 245, 0));
}

// Every scheme, upside down or not, as the dialog builds it from its
// starting state when the scheme is chosen, reversed and accepted.
TEST(SchemasCouleurs, EverySchemeIsTheDialogsScheme) {
  for (size_t s = 0; s < kSchemasCouleurs.size(); ++s) {
    for (bool inverse : {false, true}) {
      SCOPED_TRACE(std::string(kSchemasCouleurs[s]) + (inverse ? " reversed" : ""));
      const SchemaCouleurs schema = static_cast<SchemaCouleurs>(s);
      ColourScale dialogue;
      ChoixCouleursLogic d(dialogue);
      d.Charge_FeuilleCouleurs();
      d.ChoisitSchema(schema);
      if (inverse) d.Inverse();
      d.Accepte();
      ExpectMemesNiveaux(EchelleDuSchema({schema, inverse}), dialogue);
    }
  }
}

TEST(SchemasCouleurs, DynamicRangeTypedInAField) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"60", 60.0}, {" 45.5 dB", 45.5}, {"1", 1.0}, {"400", 400.0}, {"0.5", {}},
      {"401", {}},  {"abc", {}},        {"", {}},   {"-20", {}},    {"1E+400", {}},
  };
  for (const auto& [texte, attendu] : cases) EXPECT_EQ(DynamiqueLue(texte), attendu) << texte;
}

}  // namespace
