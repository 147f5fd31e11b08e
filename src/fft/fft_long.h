#pragma once

#include <cstdint>
#include <span>

#include "foundation/complexe.h"

// The forward transform of a long power-of-two length n = n1 n2 in four
// steps, so that every short transform works in cache and the work is
// shared among threads: n2 transforms of length n1 over the strided
// columns, each value times the twiddle exp(-2 pi i n2 k1 / n) (evaluated in
// double), then n1 transforms of length n2, written back in natural order.
// Same result as FftForward of the length, up to rounding; the same bits
// for any number of threads.
//
// data[1..n] (1-based as FftForward; n a power of two >= 4) is replaced by
// its transform; n complex values of work space are allocated for the call
// (std::bad_alloc when they cannot be).
void FftForwardQuatreEtapes(std::span<Complexe> data, int32_t n, int threads);
