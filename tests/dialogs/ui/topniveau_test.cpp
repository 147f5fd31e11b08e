/*
 * Tests the titles dialog, first through the settings window's Titres action and then as a
 * standalone instance on a bare PlotModel. The window tests check that one dialog is reused across
 * openings and shows the model's current titles each time. They also check that a field's text
 * goes into the model, with a redraw, when the field loses focus or Fin is clicked. The standalone
 * fixture records the diagram title at each redraw to show when the store and the redraw happen.
 */
#include "dialogs/ui/topniveau.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "dialogs/ui/reglages_fixture.h"

namespace {

TEST_F(ReglagesTest, TitresOpensOneTitlesDialogShowingTheCurrentTitlesAtEveryOpening) {
  w->Modele().TitreLabo = "Labo A";
  w->Titres->trigger();
  Topniveau* d = Dialogue<Topniveau>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), "TopNiveau");
  ASSERT_NE(d->findChild<QLabel*>(), nullptr);
  EXPECT_EQ(d->findChild<QLabel*>()->text(), "Mise en place des titres");
  EXPECT_EQ(d->Laboratoire->text(), "Laboratoire");
  EXPECT_EQ(d->Titre->text(), "Titre");
  EXPECT_EQ(d->Fin->text(), "Accepte");
  EXPECT_EQ(d->Text2->text(), "Labo A");
  EXPECT_EQ(d->Text1->text(), QString::fromStdString(w->Modele().TitreReseau));

  Clique(d->Fin);
  EXPECT_FALSE(d->isVisible());
  w->Modele().TitreLabo = "Labo B";
  w->Titres->trigger();
  // The second trigger returns the same pointer, so the hidden dialog is shown again rather than
  // rebuilt.
  EXPECT_EQ(Dialogue<Topniveau>(), d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Text2->text(), "Labo B");
}

TEST_F(ReglagesTest, TheLaboratoryNameTypedIsStoredAndDrawnByAccepteWithoutLeavingTheField) {
  w->Titres->trigger();
  Topniveau* d = Dialogue<Topniveau>();
  ASSERT_NE(d, nullptr);
  Active(d);
  Tape(d->Text2, QString::fromUtf8("Équipe signal"));
  const QImage avant = Image();
  const int redessins = Redessins();
  // click() leaves the focus in Text2, so Fin itself must store the typed title.
  d->Fin->click();  // no focus move
  EXPECT_EQ(w->Modele().TitreLabo, "Équipe signal");
  EXPECT_FALSE(d->isVisible());
  EXPECT_GT(Redessins(), redessins);
  EXPECT_NE(Image(), avant);
}

TEST_F(ReglagesTest, AFieldLosingTheFocusStoresItsTitleAtOnceAndAnEmptyTitleStaysEmpty) {
  w->Titres->trigger();
  Topniveau* d = Dialogue<Topniveau>();
  ASSERT_NE(d, nullptr);
  Active(d);
  Tape(d->Text2, "");
  const int redessins = Redessins();
  // Clicking a label moves the focus to its field (Titre to Text1, Laboratoire to Text2), and this
  // makes Text2 lose the focus.
  Clique(d->Titre);  // the focus goes to the diagram title
  EXPECT_TRUE(d->Text1->hasFocus());
  EXPECT_EQ(w->Modele().TitreLabo, "");
  EXPECT_GT(Redessins(), redessins);
  EXPECT_TRUE(d->isVisible());
  Clique(d->Laboratoire);
  EXPECT_TRUE(d->Text2->hasFocus());
}

// Without the plot window, which puts its own diagram title back at every
// drawing: what the dialog stores, and when it asks for a redraw.
class TopniveauSeulTest : public testing::Test {
 protected:
  void SetUp() override {
    d.Ouvre();
    Active(&d);
  }

  PlotModel m;
  std::vector<std::string> vus;  // TitreReseau at each redraw
  // The callback copies TitreReseau, so vus holds the title the model had at each redraw.
  Topniveau d{m, [this] { vus.push_back(m.TitreReseau); }, nullptr};
};

TEST_F(TopniveauSeulTest, TheDiagramTitleIsStoredBeforeTheRedrawItAsksFor) {
  Tape(d.Text1, "Chirp");
  Clique(d.Laboratoire);
  EXPECT_EQ(vus, std::vector<std::string>{"Chirp"});
  // Only the edited field is stored, and the laboratory title keeps the model's default.
  EXPECT_EQ(m.TitreLabo, "L U V R A");
}

TEST_F(TopniveauSeulTest, NothingChangedAsksForNoRedraw) {
  Clique(d.Titre);
  Clique(d.Laboratoire);
  Clique(d.Fin);
  EXPECT_TRUE(vus.empty());
  // The focus passes through both fields unedited, so nothing is stored and no redraw is asked.
  EXPECT_EQ(m.TitreReseau, "Donnez un titre au réseau ...");
}

}  // namespace
