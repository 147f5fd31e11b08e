#include "image.h"

#include "dialogs/colour_scale.h"
#include "options.h"
#include "platform/surface_vectorielle.h"
#include "plot/copie_pixels.h"
#include "plot/documentation.h"
#include "plot/image_plot.h"
#include "plot/trace_reseau.h"
#include "plot/tracemollier.h"

std::optional<MessageMoteur> PrepareModele(PlotModel& m, const EtatAnalyse& run,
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
  echelle.valeurs.variance = variance;
  return echelle;
}

void DessineImage(PlotModel& m, const ColourScale& echelle, const CurveInputs& courbes,
                  ImageSurface& image) {
  ImageSurface legende(kLegendeLargeur, kLegendeHauteur);
  Tracemollier(m, echelle, courbes, image, &legende);
  for (int n = 1; n <= m.NbReseaux; ++n) TraceReseau(m, n, image);
  const PixelLegende p = PlaceLegende(m, image.Scale());
  CopiePixels(legende, image, p.x, p.y);
}

void DessineVectoriel(PlotModel& m, const ColourScale& echelle, const CurveInputs& courbes,
                      QPainter& page, int largeur, int hauteur) {
  SurfaceVectorielle plot(page, largeur, hauteur);
  Tracemollier(m, echelle, courbes, plot, nullptr);
  for (int n = 1; n <= m.NbReseaux; ++n) TraceReseau(m, n, plot);
  plot.Termine();
  const PixelLegende p = PlaceLegende(m, plot.Scale());
  SurfaceVectorielle legende(page, kLegendeLargeur, kLegendeHauteur, QPoint(p.x, p.y));
  if (m.VarCouleur != 0) {
    Slegende(m, echelle, legende);
  } else {
    legende.Clear();
  }
}
