#pragma once

#include <cstdint>
#include <optional>

#include "fft/fft_cache.h"
#include "foundation/message.h"
#include "workbench/spectre_message.h"
#include "workbench/workbench_state.h"

// The amplitude spectrum of the selection, the start of the band cuts. The
// steps of "Fourier", in order:
//   1. Lire_Data_Second of I1..I2 at full rate into SignalSecond (L values);
//   2. NFFT = the smallest power of two strictly above L;
//   3. Spectre(i) = SignalSecond(i) - mean for i = 1..L (the mean summed in
//      double), then (0, 0) up to NFFT;
//   4. forward FFT, every element divided by NFFT; SpectreMin and SpectreMax
//      the extent of the moduli over all NFFT elements;
//   5. DessineFFT (spectre_dessin.h).
// The spectral window does not enter the spectrum. Session::Fourrier runs
// every step.

// The smallest power of two strictly above l (1000 gives 1024, 1024 gives
// 2048, 0 gives 1); RunError(Overflow) when it does not fit a Long.
int32_t LongueurFFT(int64_t l);

// Steps 2 to 4 on SignalSecond(1..NSecond), with the plan plans holds for
// NFFT (made when it holds another length).
void CalculeSpectre(WorkbenchState& etat, FftCache& plans);

// The refusal of a selection whose padded length is beyond what the FFT
// transforms (kFftLongueurMax): "Erreur probable: dépassement de capacité",
// titled "Fourier".
Message MessageSpectreTropLong();

// Steps 1 to 4: the spectrum of the selection, without its picture. A
// selection too long for the FFT is refused with MessageSpectreTropLong()
// before anything is read, allocated or changed.
[[nodiscard]] std::optional<Message> SpectreSelection(WorkbenchState& etat, FftCache& plans);
