#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contours.h"
#include "engine/analyse.h"
#include "engine/message_moteur.h"
#include "platform/surface_image.h"

class QPainter;
#include "plot/colour_scale_state.h"
#include "plot/courbes.h"
#include "plot/etude_trace.h"
#include "plot/plot_model.h"

// Stage 5: the plot window's picture of a run, composed as the window
// composes it (plot/composition.h) on an image or a vector page (a
// QGuiApplication must exist for the text).

// The model as the plot window loads a grid (power over time and a base-2
// logarithmic frequency axis), with each contour as a network; the message
// of the first contour that cannot be one. The model reads the run's grid
// where it is, so the run must outlive the model.
std::optional<Message> PrepareModele(PlotModel& m, const EtatAnalyse& run,
                                     const std::vector<Contour>& contours);

// The colour scale of the options: the plot's starting scale or the scheme
// chosen, reversed when asked, and the mapping; `variance` is the σ² of the
// working signal.
struct OptionsBatch;
ColourScale EchelleDemandee(const OptionsBatch& o, double variance);

// The picture on `image`, with its size: the networks traced over the map,
// the parts of `etude` shown, and the legend box shown at its place.
void DessineImage(PlotModel& m, const ColourScale& echelle, const EntreesCourbes& courbes,
                  const EtudeTrace& etude, ImageSurface& image);

// The same picture, largeur x hauteur pixels, on a vector page: the legend
// box drawn over it with vectors too.
void DessineVectoriel(PlotModel& m, const ColourScale& echelle, const EntreesCourbes& courbes,
                      const EtudeTrace& etude, QPainter& page, int largeur, int hauteur);
