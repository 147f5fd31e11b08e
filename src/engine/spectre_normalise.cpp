/*
 * Divides each element of a 1-based spectrum by npad in place while tracking the least and
 * greatest modulus. The SSE2 path handles blocks of 256 elements in double precision. It hands the
 * remainder, or a block that fails, to the element-by-element loop. The threaded variant splits
 * 1..npad into ranges and merges their minima and maxima after all the threads have joined.
 */
#include "engine/spectre_normalise.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/complexes_et_divers.h"
#include "engine/run_error.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Elements k = debut..fin; min and max start at element `premier`.
void UnParUn(std::span<Complexe> S, int32_t premier, int32_t debut, int32_t fin, int32_t npad,
             float& min, float& max) {
  // premier lets a call that resumes after the SSE2 blocks keep the running min and max instead of
  // resetting them.
  for (int32_t k = debut; k <= fin; ++k) {
    S[k] = CDivReel(S[k], npad);
    const float m = CModule(S[k]);
    if (k == premier) {
      min = m;
      max = m;
    } else {
      min = Min(min, m);
      max = Max(max, m);
    }
  }
}

// Elements premier..fin, min and max being theirs.
void Plage(std::span<Complexe> S, int32_t premier, int32_t fin, int32_t npad, float& min,
           float& max) {
  int32_t k = premier;
#if defined(__SSE2__)
  constexpr int32_t kBloc = 256;
  const __m128d d = _mm_set1_pd(static_cast<double>(npad));
  const __m128 exposant = _mm_castsi128_ps(_mm_set1_epi32(0x7f800000));
  alignas(16) float bloc[2 * kBloc];
  for (; npad > 0 && k + kBloc - 1 <= fin; k += kBloc) {
    __m128 hors = _mm_setzero_ps();
    __m128 mn = _mm_set1_ps(__builtin_inff());
    __m128 mx = _mm_set1_ps(-__builtin_inff());
    for (int32_t b = 0; b < kBloc; b += 2) {
      const __m128 v = _mm_loadu_ps(&S[k + b].Re);  // re0 im0 re1 im1
      const __m128 bas = _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(v), d));
      const __m128 haut = _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), d));
      const __m128 q = _mm_movelh_ps(bas, haut);
      _mm_store_ps(bloc + 2 * b, q);
      const __m128d re = _mm_cvtps_pd(_mm_shuffle_ps(q, q, _MM_SHUFFLE(2, 0, 2, 0)));
      const __m128d im = _mm_cvtps_pd(_mm_shuffle_ps(q, q, _MM_SHUFFLE(3, 1, 3, 1)));
      // _mm_cvtpd_ps leaves the upper two lanes at 0; duplicating the two moduli keeps those zeros
      // out of mn and mx.
      __m128 m = _mm_cvtpd_ps(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(re, re), _mm_mul_pd(im, im))));
      m = _mm_movelh_ps(m, m);
      hors = _mm_or_ps(hors, _mm_or_ps(_mm_cmpeq_ps(_mm_and_ps(q, exposant), exposant),
                                       _mm_cmpeq_ps(_mm_and_ps(m, exposant), exposant)));
      mn = _mm_min_ps(mn, m);
      mx = _mm_max_ps(mx, m);
    }
    if (_mm_movemask_ps(hors)) break;  // the block again, one by one, up to the failure
    // A block is written back only when none of its values is out of range, so UnParUn redoes a
    // failing block from its original values and throws at the same element.
    std::copy(bloc, bloc + 2 * kBloc, &S[k].Re);
    alignas(16) float lmn[4], lmx[4];
    _mm_store_ps(lmn, mn);
    _mm_store_ps(lmx, mx);
    const float bmin = std::min({lmn[0], lmn[1], lmn[2], lmn[3]});
    const float bmax = std::max({lmx[0], lmx[1], lmx[2], lmx[3]});
    min = k == premier ? bmin : Min(min, bmin);
    max = k == premier ? bmax : Max(max, bmax);
  }
#endif
  UnParUn(S, premier, k, fin, npad, min, max);
}

}  // namespace

void NormaliseSpectre(std::span<Complexe> S, int32_t npad, float& min, float& max) {
  Plage(S, 1, npad, npad, min, max);
}

void NormaliseSpectreParPlages(std::span<Complexe> S, int32_t npad, float& min, float& max,
                               int threads) {
  // Each range gets at least 65536 elements: npad = 131072 with 8 threads gives 2 parts, and any
  // smaller npad gives one.
  const int32_t parts = std::max(1, std::min<int32_t>(threads, npad / 65536));
  if (parts == 1) {
    Plage(S, 1, npad, npad, min, max);
    return;
  }
  std::vector<float> mins(static_cast<size_t>(parts)), maxs(static_cast<size_t>(parts));
  std::vector<char> echec(static_cast<size_t>(parts), 0);
  std::vector<std::thread> fils;
  for (int32_t t = 0; t < parts; ++t) {
    fils.emplace_back([&, t] {
      try {
        // Range t runs from npad t / parts + 1 to npad (t + 1) / parts, computed in 64 bits; with
        // npad = 131072 and 2 parts, the ranges are 1..65536 and 65537..131072.
        Plage(S, static_cast<int32_t>(int64_t{npad} * t / parts) + 1,
              static_cast<int32_t>(int64_t{npad} * (t + 1) / parts), npad, mins[t], maxs[t]);
      } catch (const RunError&) {
        // A failure is only flagged so that every thread still joins; Depassement reports it
        // afterwards.
        echec[t] = 1;
      }
    });
  }
  for (std::thread& f : fils) f.join();
  if (std::find(echec.begin(), echec.end(), 1) != echec.end()) Depassement();
  min = mins[0];
  max = maxs[0];
  for (int32_t t = 1; t < parts; ++t) {
    min = Min(min, mins[t]);
    max = Max(max, maxs[t]);
  }
}
