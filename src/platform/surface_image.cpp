/*
 * Implements ImageSurface, a Surface that paints into a persistent RGB32 QImage. World coordinates
 * go through scale_ to pixel coordinates and are floored. Lines and text reach the pixels through
 * a QPainter opened on demand; single pixels, boxes and fills are written directly. Setting
 * colour, width, style or mode only marks the pen dirty, and Painter() applies it before the next
 * painted primitive. Anything that reads the image closes the painter first. Lines reuses
 * LineStamps, pixel patterns drawn once per offset between end pixels on a scratch ImageSurface,
 * and writes them straight into the raster.
 */
#include "platform/surface_image.h"

#include "foundation/vector_state.h"
#include "platform/enregistre_image.h"
#include "platform/plume.h"
#include "platform/texte_surface.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
// XOR with this flips the colour bits and keeps the top byte; applying it twice restores the
// pixel.
constexpr QRgb kInvertMask = 0x00FFFFFFu;
// 96 dots per inch, the logical resolution in which font points are sized.
constexpr int kDotsPerMeter = 3780;
// Pixel coordinates are clamped this far out so that casts stay defined.
constexpr double kFarPixel = 1.0e7;

QRgb ToRgb(Couleur c) {
  return qRgb(RougeDe(c), VertDe(c), BleuDe(c));
}

QImage WhiteImage(int width, int height) {
  // A zero or negative size still gives a 1 x 1 picture.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(kWhite);
  // Font points are measured against this paint device, so the resolution set here sizes the text.
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  EffaceEtatVectoriel();
  return image;
}

QFont BaseFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  // The style hint lets the toolkit pick another sans-serif face when DejaVu Sans is absent.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Liang-Barsky clipping of the segment (x1, y1)-(x2, y2) to the rectangle
// [lo, hiX] x [lo, hiY]; false when nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX,
                 double hiY) {
  // The segment is x1 + t * (x2 - x1) for t in [t0, t1]; each of the four edges may raise t0
  // (entering) or lower t1 (leaving).
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge is either wholly outside that edge (q < 0) or unaffected by
    // it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      // An entry after the exit means the segment misses the rectangle.
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // Both ends are computed from the original start, saved here because x1 is overwritten. Example:
  // (-10, 5) to (10, 5) with lo = 0 gives t0 = 0.5, so x1 becomes -10 + 0.5 * 20 = 0.
  const double ox = x1, oy = y1;
  if (t1 < 1.0) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  if (t0 > 0.0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  return true;
}

int FloorPixel(double p) {
  // Written as !(p > ...) so that NaN also lands here and yields -kFarPixel.
  if (!(p > -kFarPixel)) return static_cast<int>(-kFarPixel);
  if (p > kFarPixel) return static_cast<int>(kFarPixel);
  return static_cast<int>(std::floor(p));
}

}  // namespace

// The pixels of every line from pixel (0, 0) to a pixel within kReach on
// each axis, for one pen width, drawn on demand by the very routine Line
// uses, on a scratch picture wide enough that nothing is clipped; and the
// lines already stamped in the current batch, by start pixel and offset.
struct ImageSurface::LineStamps {
  // The largest |dx| or |dy| a stamp covers; kSide * kSide stamps, one for each offset.
  static constexpr int kReach = 24;
  static constexpr int kSide = 2 * kReach + 1;
  // The table of lines seen in a batch has 2^13 slots.
  static constexpr int kSeenBits = 13;

  struct Stamp {
    bool ready = false;
    // Stamp pixels are offsets[begin, begin + count); left..bottom is their bounding box relative
    // to the start pixel.
    int begin = 0;
    int count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
  };
  struct Seen {
    uint64_t key = 0;
    // A slot counts only when its batch equals the current one, so NewBatch empties the table
    // without touching it.
    uint32_t batch = 0;
  };

  explicit LineStamps(int penWidth)
      : width(penWidth),
        centre(kReach + penWidth + 2),
        stamps(kSide * kSide),
        scratch(2 * centre + 1, 2 * centre + 1),
        seen(size_t{1} << kSeenBits) {
    // The scratch keeps its default black, solid, copy pen, so every non-white pixel after drawing
    // belongs to the line.
    scratch.SetDrawWidth(penWidth);
  }

  // nullptr when the offset is beyond kReach.
  const Stamp* For(int dx, int dy) {
    if (std::abs(dx) > kReach || std::abs(dy) > kReach) return nullptr;
    // Stamps are drawn lazily, on the first request for each offset.
    Stamp& s = stamps[static_cast<size_t>(dx + kReach) * kSide + (dy + kReach)];
    if (!s.ready) Draw(dx, dy, s);
    return &s;
  }

