/*
 * Tests the Calage dialog that the plot window's Axes command opens for both axes. The tests check
 * its captions and the fixture plot's values, and that typed numbers and formats are stored and
 * redrawn. They also cover switching an axis between linear and logarithmic, choosing a base,
 * taking another variable through the shared Choisirfonc chooser, zooming after such a change, and
 * Accepte. FCalageTest opens the dialog and makes it the active window. Saisit drives one field
 * and Choisit one round trip through the chooser, and FCalageSaisie runs one typed-number case for
 * each parameter through member pointers.
 */
#include "dialogs/ui/fcalage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "dialogs/ui/choisirfonc.h"
#include "dialogs/ui/reglages_fixture.h"
#include "engine/number_text.h"
#include "plot/graduations.h"

namespace {

class FCalageTest : public ReglagesTest {
 protected:
  void SetUp() override {
    ReglagesTest::SetUp();
    w->Axes->trigger();
    d = Dialogue<FCalage>();
    ASSERT_NE(d, nullptr);
    // Without an active dialog, Tab would not take the focus out of a field as a user's keystroke
    // does, and the field would not be read.
    Active(d);
  }

  // Types into a field and leaves it with Tab.
  static void Saisit(QLineEdit* champ, const QString& texte) {
    Tape(champ, texte);
    QTest::keyClick(champ, Qt::Key_Tab);
    // Checks that the focus really left, since a field is stored when it is left.
    ASSERT_FALSE(champ->hasFocus());
  }

  // "Choix :" of an axis, then the variable at `ligne` of the chooser.
  void Choisit(QPushButton* choix, int ligne) {
    Clique(choix);
    Choisirfonc* c = Dialogue<Choisirfonc>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    CliqueLigne(c->Variables, ligne);
    Clique(c->Accepte);
    // The chooser must be hidden again once it has taken the variable.
    ASSERT_FALSE(c->isVisible());
  }

  // The plot model, read-only, whose fields the dialog writes.
  const PlotModel& m() const { return w->Modele(); }

