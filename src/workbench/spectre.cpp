/*
 * Takes the amplitude spectrum of the selection. SpectreSelection refuses a selection that is too
 * long and otherwise reads I1..I2 at full rate into SignalSecond. CalculeSpectre then pads that
 * data to a power of two, removes the mean, transforms it forward and normalises it into Spectre,
 * NFFT and the modulus extent. The FFT plan comes from the caller's FftCache, so lengths that
 * repeat reuse it.
 */
#include "workbench/spectre.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/complexes_et_divers.h"
#include "engine/message_moteur.h"
#include "engine/run_error.h"
#include "fft/fft.h"
#include "workbench/reechantillonnage.h"

int32_t LongueurFFT(int64_t l) {
  int64_t n = 1;
  while (n <= l) n *= 2;
  // n doubles in 64 bits, so the check comes after the loop without wrapping.
  if (n > INT32_MAX) throw RunError(RunErrorKind::Overflow, "LongueurFFT: NFFT beyond a Long");
  return static_cast<int32_t>(n);
}

void CalculeSpectre(WorkbenchState& etat, FftCache& plans) {
  const int32_t l = etat.NSecond;
  // The samples are 1-based, so NSecond samples need NSecond + 1 elements.
  if (l < 0 || etat.SignalSecond.size() < static_cast<size_t>(l) + 1) {
    throw RunError(RunErrorKind::BadIndex, "CalculeSpectre: SignalSecond shorter than NSecond");
  }
  const int32_t nfft = LongueurFFT(l);
  const float* second = etat.SignalSecond.data();

  double somme = 0.0;
  for (int32_t i = 1; i <= l; ++i) somme += second[i];
  // An empty selection gives a mean of 0 and NFFT = 1.
  const double moyenne = l > 0 ? somme / l : 0.0;

  std::vector<Complexe> spectre(static_cast<size_t>(nfft) + 1);
  for (int32_t i = 1; i <= l; ++i) spectre[i].Re = static_cast<float>(second[i] - moyenne);

  const std::shared_ptr<const FftPlan> plan = plans.Plan(nfft);
  std::vector<float> brouillon(plan->TailleBrouillon());
  FftForward(*plan, spectre, brouillon);

  float mini = 0.0f;
  float maxi = 0.0f;
  for (int32_t j = 1; j <= nfft; ++j) {
    spectre[j] = CDivReel(spectre[j], nfft);
    const float m = CModule(spectre[j]);
    // The extent is seeded from j = 1 instead of from a sentinel value.
    mini = j == 1 ? m : Min(mini, m);
    maxi = j == 1 ? m : Max(maxi, m);
  }
  etat.Spectre = std::move(spectre);
  etat.NFFT = nfft;
  etat.SpectreMin = mini;
  etat.SpectreMax = maxi;
}

Message MessageSpectreTropLong() {
  return {kMessageCapacite, kTitreFourier};
}

std::optional<Message> SpectreSelection(WorkbenchState& etat, FftCache& plans) {
  const int64_t l = int64_t{etat.I2} - etat.I1 + 1;
  // The length is tested before LongueurFFT, and both tests come before any read, so a refusal
  // changes nothing.
  if (l >= kFftLongueurMax || LongueurFFT(l) > kFftLongueurMax) return MessageSpectreTropLong();
  SignalSecondaire second = Lire_Data_Second(etat.SignalLu, etat.I1, etat.I2, 1, etat.Moyenne);
  etat.SignalSecond = std::move(second.SignalSecond);
  etat.NSecond = second.NSecond;
  // With no sample read, the previous extremes stay.
  if (etat.NSecond > 0) {
    etat.SecondMin = second.SecondMin;
    etat.SecondMax = second.SecondMax;
  }
  CalculeSpectre(etat, plans);
  return std::nullopt;
}