  void NewBatch() {
    // Batch 0 is the value of untouched slots. On wrap-around the table is wiped and counting
    // restarts at 1, so entries from an old batch cannot match.
    if (++batch == 0) {
      std::fill(seen.begin(), seen.end(), Seen{});
      batch = 1;
    }
  }

  // True when the same line was stamped earlier in this batch; otherwise
  // remembers it (a slot taken by another line only costs a second stamp).
  bool AlreadyStamped(int x, int y, int dx, int dy) {
    // Packs the start pixel and the offset (each shifted into 0..48, which fits in 6 bits) into
    // one key.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) |
                         (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 12) |
                         (static_cast<uint64_t>(dx + kReach) << 6) |
                         static_cast<uint64_t>(dy + kReach);
    // The key is multiplied and its top kSeenBits bits are the slot index; a slot holds one key,
    // and a newer line replaces it.
    Seen& slot = seen[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSeenBits)];
    if (slot.batch == batch && slot.key == key) return true;
    slot = {key, batch};
    return false;
  }

  void Draw(int dx, int dy, Stamp& s) {
    scratch.Clear();
    // The line is drawn by the same DrawPixelLine that Line uses, so the stamp matches it.
    scratch.DrawPixelLine(centre, centre, centre + dx, centre + dy);
    s.begin = static_cast<int>(offsets.size());
    const int side = scratch.width();
    // The box starts inverted so the first pixel found sets all four sides.
    s.left = s.top = side;
    s.right = s.bottom = -side;
    for (int y = 0; y < side; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(scratch.image_.constScanLine(y));
      for (int x = 0; x < side; ++x) {
        if (row[x] == kWhite) continue;
        offsets.push_back(QPoint(x - centre, y - centre));
        s.left = std::min(s.left, x - centre);
        s.right = std::max(s.right, x - centre);
        s.top = std::min(s.top, y - centre);
        s.bottom = std::max(s.bottom, y - centre);
      }
    }
    s.count = static_cast<int>(offsets.size()) - s.begin;
    s.ready = true;
  }

  const int width;
  const int centre;
  std::vector<Stamp> stamps;
  std::vector<QPoint> offsets;
  ImageSurface scratch;
  std::vector<Seen> seen;
  uint32_t batch = 0;
};

// image_ is declared before font_ and metrics_, so it exists when metrics_ is built on it as
// device.
ImageSurface::ImageSurface(int width, int height)
    : image_(WhiteImage(width, height)), font_(BaseFont()), metrics_(font_, &image_) {
  // World units start equal to pixels, with the origin at the top-left corner.
  scale_.width = image_.width();
  scale_.height = image_.height();
  scale_.pixelWidth = image_.width();
  scale_.pixelHeight = image_.height();
  // Applies the default 8-point size to font_ and rebuilds metrics_.
  SetFont(fontPoints_, false);
}

ImageSurface::~ImageSurface() {
  ClosePainter();
}

void ImageSurface::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == image_.width() && height == image_.height()) return;
  // The painter is bound to the old image, so it must end before that image is replaced.
  ClosePainter();
  QImage resized = WhiteImage(width, height);
  const int rows = std::min(height, image_.height());
  const size_t bytes = static_cast<size_t>(std::min(width, image_.width())) * sizeof(QRgb);
  // Only the overlap of old and new sizes is copied: the smaller row count and the smaller row
  // width.
  for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), image_.constScanLine(y), bytes);
  image_ = std::move(resized);
  scale_.pixelWidth = width;
  scale_.pixelHeight = height;
}

void ImageSurface::SetScale(double left, double top, double width, double height) {
  scale_.Place(left, top, width, height);
}

void ImageSurface::Clear() {
  FillPixels(PixelRect{0, 0, image_.width() - 1, image_.height() - 1}, kWhite, false);
  // After the fill, the current point and the text position go to the world origin of the scale.
  currentX_ = textX_ = scale_.left;
  currentY_ = textY_ = scale_.top;
}

void ImageSurface::SetForeColor(Couleur c) {
  // The top byte is dropped, so ForeColor returns only the 24 colour bits.
  foreColor_ = c & 0xFFFFFFu;
  penDirty_ = true;
}

void ImageSurface::SetDrawWidth(int pixels) {
  drawWidth_ = std::max(1, pixels);
  penDirty_ = true;
}

void ImageSurface::SetDrawStyle(LineStyle style) {
  drawStyle_ = style;
  penDirty_ = true;
}

