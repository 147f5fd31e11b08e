// Selection clicks, resampling, the spectral windows of the working signal,
// the step field and the read-out under the picture, driven through the
// real controls.

#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <numbers>
#include <vector>

#include "workbench/ui/start_wavelet_fixture.h"
#include "workbench/ui/up_down.h"

namespace {

// 1, 2, ..., n: sample i has the value i.
std::string Indices(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\n";
  return s;
}

}  // namespace

class SelectionTest : public StartWaveletTest {
 protected:
  void ChargeIndices(int n) { Charge(Ecrit("indices.txt", Indices(n))); }

  void Selectionne(double x1, double x2) {
    Clique(w->Selection);
    CliqueImage(x1);
    CliqueImage(x2);
  }

  std::vector<float> Seconde() const {
    const WorkbenchState& e = w->Etat();
    // This copies samples 1 to NSecond, leaving out unused slot 0.
    return std::vector<float>(e.SignalSecond.begin() + 1, e.SignalSecond.begin() + 1 + e.NSecond);
  }
};

TEST_F(SelectionTest, ClickPositionsGiveTheSelectionIndices) {
  const struct {
    double x1, x2;
    int i1, i2;
  } cas[] = {
      {3.0, 8.0, 3, 8},       {8.6, 3.2, 3, 9},    {2.5, 7.5, 2, 8},  // halves to even
      {1.0, 10.98, 1, 10},    {10.9, 1.02, 1, 10},  // the last half sample is sample 10
      {5.0, 5.0 + 2.0, 5, 7},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.x1 << " then " << c.x2);
    ChargeIndices(10);
    // Each case reloads the file, so it starts without an earlier selection.
    Selectionne(c.x1, c.x2);
    EXPECT_EQ(w->Etat().I1, c.i1);
    EXPECT_EQ(w->Etat().I2, c.i2);
    EXPECT_FALSE(w->Etat().SelectionActive);
    // For example, the second case, 3 to 9, holds 7 samples.
    EXPECT_EQ(w->Etat().NSecond, c.i2 - c.i1 + 1);
    std::vector<float> attendu;
    for (int i = c.i1; i <= c.i2; ++i) attendu.push_back(static_cast<float>(i));
    EXPECT_EQ(Seconde(), attendu);
    EXPECT_TRUE(w->Picture1->OverlayVisible(1) == false);
  }
}

TEST_F(SelectionTest, ASecondClickTooCloseIsIgnoredUntilAFarOne) {
  ChargeIndices(10);
  Clique(w->Selection);
  CliqueImage(2.0);
  // 2.4 is too near 2.0: the selection stays active with both markers shown, and Wavelet stays
  // hidden.
  CliqueImage(2.4);
  EXPECT_TRUE(w->Etat().SelectionActive);
  EXPECT_TRUE(w->Wavelet->isHidden());
  EXPECT_TRUE(w->Picture1->OverlayVisible(1));
  EXPECT_TRUE(w->Picture1->OverlayVisible(2));
  CliqueImage(6.0);
  EXPECT_FALSE(w->Etat().SelectionActive);
  // The first click is kept, and the far click at 6.0 closes the range.
  EXPECT_EQ(w->Etat().I1, 2);
  EXPECT_EQ(w->Etat().I2, 6);
  EXPECT_FALSE(w->Wavelet->isHidden());
}

TEST_F(SelectionTest, MarkerLinesFollowTheMouseWhileSelecting) {
  ChargeIndices(10);
  Clique(w->Selection);
  // Before the first click, only marker 1 follows the pointer; after it, marker 2 does.
  QTest::mouseMove(w->Picture1, Pixel(4.0, 5.0));
  EXPECT_TRUE(w->Picture1->OverlayVisible(1));
  EXPECT_FALSE(w->Picture1->OverlayVisible(2));
  CliqueImage(4.0);
  QTest::mouseMove(w->Picture1, Pixel(7.0, 5.0));
  EXPECT_TRUE(w->Picture1->OverlayVisible(2));
}

