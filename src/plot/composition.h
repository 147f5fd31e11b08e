#pragma once

#include "foundation/page.h"
#include "foundation/surface.h"
#include "plot/colour_scale_state.h"
#include "plot/courbes.h"
#include "plot/etude_trace.h"
#include "plot/plot_model.h"

// The plot picture, the same for the window's screen, its saved, printed and
// exported pictures and marvillons-batch's: the full redraw (Tracemollier),
// the networks over the colour map when asked, the parts of the run's noise
// tests that are shown, then the colour legend's box at its place over the
// picture.

// What the picture shows besides the plot model. New layers drawn over the
// map come here as further optional members, so that every caller states
// only what it shows.
struct ContenuImage {
  const ColourScale& echelle;
  const EntreesCourbes& courbes;
  // The legend box over the picture: the colour legend, or a blank box when
  // no colour map is painted.
  bool legende = true;
  // With a colour map, the iso-level networks traced over it as well (the
  // window shows either the map or the networks); a network of the colour
  // variable reads its levels in the mapping's unit (UniteDuReseau).
  bool reseauxSurCarte = false;
  // A copy of the picture the window shows: the mouse modes and the legend's
  // place (the user may have moved it) stay as the model has them, where a
  // redraw of the window resets them.
  bool copieDeLaVue = false;
  // The parts of the run's noise tests shown over the map and beside it
  // (none: nothing of them).
  const EtudeTrace* etude = nullptr;
};

void ComposeImage(PlotModel& m, const ContenuImage& c, Page& page);

// A picture in pixels: the legend box is drawn on `encart` (a surface of
// the box's size) and its pixels copied over `fond` at the box's place.
class PageImage : public Page {
 public:
  PageImage(Surface& fond, Surface& encart) : fond_(fond), encart_(encart) {}

  Surface& Fond() override { return fond_; }
  void Encart(int x, int y, int largeur, int hauteur,
              const std::function<void(Surface&)>& dessine) override;

 private:
  Surface& fond_;
  Surface& encart_;
};