void ImageSurface::SetDrawMode(DrawMode mode) {
  drawMode_ = mode;
  penDirty_ = true;
}

QPainter& ImageSurface::Painter() {
  if (!painter_.isActive()) {
    // A freshly begun painter has the default pen and font, so the font is set and the pen marked
    // dirty.
    painter_.begin(&image_);
    painter_.setFont(font_);
    penDirty_ = true;
  }
  if (penDirty_) ApplyPen();
  return painter_;
}

// Const because image() calls it; painter_ is mutable.
void ImageSurface::ClosePainter() const {
  if (painter_.isActive()) painter_.end();
  EffaceEtatVectoriel();
}

void ImageSurface::ApplyPen() {
  painter_.setPen(Plume(foreColor_, drawWidth_, drawStyle_));
  // NotDestination inverts the pixels the pen covers whatever the pen colour, so a second pass
  // restores them.
  painter_.setCompositionMode(drawMode_ == DrawMode::Invert ? QPainter::RasterOp_NotDestination
                                                            : QPainter::CompositionMode_SourceOver);
  penDirty_ = false;
}

int ImageSurface::PixelIndexX(double x) const {
  return FloorPixel(scale_.PixelX(x));
}

int ImageSurface::PixelIndexY(double y) const {
  return FloorPixel(scale_.PixelY(y));
}

void ImageSurface::Line(double x1, double y1, double x2, double y2) {
  // The current point moves even when the line is not drawn (non-finite or entirely outside).
  currentX_ = x2;
  currentY_ = y2;
  double px1 = scale_.PixelX(x1), py1 = scale_.PixelY(y1);
  double px2 = scale_.PixelX(x2), py2 = scale_.PixelY(y2);
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
    return;
  // Clip to the picture with a margin wider than the pen, so that the
  // visible part of the line keeps its slope and its end pixels.
  const double margin = drawWidth_ + 2.0;
  if (!ClipSegment(px1, py1, px2, py2, -margin, image_.width() + margin, image_.height() + margin))
    return;
  DrawPixelLine(FloorPixel(px1), FloorPixel(py1), FloorPixel(px2), FloorPixel(py2));
}

ImageSurface::LineStamps& ImageSurface::Stamps() {
  if (!stamps_ || stamps_->width != drawWidth_) stamps_ = std::make_unique<LineStamps>(drawWidth_);
  return *stamps_;
}

void ImageSurface::Lines(std::span<const WorldLine> lines) {
  // Only copy mode with a solid pen up to kStampWidthMax wide is stamped; anything else goes line
  // by line through Line.
  if (drawMode_ != DrawMode::Copy || drawStyle_ != LineStyle::Solid ||
      drawWidth_ > kStampWidthMax) {
    Surface::Lines(lines);
    return;
  }
  // Leaving here is required before back() is called below.
  if (lines.empty()) return;
  LineStamps& stamps = Stamps();
  stamps.NewBatch();
  QRgb* bits = reinterpret_cast<QRgb*>(image_.bits());
  const size_t stride = static_cast<size_t>(image_.bytesPerLine()) / sizeof(QRgb);
  const int w = image_.width(), h = image_.height();
  const QRgb rgb = ToRgb(foreColor_);
  for (const WorldLine& l : lines) {
    const double px1 = scale_.PixelX(l.x1), py1 = scale_.PixelY(l.y1);
    const double px2 = scale_.PixelX(l.x2), py2 = scale_.PixelY(l.y2);
    // Both ends inside the picture: Line would clip nothing and floor them.
    if (!(px1 >= 0.0 && px1 < w && px2 >= 0.0 && px2 < w && py1 >= 0.0 && py1 < h && py2 >= 0.0 &&
          py2 < h)) {
      Line(l.x1, l.y1, l.x2, l.y2);
      continue;
    }
    // Both ends are non-negative here, so truncation equals the floor that Line uses.
    const int x1 = static_cast<int>(px1), y1 = static_cast<int>(py1);
    const int x2 = static_cast<int>(px2), y2 = static_cast<int>(py2);
    const LineStamps::Stamp* s = stamps.For(x2 - x1, y2 - y1);
    // Offsets beyond the stamps' reach are drawn by the painter, unclipped, since both ends are
    // inside.
    if (s == nullptr) {
      DrawPixelLine(x1, y1, x2, y2);
      continue;
    }
    if (stamps.AlreadyStamped(x1, y1, x2 - x1, y2 - y1)) continue;
    const QPoint* o = stamps.offsets.data() + s->begin;
    const QPoint* fin = o + s->count;
    // When the whole stamp box is inside the picture, pixels are written with no per-pixel test.
    if (x1 + s->left >= 0 && x1 + s->right < w && y1 + s->top >= 0 && y1 + s->bottom < h) {
      for (; o != fin; ++o) {
        bits[static_cast<size_t>(y1 + o->y()) * stride + static_cast<size_t>(x1 + o->x())] = rgb;
      }
      continue;
    }
    // Near the border the painter keeps the pixels of the line inside.
    for (; o != fin; ++o) {
      const int x = x1 + o->x(), y = y1 + o->y();
      if (x >= 0 && x < w && y >= 0 && y < h) {
        bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x)] = rgb;
      }
    }
  }
  // Set once after the loop; the Line calls inside it also move the current point, but the last
  // line decides.
  currentX_ = lines.back().x2;
  currentY_ = lines.back().y2;
}

