/*
 * Sets up and draws the plot window's picture for the batch tool: the model gets the grid then the
 * contours, the colour scale comes from the options, and both drawing functions pass the same
 * ContenuImage to ComposeImage, on a raster page with its own legend surface or on a vector page.
 */
#include "image.h"

#include "options.h"
#include "platform/page_vectorielle.h"
#include "plot/composition.h"
#include "plot/image_newtrace.h"
#include "plot/schemas_couleurs.h"
#include "reseaux_contours.h"

std::optional<Message> PrepareModele(PlotModel& m, const EtatAnalyse& run,
                                     const std::vector<Contour>& contours) {
  ChargeGrille(m, run.grille, run.NomVar);
  return InstalleContours(m, contours);
}

ColourScale EchelleDemandee(const OptionsBatch& o, double variance) {
  ChoixSchema choix = o.palette ? ChoixSchema{*o.palette} : kSchemaDefaut;
  // The reverse option toggles the scheme's own flag rather than setting it, so a scheme already
  // reversed comes out upright.
  if (o.paletteInversee) choix.inverse = !choix.inverse;
  ColourScale echelle = EchelleDuSchema(choix);
  // A range text that does not read falls back to kDynamiqueDefaut instead of failing.
  echelle.valeurs = {o.echelleValeurs, DynamiqueLue(o.dynamique).value_or(kDynamiqueDefaut),
                     variance};
  return echelle;
}

void DessineImage(PlotModel& m, const ColourScale& echelle, const EntreesCourbes& courbes,
                  const EtudeTrace& etude, ImageSurface& image) {
  ImageSurface legende(kLegendeLargeur, kLegendeHauteur);
  PageImage page(image, legende);
  ComposeImage(
      m,
      ContenuImage{
          .echelle = echelle, .courbes = courbes, .reseauxSurCarte = true, .etude = &etude},
      page);
}

void DessineVectoriel(PlotModel& m, const ColourScale& echelle, const EntreesCourbes& courbes,
                      const EtudeTrace& etude, QPainter& page, int largeur, int hauteur) {
  PageVectorielle vectorielle(page, largeur, hauteur);
  ComposeImage(
      m,
      ContenuImage{
          .echelle = echelle, .courbes = courbes, .reseauxSurCarte = true, .etude = &etude},
      vectorielle);
}
