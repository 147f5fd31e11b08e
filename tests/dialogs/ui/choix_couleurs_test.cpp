/*
 * Tests the colour-gradient dialog on its own. It is built over a ColourScale and a
 * ScriptedColours picker that records each colour it is asked about and replies from its queue of
 * answers. The tests cover presets and mix modes, the exact colour of each swatch, their order on
 * screen, the reading of the level count, and what Accepte publishes. Picked colours and presets
 * reach the scale's levels at once, but the level count reaches it only through Command1, the
 * Accepte button.
 */
#include "dialogs/ui/choix_couleurs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/picture_box.h"
#include "support/platform_doubles.h"

namespace {

class ChoixCouleursTest : public testing::Test {
 protected:
  void SetUp() override {
    d.Charge_FeuilleCouleurs();
    d.show();
    // Processes pending events so that the dialog is laid out and painted before any widget or
    // pixel is read.
    QCoreApplication::processEvents();
  }

  // Reads the preview at world x 0.5 and height y, where each level takes one unit of height: with
  // 100 levels, y 0.5 is level 1 at the bottom and 99.5 is the top level.
  QRgb Apercu(double y) {
    const ImageSurface& s = d.Piccolor->surface();
    const WorldScale ws = s.Scale();
    return s.PixelAt(static_cast<int>(ws.PixelX(0.5)), static_cast<int>(ws.PixelY(y)));
  }

  static QRgb Rgb(Couleur c) { return qRgb(RougeDe(c), VertDe(c), BleuDe(c)); }

  // Declared before d because members are built in declaration order and d is built from both.
  ColourScale echelle;
  ScriptedColours picker;
  ChoixCouleurs d{echelle, picker};
};

// What the user sees of each swatch is its exact colour, here the "Rainbow"
// anchors and a colour picked in the dialog.
TEST_F(ChoixCouleursTest, EachSwatchShowsItsExactColour) {
  emit d.CmbColorSchemes->activated(0);
  // The queued answer is what the picker returns for the next click, so swatch 1 takes this green.
  picker.answers.push_back(RGB(10, 200, 30));
  QTest::mouseClick(d.pic1[1], Qt::LeftButton);
  const struct {
    int swatch;
    QRgb colour;
  } cas[] = {{0, qRgb(0, 0, 255)}, {1, qRgb(10, 200, 30)}, {2, qRgb(255, 0, 0)}};
  for (const auto& c : cas) {
    // grab renders the swatch as it is shown, and the centre pixel keeps clear of its border.
    const QImage image = d.pic1[c.swatch]->grab().toImage();
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), c.colour) << c.swatch;
  }
}

TEST_F(ChoixCouleursTest, LoadingShowsTheDefaultScaleReversedFromFiery) {
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Choix du dégradé de couleurs"));
  // The four presets first, then the sampled tables.
  const QStringList schemas = {"Rainbow", "Fiery", "Earth",   "Marine",         "Viridis",
                               "Cividis", "Magma", "Inferno", "Niveaux de gris"};
  const QStringList melanges = {"2 Color Linear", "3 Color Linear", "3 Color Automatic Mix",
                                "3 Color Manual Mix"};
  // Nine schemes: the four presets and the five sampled tables.
  ASSERT_EQ(d.CmbColorSchemes->count(), 9);
  ASSERT_EQ(d.CmbMix->count(), 4);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(d.CmbColorSchemes->itemText(k), schemas[k]);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(d.CmbMix->itemText(k), melanges[k]);
  EXPECT_EQ(d.CmbColorSchemes->currentText(), "Fiery");
  EXPECT_EQ(d.CmbMix->currentText(), "3 Color Manual Mix");
  EXPECT_EQ(d.TxtLevels->text(), "100");
  EXPECT_EQ(d.Label7->text(), "Cliquez sur les boutons pour choisir les couleurs");
  EXPECT_EQ(echelle.NbCouleurs, 0);  // published only by Accepte
  // Level 1 cyan at the bottom of the preview, the last level at its top.
  EXPECT_EQ(Apercu(0.5), qRgb(0, 255, 255));
  EXPECT_EQ(Apercu(99.5), qRgb(255, 245, 0));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(d.pic1[i]->isVisible()) << i;
}

TEST_F(ChoixCouleursTest, SwatchesStandInGradientOrderFromTopToBottom) {
  // Swatch indices in the order they stand from the top down: swatch 2, the top of the gradient,
  // is highest and swatch 0, level 1, is lowest.
  const int ordre[] = {2, 4, 1, 3, 0};
  for (int k = 1; k < 5; ++k) {
    EXPECT_LT(d.pic1[ordre[k - 1]]->y(), d.pic1[ordre[k]]->y()) << ordre[k];
  }
}

