/*
 * Brings the cut spectrum back to time with d times fewer points. The inverse length is NFFT / d
 * rounded. Only the real parts of the first L / d elements become SignalSecond, for example NFFT
 * 2048, L 1000 and d 2 give a length of 1024 and 500 samples. The spectrum is then used up.
 */
#include "workbench/spectre_retour.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "engine/run_error.h"
#include "fft/fft.h"

void BackFft(WorkbenchState& etat, double d, FftCache& plans) {
  // A d below 1, or NaN, is taken as 1.
  if (!(d >= 1.0)) d = 1.0;
  if (etat.NFFT < 1 || etat.Spectre.size() < static_cast<size_t>(etat.NFFT) + 1) {
    throw RunError(RunErrorKind::BadIndex, "BackFft: Spectre does not hold NFFT elements");
  }
  const int32_t n = VersLong(etat.NFFT / d);
  const int64_t l = static_cast<int64_t>(etat.I2) - etat.I1 + 1;
  // N <= n: L < NFFT and the rounding keeps the order.
  const int32_t compte =
      std::clamp(VersLong(static_cast<double>(std::max<int64_t>(l, 0)) / d), 0, n);

  if (n >= 1) {
    const std::shared_ptr<const FftPlan> plan = plans.Plan(n);
    std::vector<float> brouillon(plan->TailleBrouillon());
    // The transform works in place on Spectre.
    FftBackward(*plan, etat.Spectre, brouillon);
  }
  std::vector<float> second(static_cast<size_t>(compte) + 1);
  for (int32_t i = 1; i <= compte; ++i) second[i] = etat.Spectre[i].Re;
  if (compte > 0) {
    // The extremes are taken over 1..compte only, leaving out the unused element 0. With no sample
    // they keep their previous values.
    const auto [mini, maxi] = std::minmax_element(second.begin() + 1, second.end());
    etat.SecondMin = *mini;
    etat.SecondMax = *maxi;
  }
  etat.SignalSecond = std::move(second);
  etat.NSecond = compte;
  etat.NFFT = n;
  // The spectrum is reduced to one element, so another BackFft throws until a new spectrum is
  // taken.
  etat.Spectre = std::vector<Complexe>(1);
}
