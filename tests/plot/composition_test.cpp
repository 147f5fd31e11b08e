/*
 * Checks ComposeImage, which builds the exported picture from a redraw and a legend drawn apart on
 * its own surface. The fixture loads a 120 x 16 analysis grid and runs Tracemollier once so the
 * legend has its place. Compose then writes into the 600 x 400 picture, with the legend drawn on
 * the box surface. RedrawSeul redraws a copy of the model alone, which the tests use for
 * comparison.
 */
#include "plot/composition.h"

#include <gtest/gtest.h>

#include "grids.h"
#include "platform/surface_image.h"
#include "plot/documentation.h"
#include "plot/image_newtrace.h"
#include "plot/tracemollier.h"

namespace {

ColourScale Echelle() {
  ColourScale s;
  for (int k = 1; k <= kCouleursMax; ++k) {
    s.Rouge[k] = static_cast<int16_t>(k);
    // Red rises with the level and blue falls; green is left as constructed.
    s.Bleu[k] = static_cast<int16_t>(255 - k);
  }
  s.NbCouleurs = 100;
  return s;
}

class Composition : public testing::Test {
 protected:
  void SetUp() override {
    ChargeGrille(m, GrilleAnalyse(120, 16), NomsAnalyse());
    Tracemollier(m, scale, curves, image, nullptr);  // places the legend as a redraw does
  }

  void Compose(const ContenuImage& c) {
    PageImage page(image, box);
    ComposeImage(m, c, page);
  }
  ContenuImage Contenu() const { return ContenuImage{.echelle = scale, .courbes = curves}; }

  // The redraw alone on a surface of the picture's size, from a copy of the
  // model as it stands.
  QImage RedrawSeul() const {
    // Working on a copy leaves the fixture's model as the composition will find it.
    PlotModel copie = m;
    ImageSurface seul(kLargeur, kHauteur);
    Tracemollier(copie, scale, curves, seul, nullptr);
    return seul.image();
  }

  // A pixel inside the legend's lowest colour box, relative to the box.
  static constexpr int kDansBoiteX = 20, kDansBoiteY = 255;

  static constexpr int kLargeur = 600, kHauteur = 400;
  PlotModel m;
  ColourScale scale = Echelle();
  EntreesCourbes curves;
  ImageSurface image{kLargeur, kHauteur};
  ImageSurface box{kLegendeLargeur, kLegendeHauteur};
};

TEST_F(Composition, TheLegendBoxIsDrawnApartAndCoversThePictureAtItsPlace) {
  const QImage seul = RedrawSeul();
  Compose(Contenu());
  // PlaceLegende gives the picture pixel of the legend box's top-left corner, from the model's
  // legend position.
  const PixelLegende p = PlaceLegende(m, image.Scale());
  ImageSurface attendue(kLegendeLargeur, kLegendeHauteur);
  Slegende(m, scale, attendue);
  EXPECT_EQ(box.image(), attendue.image());
  // Samples every 7th column and every 13th row of the box.
  for (int y = 0; y < kLegendeHauteur; y += 13) {
    for (int x = 0; x < kLegendeLargeur; x += 7) {
      ASSERT_EQ(image.PixelAt(p.x + x, p.y + y), attendue.PixelAt(x, y)) << x << "," << y;
    }
  }
  // Outside the box the picture is the redraw's.
  const QImage avec = image.image();
  // The rows below the legend box, across the full width, equal the redraw's.
  EXPECT_EQ(avec.copy(0, p.y + kLegendeHauteur, kLargeur, kHauteur - p.y - kLegendeHauteur),
            seul.copy(0, p.y + kLegendeHauteur, kLargeur, kHauteur - p.y - kLegendeHauteur));

  // Without a legend, the composed picture is exactly the redraw.
  Compose(ContenuImage{.echelle = scale, .courbes = curves, .legende = false});
  EXPECT_EQ(image.image(), seul);
}

TEST_F(Composition, WithoutAColourMapTheLegendBoxIsBlank) {
  m.VarCouleur = 0;
  Compose(Contenu());
  const PixelLegende p = PlaceLegende(m, image.Scale());
  // With VarCouleur 0, the place of the lowest colour box is white.
  EXPECT_EQ(image.PixelAt(p.x + kDansBoiteX, p.y + kDansBoiteY), qRgb(255, 255, 255));
}

TEST_F(Composition, ACopyOfTheViewKeepsTheMouseModeAndTheMovedLegend) {
  struct Cas {
    const char* nom;
    bool copie;
    int modeZoom;   // after composing
    bool deplacee;  // the legend where the user left it
  };
  const Cas cases[] = {{"copy of the view", true, 1, true}, {"redraw", false, 0, false}};
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.nom);
    // Each case starts from a fresh redraw, which gives the default legend position recorded next.
    Tracemollier(m, scale, curves, image, nullptr);
    const float defautLeft = m.LegendeLeft, defautTop = m.LegendeTop;
    m.ModeZoom = 1;
    m.LegendeLeft = defautLeft + m.DX / 2;
    m.LegendeTop = defautTop - m.DY / 3;
    const float movedLeft = m.LegendeLeft, movedTop = m.LegendeTop;
    // Only a copy of the view keeps ModeZoom at 1 and the legend where it was moved; a plain
    // redraw returns both to their defaults.
    Compose(ContenuImage{.echelle = scale, .courbes = curves, .copieDeLaVue = c.copie});
    EXPECT_EQ(m.ModeZoom, c.modeZoom);
    EXPECT_EQ(m.LegendeLeft, c.deplacee ? movedLeft : defautLeft);
    EXPECT_EQ(m.LegendeTop, c.deplacee ? movedTop : defautTop);
    const PixelLegende p = PlaceLegende(m, image.Scale());
    EXPECT_EQ(image.PixelAt(p.x + kDansBoiteX, p.y + kDansBoiteY),
              box.PixelAt(kDansBoiteX, kDansBoiteY));
    // Reset so the next case starts outside zoom mode.
    m.ModeZoom = 0;
  }
}

TEST_F(Composition, NetworksAreTracedOverTheColourMapOnlyWhenAsked) {
  m.NbReseaux = 1;
  m.ReseauVar[1] = 4;
  m.ReseauMin[1] = 1.0f;
  m.ReseauMax[1] = 2.0f;
  m.ReseauPas[1] = 0.25f;
  m.ReseauProgression[1] = 1;
  m.ReseauFormat[1] = "#.##";
  const QImage seul = RedrawSeul();
  Compose(ContenuImage{.echelle = scale, .courbes = curves, .legende = false});
  // A network set in the model leaves the composed picture unchanged unless reseauxSurCarte asks
  // for it.
  EXPECT_EQ(image.image(), seul);

  Compose(
      ContenuImage{.echelle = scale, .courbes = curves, .legende = false, .reseauxSurCarte = true});
  const QImage avec = image.image();
  int rouges = 0;  // network 1 is red; the scale has no pure red
  for (int y = 0; y < kHauteur; ++y) {
    for (int x = 0; x < kLargeur; ++x) rouges += avec.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_GT(rouges, 100);
}

}  // namespace
