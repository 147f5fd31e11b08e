/*
 * Writes a picture drawn by a DessinPage callback as an SVG or PDF page. Both formats paint
 * through a QPainter into an in-memory buffer inside Ecrit, which hands the bytes to the
 * FichierAtomique only when painting succeeded. The Enregistre functions then call Termine, so the
 * target is replaced only after a complete write.
 */
#include "platform/export_vectoriel.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cerrno>
#include <string_view>

namespace {

// One painter unit is one picture pixel at this resolution.
constexpr int kDpi = 96;

// The page drawn into memory through `peint`, then written to the file.
template <typename Peint>
bool Ecrit(FichierAtomique& fichier, Peint&& peint) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  // A painter that cannot begin or end fails the file with EINVAL and writes nothing.
  if (!peint(tampon)) {
    fichier.Echoue(EINVAL);
    return false;
  }
  // The device is closed once painting is done, before its bytes are handed to the file.
  tampon.close();
  fichier.Ecrit(std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
  return fichier.ok();
}

}  // namespace

bool EcritSvg(int largeur, int hauteur, const DessinPage& dessine, FichierAtomique& fichier) {
  return Ecrit(fichier, [&](QBuffer& tampon) {
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    svg.setSize(QSize(largeur, hauteur));
    svg.setViewBox(QRect(0, 0, largeur, hauteur));
    svg.setResolution(kDpi);
    QPainter page;
    if (!page.begin(&svg)) return false;
    dessine(page);
    return page.end();
  });
}

bool EcritPdf(int largeur, int hauteur, const DessinPage& dessine, FichierAtomique& fichier) {
  return Ecrit(fichier, [&](QBuffer& tampon) {
    QPdfWriter pdf(&tampon);
    pdf.setResolution(kDpi);
    // The page size is in points, 72 per inch: an 800 x 600 picture gives 600 x 450 points.
    // ExactMatch keeps that size instead of snapping it to a standard paper size.
    pdf.setPageSize(QPageSize(QSizeF(largeur * 72.0 / kDpi, hauteur * 72.0 / kDpi),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    // With no margins the painter's origin is the page's top-left corner.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter page;
    if (!page.begin(&pdf)) return false;
    dessine(page);
    return page.end();
  });
}

bool EnregistreSvg(const std::string& chemin, int largeur, int hauteur, const DessinPage& dessine) {
  FichierAtomique fichier(chemin);
  return EcritSvg(largeur, hauteur, dessine, fichier) && fichier.Termine();
}

bool EnregistrePdf(const std::string& chemin, int largeur, int hauteur, const DessinPage& dessine) {
  FichierAtomique fichier(chemin);
  return EcritPdf(largeur, hauteur, dessine, fichier) && fichier.Termine();
}
