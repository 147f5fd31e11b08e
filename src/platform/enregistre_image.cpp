/*
 * Implements EcritImage and EnregistreImage. The image is encoded into memory first and handed to
 * the file written aside only when encoding succeeded.
 */
#include "platform/enregistre_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <string_view>

bool EcritImage(const QImage& image, const char* format, FichierAtomique& fichier) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter ecrivain(&tampon, format);
  // An encoding failure marks the file failed with EINVAL, so nothing partial is written.
  if (!ecrivain.write(image)) {
    fichier.Echoue(EINVAL);
    return false;
  }
  fichier.Ecrit(std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
  return fichier.ok();
}

bool EnregistreImage(const QImage& image, const std::string& chemin, const char* format) {
  FichierAtomique fichier(chemin);
  // Termine runs only when the write succeeded, because && stops at the first false.
  return EcritImage(image, format, fichier) && fichier.Termine();
}