TEST_F(SelectionTest, ThinningAndAveragingGiveTheGroups) {
  const struct {
    const char* cas;
    std::string pas;
    bool moyenne;
    std::vector<float> attendu;
  } cas[] = {
      {"one in three", "3", false, {3, 6, 9}},
      {"mean of three", "3", true, {2, 5, 8}},
      {"one in two", "2", false, {2, 4, 6, 8, 10}},
      {"mean of two", "2", true, {1.5f, 3.5f, 5.5f, 7.5f, 9.5f}},
      {"step rounded, halves to even", "2.5", false, {2, 4, 6, 8, 10}},
      {"whole selection in one group", "10", true, {5.5f}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ChargeIndices(10);
    Clique(w->Tout);
    Tape(w->Text7, QString::fromStdString(c.pas));
    // The rounds without a click still expect "Prendre …", so the mean choice does not carry over
    // from the previous round.
    if (c.moyenne) Clique(w->Un_sur_ou_Moyenne);
    EXPECT_EQ(w->Un_sur_ou_Moyenne->text(),
              c.moyenne ? " Faire une moyenne tous les :" : "Prendre une mesure toutes les :");
    Clique(w->Draw);
    EXPECT_EQ(Seconde(), c.attendu);
    const WorkbenchState& e = w->Etat();
    EXPECT_EQ(e.Nmax, static_cast<int>(c.attendu.size()));
    EXPECT_EQ(std::vector<float>(e.Signal.begin() + 1, e.Signal.end()), c.attendu);
    EXPECT_EQ(w->Label13->text().toStdString(), " " + std::to_string(c.attendu.size()));
    EXPECT_FALSE(w->Wavelet->isHidden());
    // One sample has no segment to draw.
    EXPECT_EQ(PixelsDessines() > 0, c.attendu.size() > 1);
  }
}

TEST_F(SelectionTest, AStepLongerThanTheSelectionKeepsThePictureAndHidesWavelet) {
  ChargeIndices(10);
  Clique(w->Tout);
  // A step of 11 leaves no full group in 10 samples, so nothing is resampled.
  Tape(w->Text7, "11");
  Clique(w->Draw);
  EXPECT_EQ(w->Etat().NSecond, 0);
  EXPECT_EQ(w->Etat().Nmax, 0);
  EXPECT_TRUE(w->Wavelet->isHidden());
  EXPECT_EQ(w->Label13->text(), " 0");
  EXPECT_EQ(PixelsDessines(), 0);
  EXPECT_EQ(tp.desktop.depth, 0);
  // A window chosen now has nothing to draw.
  CliqueOption(w->Hamming);
  EXPECT_EQ(PixelsDessines(), 0);
  Tape(w->Text7, "2");
  // A step of 2 gives 5 values again, and Wavelet comes back.
  Clique(w->Draw);
  EXPECT_EQ(w->Etat().Nmax, 5);
  EXPECT_FALSE(w->Wavelet->isHidden());
}

TEST_F(SelectionTest, AStepBelowOneBecomesTwoWhenTheFieldIsLeft) {
  for (const char* texte : {"0", "-4", "", "abc"}) {
    SCOPED_TRACE(texte);
    ChargeIndices(10);
    Clique(w->Tout);
    Tape(w->Text7, texte);
    Clique(w->Draw);  // the click moves the focus first
    // The corrected step is written back with a leading space.
    EXPECT_EQ(w->Text7->text(), " 2");
    EXPECT_EQ(w->Etat().Pas, 2);
    EXPECT_EQ(w->Etat().NSecond, 5);
    EXPECT_EQ(w->Etat().Nmax, 5);
  }
  // Draw started without the focus moving (a shortcut) corrects the step too.
  Tape(w->Text7, "0");
  ASSERT_TRUE(w->Text7->hasFocus());
  // Draw is called directly while the focus is still in the field, so no focus change corrects the
  // step first.
  w->Draw_Click();
  EXPECT_EQ(w->Text7->text(), " 2");
  EXPECT_EQ(w->Etat().Nmax, 5);
  EXPECT_FALSE(w->Wavelet->isHidden());
}

TEST_F(SelectionTest, AStepAbove32767IsRefusedAndThePreviousOneKept) {
  ChargeIndices(10);
  Clique(w->Tout);
  Tape(w->Text7, "5");
  // 50, 500 and 5000 are accepted; the fourth 0 would make 50000 and is refused, with a single
  // message.
  QTest::keyClicks(w->Text7, "0000");  // 50000
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, "Le pas ne peut dépasser 32767");
  EXPECT_EQ(w->Text7->text(), "5000");
  EXPECT_EQ(w->Etat().Pas, 5000);
  Tape(w->Text7, "5");
  Clique(w->Draw);
  // A step of 5 on 10 samples gives 2 values; no new message appears.
  EXPECT_EQ(w->Etat().Nmax, 2);
  EXPECT_EQ(tp.messages.shown.size(), 1u);
}

