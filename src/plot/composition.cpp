/*
 * Builds the plot picture on a Page. The view state is taken first, the redraw and the optional
 * layers go onto the page's background, and the state is put back only for a copy of the view. The
 * legend box is drawn last through Page::Encart so that it lies over everything; PageImage draws
 * that box on its own surface, then copies its pixels onto the background.
 */
#include "plot/composition.h"

#include "plot/copie_pixels.h"
#include "plot/documentation.h"
#include "plot/image_newtrace.h"
#include "plot/trace_reseau.h"
#include "plot/tracemollier.h"

namespace {

// What a redraw resets and a copy of the window's picture keeps.
struct EtatVue {
  int modeZoom, modeDoc;
  float legendeLeft, legendeTop;

  explicit EtatVue(const PlotModel& m)
      : modeZoom(m.ModeZoom),
        modeDoc(m.ModeDoc),
        legendeLeft(m.LegendeLeft),
        legendeTop(m.LegendeTop) {}
  void Remet(PlotModel& m) const {
    m.ModeZoom = modeZoom;
    m.ModeDoc = modeDoc;
    m.LegendeLeft = legendeLeft;
    m.LegendeTop = legendeTop;
  }
};

}  // namespace

void ComposeImage(PlotModel& m, const ContenuImage& c, Page& page) {
  // Taken before Tracemollier, whose redraw resets these fields.
  const EtatVue vue(m);
  Surface& fond = page.Fond();
  Tracemollier(m, c.echelle, c.courbes, fond, nullptr);
  if (c.reseauxSurCarte && m.VarCouleur != 0) {
    for (int n = 1; n <= m.NbReseaux; ++n) TraceReseau(m, c.echelle.valeurs, n, fond);
  }
  if (c.etude) TraceEtude(m, *c.etude, fond);
  if (c.copieDeLaVue) vue.Remet(m);
  if (!c.legende) return;
  const PixelLegende p = PlaceLegende(m, fond.Scale());
  page.Encart(p.x, p.y, kLegendeLargeur, kLegendeHauteur, [&](Surface& legende) {
    if (m.VarCouleur != 0) {
      Slegende(m, c.echelle, legende);
    } else {
      legende.Clear();
    }
  });
}

// The size arguments are not used: the box has the size of encart_, and CopiePixels clips it to
// the background.
void PageImage::Encart(int x, int y, int, int, const std::function<void(Surface&)>& dessine) {
  dessine(encart_);
  CopiePixels(encart_, fond_, x, y);
}
