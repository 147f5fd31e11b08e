/*
 * Tests the variable chooser that the plot window's Color Map command opens. They check its
 * captions and its six variables, that accepting a row repaints the colour map at once, and that
 * accepting with no row, or closing from the title bar, leaves the map as it was. They also check
 * that a map chosen in iso-level mode brings the legend command back. Each test starts from the
 * ReglagesTest plot window with its dialogs attached.
 */
#include "dialogs/ui/choisirfonc.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/ui/choix_couleurs.h"
#include "dialogs/ui/reglages_fixture.h"

namespace {

// Opens the chooser through the Color Map action before each test and stops the test if the window
// has no Choisirfonc child.
class ChoixColorMapTest : public ReglagesTest {
 protected:
  void SetUp() override {
    ReglagesTest::SetUp();
    w->ColorMap->trigger();
    c = Dialogue<Choisirfonc>();
    ASSERT_NE(c, nullptr);
  }

  Choisirfonc* c = nullptr;
};

TEST_F(ChoixColorMapTest, ColorMapShowsTheChooserForItBesideTheColourDialog) {
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(w->FeuilleCouleurs()->isVisible());
  EXPECT_EQ(c->windowTitle(), "Choisirfonction");
  EXPECT_EQ(c->findChild<QLabel*>()->text(), "Choisir fonction pour : ");
  EXPECT_EQ(c->Label2->text(), "Color Map");
  EXPECT_EQ(c->Label2->palette().color(c->Label2->foregroundRole()), QColor(Qt::red));
  EXPECT_EQ(c->Accepte->text(), "Accepte");
  QStringList noms;
  for (int k = 0; k < c->Variables->count(); ++k) noms << c->Variables->item(k)->text();
  EXPECT_EQ(noms,
            (QStringList{"Time", QString::fromUtf8("Fréquencies"), QString::fromUtf8("Périod"),
                         "Power spectrum", "Amplitude", "Phase"}));
  // -1 means no row is current, so the chooser opens with nothing chosen.
  EXPECT_EQ(c->Variables->currentRow(), -1);
}

TEST_F(ChoixColorMapTest, ChoosingThePhasePaintsItAtOnce) {
  const QImage avant = Image();
  CliqueLigne(c->Variables, 5);
  Clique(c->Accepte);
  EXPECT_FALSE(c->isVisible());
  // The chooser's rows count from 0 and the model's variables from 1, so row 5 (Phase) gives
  // VarCouleur 6.
  EXPECT_EQ(c->VarChoisie(), 5);
  EXPECT_EQ(w->Modele().VarCouleur, 6);
  // The diagram title is written by the drawing of the new map.
  EXPECT_EQ(w->Modele().TitreReseau, "Color Map of Phase");
  EXPECT_NE(Image(), avant);
  // The phase is the same at every node: one colour over the whole frame.
  EXPECT_EQ(PixelMonde(5, -6.5), PixelMonde(35, -5.5));
}

TEST_F(ChoixColorMapTest, AccepteWithoutAVariableOnlyClosesTheChooser) {
  CliqueLigne(c->Variables, 2);
  CliqueLigne(c->Variables, 2, Qt::ControlModifier);  // deselected again
  const QImage avant = Image();
  Clique(c->Accepte);
  EXPECT_FALSE(c->isVisible());
  EXPECT_EQ(c->VarChoisie(), -1);
  // 4 is the variable the fixture starts with, Power spectrum in the same numbering from 1, and it
  // is left untouched.
  EXPECT_EQ(w->Modele().VarCouleur, 4);
  EXPECT_EQ(Image(), avant);

  // A chooser closed from its title bar chooses nothing either, and comes
  // back without the old selection.
  w->ColorMap->trigger();
  // The command shows the same chooser object again rather than making a new one.
  EXPECT_EQ(Dialogue<Choisirfonc>(), c);
  CliqueLigne(c->Variables, 4);
  c->close();
  w->ColorMap->trigger();
  EXPECT_EQ(c->Variables->currentRow(), -1);
  EXPECT_EQ(w->Modele().VarCouleur, 4);
}

TEST_F(ReglagesTest, AColourMapChosenInIsoLevelModeBringsTheLegendCommandBack) {
  // VarCouleur 0 is the iso-level mode; Form_Activate brings the window up to date so the Legend
  // command is hidden before the choice.
  w->Modele().VarCouleur = 0;
  w->Form_Activate();
  ASSERT_FALSE(w->Legende->isVisible());
  w->ColorMap->trigger();
  Choisirfonc* c = Dialogue<Choisirfonc>();
  ASSERT_NE(c, nullptr);
  CliqueLigne(c->Variables, 4);
  Clique(c->Accepte);
  // Row 4 (Amplitude) gives variable 5 by the same shift of one.
  EXPECT_EQ(w->Modele().VarCouleur, 5);
  EXPECT_TRUE(w->Legende->isVisible());
  EXPECT_EQ(w->Modele().TitreReseau, "Color Map of Amplitude");
}

}  // namespace