TEST_F(SelectionTest, TheDivisorFieldFallsBackToOne) {
  ChargeIndices(10);
  Clique(w->Tout);
  CliqueOption(w->OptFourrier);
  for (const char* texte : {"0", "0.5", "-3", "x"}) {
    SCOPED_TRACE(texte);
    Tape(w->Text6, texte);
    Clique(w->Fourrier);
    // Unlike the step field's " 2", this fallback is written without a leading space.
    EXPECT_EQ(w->Text6->text(), "1");
  }
}

// Signal = w(t) x SignalSecond, t = (i - 1) / Nmax, each window evaluated
// here from its formula in double.
TEST_F(SelectionTest, EachWindowScalesTheWorkingSignal) {
  constexpr double pi = std::numbers::pi;
  using Poids = double (*)(double);
  const struct {
    const char* cas;
    // A pointer to a member picks which option of the window to click.
    QRadioButton* StartWavelet::*option;
    Poids w;
  } cas[] = {
      {"Hamming", &StartWavelet::Hamming,
       [](double t) { return 0.54 - 0.54 * std::cos(2 * pi * t); }},
      {"Blackman", &StartWavelet::Blackman,
       [](double t) { return 0.42 - 0.5 * std::cos(2 * pi * t) + 0.08 * std::cos(4 * pi * t); }},
      {"Cs2Hann", &StartWavelet::Cs2Hann,
       [](double t) { return 0.5 - 0.5 * std::cos(2 * pi * t); }},
      {"BartlettMod", &StartWavelet::BartlettMod,
       [](double t) {
         const double s = std::sin(pi * (2 * t - 1));
         // At t = 0.5 both s and d are 0, giving 0 / 0; this is reached only for n = 12, at i = 7.
         const double d = 2 * pi * std::sin(t - 0.5);
         return s * s / (d * d);
       }},
      {"Cs3BHarrisMin", &StartWavelet::Cs3BHarrisMin,
       [](double t) {
         return 0.42323 - 0.49755 * std::cos(2 * pi * t) + 0.07922 * std::cos(4 * pi * t);
       }},
      {"None", &StartWavelet::None, [](double) { return 1.0; }},
  };
  // An odd and an even length; only the even one puts a sample at t = 0.5.
  for (const int n : {9, 12}) {
    ChargeIndices(n);
    Clique(w->Tout);
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << c.cas << ", Nmax " << n);
      // The windows are chosen one after another without reloading, and each expected value is the
      // weight times i, so a window scales SignalSecond and not the previous window's result.
      CliqueOption((*w).*(c.option));
      const WorkbenchState& e = w->Etat();
      ASSERT_EQ(e.Nmax, n);
      double precedent = 0.0;
      for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i - 1) / n;
        double poids = c.w(t);
        if (std::isnan(poids)) poids = precedent;  // 0/0 at t = 0.5
        precedent = poids;
        // The tolerance is relative: 1E-5 of the unweighted value i.
        EXPECT_NEAR(e.Signal[i], poids * i, 1e-5 * i) << "i = " << i;
      }
      EXPECT_GT(PixelsDessines(), 0);
    }
  }
}

TEST_F(SelectionTest, ChoosingAWindowTwiceDrawsTheSamePicture) {
  ChargeIndices(40);
  Clique(w->Tout);
  CliqueOption(w->Blackman);
  const QImage une = w->Picture1->surface().image().copy();
  CliqueOption(w->Hamming);
  CliqueOption(w->Blackman);
  // Choosing a window again gives back the same picture, so windows do not pile up.
  EXPECT_EQ(w->Picture1->surface().image(), une);
  EXPECT_NE(w->Picture1->surface().image(), QImage());
}

// A step typed after "Totalité" counts fewer resampled values than the
// working signal holds until "Draw"; a window chosen meanwhile still draws
// the working signal as it stands.
TEST_F(SelectionTest, AWindowChosenAfterTheStepIsEditedDrawsTheWorkingSignal) {
  ChargeIndices(40);
  Clique(w->Tout);
  Tape(w->Text7, "4");
  // With a step of 4, 40 samples give NSecond = 10, while Nmax is still 40 until Draw.
  ASSERT_LT(w->Etat().NSecond, w->Etat().Nmax);
  CliqueOption(w->Hamming);
  EXPECT_GT(PixelsDessines(), 0);
  ASSERT_EQ(w->Etat().Nmax, 40);
  // At i = 21, t = 20 / 40 = 0.5 and the Hamming weight is 0.54 + 0.54 = 1.08, so the value is
  // 22.68.
  EXPECT_FLOAT_EQ(w->Etat().Signal[21], 1.08f * 21);  // the window's middle
  Clique(w->Draw);
  EXPECT_EQ(w->Etat().Nmax, 10);
  EXPECT_GT(PixelsDessines(), 0);
}

