/*
 * Tests for the plot window's commands, run on the fixture's window `w` and the test platform
 * `tp`. They cover the menu order, the dialog hooks, the colour dialog repainting the map and the
 * legend, pointer read-outs, zooming by drag or click, placing the documentation injector and
 * where its labels go, text sizes, printing, and closing with Escape. Some tests call handlers
 * such as Picture_MouseMove directly with world coordinates, where Y is a base-2 exponent. Others
 * send Qt mouse events at pixels obtained from PixelDe. The Branche* calls stand in for the
 * dialogs, and NewtraceDocTest adds one iso-level network before each documentation test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/ui/choix_couleurs.h"
#include "plot/coloriage.h"
#include "plot/declarations.h"
#include "plot/documentation.h"
#include "plot/souris.h"
#include "plot/surface_double.h"
#include "plot/traceiso.h"
#include "plot/tracemollier.h"
#include "plot/ui/newtrace_fixture.h"

namespace {

// The captions are compared as one ordered list, so adding, renaming or moving any menu entry
// fails here. Axes, Titres and Niveaux stay disabled until a handler is connected through their
// Branche* call.
TEST_F(NewtraceTest, TheMenuBarHoldsEveryCommandAndTheMissingDialogsStayDisabled) {
  QStringList captions;
  for (QAction* a : w->menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"Normal", "Redraw", QString::fromUtf8("Isométrique"), "Axes",
                                   "Titres", "Niveaux", "ColorMap", "Zoom", "Doc", "VoirLegende",
                                   "Statistiques", "Enregistrer", "Exporter", "Imprimer", "FIN"}));
  EXPECT_FALSE(w->Axes->isEnabled());
  EXPECT_FALSE(w->Titres->isEnabled());
  EXPECT_FALSE(w->Niveaux->isEnabled());

  std::vector<std::string> ouverts;
  int varCouleurVue = -1;
  w->BrancheAxes([&] { ouverts.push_back("FCalage"); });
  w->BrancheTitres([&] { ouverts.push_back("Topniveau"); });
  // The hook records VarCouleur at the moment it runs, which proves the model is already in
  // iso-level mode when the level manager would open.
  w->BrancheNiveaux([&] {
    varCouleurVue = w->Modele().VarCouleur;
    ouverts.push_back("FGereiso");
  });
  ASSERT_TRUE(w->Axes->isEnabled() && w->Titres->isEnabled() && w->Niveaux->isEnabled());
  w->Axes->trigger();
  w->Titres->trigger();
  w->Niveaux->trigger();
  EXPECT_EQ(ouverts, (std::vector<std::string>{"FCalage", "Topniveau", "FGereiso"}));
  EXPECT_EQ(varCouleurVue, 0);  // iso-level mode before the manager opens
}

// ColorMap first passes "Color Map" to the variable-choice hook and then shows the dialog.
// Accepting with Command1 hides it and leaves a 100-colour scale whose level 1 is pure blue for
// the two-colour linear mix.
TEST_F(NewtraceTest, TheColourDialogRepaintsTheMapAndTheLegendWhenAccepted) {
  std::vector<std::string> pour;
  w->BrancheChoixVariable([&](const std::string& p) { pour.push_back(p); });
  ChoixCouleurs* d = w->FeuilleCouleurs();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isVisible());  // loaded hidden
  w->ColorMap->trigger();
  EXPECT_EQ(pour, std::vector<std::string>{"Color Map"});
  EXPECT_TRUE(d->isVisible());

  emit d->CmbColorSchemes->activated(0);  // Rainbow
  emit d->CmbMix->activated(0);           // 2 Color Linear: blue to red
  QTest::mouseClick(d->Command1, Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(w->Echelle().NbCouleurs, 100);
  EXPECT_EQ(w->Echelle().Niveau(1), RGB(0, 0, 255));

  // Cell (40, 6) painted in the colour of its mean's level.
  const PlotModel& m = w->Modele();
  // The expected colour is the level of the cell mean of variable 4, spread over 100 levels
  // between that variable's VarMin and VarMax. The probe sits at the cell centre: X is averaged
  // directly, and Y is averaged in base-2 exponents because that is how the Y axis is drawn.
  const int niveau =
      NiveauCellule(MoyenneCellule(m.Grille, 4, 40, 6), m.VarMin[4], m.VarMax[4], 100);
  const double x = (m.Grille(1, 40, 6) + m.Grille(1, 41, 7)) / 2.0;
  const double y = (LogBase(2, m.Grille(2, 40, 6)) + LogBase(2, m.Grille(2, 41, 7))) / 2.0;
  EXPECT_EQ(PixelMonde(x, y), Rgb(w->Echelle().Niveau(niveau)));

  // Legend boxes 1 and 20: the lowest and the highest level.
  const ImageSurface& leg = w->Picture1->surface();
  const WorldScale ls = leg.Scale();
  // Each legend box is read at world x 2. y 2.5 falls in the first box and y 97.5 in the
  // twentieth.
  auto legende = [&](double ly) {
    return leg.PixelAt(static_cast<int>(ls.PixelX(2)), static_cast<int>(ls.PixelY(ly)));
  };
  EXPECT_EQ(legende(2.5), qRgb(0, 0, 255));
  EXPECT_EQ(legende(97.5), Rgb(w->Echelle().Niveau(100)));
}

// With no button held, a move only updates Label1 and the four overlays. World Y -6 reads as
// 1.56E-02 because 2^-6 = 0.015625.
TEST_F(NewtraceTest, MovingThePointerReadsItOutAndMovesTheCrossHairOnly) {
  const QImage avant = w->Picture->surface().image().copy();
  w->Picture_MouseMove(20, -6, Qt::NoButton);
  EXPECT_EQ(w->Label1->text(), "X:2.00E+01  Y:1.56E-02");
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(w->Picture->OverlayVisible(k)) << k;
  EXPECT_EQ(w->Picture->surface().image(), avant);  // the map is not repainted
  // x 41 lies beyond XMax 40, so every overlay hides.
  w->Picture_MouseMove(41, -6, Qt::NoButton);       // right of the frame
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w->Picture->OverlayVisible(k)) << k;
  w->Picture_MouseMove(20, -3.5, Qt::NoButton);  // above it
  EXPECT_FALSE(w->Picture->OverlayVisible(1));
  // Clicking the read-out label clears it.
  QTest::mouseClick(w->Label1, Qt::LeftButton);
  EXPECT_TRUE(w->Label1->text().isEmpty());
}

// Every release beeps, even one in the margin. Only a release inside the data gives a Z value; x
// -5 lies outside the grid and reads "inconnu".
TEST_F(NewtraceTest, ReleasingTheButtonReadsTheValueAndBeeps) {
  const PlotModel& m = w->Modele();
  const double y = (LogBase(2, m.Grille(2, 1, 6)) + LogBase(2, m.Grille(2, 1, 7))) / 2.0;
  const QPoint dedans = PixelDe(20.25, y);
  QTest::mousePress(w->Picture, Qt::LeftButton, Qt::NoModifier, dedans);
  QTest::mouseRelease(w->Picture, Qt::LeftButton, Qt::NoModifier, dedans);
  EXPECT_TRUE(w->Label2->text().startsWith("   Z:"));
  EXPECT_NE(w->Label2->text(), "   Z: inconnu");
  EXPECT_EQ(tp.desktop.beeps, 1);
  const QPoint marge = PixelDe(-5, y);
  QTest::mousePress(w->Picture, Qt::LeftButton, Qt::NoModifier, marge);
  QTest::mouseRelease(w->Picture, Qt::LeftButton, Qt::NoModifier, marge);
  EXPECT_EQ(w->Label2->text(), "   Z: inconnu");
  EXPECT_EQ(tp.desktop.beeps, 2);
}

// Both drag directions must give the same box, so the corners are ordered before use. On the
// logarithmic axis, Y -5.2 and -6.7 snap outward to whole exponents -5 and -7, while X keeps 10
// and 30 exactly.
TEST_F(NewtraceTest, ZoomTakesTheDraggedRectangleEitherWayAndSnapsTheLogAxis) {
  const struct { double x1, y1, x2, y2; } drags[] = {{10, -5.2, 30, -6.7}, {30, -6.7, 10, -5.2}};
  for (const auto& d : drags) {
    w->Normal->trigger();
    w->Zoom->trigger();
    EXPECT_EQ(w->Label5->text(), "* Zoom *");
    EXPECT_FALSE(w->Label5->isHidden());
    w->Picture_MouseDown(d.x1, d.y1);
    w->Picture_MouseMove(d.x2, d.y2, Qt::LeftButton);
    w->Picture_MouseUp(d.x2, d.y2);
    const PlotModel& m = w->Modele();
    EXPECT_EQ(m.ModeZoom, 0);
    EXPECT_TRUE(w->Label5->isHidden());
    EXPECT_EQ(m.XMin, 10);
    EXPECT_EQ(m.XMax, 30);
    EXPECT_EQ(m.YMin, -7);
    EXPECT_EQ(m.YMax, -5);
  }
  // A click without drag goes to the corner the last drag left.
  w->Zoom->trigger();
  w->Picture_MouseDown(15, -6.5);
  w->Picture_MouseUp(15, -6.5);
  EXPECT_EQ(w->Modele().XMin, 10);
  EXPECT_EQ(w->Modele().XMax, 15);
}

// Right after loading, the second corner is the top-right corner of the
// frame as drawn (in exponents on the logarithmic Y axis), so a click zooms
// into the picture the user sees.
TEST_F(NewtraceTest, AClickWithoutDragAfterLoadingZoomsTowardsTheTopRightOfTheFrame) {
  w->Zoom->trigger();
  const QPoint clic = PixelDe(15, -6.5);
  QTest::mousePress(w->Picture, Qt::LeftButton, Qt::NoModifier, clic);
  QTest::mouseRelease(w->Picture, Qt::LeftButton, Qt::NoModifier, clic);
  const PlotModel& m = w->Modele();
  // The click goes through whole pixels, so its world X is only within a pixel of 15. Y -6.5 snaps
  // down to -7.
  EXPECT_NEAR(m.XMin, 15, 0.1);
  EXPECT_EQ(m.XMax, 40);
  EXPECT_EQ(m.YMin, -7);
  EXPECT_EQ(m.YMax, -3);  // an exact power of the base snaps one exponent out
}

// The mouse as the window system delivers it: to whatever widget lies under
// the pointer.
TEST_F(NewtraceTest, AZoomDragThatStartsOnTheLegendZooms) {
  // The events are sent to the QWindow in window coordinates, so Qt delivers them to the widget
  // under the pointer. Here that is the legend Picture1, whose geometry is taken in Picture's
  // coordinates. The window must be active for this delivery.
  QApplication::setActiveWindow(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->Legende->trigger();
  ASSERT_TRUE(w->Picture1->isVisible());
  const QPoint legende = w->Picture1->pos();
  w->Zoom->trigger();
  const QPoint debut = w->Picture1->geometry().center();  // in the picture
  const QPoint fin = debut + QPoint(300, 200);
  const double xDebut = w->Picture->WorldX(debut.x()), xFin = w->Picture->WorldX(fin.x());
  QWindow* fenetre = w->windowHandle();
  QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, w->Picture->mapTo(w, debut));
  // An intermediate move gives the drag a path before it reaches its end.
  QTest::mouseMove(fenetre, w->Picture->mapTo(w, debut + QPoint(150, 100)));
  QTest::mouseMove(fenetre, w->Picture->mapTo(w, fin));
  // In zoom mode the legend must not follow the drag.
  EXPECT_EQ(w->Picture1->pos(), legende);
  QTest::mouseRelease(fenetre, Qt::LeftButton, Qt::NoModifier, w->Picture->mapTo(w, fin));
  const PlotModel& m = w->Modele();
  EXPECT_EQ(m.ModeZoom, 0);
  EXPECT_NEAR(m.XMin, xDebut, 0.1);
  EXPECT_NEAR(m.XMax, xFin, 0.1);
  // Out of zoom mode the legend takes the mouse again.
  const QPoint prise = w->Picture1->geometry().center();
  QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, w->Picture->mapTo(w, prise));
  QTest::mouseMove(fenetre, w->Picture->mapTo(w, prise + QPoint(5, 5)));
  QTest::mouseRelease(fenetre, Qt::LeftButton, Qt::NoModifier,
                      w->Picture->mapTo(w, prise + QPoint(5, 5)));
  EXPECT_EQ(w->Picture1->geometry().center(), prise + QPoint(5, 5));
}

TEST_F(NewtraceTest, ClickingTheModeLabelCancelsTheMode) {
  w->Zoom->trigger();
  QTest::mouseClick(w->Label5, Qt::LeftButton);
  EXPECT_EQ(w->Modele().ModeZoom, 0);
  EXPECT_TRUE(w->Label5->isHidden());
  EXPECT_TRUE(w->Label5->text().isEmpty());
}

// Sets VarCouleur to 0 and defines network 1 on variable 4, from 1 to 2 by 0.5, before
// Form_Activate runs.
class NewtraceDocTest : public NewtraceTest {
 protected:
  void SetUp() override {
    NewtraceTest::SetUp();
    w->Modele().VarCouleur = 0;
    Reseau(1, 4, 1, 2, 0.5f);
    w->Form_Activate();
  }
  // Network n: levels of variable `var` from min to max by pas; one more
  // network in the table when it is the next one.
  void Reseau(int n, int var, float min, float max, float pas) {
    PlotModel& m = w->Modele();
    m.NbReseaux = std::max(m.NbReseaux, n);
    m.ReseauVar[n] = var;
    m.ReseauMin[n] = min;
    m.ReseauMax[n] = max;
    m.ReseauPas[n] = pas;
    m.ReseauProgression[n] = 1;
  }
};

// Doc calls the Choixniveau hook once. Its choice, ReseauDoc 1, switches ModeDoc to 1. A click
// without drag stores the first end at the click in data units, with -6 becoming 2^-6 = 1/64. It
// stores the second end at the frame's top-right corner, turned back from exponents with PuisBase.
TEST_F(NewtraceDocTest, AClickPlacesTheInjectorToTheTopRightCornerOfTheFrame) {
  int montre = 0;
  w->BrancheChoixniveau([&] {
    ++montre;
    w->Modele().ReseauDoc = 1;
  });
  w->Doc->trigger();
  EXPECT_EQ(montre, 1);
  const PlotModel& m = w->Modele();
  ASSERT_EQ(m.ModeDoc, 1);
  w->Picture_MouseDown(12, -6);
  w->Picture_MouseUp(12, -6);
  EXPECT_FLOAT_EQ(m.InjX1[1], 12);
  EXPECT_FLOAT_EQ(m.InjY1[1], 1 / 64.0f);
  EXPECT_FLOAT_EQ(m.InjX2[1], PuisBase(m.XBase, m.XMax));
  EXPECT_FLOAT_EQ(m.InjY2[1], PuisBase(m.YBase, m.YMax));
  EXPECT_EQ(m.InjPlace[1], 1);
  EXPECT_EQ(m.ModeDoc, 1);                        // the injector can be placed again
  EXPECT_NE(w->Label2->text(), "   Z: inconnu");  // one network: its variable is read
}

// On the logarithmic Y axis the labels stand on the straight line the user
// dragged across the picture.
TEST_F(NewtraceDocTest, LabelsStandOnTheDraggedInjectorOnALogarithmicAxis) {
  // DocumentationChoisie(1) enters documentation for network 1 without going through the hook. The
  // drag is sent in four equal steps.
  w->DocumentationChoisie(1);
  const QPoint debut = PixelDe(3, -6.9), fin = PixelDe(38, -4.3);
  QTest::mousePress(w->Picture, Qt::LeftButton, Qt::NoModifier, debut);
  for (int k = 1; k <= 4; ++k) QTest::mouseMove(w->Picture, debut + (fin - debut) * k / 4);
  QTest::mouseRelease(w->Picture, Qt::LeftButton, Qt::NoModifier, fin);
  const PlotModel& m = w->Modele();
  ASSERT_EQ(m.InjPlace[1], 1);
  ASSERT_TRUE(m.YLog);

  const WorldScale ws = w->Picture->surface().Scale();
  const QPointF a(debut), b(fin);
  // u is the unit direction of the dragged line. The cross product of (p − a) with u is the
  // perpendicular distance, in pixels, from each label to that line.
  const QPointF u = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  int etiquettes = 0;
  for (const TraitIso& t : TraitsIso(m)) {
    if (!t.etiquette) continue;
    ++etiquettes;
    const QPointF p(ws.PixelX(LogBase(m.XBase, t.xe)), ws.PixelY(LogBase(m.YBase, t.ye)));
    const double ecart = std::abs((p - a).x() * u.y() - (p - a).y() * u.x());
    EXPECT_LT(ecart, 2.0) << "label of level " << t.niveau << " at " << t.xe << ", " << t.ye;
  }
  EXPECT_GT(etiquettes, 0);
}

// Every text of the picture and of the legend box, as the window draws them
// at its size: ticks, titles, network names, level labels, curve captions
// and legend values.
struct TextesDuTrace {
  std::vector<SurfaceDouble::Texte> plot;
  std::vector<SurfaceDouble::Texte> legende;
};

// Draws a copy of the model onto two off-screen surfaces sized like the picture and the legend, so
// measuring the texts leaves the window's own model untouched.
TextesDuTrace Textes(Newtrace& w, const EntreesCourbes& c) {
  SurfaceDouble plot(w.Picture->width(), w.Picture->height());
  SurfaceDouble legende(w.Picture1->width(), w.Picture1->height());
  PlotModel m = w.Modele();
  Tracemollier(m, w.Echelle(), c, plot, &legende);
  return {plot.texts, legende.texts};
}

// Converts points to pixels at 96 per inch. For example, a 6 pt text is 6 × 96 / 72 = 8 px, the
// smallest height the test accepts.
double PixelsDeHaut(const SurfaceDouble::Texte& t) {
  return t.points * 96 / 72;
}

// With format "0.0", network 1's level 1.5 is labelled "1.5". That label must appear in iso-level
// mode and be absent under the colour map. Doubling the window must at least double every plot
// text.
TEST_F(NewtraceDocTest, EveryTextIsLegibleAndGrowsWithThePicture) {
  PlotModel& m = w->Modele();
  m.ReseauFormat[1] = "0.0";
  Reseau(2, 5, 1, 1.5f, 0.1f);
  w->DocumentationChoisie(1);
  QTest::mouseClick(w->Picture, Qt::LeftButton, Qt::NoModifier, PixelDe(3, -6.9));
  for (int varCouleur : {0, 4}) {
    SCOPED_TRACE(varCouleur == 0 ? "iso-level networks" : "colour map");
    m.VarCouleur = varCouleur;
    w->resize(1000, 720);  // the default size
    // Lets the resize reach the widgets before their sizes are read.
    QCoreApplication::processEvents();
    const TextesDuTrace defaut = Textes(*w, Courbes());
    bool etiquette = false;
    for (const auto* liste : {&defaut.plot, &defaut.legende}) {
      for (const SurfaceDouble::Texte& t : *liste) {
        EXPECT_GE(PixelsDeHaut(t), 8.0) << t.text;
        etiquette |= t.text == "1.5";
      }
    }
    EXPECT_EQ(etiquette, varCouleur == 0);

    w->resize(2 * w->width(), 2 * w->height());
    QCoreApplication::processEvents();
    for (const SurfaceDouble::Texte& t : Textes(*w, Courbes()).plot) {
      EXPECT_GE(PixelsDeHaut(t), 2 * 8.0) << t.text;
    }
  }
}

// A hook that leaves ReseauDoc at -1 keeps documentation off. Under the colour map (VarCouleur 4),
// Doc turns nothing on and does not even call the hook.
TEST_F(NewtraceDocTest, NoChosenNetworkOrAColourMapLeavesDocumentationOff) {
  w->BrancheChoixniveau([&] { w->Modele().ReseauDoc = -1; });
  w->Doc->trigger();
  EXPECT_EQ(w->Modele().ModeDoc, 0);
  w->DocumentationChoisie(1);
  EXPECT_EQ(w->Modele().ModeDoc, 1);
  EXPECT_EQ(w->Label5->text(), "* Documentation *");

  int montre = 0;
  w->BrancheChoixniveau([&] { ++montre; });
  w->Label5_Click();
  w->Modele().VarCouleur = 4;
  w->Doc->trigger();
  EXPECT_EQ(montre, 0);
  EXPECT_EQ(w->Modele().ModeDoc, 0);
}

// The printer stub counts prints and records the width it was sent. When it returns a text, that
// text is shown as the message.
TEST_F(NewtraceTest, PrintingSendsThePictureOrShowsThePrintersMessage) {
  w->Imprimer->trigger();
  EXPECT_EQ(tp.printer.prints, 1);
  EXPECT_EQ(tp.printer.lastWidth, w->Picture->width());
  EXPECT_TRUE(tp.messages.shown.empty());
  tp.printer.result = "Aucune imprimante n'est disponible.";
  w->Imprimer->trigger();
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, "Aucune imprimante n'est disponible.");
}

// Escape schedules the window's deletion. Flushing the deferred deletes lets the QPointer `w`
// become null.
TEST_F(NewtraceTest, EscapeClosesTheWindow) {
  QTest::keyClick(w, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

}  // namespace
