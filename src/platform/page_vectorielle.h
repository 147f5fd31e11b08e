#pragma once

#include "foundation/page.h"
#include "platform/surface_vectorielle.h"

class QPainter;

// A picture of largeur x hauteur pixels on a vector page: boxes are drawn
// with vectors too, over what the picture holds when they are drawn.
class PageVectorielle : public Page {
 public:
  PageVectorielle(QPainter& painter, int largeur, int hauteur)
      : painter_(painter), fond_(painter, largeur, hauteur) {}

  Surface& Fond() override { return fond_; }
  void Encart(int x, int y, int largeur, int hauteur,
              const std::function<void(Surface&)>& dessine) override;

 private:
  QPainter& painter_;
  SurfaceVectorielle fond_;
};
