/*
 * Draws the requested pictures of a run: the raster image is composed once and saved as PNG and
 * BMP as asked, while SVG and PDF each replay the same vector drawing through a callback; each
 * file is opened through ouvre.
 */
#include "images_qt.h"

#include "image.h"
#include "platform/enregistre_image.h"
#include "platform/export_vectoriel.h"
#include "platform/surface_image.h"
#include "workbench/courbes_analyse.h"

std::optional<Message> ImagesQt::Prepare(PlotModel& m, const EtatAnalyse& run,
                                         const std::vector<Contour>& contours) {
  return PrepareModele(m, run, contours);
}

void ImagesQt::Ecrit(PlotModel& m, const OptionsBatch& o, const WorkbenchState& etat,
                     const EtatAnalyse& run, const std::vector<double>& seuils,
                     const Ouvre& ouvre) {
  ImageSurface image(o.largeur, o.hauteur);
  const EntreesCourbes courbes = CourbesAnalyse(etat, run);
  // The mapping's σ² comes from the analysis curves, not from the options.
  const ColourScale echelle = EchelleDemandee(o, VarianceCourbes(courbes));
  EtudeTrace etude;
  etude.cone = o.coneSurImage;
  etude.coi = run.coi;
  etude.contour = o.contourSignificatif;
  etude.seuils = seuils;
  // The raster picture is drawn only when a PNG or BMP is asked, so vector-only runs skip it.
  if (!o.png.empty() || !o.bmp.empty()) DessineImage(m, echelle, courbes, etude, image);
  if (!o.png.empty()) EcritImage(image.image(), "PNG", ouvre(o.png));
  if (!o.bmp.empty()) EcritImage(image.image(), "BMP", ouvre(o.bmp));
  const DessinPage page = [&](QPainter& p) {
    DessineVectoriel(m, echelle, courbes, etude, p, o.largeur, o.hauteur);
  };
  if (!o.svg.empty()) EcritSvg(o.largeur, o.hauteur, page, ouvre(o.svg));
  if (!o.pdf.empty()) EcritPdf(o.largeur, o.hauteur, page, ouvre(o.pdf));
}