// A step from 0 to 1: the low plateau lies on the bottom of the drawing
// range, and is drawn in the picture's last row, in the read signal, in the
// working signal and after Reset alike.
TEST_F(SelectionTest, TheLowestValuesAreDrawnInsideThePicture) {
  // The macro is joined to "/step.txt" by literal concatenation.
  Charge(MARV_EXAMPLES_DIR "/step.txt");
  auto encreEnBas = [&] {
    const QImage& image = w->Picture1->surface().image();
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
      n += image.pixel(x, image.height() - 1) == qRgb(0, 0, 255);
    return n;
  };
  EXPECT_GT(encreEnBas(), kLargeur / 4) << "read signal";
  Clique(w->Tout);
  EXPECT_GT(encreEnBas(), kLargeur / 4) << "working signal";
  Clique(w->Reset);
  EXPECT_GT(encreEnBas(), kLargeur / 4) << "after Reset";
}

TEST_F(SelectionTest, ReadOutShowsSampleTimeAndValue) {
  // 25 samples from 0 to 99.5: the 500 columns are twentieths of a sample,
  // the 200 rows half units (the bottom of the range in the last row).
  std::string s = "0\n";
  for (int i = 0; i < 23; ++i) s += "50\n";
  Charge(Ecrit("lecture.txt", s + "99.5\n"));
  w->Text5->setText("0.5");
  const struct {
    double x, y;
    const char* attendu;
  } cas[] = {
      {12.4, 75.0, "N=12  Time=6.2s    Signal= 75"},
      {1.05, 99.5, "N=1  Time=.525s    Signal= 99.5"},
      {3.1, 0.5, "N=3  Time=1.55s    Signal= .5"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    QTest::mouseMove(w->Picture1, Pixel(c.x, c.y));
    const WorldScale sc = w->Picture1->surface().Scale();
    // The pixel maps back to x exactly, so the read-out below is computed from the intended
    // position.
    ASSERT_NEAR(sc.WorldX(Pixel(c.x, c.y).x()), c.x, 1e-9);
    // The time is x times the interval Text5, 12.4 × 0.5 = 6.2, while N is the sample under the
    // pointer; leading zeros are not shown, as in ".525".
    EXPECT_EQ(w->Label10->text().toStdString(), c.attendu);
  }
  // The factor is the step of Text7.
  Clique(w->Tout);
  Tape(w->Text7, "3");
  QTest::mouseMove(w->Picture1, Pixel(12.4, 75.0));
  // After a step of 3, the time is 12.4 × 0.5 × 3 = 18.6.
  EXPECT_EQ(w->Label10->text().toStdString(), "N=12  Time=18.6s    Signal= 75");
}

TEST_F(SelectionTest, SpinArrowsStepTheirNumbers) {
  const struct {
    UpDown* StartWavelet::*fleches;
    QLineEdit* StartWavelet::*champ;
    const char* monte;
  } cas[] = {
      {&StartWavelet::UpDown1, &StartWavelet::Text2, "3"},
      {&StartWavelet::UpDown3, &StartWavelet::Text3, "5"},
      {&StartWavelet::UpDown4, &StartWavelet::Text4, "12"},
  };
  for (const auto& c : cas) {
    UpDown* f = (*w).*(c.fleches);
    QLineEdit* t = (*w).*(c.champ);
    const QString avant = t->text();
    Clique(f->upArrow());
    // One step up turns Text2 into "3", Text3 into "5" and Text4 into "12"; one step down gives
    // back the value from before.
    EXPECT_EQ(t->text(), c.monte);
    Clique(f->downArrow());
    EXPECT_EQ(t->text(), avant);
  }
}

TEST_F(SelectionTest, TheWaveletListPutsItsDefaultParameter) {
  const char* attendus[] = {"6", "4", "2"};
  // The order 1, 2, 0, 2 visits every entry and comes back to 2 from another entry, so each change
  // writes the field: 0 gives 6, 1 gives 4 and 2 gives 2.
  for (int i : {1, 2, 0, 2}) {
    w->list1->setCurrentIndex(i);
    EXPECT_EQ(w->Text1->text(), attendus[i]);
  }
}
