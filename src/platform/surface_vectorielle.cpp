/*
 * Carries out the Surface drawing calls with a QPainter so that vectors land where a raster
 * surface would put pixels. World coordinates go through scale_ to pixels, and lines are snapped
 * to pixel centres. Lines that join end to start collect in trace_ and are drawn as one polyline
 * when the pen changes, the chain breaks or other drawing starts. The raster layer handed out by
 * Pixels is put on the page, cropped, before the next drawing, so painter order follows call
 * order. The constructor saves the painter state and the destructor restores it after flushing.
 */
#include "platform/surface_vectorielle.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/plume.h"
#include "platform/texte_surface.h"

namespace {

// The logical resolution in which font points are sized, as on the screen
// and in ImageSurface.
constexpr double kDpi = 96.0;
// 96 dots per inch over 0.0254 metres per inch gives about 3779.5, rounded to 3780 dots per metre.
constexpr int kDotsPerMeter = 3780;
// Pixel coordinates are clamped to plus or minus this value (Floor) or skipped beyond it (Print),
// so huge world values never reach the painter.
constexpr double kFarPixel = 1.0e7;

QColor Teinte(Couleur c) {
  return QColor(RougeDe(c), VertDe(c), BleuDe(c));
}

// A 96-dpi device to measure text with, as ImageSurface measures it.
const QImage& Mesure() {
  // Built once on first use; the constructor and SetFont measure text against it, so metrics never
  // depend on the page's own resolution.
  static const QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(kDotsPerMeter);
    i.setDotsPerMeterY(kDotsPerMeter);
    return i;
  }();
  return image;
}

double Floor(double p) {
  // Clamping before flooring keeps the result finite and bounded. Centre adds 0.5, so 12.7 gives
  // 12.5, the centre of pixel 12.
  return std::floor(std::clamp(p, -kFarPixel, kFarPixel));
}

bool Fini(double a, double b) {
  return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

SurfaceVectorielle::SurfaceVectorielle(QPainter& painter, int largeur, int hauteur, QPoint origine)
    : painter_(painter), font_(QStringLiteral("DejaVu Sans")), metrics_(font_, &Mesure()) {
  // At least 1 pixel each way, so the clip rectangle and any raster layer are never empty. World
  // units equal pixels until SetScale.
  scale_.pixelWidth = std::max(1, largeur);
  scale_.pixelHeight = std::max(1, hauteur);
  scale_.width = scale_.pixelWidth;
  scale_.height = scale_.pixelHeight;
  font_.setStyleHint(QFont::SansSerif);
  // Applies the default size in fontPoints_ and rebuilds metrics_ from the styled font.
  SetFont(fontPoints_, false);
  // Saved before the translation and clip so that the destructor's restore undoes both.
  painter_.save();
  painter_.translate(origine);
  painter_.setClipRect(QRect(0, 0, scale_.pixelWidth, scale_.pixelHeight));
}

SurfaceVectorielle::~SurfaceVectorielle() {
  // Flushed before restore, so the pending polyline and layer still get this surface's translation
  // and clip.
  Termine();
  painter_.restore();
}

void SurfaceVectorielle::Termine() {
  Vide();
}

void SurfaceVectorielle::Vide() {
  VideTrace();
  VideCalque();
}

void SurfaceVectorielle::VideTrace() {
  // A lone point draws nothing and is dropped.
  if (trace_.size() < 2) {
    trace_.clear();
    return;
  }
  // The pen comes from the current settings, which is why each setter flushes before changing one.
  painter_.setPen(Plume(foreColor_, drawWidth_, drawStyle_));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(trace_);
  trace_.clear();
}

void SurfaceVectorielle::VideCalque() {
  if (calque_.isNull()) return;
  // The rectangle of the pixels written (not transparent).
  int left = calque_.width(), top = calque_.height(), right = -1, bottom = -1;
  // Finds the bounding box of pixels with non-zero alpha, row by row.
  for (int y = 0; y < calque_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(calque_.constScanLine(y));
    int x0 = 0;
    while (x0 < calque_.width() && qAlpha(row[x0]) == 0) ++x0;
    if (x0 == calque_.width()) continue;
    int x1 = calque_.width() - 1;
    while (qAlpha(row[x1]) == 0) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y);
    bottom = y;
  }
  // With nothing written, right stays -1 and no image is drawn.
  if (right >= left) {
    const QRect r(left, top, right - left + 1, bottom - top + 1);
    painter_.drawImage(r.topLeft(), calque_.copy(r));
  }
  calque_ = QImage();
}

bool SurfaceVectorielle::Pixels(PixelBuffer& out) {
  // A previous layer goes on the page first, so the new one lies over it.
  Vide();
  calque_ = QImage(scale_.pixelWidth, scale_.pixelHeight, QImage::Format_ARGB32);
  calque_.fill(0);
  out.bits = reinterpret_cast<uint32_t*>(calque_.bits());
  out.width = calque_.width();
  out.height = calque_.height();
  // Stride counted in 32-bit pixels. The buffer stays valid only until the layer is flushed by the
  // next drawing, Clear or Termine.
  out.stride = static_cast<int>(calque_.bytesPerLine() / 4);
  return true;
}

