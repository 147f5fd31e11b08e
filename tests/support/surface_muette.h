#pragma once

#include <string_view>

#include "foundation/surface.h"

// A surface that draws nothing: it keeps its world window and its colour and
// ignores every other call. The test surfaces derive from it and record only
// the calls their tests look at.
class SurfaceMuette : public Surface {
 public:
  void SetScale(double left, double top, double width, double height) override {
    scale_.left = left;
    scale_.top = top;
    scale_.width = width;
    scale_.height = height;
  }
  WorldScale Scale() const override { return scale_; }
  void Clear() override {}
  void SetForeColor(Couleur c) override { couleur_ = c; }
  Couleur ForeColor() const override { return couleur_; }
  void SetDrawWidth(int) override {}
  void SetDrawStyle(LineStyle) override {}
  void SetDrawMode(DrawMode) override {}
  void Line(double, double, double, double) override {}
  void LineTo(double, double) override {}
  void PSet(double, double) override {}
  void Box(double, double, double, double) override {}
  void FilledBox(double, double, double, double, Couleur) override {}
  void SetFont(double, bool) override {}
  void SetTextPosition(double, double) override {}
  void Print(std::string_view) override {}
  double TextWidth(std::string_view) const override { return 0.0; }
  double TextHeight(std::string_view) const override { return 0.0; }

 protected:
  WorldScale scale_;
  Couleur couleur_ = 0;
};
