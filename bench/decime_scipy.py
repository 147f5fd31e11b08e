#!/usr/bin/env python3
"""The numpy/scipy peer of decime_bench: the same decimated result the
straightforward way, in single precision. One forward transform of the
mean-removed signal padded to a power of two, then per scale the product with
the Morlet daughter, a full-length inverse transform, and every H-th value
kept; then the grid's power, amplitude and phase. Prints the seconds taken
(the signal's generation excluded) as "peer: real S s, cpu S s"."""
import math
import time

import numpy as np
import scipy.fft

N = 10_000_000
COLONNES = 4096


def signal():
    i = np.arange(1, N + 1, dtype=np.float64)
    # Uniform noise of the same amplitude as the bench's; its values change
    # nothing measured.
    rng = np.random.default_rng(1)
    t = i / N
    y = (np.sin(2 * math.pi * (0.001 + 0.1 * t) * i) + 0.5 * np.sin(2 * math.pi * 0.05 * i)
         + 0.5 * (rng.random(N) - 0.5))
    return y.astype(np.float32)


def analyse(y):
    n = y.size
    npad = 1 << (int(math.floor(math.log2(n))) + 1)
    hop = 1
    while (n - 1) // hop + 1 > COLONNES:
        hop *= 2
    dt, s0, dj, jtot, k0 = 1.0, 2.0, 0.25, 80, 6.0
    x = np.zeros(npad, dtype=np.complex64)
    x[:n] = y - np.float32(y.mean(dtype=np.float32))
    spectre = scipy.fft.fft(x) / np.float32(npad)
    k = np.zeros(npad, dtype=np.float32)
    half = npad // 2 + 1
    k[:half] = np.arange(half, dtype=np.float32) * np.float32(2 * math.pi / (npad * dt))
    k[half:] = -k[1:npad - half + 1][::-1]
    norm0 = math.pi ** -0.25
    puissance = []
    for j in range(jtot):
        s = s0 * 2.0 ** (j * dj)
        fille = np.zeros(npad, dtype=np.float32)
        x = np.float32(s) * k[:half]
        fille[:half] = np.float32(norm0 * math.sqrt(2 * math.pi * s / dt)) * np.exp(
            -0.5 * (x - np.float32(k0)) ** 2)
        w = scipy.fft.ifft(spectre * fille) * np.float32(npad)
        w = w[:n:hop]
        puissance.append((np.abs(w) ** 2, np.abs(w), np.angle(w, deg=True)))
    return puissance


def main():
    y = signal()
    debut, cpu = time.perf_counter(), time.process_time()
    analyse(y)
    print("peer: real %.3f s, cpu %.3f s" % (time.perf_counter() - debut,
                                             time.process_time() - cpu))


if __name__ == "__main__":
    main()