void SurfaceVectorielle::SetScale(double left, double top, double width, double height) {
  scale_.Place(left, top, width, height);
}

void SurfaceVectorielle::Clear() {
  // Pending work is discarded, not drawn, since the white fill would cover it.
  trace_.clear();
  calque_ = QImage();
  painter_.fillRect(QRect(0, 0, scale_.pixelWidth, scale_.pixelHeight), Qt::white);
  currentX_ = textX_ = scale_.left;
  currentY_ = textY_ = scale_.top;
}

void SurfaceVectorielle::SetForeColor(Couleur c) {
  // Flushing only on a real change keeps same-pen lines joined in one polyline.
  if (c != foreColor_) VideTrace();
  foreColor_ = c;
}

void SurfaceVectorielle::SetDrawWidth(int pixels) {
  pixels = std::max(1, pixels);
  if (pixels != drawWidth_) VideTrace();
  drawWidth_ = pixels;
}

void SurfaceVectorielle::SetDrawStyle(LineStyle style) {
  if (style != drawStyle_) VideTrace();
  drawStyle_ = style;
}

void SurfaceVectorielle::SetDrawMode(DrawMode) {}

QPointF SurfaceVectorielle::Centre(double x, double y) const {
  return {Floor(scale_.PixelX(x)) + 0.5, Floor(scale_.PixelY(y)) + 0.5};
}

void SurfaceVectorielle::Line(double x1, double y1, double x2, double y2) {
  currentX_ = x2;
  currentY_ = y2;
  // A non-finite endpoint ends the chain, but the current position still moves to (x2, y2).
  if (!Fini(scale_.PixelX(x1), scale_.PixelY(y1)) || !Fini(scale_.PixelX(x2), scale_.PixelY(y2))) {
    VideTrace();
    return;
  }
  VideCalque();
  const QPointF a = Centre(x1, y1), b = Centre(x2, y2);
  // Line(0,0,5,0) then Line(5,0,5,5) leaves three points in trace_. A line starting elsewhere
  // flushes and starts a new chain.
  if (trace_.isEmpty() || trace_.back() != a) {
    VideTrace();
    trace_ << a;
  }
  trace_ << b;
}

void SurfaceVectorielle::LineTo(double x, double y) {
  Line(currentX_, currentY_, x, y);
}

void SurfaceVectorielle::PSet(double x, double y) {
  currentX_ = x;
  currentY_ = y;
  if (!Fini(scale_.PixelX(x), scale_.PixelY(y))) return;
  Vide();
  const QPointF c = Centre(x, y);
  // A 1x1 rectangle around the centre covers exactly that pixel.
  painter_.fillRect(QRectF(c.x() - 0.5, c.y() - 0.5, 1, 1), Teinte(foreColor_));
}

void SurfaceVectorielle::Box(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void SurfaceVectorielle::FilledBox(double x1, double y1, double x2, double y2, Couleur c) {
  Vide();
  const PixelRect r = BoxPixels(scale_, x1, y1, x2, y2);
  if (r.empty()) return;
  // BoxPixels bounds are inclusive, hence the +1 on each side.
  painter_.fillRect(QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1), Teinte(c));
}

void SurfaceVectorielle::SetFont(double points, bool bold) {
  fontPoints_ = points;
  // fontPoints_ keeps the size as asked; the font gets at least 1 point, and 1 when the size is
  // not finite.
  font_.setPointSizeF(std::isfinite(points) && points >= 1.0 ? points : 1.0);
  font_.setBold(bold);
  metrics_ = QFontMetricsF(font_, &Mesure());
}

void SurfaceVectorielle::SetTextPosition(double x, double y) {
  textX_ = x;
  textY_ = y;
}

void SurfaceVectorielle::Print(std::string_view text) {
  Vide();
  // Sized for the page's resolution so that it covers what it covers at
  // 96 dpi.
  QFont font = font_;
  const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 0;
  // On a 300-dpi page, 8 points become 8 * 96 / 300 = 2.56 points.
  if (dpi > 0) font.setPointSizeF(font_.pointSizeF() * kDpi / dpi);
  painter_.setFont(font);
  painter_.setPen(Teinte(foreColor_));
  // The baseline is put at top plus ascent, so the text position is each line's top-left. Every
  // line, even an empty or skipped one, moves down one line height and back to scale_.left.
  ForEachLine(text, [&](std::string_view line) {
    const double px = scale_.PixelX(textX_), py = scale_.PixelY(textY_);
    if (!line.empty() && Fini(px, py) && std::abs(px) < kFarPixel && std::abs(py) < kFarPixel) {
      painter_.drawText(QPointF(std::floor(px), std::floor(py) + metrics_.ascent()), TexteQt(line));
    }
    textX_ = scale_.left;
    textY_ += scale_.HauteurMonde(metrics_.height());
  });
}

double SurfaceVectorielle::TextWidth(std::string_view text) const {
  // Measured in pixels with the 96-dpi metrics, then turned into world units.
  return scale_.LargeurMonde(LargeurTexte(metrics_, text));
}

double SurfaceVectorielle::TextHeight(std::string_view text) const {
  return scale_.HauteurMonde(HauteurTexte(metrics_, text));
}
