// The tool's SVG and PDF pictures are the PNG's picture drawn as vectors:
// the SVG read back holds the frame as a line, the tick labels, titles and
// legend as text, the colour map as one image; the PDF rasterised at 96 dpi
// (pdftoppm) matches the PNG within a tolerance. The scale and palette
// options change the colours and legend of every picture, and their
// defaults change nothing.
#include <QImage>
#include <QXmlStreamReader>
#include <cstdlib>
#include <set>
#include <string>

#include "batch/outil_batch.h"
#include "plot/palettes.h"

namespace {

class Vectoriel : public OutilBatch {};

// The texts, and the count of each element name, of an SVG file.
struct Svg {
  std::multiset<std::string> textes;
  std::multiset<std::string> elements;
  bool valide = false;
};
Svg LitSvg(const std::string& contenu) {
  Svg s;
  QXmlStreamReader xml(QByteArray::fromStdString(contenu));
  std::string texte;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      s.elements.insert(xml.name().toString().toStdString());
      if (xml.name() == u"text") s.textes.insert(xml.readElementText().toStdString());
    }
  }
  s.valide = !xml.hasError();
  return s;
}

TEST_F(Vectoriel, SvgHoldsTextAndLinesAndTheMapAsAnImage) {
  ASSERT_EQ(Lance(Exemple("chirp.txt") + " --scale db --palette viridis --svg " + Chemin("p.svg")),
            0)
      << Stderr();
  const Svg svg = LitSvg(Lit("p.svg"));
  ASSERT_TRUE(svg.valide);
  for (const char* t : {"Color Map of Power spectrum", "Time", "Signal", "Fft", "-60.0 dB",
                        "-31.6 dB", "0.0 dB", "4.1E+3", "2.05E+3", "1.31E+5", "2.05E-2", "5.E-6"}) {
    EXPECT_GE(svg.textes.count(t), 1u) << t;
  }
  // The legend once; the vertical titles, one character per line.
  EXPECT_EQ(svg.textes.count("-60.0 dB"), 1u);
  EXPECT_GE(svg.textes.count("F"), 1u);
  EXPECT_GE(svg.textes.count("L"), 1u);
  EXPECT_EQ(svg.elements.count("image"), 1u);
  // Frame, ticks, strips: lines, not pixels.
  EXPECT_GE(svg.elements.count("polyline"), 100u);
}

// The share of pixels of two pictures of one size whose colours differ by
// more than `ecart` in some component.
double PartDifferente(const QImage& a, const QImage& b, int ecart) {
  long differents = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > ecart || std::abs(qGreen(p) - qGreen(q)) > ecart ||
          std::abs(qBlue(p) - qBlue(q)) > ecart) {
        ++differents;
      }
    }
  }
  return static_cast<double>(differents) / (static_cast<double>(a.width()) * a.height());
}

TEST_F(Vectoriel, PdfRasterisedMatchesThePng) {
  ASSERT_EQ(Lance(Exemple("chirp.txt") + " --scale db --palette magma --png " + Chemin("p.png") +
                  " --pdf " + Chemin("p.pdf")),
            0)
      << Stderr();
  const std::string commande =
      "pdftoppm -r 96 -png -singlefile " + Chemin("p.pdf") + " " + Chemin("r") + " 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << "pdftoppm could not read the PDF";
  const QImage png = QImage(QString::fromStdString(Chemin("p.png")));
  const QImage rendu =
      QImage(QString::fromStdString(Chemin("r.png"))).convertToFormat(QImage::Format_RGB32);
  // The page is sized in whole points: at most one pixel more each way.
  ASSERT_GE(rendu.width(), png.width());
  ASSERT_LE(rendu.width(), png.width() + 1);
  ASSERT_GE(rendu.height(), png.height());
  ASSERT_LE(rendu.height(), png.height() + 1);
  // Anti-aliased edges of lines and glyphs differ; the map, the boxes and
  // the white page do not: under 4 % of the pixels differ by more than 64
  // in a component, under 1 % by more than 160.
  const QImage attendue = png.convertToFormat(QImage::Format_RGB32);
  const QImage page = rendu.copy(0, 0, png.width(), png.height());
  EXPECT_LT(PartDifferente(page, attendue, 64), 0.04);
  EXPECT_LT(PartDifferente(page, attendue, 160), 0.01);
}

TEST_F(Vectoriel, ScaleAndPaletteOptionsChangeThePictureOnlyWhenGiven) {
  ASSERT_EQ(Lance(Exemple("chirp.txt") + " --png " + Chemin("a.png")), 0) << Stderr();
  ASSERT_EQ(
      Lance(Exemple("chirp.txt") + " --scale linear --palette default --png " + Chemin("b.png")), 0)
      << Stderr();
  EXPECT_EQ(Lit("a.png"), Lit("b.png"));
  ASSERT_EQ(
      Lance(Exemple("chirp.txt") + " --scale db --palette grey-reversed --png " + Chemin("g.png")),
      0)
      << Stderr();
  // The map's painted colours are greys, white for the least power.
  const QImage g = QImage(QString::fromStdString(Chemin("g.png")));
  std::set<QRgb> gris;
  for (int x = 300; x < 800; x += 7) gris.insert(g.pixel(x, 450));
  for (QRgb c : gris) EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << std::hex << c;
  EXPECT_GT(gris.size(), 3u);
}

}  // namespace
