// The pictures of a 65535-sample, 44-scale analysis run at the plot
// window's default size, in one run: the full repaint with the linear and
// the dB mapping (whole view, and zoomed on half the time, where the dB
// reference is searched among the nodes shown), and the picture drawn and
// written as PNG (the peer), SVG and PDF, as marvillons-batch writes them.
// Run with --benchmark_repetitions=5: the ratios use the medians.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogs/colour_scale.h"
#include "grille_run.h"
#include "image.h"
#include "platform/enregistre_image.h"
#include "platform/export_vectoriel.h"
#include "platform/surface_image.h"
#include "plot/image_newtrace.h"
#include "plot/tracemollier.h"
#include "releve.h"

namespace {

using grille_run::GrilleRun;

// The model is loaded once with the run's grid. The linear scale gets whatever the colour dialog
// leaves in it after Charge_FeuilleCouleurs and Accepte. The dB scale is a copy of it that differs
// only in the value mapping, so both mappings paint with the same colours.
struct Scene {
  PlotModel model;
  ColourScale lineaire, decibels;
  Scene() {
    ChargeGrille(model, GrilleRun(),
                 {"", "Time", "Fréquencies", "Périod", "Power spectrum", "Amplitude", "Phase"});
    ChoixCouleursLogic dialog(lineaire);
    dialog.Charge_FeuilleCouleurs();
    dialog.Accepte();
    decibels = lineaire;
    decibels.valeurs.echelle = EchelleValeurs::Decibels;
  }
};

// The scene is built on its first call, which each benchmark makes before its timed loop, so
// loading the grid and running the dialog are never timed. Every benchmark draws the same model.
Scene& LaScene() {
  static Scene scene;
  return scene;
}

std::string Fichier(const char* nom) {
  return (std::filesystem::temp_directory_path() / nom).string();
}

void Repaint(benchmark::State& state, bool db, bool zoom) {
  Scene& scene = LaScene();
  PlotModel& m = scene.model;
  // Every benchmark shares this model, so Normal runs both before the zoom and after the loop. The
  // zoom keeps XMin and halves the span: with XMin 0 and XMax 10, XMax becomes 5.
  Normal(m);
  if (zoom) m.XMax = m.XMin + (m.XMax - m.XMin) / 2;
  // Both surfaces are made once and redrawn in every iteration, so only the repaint is timed.
  ImageSurface plot(kLargeurImageDefaut, kHauteurImageDefaut);
  ImageSurface legend(kLegendeLargeur, kLegendeHauteur);
  const EntreesCourbes none;
  for (auto _ : state) {
    Tracemollier(m, db ? scene.decibels : scene.lineaire, none, plot, &legend);
    // Reading one pixel keeps the compiler from dropping the repaint as unused.
    benchmark::DoNotOptimize(plot.PixelAt(500, 300));
  }
  Normal(m);
}

void BM_RepaintLinear(benchmark::State& s) {
  Repaint(s, false, false);
}
void BM_RepaintDecibels(benchmark::State& s) {
  Repaint(s, true, false);
}
void BM_RepaintLinearZoomed(benchmark::State& s) {
  Repaint(s, false, true);
}
void BM_RepaintDecibelsZoomed(benchmark::State& s) {
  Repaint(s, true, true);
}

enum class Format { Png, Svg, Pdf };

// Every export uses the dB scale, with no curves and no study, at the same default size as the
// repaint.
void Export(benchmark::State& state, Format f) {
  Scene& scene = LaScene();
  PlotModel& m = scene.model;
  const EntreesCourbes none;
  const EtudeTrace sansEtude;
  const int w = kLargeurImageDefaut, h = kHauteurImageDefaut;
  for (auto _ : state) {
    bool ok = false;
    if (f == Format::Png) {
      // PNG draws into a new raster surface each iteration and then encodes it. SVG and PDF
      // instead get a callback that draws the page onto the QPainter their writer supplies.
      ImageSurface image(w, h);
      DessineImage(m, scene.decibels, none, sansEtude, image);
      ok = EnregistreImage(image.image(), Fichier("marv_export_bench.png"), "PNG");
    } else {
      const DessinPage page = [&](QPainter& p) {
        DessineVectoriel(m, scene.decibels, none, sansEtude, p, w, h);
      };
      ok = f == Format::Svg ? EnregistreSvg(Fichier("marv_export_bench.svg"), w, h, page)
                            : EnregistrePdf(Fichier("marv_export_bench.pdf"), w, h, page);
    }
    // A failed write ends the benchmark with an error instead of timing a file that was not
    // written.
    if (!ok) state.SkipWithError("the file could not be written");
  }
}

void BM_ExportPng(benchmark::State& s) {
  Export(s, Format::Png);
}
void BM_ExportSvg(benchmark::State& s) {
  Export(s, Format::Svg);
}
void BM_ExportPdf(benchmark::State& s) {
  Export(s, Format::Pdf);
}

BENCHMARK(BM_RepaintLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintDecibels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintLinearZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintDecibelsZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is used unless the environment names one, so the benchmark runs without
  // a display. The application must exist before MesureTout starts any painting.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::map<std::string, double> t;
  if (!MesureTout(argc, argv, t)) return 1;
  // A pair is printed only when both names were timed. A value above 1 means the first is slower.
  auto ratio = [&](const char* a, const char* b) {
    if (t.count(a) && t.count(b)) std::printf("%-28s / %-24s %.3f\n", a, b, t[a] / t[b]);
  };
  ratio("BM_RepaintDecibels", "BM_RepaintLinear");
  ratio("BM_RepaintDecibelsZoomed", "BM_RepaintLinearZoomed");
  ratio("BM_ExportSvg", "BM_ExportPng");
  ratio("BM_ExportPdf", "BM_ExportPng");
  return 0;
}