  FCalage* d = nullptr;
};

TEST_F(FCalageTest, AxesOpensTheDialogWithBothAxesOfThePlot) {
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), "Calage");
  EXPECT_EQ(d->Label1->text(), QString::fromUtf8("Fenetre de tracé  (attention validité)"));
  EXPECT_EQ(d->Frame1->title(), "Axe des X");
  EXPECT_EQ(d->Frame2->title(), "Axe des Y");
  EXPECT_EQ(d->Command4->text(), "Accepte");
  for (QGroupBox* f : {d->Frame1, d->Frame2}) {
    QStringList legendes;
    for (QLabel* l : f->findChildren<QLabel*>()) legendes << l->text();
    for (const char* l :
         {"        Label", "Minimum :", "Maximum :", "Tic : ", "Major : ", "FORMAT :", "pour"}) {
      EXPECT_TRUE(legendes.contains(l)) << l;
    }
  }

  // Time on a linear X axis.
  EXPECT_EQ(d->Command1->text(), "Choix :");
  EXPECT_EQ(d->Label2->text(), "Time");
  EXPECT_EQ(d->Text1->text(), "Time");
  EXPECT_EQ(d->Text2->text(), "0.5");
  EXPECT_EQ(d->Text3->text(), "40");
  EXPECT_EQ(d->Text4->text(), "0.79");
  EXPECT_EQ(d->Text5->text(), "5");
  EXPECT_EQ(d->Text6->text(), "#.##E+##");
  // Label8 and Label9 show the variable's range in values, next to the editable minimum and
  // maximum.
  EXPECT_EQ(d->Label8->text(), "0.5");
  EXPECT_EQ(d->Label9->text(), "40");
  EXPECT_EQ(d->Command3->text(), QString::fromUtf8("Linéaire"));
  EXPECT_FALSE(d->Label24->isVisible());
  EXPECT_FALSE(d->Combo1->isVisible());

  // The frequencies on a base-2 logarithmic Y axis.
  EXPECT_EQ(d->Command2->text(), "Choix :");
  EXPECT_EQ(d->Label23->text(), QString::fromUtf8("Fréquencies"));
  EXPECT_EQ(d->Text12->text(), QString::fromUtf8("Fréquencies"));
  EXPECT_EQ(d->Text11->text(), "-7");
  EXPECT_EQ(d->Text10->text(), "-4");
  EXPECT_EQ(d->Text9->text(), "1");
  EXPECT_EQ(d->Text8->text(), "1");
  EXPECT_EQ(d->Text7->text(), "#.##E+##");
  // On a logarithmic axis the fields hold exponents, while these labels show the range in values:
  // 2^-7 = 0.0078125 and 2^-5 = 0.03125.
  EXPECT_EQ(d->Label17->text(), "0.0078125");
  EXPECT_EQ(d->Label16->text(), "0.03125");
  EXPECT_EQ(d->Command5->text(), "Logarithme");
  EXPECT_TRUE(d->Label25->isVisible());
  EXPECT_EQ(d->Label25->text(), "Base 2");
  EXPECT_TRUE(d->Combo2->isVisible());
  EXPECT_FALSE(d->Combo2->isEditable());
  QStringList bases;
  for (int k = 0; k < d->Combo2->count(); ++k) bases << d->Combo2->itemText(k);
  // Bases 2 to 12 stand at indices 0 to 10, so index 8 is base 10.
  EXPECT_EQ(bases, (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(d->Combo2->currentText(), "2");

  w->Axes->trigger();
  EXPECT_EQ(Dialogue<FCalage>(), d);  // one dialog, shown again
}

// A number typed into a field and left with Tab: the value stored as typed,
// the field rewritten with it, and the plot drawn again whatever the value.
struct Saisie {
  const char* nom;
  // Pointers to members let one case name the dialog field to type into and the model value it
  // must reach.
  QLineEdit* FCalage::*champ;
  float PlotModel::*valeur;
  const char* tape;
  float attendu;
  const char* affiche;
};

// Lets gtest print a failing case by its name and typed text instead of its raw bytes.
void PrintTo(const Saisie& s, std::ostream* os) {
  *os << s.nom << " \"" << s.tape << '"';
}

class FCalageSaisie : public FCalageTest, public testing::WithParamInterface<Saisie> {};

TEST_P(FCalageSaisie, IsStoredAsTypedAndDrawn) {
  const Saisie& s = GetParam();
  // Redessins counts busy-pointer runs, so the count must rise even for a value that is odd or
  // inverted.
  const int redessins = Redessins();
  Saisit(d->*s.champ, s.tape);
  EXPECT_EQ(m().*s.valeur, s.attendu);
  EXPECT_EQ((d->*s.champ)->text(), s.affiche);
  EXPECT_GT(Redessins(), redessins);
  EXPECT_EQ(tp.desktop.depth, 0);  // the drawing ran to its end
  // Even a tiny or negative spacing must not produce more graduations than kTicsMax.
  EXPECT_LE(GraduationsX(m()).minor.size(), static_cast<size_t>(kTicsMax));
  EXPECT_LE(GraduationsY(m()).labelled.size(), static_cast<size_t>(kTicsMax));
}

// 1e39 is beyond the largest float, so it reads as infinity and the field shows "inf".
const float kInf = std::numeric_limits<float>::infinity();

// The expected values follow one reading: leading blanks are skipped, the longest leading number
// is taken and the rest dropped, and 0 is used when no number starts the text. So "  2.5abc" gives
// 2.5 and "0,5" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Champs, FCalageSaisie,
    testing::Values(
        Saisie{"minimum", &FCalage::Text2, &PlotModel::XMin, "10", 10, "10"},
        Saisie{"exponent", &FCalage::Text3, &PlotModel::XMax, "1e3", 1000, "1000"},
        Saisie{"small", &FCalage::Text4, &PlotModel::XMajor, "5.E-6", 5e-6f, "0.000005"},
        Saisie{"blanksAndTail", &FCalage::Text5, &PlotModel::XTic, "  2.5abc", 2.5f, "2.5"},
        Saisie{"noNumber", &FCalage::Text11, &PlotModel::YMin, "abc", 0, "0"},
        Saisie{"empty", &FCalage::Text10, &PlotModel::YMax, "", 0, "0"},
        Saisie{"comma", &FCalage::Text9, &PlotModel::YMajor, "0,5", 0, "0"},
        Saisie{"negativeSpacing", &FCalage::Text4, &PlotModel::XMajor, "-1", -1, "-1"},
        Saisie{"zeroTicksPerLabel", &FCalage::Text8, &PlotModel::YTic, "0", 0, "0"},
        Saisie{"minimumAboveMaximum", &FCalage::Text2, &PlotModel::XMin, "50", 50, "50"},
        Saisie{"minimumAtMaximum", &FCalage::Text11, &PlotModel::YMin, "-4", -4, "-4"},
        Saisie{"tinySpacing", &FCalage::Text4, &PlotModel::XMajor, "1e-9", 1e-9f, "0.000000001"},
        Saisie{"beyondSingle", &FCalage::Text3, &PlotModel::XMax, "1e39", kInf, "inf"}),
    [](const testing::TestParamInfo<Saisie>& info) { return std::string(info.param.nom); });

