#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contours.h"
#include "engine/analyse.h"
#include "engine/message_moteur.h"
#include "foundation/fichier_atomique.h"
#include "options.h"
#include "plot/plot_model.h"
#include "workbench/workbench_state.h"

// The pictures of a run (--png, --bmp, --svg, --pdf). Drawing and encoding
// them needs Qt Gui, which the computation does not link: the program hands
// it an implementation (batch_images/images_qt.h).
class ImagesDemandees {
 public:
  virtual ~ImagesDemandees() = default;

  // Stage 5, before anything is written, so that a refused contour leaves
  // no file behind: `m` made the plot model of the run, with each contour
  // as a network; the message of the first contour that cannot be one. The
  // model reads the run's grid where it is: the run must outlive it.
  virtual std::optional<Message> Prepare(PlotModel& m, const EtatAnalyse& run,
                                         const std::vector<Contour>& contours) = 0;

  // Stage 6, after the CSV files: each picture of the prepared model that
  // the options ask for, written into the file that `ouvre` opens for its
  // path. `seuils` are the local
  // significance thresholds of the run ([1..NJ]), empty when not computed.
  using Ouvre = std::function<FichierAtomique&(const std::string& chemin)>;
  virtual void Ecrit(PlotModel& m, const OptionsBatch& o, const WorkbenchState& etat,
                     const EtatAnalyse& run, const std::vector<double>& seuils,
                     const Ouvre& ouvre) = 0;
};
