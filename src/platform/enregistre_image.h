#pragma once

#include <QImage>
#include <string>

#include "foundation/fichier_atomique.h"

// Writes `image` in `format` ("BMP", "PNG") into a file being written aside;
// false (and the file failed) when the image could not be encoded.
bool EcritImage(const QImage& image, const char* format, FichierAtomique& fichier);

// Writes `image` to `chemin` in `format` through a file written aside, which
// takes the target's place only once the image is complete (see
// fichier_atomique.h): on any failure (folder missing or not writable, disk
// full) the target is left as it was and false is returned.
bool EnregistreImage(const QImage& image, const std::string& chemin, const char* format);
