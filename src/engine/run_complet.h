#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/analyse.h"

// A complete analysis run as its statistics read it: the power |W|^2 as the
// grid stores it, the scales, periods and cone of influence, the sampling
// interval, the hop between the grid's nodes, the scale step and the
// wavelet. Arrays are 1-based, position 0
// unused. It refers to the run's state, which must outlive it.
struct RunComplet {
  static constexpr int kVariablePuissance = 4;

  const Grille* grille = nullptr;
  std::span<const float> scale;   // [1..J], seconds
  std::span<const float> period;  // [1..J], seconds
  std::span<const float> coi;     // [1..N], seconds of period
  float dt = 0.0f;                // of the signal
  int32_t pas = 1;                // node i is sample 1 + (i - 1) pas
  float dj = 0.0f;
  Ondelette ondelette = Ondelette::Morlet;
  float param = 0.0f;

  int32_t N() const { return grille->NI(); }
  // The samples from the first node to the last.
  int64_t Echantillons() const { return 1 + static_cast<int64_t>(N() - 1) * pas; }
  int32_t J() const { return grille->NJ(); }
  // The power at nodes 0..N of scale j, contiguous (node 0 unused).
  const float* Puissance(int32_t j) const { return grille->Row(kVariablePuissance, j); }
  // Node (i, j) lies inside the cone of influence: the ends of the signal
  // do not reach it.
  bool DansCone(int32_t i, int32_t j) const { return period[j] <= coi[i]; }
};

// The run of state `e`, or nothing when its last run did not complete.
std::optional<RunComplet> RunDe(const EtatAnalyse& e);
