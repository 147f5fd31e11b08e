#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/message_moteur.h"
#include "engine/transformee_ondelettes.h"

// The continuous wavelet transform kept at one sample in H (H a power of
// two): the coefficients at samples 1, 1 + H, 1 + 2H, ... of the transform
// that WAVELET computes at every sample, for signals of any length.
//
// Every H-th output of an inverse FFT of the padded length npad is the
// inverse FFT, of size M = npad / H, of the product spectrum folded onto M
// bins (the bins congruent modulo M summed). The daughters are band-limited:
// each scale walks the bins where its daughter is not 0 (the positive half
// up to where it rounds to 0; the DOG also the negative half), folds them,
// and makes one transform of size M. Memory: the signal's spectrum (npad)
// and, per thread, buffers of a few thousand bins and of size M, besides the
// kept output; never npad times the scales.

// The number of kept samples of n: 1, 1 + pas, ... up to n.
inline int32_t ColonnesGardees(int32_t n, int32_t pas) {
  return (n - 1) / pas + 1;
}

// The smallest power of two H giving at most `colonnes` kept samples of n
// (n, colonnes >= 1).
int32_t PasPourColonnes(int32_t n, int32_t colonnes);

// The inputs: those of WAVELET (npad a power of two >= n, >= 2) and the
// hop H, a power of two <= npad.
struct EntreeDecimee : EntreeWavelet {
  int32_t pas = 1;
};

// How far a transform has got, readable from another thread: `fait` goes
// from 0 to `total` (the forward transform counts as much as all scales).
struct Avancement {
  std::atomic<int64_t> fait{0};
  std::atomic<int64_t> total{1};
};

// The transform. mother and param as WAVELET (written back). Scale j's
// coefficients go to `recepteur` as column[1..m], m = ColonnesGardees(n,
// pas), column[c] being the coefficient at sample 1 + (c - 1) pas; threads
// > 1 share the scales out and call `recepteur` concurrently for different
// columns, the values not depending on the number of threads. Outputs
// scale[1..jtot], period[1..jtot], coi[1..m] (the cone of influence at the
// kept samples) and the spectrum (Spectre[1..npad], its modulus range).
// Returns the number of complete columns.
//
// A run-time error (an overflow or a division by zero in a daughter or a
// product, an output too small) appends kMessageCapacite (critical, "ARRET")
// and returns the columns before the failing scale; a padded length that
// cannot be allocated or transformed appends kMessageMemoire and returns 0.
int32_t WaveletDecime(const EntreeDecimee& in, int32_t& mother, float& param,
                      const RecepteurColonne& recepteur, std::span<float> scale,
                      std::span<float> period, std::span<float> coi, SpectreWavelet& spectre,
                      std::vector<Message>& messages, int threads = 1,
                      Avancement* avancement = nullptr);
