/*
 * Builds the batch pictures: loads the run's grid and the contour networks into the plot model,
 * sets up a colour scale through the colour dialog's logic as the window would, and composes the
 * picture onto a raster page with its legend surface or onto a vector page.
 */
#include "image.h"

#include "dialogs/colour_scale.h"
#include "options.h"
#include "platform/page_vectorielle.h"
#include "plot/composition.h"
#include "plot/image_plot.h"

std::optional<Message> PrepareModele(PlotModel& m, const EtatAnalyse& run,
                                     const std::vector<Contour>& contours) {
  ChargeGrille(m, run.grille, run.NomVar);
  return InstalleContours(m, contours);
}

ColourScale EchelleDemandee(const OptionsBatch& o, double variance) {
  ColourScale echelle;
  ChoixCouleursLogic dialogue(echelle);
  dialogue.Charge_FeuilleCouleurs();
  if (o.palette) dialogue.ChoisitSchema(*o.palette);
  if (o.paletteInversee) dialogue.Inverse();
  dialogue.ChoisitEchelleValeurs(o.echelleValeurs);
  dialogue.SetTxtDynamique(o.dynamique);
  dialogue.Accepte();
  // Set after Accepte, from the caller's variance.
  echelle.valeurs.variance = variance;
  return echelle;
}

void DessineImage(PlotModel& m, const ColourScale& echelle, const CurveInputs& courbes,
                  ImageSurface& image) {
  // The legend is drawn on a surface of its own, of fixed size.
  ImageSurface legende(kLegendeLargeur, kLegendeHauteur);
  PageImage page(image, legende);
  ComposeImage(m, ContenuImage{.echelle = echelle, .courbes = courbes, .reseauxSurCarte = true},
               page);
}

void DessineVectoriel(PlotModel& m, const ColourScale& echelle, const CurveInputs& courbes,
                      QPainter& page, int largeur, int hauteur) {
  PageVectorielle vectorielle(page, largeur, hauteur);
  ComposeImage(m, ContenuImage{.echelle = echelle, .courbes = courbes, .reseauxSurCarte = true},
               vectorielle);
}