TEST_F(FCalageTest, TitleAndFormatAreStoredAsTypedAndAFormatThatCannotApplyShowsTheStrForm) {
  Saisit(d->Text1, "Temps (s)");
  EXPECT_EQ(m().XTitre, "Temps (s)");
  EXPECT_EQ(d->Text1->text(), "Temps (s)");

  const struct {
    const char* format;
    const char* premier;  // label of 2^-7, the lowest tick of the Y axis
  } cas[] = {{"0.00E+00", "7.81E-03"}, {"abc", nullptr}, {"", nullptr}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.format);
    const int redessins = Redessins();
    Saisit(d->Text7, c.format);
    EXPECT_EQ(m().YFormat, c.format);
    EXPECT_GT(Redessins(), redessins);
    const GraduationsAxe t = GraduationsY(m());
    // Exponents -7 to -4 with a major spacing of 1 give four labelled ticks.
    ASSERT_EQ(t.labelled.size(), 4u);
    EXPECT_EQ(t.labelled[0].label, c.premier ? c.premier : StrSingle(std::ldexp(1.0f, -7)));
    if (!c.premier) {
      // 2^-6 in the StrSingle form: a leading blank and no zero before the point.
      EXPECT_EQ(t.labelled[1].label, " .015625");
    }
  }
}

TEST_F(FCalageTest, TheYAxisGoesLinearAndBackToLogarithmicInBaseTwo) {
  // A format typed first shows that the switch puts the default format back.
  Saisit(d->Text7, "0.0");
  const QImage log2 = Image();
  const int redessins = Redessins();
  Clique(d->Command5);
  EXPECT_EQ(d->Command5->text(), QString::fromUtf8("Linéaire"));
  EXPECT_FALSE(d->Label25->isVisible());
  EXPECT_FALSE(d->Combo2->isVisible());
  EXPECT_FALSE(m().YLog);
  EXPECT_EQ(m().YBase, 1);
  // The linear range is the variable's own, 2^-7 to 2^-5, not 2^-4 from the old maximum exponent.
  EXPECT_EQ(m().YMin, std::ldexp(1.0f, -7));
  EXPECT_EQ(m().YMax, std::ldexp(1.0f, -5));
  EXPECT_EQ(m().ZoomY1, m().YMin);
  EXPECT_EQ(m().ZoomY2, m().YMax);
  // The major spacing is 2% of the span: 0.02 × (0.03125 − 0.0078125) = 0.00046875.
  EXPECT_FLOAT_EQ(m().YMajor, 0.02f * (m().YMax - m().YMin));
  EXPECT_EQ(m().YTic, 5);
  EXPECT_EQ(m().YFormat, "#.##E+##");
  EXPECT_EQ(d->Text7->text(), "#.##E+##");
  EXPECT_EQ(d->Text11->text(), "0.0078125");
  EXPECT_GT(Redessins(), redessins);
  EXPECT_NE(Image(), log2);
  // The default format writes the exponent without padding: "7.81E-3".
  EXPECT_EQ(GraduationsY(m()).labelled.front().label, "7.81E-3");

  Clique(d->Command5);
  EXPECT_EQ(d->Command5->text(), "Logarithme");
  EXPECT_TRUE(d->Label25->isVisible());
  EXPECT_EQ(d->Label25->text(), "Base 2");
  EXPECT_EQ(d->Combo2->currentIndex(), 0);
  EXPECT_TRUE(m().YLog);
  EXPECT_EQ(m().YBase, 2);
  EXPECT_EQ(m().YBaseIndex, 0);
  // Back in base 2, the exponents are -7 and -4 again, as the dialog first showed them.
  EXPECT_EQ(m().YMin, -7);
  EXPECT_EQ(m().YMax, -4);
  EXPECT_EQ(m().YMajor, 1);
  EXPECT_EQ(m().YTic, 1);
  EXPECT_EQ(d->Text11->text(), "-7");
  EXPECT_EQ(GraduationsY(m()).labelled.front().label, "7.81E-3");
}