TEST_F(ChoixCouleursTest, ThePickerChangesOneSwatchAndCancelChangesNothing) {
  const Couleur avant = d.Logique().Teinte(0);
  const auto niveau1 = echelle.Niveau(1);
  // No answer is queued, so the picker returns without a choice: it is asked about the current
  // colour, and nothing changes.
  QTest::mouseClick(d.pic1[0], Qt::LeftButton);
  ASSERT_EQ(picker.asked.size(), 1u);
  EXPECT_EQ(picker.asked[0], avant);
  EXPECT_EQ(d.Logique().Teinte(0), avant);
  EXPECT_EQ(echelle.Niveau(1), niveau1);

  picker.answers.push_back(RGB(10, 20, 30));
  QTest::mouseClick(d.pic1[0], Qt::LeftButton);
  // An accepted pick changes the dialog's colour, the scale's level 1 and the preview at once,
  // without pressing Accepte.
  EXPECT_EQ(d.Logique().Teinte(0), RGB(10, 20, 30));
  EXPECT_EQ(echelle.Niveau(1), RGB(10, 20, 30));
  EXPECT_EQ(Apercu(0.5), qRgb(10, 20, 30));
}

TEST_F(ChoixCouleursTest, PresetsAndMixModesRecomputeAndShowTheirSwatches) {
  emit d.CmbColorSchemes->activated(0);  // Rainbow
  // Choosing a preset also sets its mix mode, which hides the swatches that the mode does not use.
  EXPECT_EQ(d.CmbMix->currentText(), "3 Color Automatic Mix");
  EXPECT_EQ(echelle.Niveau(1), RGB(0, 0, 255));
  EXPECT_FALSE(d.pic1[3]->isVisible());
  emit d.CmbMix->activated(0);  // 2 Color Linear
  EXPECT_FALSE(d.pic1[1]->isVisible());
  EXPECT_TRUE(d.pic1[2]->isVisible());
  // Reverse swaps the ends, so level 1 becomes the red that was at the top.
  QTest::mouseClick(d.CmdReverse, Qt::LeftButton);
  EXPECT_EQ(echelle.Niveau(1), RGB(255, 0, 0));
  EXPECT_EQ(Apercu(0.5), qRgb(255, 0, 0));
}

TEST_F(ChoixCouleursTest, ALevelCountOutOfRangeOrNotANumberBecomes100) {
  const struct {
    const char* tape;
    const char* reste;
    int nb;
  } cas[] = {{"1", "100", 100},   {"0", "100", 100},   {"201", "100", 100},
             {"abc", "100", 100}, {"1e9", "100", 100}, {"-5", "100", 100},
             {"2", "2", 2},       {"200", "200", 200}, {"37.5", "37.5", 38}};
  for (const auto& c : cas) {
    d.TxtLevels->setText(c.tape);
    // Each case is checked twice: editingFinished shows how the field is rewritten, and
    // Command1_Click shows the count stored in the scale.
    emit d.TxtLevels->editingFinished();
    EXPECT_EQ(d.TxtLevels->text(), c.reste) << c.tape;
    d.TxtLevels->setText(c.tape);
    d.Command1_Click();
    EXPECT_EQ(echelle.NbCouleurs, c.nb) << c.tape;
  }
}

TEST_F(ChoixCouleursTest, AccepteHidesTheDialogAndPublishesTheCount) {
  QSignalSpy accepte(&d, &ChoixCouleurs::accepte);
  d.TxtLevels->setText("8");
  QTest::mouseClick(d.Command1, Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(echelle.NbCouleurs, 8);
  EXPECT_EQ(echelle.Niveau(2), RGB(0, 170, 255));
  EXPECT_EQ(accepte.count(), 1);
  d.show();
  EXPECT_EQ(d.TxtLevels->text(), "8");  // the controls keep their state
}

TEST_F(ChoixCouleursTest, ThePointerOverThePreviewNamesTheLevel) {
  // 41.5 names level 42 and 40.5 names level 40: the level is the pointer's height rounded to the
  // nearest integer, with halves going to the even one.
  d.Piccolor_MouseMove(41.5);
  EXPECT_EQ(d.Label7->text(), "Niveau 42");
  d.Piccolor_MouseMove(40.5);
  EXPECT_EQ(d.Label7->text(), "Niveau 40");
  QTest::mouseMove(&d, QPoint(2, 2));
  // The move is also sent straight to the dialog so that its handler sees a pointer at (2, 2),
  // outside the preview, which brings the hint back.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&d, &move);
  EXPECT_EQ(d.Label7->text(), "Cliquez sur les boutons pour choisir les couleurs");
}

}  // namespace
