#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPolygonF>
#include <string_view>

#include "foundation/surface.h"

class QPainter;

// A Surface drawing with a QPainter on a vector device (an SVG generator, a
// PDF writer, a recorded picture) of `largeur` x `hauteur` logical pixels:
// lines, boxes and text stay vectors, placed where ImageSurface puts their
// pixels (lines through pixel centres, filled boxes over the BoxPixels
// rectangles, text measured with the same 96-dpi font metrics), so that a
// picture drawn on both looks the same.
//
// Code that writes pixels directly (the colour map) gets a transparent
// raster layer of the same size through Pixels(); what it wrote is put on
// the page as one image, cut to the pixels written, before the next drawing
// and at Termine(), so that it stays under what is drawn after it. The
// inverting mode of rubber bands has no meaning on paper: lines are drawn as
// in copy mode.
class SurfaceVectorielle : public Surface {
 public:
  // The surface covers the rectangle of the painter's coordinates from
  // `origine`, clipped to it (a box drawn over a picture: the legend).
  SurfaceVectorielle(QPainter& painter, int largeur, int hauteur, QPoint origine = {});
  ~SurfaceVectorielle() override;
  SurfaceVectorielle(const SurfaceVectorielle&) = delete;
  SurfaceVectorielle& operator=(const SurfaceVectorielle&) = delete;

  // Puts what is pending (raster layer, a polyline being joined) on the page;
  // the destructor does it too.
  void Termine();

  void SetScale(double left, double top, double width, double height) override;
  WorldScale Scale() const override { return scale_; }
  void Clear() override;

  void SetForeColor(Couleur c) override;
  Couleur ForeColor() const override { return foreColor_; }
  void SetDrawWidth(int pixels) override;
  void SetDrawStyle(LineStyle style) override;
  void SetDrawMode(DrawMode mode) override;

  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void PSet(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2) override;
  void FilledBox(double x1, double y1, double x2, double y2, Couleur c) override;

  void SetFont(double points, bool bold) override;
  void SetTextPosition(double x, double y) override;
  void Print(std::string_view text) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;

  bool Pixels(PixelBuffer& out) override;

 private:
  void Vide();
  void VideTrace();
  void VideCalque();
  QPointF Centre(double x, double y) const;

  QPainter& painter_;
  WorldScale scale_;
  Couleur foreColor_ = RGB(0, 0, 0);
  int drawWidth_ = 1;
  LineStyle drawStyle_ = LineStyle::Solid;
  QFont font_;
  double fontPoints_ = 8.0;
  QFontMetricsF metrics_;
  double currentX_ = 0.0, currentY_ = 0.0;
  double textX_ = 0.0, textY_ = 0.0;
  QPolygonF trace_;  // consecutive joined lines, drawn as one polyline
  QImage calque_;    // raster layer, null when unused
};
