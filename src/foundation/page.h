#pragma once

#include <functional>

#include "foundation/surface.h"

// A picture drawn on one surface with boxes shown over it (the colour
// legend), each box drawn on its own surface: on the screen the box is a
// window of its own, in an image its pixels are copied over the picture, on
// a vector page it is drawn over the picture with vectors.
class Page {
 public:
  virtual ~Page() = default;

  // The picture's surface.
  virtual Surface& Fond() = 0;

  // The box of largeur x hauteur pixels with its top-left corner at pixel
  // (x, y) of the picture, drawn by `dessine` over everything drawn on
  // Fond() so far.
  virtual void Encart(int x, int y, int largeur, int hauteur,
                      const std::function<void(Surface&)>& dessine) = 0;
};
