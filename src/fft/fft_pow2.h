#pragma once

#include <cstdint>

namespace fft_detail {

// Whether the vectorised path for powers of two is built in (x86-64 with
// SSE2, the baseline of the platform).
bool HasPow2Path();

// The whole transform of a length n = 2^e >= 16 with its factors as the
// plan holds them (a leading 2, then 4s). The passes between the first
// and the last keep their values in blocks of four complex values stored as
// four real parts then four imaginary parts; the first pass reads the
// interleaved data `x` and the last writes the first m values of the result,
// interleaved, to `dst` (x itself, or an area apart from x and ch).
//
// Only x[0..lv) is read (lv a multiple of 4): the values after it count as
// 0, and the passes skip what only zeros feed. The result has the same bits
// as the transform of the zero-padded data. x is work space throughout.
//
// Above 4096 points the sixteen-lane passes (fft/fft_pow2_avx512.cpp) run
// where the processor has AVX-512F, or else the eight-lane ones
// (fft/fft_pow2_avx2.cpp) where it has AVX2, with lv a multiple of 16; the
// results have the same bits on every path.
template <bool kForward>
void TransformPow2(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                   const float* wa, int64_t lv, float* dst, int64_t m);

// The four-lane passes alone, whatever the processor, so that the tests can
// hold every path to the same bits.
template <bool kForward>
void TransformPow2Sse2(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                       const float* wa, int64_t lv, float* dst, int64_t m);

// Whether the eight-lane (the sixteen-lane) passes run on this processor
// for a length n: they need 4n + 16 floats of scratch space.
bool HasPow2Avx2Path(int32_t n);
bool HasPow2Avx512Path(int32_t n);

// The eight-lane and sixteen-lane passes, for n > 4096 on a processor with
// AVX2 (AVX-512F) only; `ch` holds 4n + 16 floats, x is only read, lv is a
// multiple of 8 (16).
template <bool kForward>
void TransformPow2Avx2(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                       const float* wa, int64_t lv, float* dst, int64_t m);
template <bool kForward>
void TransformPow2Avx512(int32_t n, int32_t nf, const int32_t* factors, float* x, float* ch,
                         const float* wa, int64_t lv, float* dst, int64_t m);

}  // namespace fft_detail
