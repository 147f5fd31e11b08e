#include "fft/fft_long.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <vector>

#include "fft/fft.h"

namespace {

// Columns (or rows) gathered at a time: their elements lie side by side, so
// each cache line read serves all of them.
constexpr int32_t kBloc = 8;

// One thread's short transforms: kBloc vectors of the length, 1-based.
struct Tampons {
  std::vector<Complexe> v;
  std::vector<float> brouillon;
  int32_t longueur;

  explicit Tampons(const FftPlan& plan)
      : v(static_cast<size_t>(kBloc) * (plan.N() + 1)),
        brouillon(plan.TailleBrouillon()),
        longueur(plan.N()) {}
  std::span<Complexe> Vecteur(int32_t b) {
    return std::span<Complexe>(v).subspan(static_cast<size_t>(b) * (longueur + 1), longueur + 1);
  }
};

// Runs tache(debut, fin) over blocks [0, blocs) shared among the threads.
void EnParallele(int32_t blocs, int threads, const std::function<void(int32_t, int32_t)>& tache) {
  const int32_t parts = std::max(1, std::min<int32_t>(threads, blocs));
  if (parts == 1) {
    tache(0, blocs);
    return;
  }
  std::vector<std::thread> fils;
  for (int32_t t = 0; t < parts; ++t) {
    fils.emplace_back(tache, static_cast<int32_t>(int64_t{blocs} * t / parts),
                      static_cast<int32_t>(int64_t{blocs} * (t + 1) / parts));
  }
  for (std::thread& f : fils) f.join();
}

}  // namespace

void FftForwardQuatreEtapes(std::span<Complexe> data, int32_t n, int threads) {
  if (n < 4 || (n & (n - 1)) != 0 || data.size() < static_cast<size_t>(n) + 1) {
    throw std::length_error("FftForwardQuatreEtapes: n a power of two >= 4, data of n + 1");
  }
  const int32_t n1 = 1 << (std::countr_zero(static_cast<uint32_t>(n)) / 2);
  const int32_t n2 = n / n1;  // >= n1 >= 2, a multiple of kBloc once n >= 256
  const int32_t bloc = std::min(kBloc, n1);
  const FftPlan plan1 = FftInit(n1);
  const FftPlan plan2 = FftInit(n2);
  // x[t] = data[t + 1], t = n2 t1 + t2; the columns go to T[t2 n1 + k1].
  Complexe* x = &data[1];
  std::vector<Complexe> T(static_cast<size_t>(n));
  const double pas = -2.0 * std::numbers::pi / n;

  EnParallele(n2 / bloc, threads, [&](int32_t debut, int32_t fin) {
    Tampons t(plan1);
    for (int32_t c = debut; c < fin; ++c) {
      const int32_t t2 = c * bloc;
      for (int32_t t1 = 0; t1 < n1; ++t1) {
        const Complexe* ligne = x + static_cast<size_t>(t1) * n2 + t2;
        for (int32_t b = 0; b < bloc; ++b) t.Vecteur(b)[t1 + 1] = ligne[b];
      }
      for (int32_t b = 0; b < bloc; ++b) {
        const std::span<Complexe> v = t.Vecteur(b);
        FftForward(plan1, v, t.brouillon);
        // exp(-2 pi i (t2 + b) k1 / n) by rotation in double.
        const std::complex<double> rotation = std::polar(1.0, pas * (t2 + b));
        std::complex<double> w = 1.0;
        Complexe* sortie = T.data() + static_cast<size_t>(t2 + b) * n1;
        for (int32_t k1 = 0; k1 < n1; ++k1) {
          const std::complex<double> z = std::complex<double>(v[k1 + 1].Re, v[k1 + 1].Im) * w;
          sortie[k1] = Complexe{static_cast<float>(z.real()), static_cast<float>(z.imag())};
          w *= rotation;
        }
      }
    }
  });

  // X[k1 + n1 k2] from the rows k1 of T.
  EnParallele(n1 / bloc, threads, [&](int32_t debut, int32_t fin) {
    Tampons t(plan2);
    for (int32_t c = debut; c < fin; ++c) {
      const int32_t k1 = c * bloc;
      for (int32_t t2 = 0; t2 < n2; ++t2) {
        const Complexe* ligne = T.data() + static_cast<size_t>(t2) * n1 + k1;
        for (int32_t b = 0; b < bloc; ++b) t.Vecteur(b)[t2 + 1] = ligne[b];
      }
      for (int32_t b = 0; b < bloc; ++b) FftForward(plan2, t.Vecteur(b), t.brouillon);
      for (int32_t k2 = 0; k2 < n2; ++k2) {
        Complexe* ligne = x + static_cast<size_t>(k2) * n1 + k1;
        for (int32_t b = 0; b < bloc; ++b) ligne[b] = t.Vecteur(b)[k2 + 1];
      }
    }
  });
}
