/*
 * Tests the Newtrace window through its actions and mouse handlers, each starting from the
 * fixture's loaded window. It covers the loaded axes and colours, showing, placing and dragging
 * the legend box, the Normal and Isometrique views, hiding the legend command without a colour
 * variable, and closing.
 */
#include "plot/ui/newtrace.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <vector>

#include "platform/ui/picture_box.h"
#include "plot/image_newtrace.h"
#include "plot/ui/newtrace_fixture.h"
#include "support/platform_doubles.h"

namespace {

TEST_F(NewtraceTest, LoadingDrawsThePowerOverTimeAndALogarithmicFrequencyAxis) {
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Tracé: /data/chirp.txt"));
  const PlotModel& m = w->Modele();
  EXPECT_EQ(m.VarCouleur, 4);
  EXPECT_TRUE(m.YLog);
  EXPECT_EQ(m.YBase, 2);
  // The grid's frequencies run from 2^-7 to 2^-5, so the Y axis holds base-2 exponents.
  EXPECT_EQ(m.YMin, -7);
  EXPECT_EQ(m.YMax, -4);  // an exact power of the base below 1: one exponent above
  EXPECT_EQ(w->Echelle().NbCouleurs, 100);
  EXPECT_EQ(m.TitreReseau, "Color Map of Power spectrum");
  EXPECT_FALSE(w->Picture1->isVisible());
  EXPECT_TRUE(w->Legende->isVisible());
  EXPECT_EQ(w->Legende->text(), "VoirLegende");
  EXPECT_GT(tp.desktop.busyOn, 0);
  EXPECT_EQ(tp.desktop.depth, 0);
  // The headless tool draws its pictures at this size by default.
  EXPECT_EQ(w->Picture->width(), kLargeurImageDefaut);
  EXPECT_EQ(w->Picture->height(), kHauteurImageDefaut);
  // The middle of the frame is painted with a level of the default scale.
  const ImageSurface& s = w->Picture->surface();
  const WorldScale ws = s.Scale();
  // World point (20, -6) is time 20 (node i = 40) at frequency 2^-6, inside the painted frame.
  const QRgb centre = s.PixelAt(static_cast<int>(ws.PixelX(20)), static_cast<int>(ws.PixelY(-6)));
  bool inScale = false;
  // The pixel must match one of the 100 levels of the default scale.
  for (int k = 1; k <= 100; ++k) {
    const Couleur c = w->Echelle().Niveau(k);
    inScale |= centre == qRgb(RougeDe(c), VertDe(c), BleuDe(c));
  }
  EXPECT_TRUE(inScale);
}

TEST_F(NewtraceTest, LegendCommandTogglesTheBoxAndItsCaption) {
  w->Legende->trigger();
  EXPECT_TRUE(w->Picture1->isVisible());
  EXPECT_TRUE(w->Modele().LegendeVisible);
  EXPECT_EQ(w->Legende->text(), "CacheLegende");
  // The box stands at the top-left corner inside the frame.
  const WorldScale ws = w->Picture->surface().Scale();
  const PlotModel& m = w->Modele();
  // The box sits 5% of the X span right of XMin and 5% of the Y span below YMax.
  EXPECT_EQ(w->Picture1->x(), std::lround(ws.PixelX(m.XMin + 0.05 * m.DX)));
  EXPECT_EQ(w->Picture1->y(), std::lround(ws.PixelY(m.YMax - 0.05 * m.DY)));
  w->Legende->trigger();
  EXPECT_FALSE(w->Picture1->isVisible());
  EXPECT_EQ(w->Legende->text(), "VoirLegende");
}

TEST_F(NewtraceTest, DraggingTheLegendMovesItAndARedrawPutsItBack) {
  w->Legende->trigger();
  const QPoint start = w->Picture1->pos();
  w->Picture1_MouseDown(10, 50);
  w->Picture1_MouseMove(18, 10, Qt::LeftButton);
  EXPECT_GT(w->Picture1->x(), start.x());
  EXPECT_GT(w->Picture1->y(), start.y());
  w->Picture1_MouseMove(2, 90, Qt::NoButton);  // no button: no drag
  const QPoint moved = w->Picture1->pos();
  EXPECT_NE(moved, start);
  // Redraw puts the box back at its computed corner, undoing the drag.
  w->Redraw->trigger();
  EXPECT_EQ(w->Picture1->pos(), start);
}

// Pixel by pixel, as a mouse sends it: each move is seen in the box's own
// coordinates, which shift with the box.
TEST_F(NewtraceTest, TheDraggedLegendFollowsThePointer) {
  w->Legende->trigger();
  const QPoint start = w->Picture1->pos();
  const QPoint prise(40, 130);
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, prise);
  for (int k = 1; k <= 10; ++k) {
    const QPoint pointeur = start + prise + QPoint(2 * k, k);  // in the picture
    QTest::mouseMove(w->Picture1, pointeur - w->Picture1->pos());
  }
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier,
                      start + prise + QPoint(20, 10) - w->Picture1->pos());
  // Ten steps of (2, 1) move the pointer by (20, 10), and the box moves by the same amount.
  EXPECT_EQ(w->Picture1->pos(), start + QPoint(20, 10));
}

TEST_F(NewtraceTest, NormalRestoresTheFullViewAndIsometriqueWaitsForLinearAxes) {
  PlotModel& m = w->Modele();
  m.XMin = 10;
  m.XMax = 12;
  w->Normal->trigger();
  // The full view spans the grid's times, 0.5 * 1 to 0.5 * 80.
  EXPECT_EQ(m.XMin, 0.5f);
  EXPECT_EQ(m.XMax, 40);
  const float ymax = m.YMax;
  w->Isometrique->trigger();
  // On a logarithmic Y axis, Isometrique leaves the range unchanged.
  EXPECT_EQ(m.YMax, ymax);
  m.YLog = false;
  m.YBase = 1;
  m.YMin = 0;
  m.YMax = 1;
  // The redraw applies the linear 0..1 axis before Isometrique is tried again.
  w->Redraw->trigger();
  w->Isometrique->trigger();
  // Now the Y span equals the X span, 39.5.
  EXPECT_FLOAT_EQ(m.YMax - m.YMin, m.XMax - m.XMin);
}

TEST_F(NewtraceTest, WithoutColourMapTheLegendCommandIsHidden) {
  w->Legende->trigger();
  w->Modele().VarCouleur = 0;
  // Form_Activate reads the model again and hides the command and the box.
  w->Form_Activate();
  EXPECT_FALSE(w->Legende->isVisible());
  EXPECT_FALSE(w->Picture1->isVisible());
  EXPECT_EQ(w->Modele().TitreReseau, "Réseau(x) d'iso-niveaux");
}

TEST_F(NewtraceTest, FinClosesTheWindow) {
  w->FIN->trigger();
  QTest::qWait(0);
  // Processing events and then the posted deferred deletes destroys the window, so the QPointer
  // becomes null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

}  // namespace
