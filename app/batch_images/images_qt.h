#pragma once

#include "images_demandees.h"

// The pictures of a run drawn with Qt Gui, on an image (PNG, BMP) or a
// vector page (SVG, PDF), as the plot window composes them (image.h). A
// QGuiApplication must exist for the text.
class ImagesQt final : public ImagesDemandees {
 public:
  std::optional<Message> Prepare(PlotModel& m, const EtatAnalyse& run,
                                 const std::vector<Contour>& contours) override;
  void Ecrit(PlotModel& m, const OptionsBatch& o, const WorkbenchState& etat,
             const EtatAnalyse& run, const std::vector<double>& seuils,
             const Ouvre& ouvre) override;
};
