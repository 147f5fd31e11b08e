#pragma once

#include <functional>
#include <string>

#include "foundation/fichier_atomique.h"

class QPainter;

// A picture of `largeur` x `hauteur` pixels drawn by `dessine` on a vector
// page of that size (one pixel is 1/96 inch; a PDF page, sized in whole
// points, may be up to a point wider and taller), written as SVG or PDF.
using DessinPage = std::function<void(QPainter& page)>;

// Into a file being written aside; false (and the file failed) when the
// page could not be produced.
bool EcritSvg(int largeur, int hauteur, const DessinPage& dessine, FichierAtomique& fichier);
bool EcritPdf(int largeur, int hauteur, const DessinPage& dessine, FichierAtomique& fichier);

// To `chemin` through a file written aside, which takes the target's place
// only once complete: on any failure the target is left as it was and false
// is returned.
bool EnregistreSvg(const std::string& chemin, int largeur, int hauteur, const DessinPage& dessine);
bool EnregistrePdf(const std::string& chemin, int largeur, int hauteur, const DessinPage& dessine);