TEST_F(FCalageTest, ABaseChosenInTheListGivesTheExponentsInThatBase) {
  d->Combo2->setCurrentIndex(8);
  // activated is emitted by hand because setCurrentIndex alone does not emit it.
  emit d->Combo2->activated(8);
  EXPECT_EQ(m().YBase, 10);
  EXPECT_EQ(m().YBaseIndex, 8);
  // The expected exponents are floor(log_b min) and floor(log_b max) + 1: in base 10, 0.0078125
  // gives -3, and 0.03125 gives -2 + 1 = -1.
  EXPECT_EQ(m().YMin, -3);
  EXPECT_EQ(m().YMax, -1);
  EXPECT_EQ(d->Label25->text(), "Base 10");
  EXPECT_EQ(d->Text11->text(), "-3");
  EXPECT_EQ(d->Text10->text(), "-1");

  // The X axis of the time, strictly positive, in base 2 then 3.
  Clique(d->Command3);
  EXPECT_EQ(d->Command3->text(), "Logarithme");
  // The time runs from 0.5 to 40: in base 2 that gives -1 and 5 + 1 = 6; in base 3 it gives -1 and
  // 3 + 1 = 4.
  EXPECT_EQ(m().XMin, -1);
  EXPECT_EQ(m().XMax, 6);
  d->Combo1->setCurrentIndex(1);
  emit d->Combo1->activated(1);
  EXPECT_EQ(m().XBase, 3);
  EXPECT_EQ(m().XMin, -1);
  EXPECT_EQ(m().XMax, 4);
  EXPECT_EQ(d->Label24->text(), "Base 3");
}

TEST_F(FCalageTest, ChoixGivesTheAxisTheVariableWithItsFullRangeOnALinearScale) {
  const int redessins = Redessins();
  // Row 2 is variable 3. Its range is 32 to 128, and the major spacing is 0.02 × 96 = 1.92.
  Choisit(d->Command1, 2);  // Périod
  // The chooser's caption names the axis it was opened for.
  EXPECT_EQ(Dialogue<Choisirfonc>()->Label2->text(), "Axe des X");
  EXPECT_EQ(m().VarX, 3);
  EXPECT_EQ(m().XTitre, "Périod");
  EXPECT_EQ(m().XMin, 32);
  EXPECT_EQ(m().XMax, 128);
  EXPECT_EQ(m().XTic, 5);
  EXPECT_EQ(m().ZoomX1, 32);  // the zoom corners in the new variable's units
  EXPECT_EQ(m().ZoomX2, 128);
  EXPECT_EQ(d->Label2->text(), QString::fromUtf8("Périod"));
  EXPECT_EQ(d->Text1->text(), QString::fromUtf8("Périod"));
  EXPECT_EQ(d->Text2->text(), "32");
  EXPECT_EQ(d->Text4->text(), "1.92");
  EXPECT_EQ(d->Label9->text(), "128");
  EXPECT_GT(Redessins(), redessins);

  // A logarithmic axis given another variable becomes linear at once.
  Choisit(d->Command2, 0);  // Time
  EXPECT_EQ(m().VarY, 1);
  EXPECT_FALSE(m().YLog);
  EXPECT_EQ(m().YBase, 1);
  EXPECT_EQ(d->Command5->text(), QString::fromUtf8("Linéaire"));
  EXPECT_FALSE(d->Combo2->isVisible());
  // The Y minimum field now shows the time's minimum as a value, no longer an exponent.
  EXPECT_EQ(d->Text11->text(), "0.5");
}