void ImageSurface::LineTo(double x, double y) {
  Line(currentX_, currentY_, x, y);
}

void ImageSurface::DrawPixelLine(int x1, int y1, int x2, int y2) {
  if (drawWidth_ == 1) {
    // A zero-length 1-pixel line is a single pixel, written directly so that invert mode still
    // applies.
    if (x1 == x2 && y1 == y2) {
      WritePixel(x1, y1, ToRgb(foreColor_));
    } else {
      // With the square cap from Plume, both end pixels are covered.
      Painter().drawLine(QPoint(x1, y1), QPoint(x2, y2));
      EffaceEtatVectoriel();
    }
    return;
  }
  // Wide lines are centred on the pixels they join.
  const QPointF a(x1 + 0.5, y1 + 0.5), b(x2 + 0.5, y2 + 0.5);
  if (a == b) {
    Painter().drawPoint(a);
  } else {
    Painter().drawLine(a, b);
  }
  EffaceEtatVectoriel();
}

void ImageSurface::WritePixel(int x, int y, QRgb rgb) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  QRgb& p = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
  // In invert mode the colour is ignored and the pixel's colour bits are flipped.
  p = drawMode_ == DrawMode::Invert ? (p ^ kInvertMask) : rgb;
}

void ImageSurface::FillPixels(const PixelRect& r, QRgb rgb, bool invert) {
  // The rectangle is clipped to the image, so callers may pass spans partly or wholly outside it.
  const int left = std::max(0, r.left), top = std::max(0, r.top);
  const int right = std::min(image_.width() - 1, r.right);
  const int bottom = std::min(image_.height() - 1, r.bottom);
  if (right < left || bottom < top) return;
  for (int y = top; y <= bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    if (invert) {
      for (int x = left; x <= right; ++x) row[x] ^= kInvertMask;
    } else {
      std::fill(row + left, row + right + 1, rgb);
    }
  }
}

void ImageSurface::PSet(double x, double y) {
  currentX_ = x;
  currentY_ = y;
  WritePixel(PixelIndexX(x), PixelIndexY(y), ToRgb(foreColor_));
}

void ImageSurface::Box(double x1, double y1, double x2, double y2) {
  currentX_ = x2;
  currentY_ = y2;
  // Corners are ordered, so ends given in any order give the same box.
  const int l = std::min(PixelIndexX(x1), PixelIndexX(x2));
  const int r = std::max(PixelIndexX(x1), PixelIndexX(x2));
  const int t = std::min(PixelIndexY(y1), PixelIndexY(y2));
  const int b = std::max(PixelIndexY(y1), PixelIndexY(y2));
  if (drawWidth_ == 1 && drawStyle_ == LineStyle::Solid) {
    // Four spans that touch no pixel twice, so an inverted box drawn twice
    // leaves no trace.
    const QRgb rgb = ToRgb(foreColor_);
    const bool invert = drawMode_ == DrawMode::Invert;
    FillPixels(PixelRect{l, t, r, t}, rgb, invert);
    if (b > t) FillPixels(PixelRect{l, b, r, b}, rgb, invert);
    // The sides run only between the top and bottom rows: for t = 2, b = 3 there are none, and a
    // box with l = r gets one side, not two.
    if (b - t > 1) {
      FillPixels(PixelRect{l, t + 1, l, b - 1}, rgb, invert);
      if (r > l) FillPixels(PixelRect{r, t + 1, r, b - 1}, rgb, invert);
    }
    return;
  }
  // Other widths or styles draw four painter lines.
  DrawPixelLine(l, t, r, t);
  DrawPixelLine(r, t, r, b);
  DrawPixelLine(r, b, l, b);
  DrawPixelLine(l, b, l, t);
}

