#include "platform/ui/position_fenetre.h"

#include <gtest/gtest.h>

namespace {

// A screen of 1600 x 1000; a new window of 700 x 500 (at least 400 x 300)
// beside a neighbour.
TEST(PlaceACote, BesideTheNeighbourWhereTheScreenAllows) {
  const QRect ecran(0, 0, 1600, 1000);
  const QSize taille(700, 500), minimum(400, 300);
  const struct {
    const char* cas;
    QRect voisine;
    QRect attendu;
  } cas[] = {
      {"right", QRect(0, 100, 800, 600), QRect(800, 100, 700, 500)},
      {"left", QRect(850, 100, 700, 600), QRect(150, 100, 700, 500)},
      {"narrowed to the room on the right", QRect(0, 0, 1100, 600), QRect(1100, 0, 500, 500)},
      {"narrowed to the room on the left", QRect(550, 0, 1000, 600), QRect(0, 0, 550, 500)},
      {"no room: the screen's top-left corner", QRect(100, 200, 1300, 600), QRect(0, 0, 700, 500)},
      {"kept on the screen", QRect(0, 800, 800, 150), QRect(800, 500, 700, 500)},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(PlaceACote(c.voisine, taille, minimum, ecran), c.attendu) << c.cas;
  }
  // Taller than the screen: the screen's height.
  EXPECT_EQ(PlaceACote(QRect(0, 50, 800, 600), QSize(700, 1200), minimum, ecran),
            QRect(800, 0, 700, 1000));
}

}  // namespace
