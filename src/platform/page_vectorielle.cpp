#include "platform/page_vectorielle.h"

void PageVectorielle::Encart(int x, int y, int largeur, int hauteur,
                             const std::function<void(Surface&)>& dessine) {
  // The picture's pending raster layer goes on the page first, under the box.
  fond_.Termine();
  SurfaceVectorielle encart(painter_, largeur, hauteur, QPoint(x, y));
  dessine(encart);
}