void ImageSurface::FilledBox(double x1, double y1, double x2, double y2, Couleur c) {
  currentX_ = x2;
  currentY_ = y2;
  // The fill uses c, not the drawing colour, and in invert mode ignores c.
  FillPixels(BoxPixels(scale_, x1, y1, x2, y2), ToRgb(c), drawMode_ == DrawMode::Invert);
}

void ImageSurface::SetFont(double points, bool bold) {
  fontPoints_ = points;
  // fontPoints_ keeps the requested value; the font itself gets at least 1 point, and 1 when the
  // value is not finite.
  font_.setPointSizeF(std::isfinite(points) && points >= 1.0 ? points : 1.0);
  font_.setBold(bold);
  metrics_ = QFontMetricsF(font_, &image_);
  // Painter() sets the font only when it begins, so an open painter must get the new font here.
  if (painter_.isActive()) painter_.setFont(font_);
}

void ImageSurface::SetTextPosition(double x, double y) {
  textX_ = x;
  textY_ = y;
}

void ImageSurface::Print(std::string_view text) {
  ForEachLine(text, [this](std::string_view line) {
    // The text position is converted anew for each line, since every line moves it.
    const double px = scale_.PixelX(textX_), py = scale_.PixelY(textY_);
    // Empty lines and positions beyond kFarPixel are not drawn but still advance the position.
    if (!line.empty() && std::isfinite(px) && std::isfinite(py) && px > -kFarPixel &&
        px < kFarPixel && py > -kFarPixel && py < kFarPixel) {
      QPainter& p = Painter();
      // Text is always drawn as it is, whatever the drawing mode.
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.setPen(QColor::fromRgb(ToRgb(foreColor_)));
      // drawText places the baseline, so the ascent is added to put the text's top at the
      // position.
      p.drawText(QPointF(std::floor(px), std::floor(py) + metrics_.ascent()), TexteQt(line));
      // The pen and mode were overwritten for the text, so the next line must apply the drawing
      // pen again.
      penDirty_ = true;
      EffaceEtatVectoriel();
    }
    // Each following line starts at the left edge of the world window, not at the x given to
    // SetTextPosition.
    textX_ = scale_.left;
    // HauteurMonde carries the scale's sign, so with y growing upwards textY_ decreases.
    textY_ += scale_.HauteurMonde(metrics_.height());
  });
}

double ImageSurface::TextWidth(std::string_view text) const {
  return scale_.LargeurMonde(LargeurTexte(metrics_, text));
}

double ImageSurface::TextHeight(std::string_view text) const {
  return scale_.HauteurMonde(HauteurTexte(metrics_, text));
}

bool ImageSurface::Pixels(PixelBuffer& out) {
  // The painter is not closed here; the pointer stays valid only while the image is not resized or
  // replaced.
  out.bits = reinterpret_cast<uint32_t*>(image_.bits());
  out.width = image_.width();
  out.height = image_.height();
  out.stride = static_cast<int>(image_.bytesPerLine() / sizeof(uint32_t));
  return true;
}

const QImage& ImageSurface::image() const {
  // Ends the painter so the returned image holds every painted primitive and no painter is left
  // open on it.
  ClosePainter();
  return image_;
}

QRgb ImageSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
  // The top byte is forced to 0xFF, whatever the stored word holds.
  return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] | 0xFF000000u;
}

bool ImageSurface::SaveBmp(const std::string& path) const {
  const bool saved = EnregistreImage(image(), path, "BMP");
  EffaceEtatVectoriel();
  return saved;
}

bool ImageSurface::LoadBmp(const std::string& path) {
  QImage loaded;
  const bool read = loaded.load(QString::fromStdString(path), "BMP") && !loaded.isNull();
  // Converted to the surface's own format so that its rows can be copied byte for byte.
  if (read) loaded.convertTo(QImage::Format_RGB32);
  EffaceEtatVectoriel();
  // On failure the picture is untouched, since the clear below comes after this check.
  if (!read) return false;
  FillPixels(PixelRect{0, 0, image_.width() - 1, image_.height() - 1}, kWhite, false);
  const int rows = std::min(image_.height(), loaded.height());
  const size_t bytes = static_cast<size_t>(std::min(image_.width(), loaded.width())) * sizeof(QRgb);
  // Only the overlap is copied: a larger bitmap is cropped, and a smaller one leaves white around
  // it.
  for (int y = 0; y < rows; ++y) std::memcpy(image_.scanLine(y), loaded.constScanLine(y), bytes);
  return true;
}