// After a new variable on X, a click without drag in zoom mode zooms from the
// click towards the right end of the new axis.
TEST_F(FCalageTest, AZoomClickAfterANewVariableStaysOnTheNewAxis) {
  Choisit(d->Command1, 2);  // Périod, 32 to 128
  w->Zoom->trigger();
  const WorldScale ws = w->Picture->surface().Scale();
  // World y -6 lies within the logarithmic Y range of -7 to -4, so the click falls inside the
  // frame.
  const QPoint clic(static_cast<int>(ws.PixelX(64)), static_cast<int>(ws.PixelY(-6)));
  QTest::mousePress(w->Picture, Qt::LeftButton, Qt::NoModifier, clic);
  QTest::mouseRelease(w->Picture, Qt::LeftButton, Qt::NoModifier, clic);
  // Pixel rounding moves the new minimum a little away from 64.
  EXPECT_NEAR(m().XMin, 64, 0.5);
  EXPECT_EQ(m().XMax, 128);
}

TEST_F(FCalageTest, TheSameVariableAgainOrALogScaleForANonPositiveVariableChangesNothing) {
  const QImage avant = Image();
  const int redessins = Redessins();
  // The variable already shown: no redraw and no change of scale.
  Choisit(d->Command2, 1);  // the frequencies the Y axis already shows
  EXPECT_TRUE(m().YLog);
  EXPECT_EQ(m().YMin, -7);
  EXPECT_EQ(d->Command5->text(), "Logarithme");
  EXPECT_EQ(Redessins(), redessins);

  // The phase is zero everywhere, so a logarithmic scale is refused: the axis stays linear and
  // nothing is redrawn.
  Choisit(d->Command1, 5);  // Phase, zero everywhere
  ASSERT_EQ(m().VarX, 6);
  const int apresPhase = Redessins();
  Clique(d->Command3);
  EXPECT_FALSE(m().XLog);
  EXPECT_EQ(d->Command3->text(), QString::fromUtf8("Linéaire"));
  EXPECT_FALSE(d->Combo1->isVisible());
  EXPECT_EQ(Redessins(), apresPhase);
  // The image still differs from the first one because choosing Phase redrew the plot.
  EXPECT_NE(Image(), avant);
}

TEST_F(FCalageTest, AccepteKeepsTheFieldBeingTypedAndEveryOpeningShowsThePlotAsItIs) {
  Tape(d->Text3, "30");
  // click() leaves the focus in Text3, so Accepte itself must read the field being typed.
  d->Command4->click();  // no focus move
  EXPECT_EQ(m().XMax, 30);
  EXPECT_FALSE(d->isVisible());

  w->Normal->trigger();
  w->Axes->trigger();
  EXPECT_TRUE(d->isVisible());
  // After Normal, the fields are loaded again from the model, so the 30 typed earlier is gone.
  EXPECT_EQ(d->Text3->text(), "40");

  // Back to the dialog after a change made in the plot window.
  QApplication::setActiveWindow(w);
  w->Modele().XMin = 2;
  // Activating the dialog again reloads its fields from the model, which shows a change made from
  // the plot window.
  Active(d);
  EXPECT_EQ(d->Text2->text(), "2");
}

}  // namespace
