#include "engine/transformee_decimee.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "engine/complexes_et_divers.h"
#include "engine/ondelettes_meres.h"
#include "engine/run_error.h"
#include "engine/spectre_normalise.h"
#include "fft/fft.h"
#include "fft/fft_long.h"

namespace {

// Bins of a daughter evaluated at a time.
constexpr int32_t kBloc = 4096;

[[noreturn]] void HorsLimites() {
  throw RunError(RunErrorKind::BadIndex, "Subscript out of range");
}

// The padded length is beyond the memory or the FFT.
struct TropLong {};

// The angular wavenumber of bin p of the positive half, as WAVELET sets it
// (VersSingle((p - 1) f1)); the largest one is checked once per scale, so
// no other can leave the Single range.
float NombreOnde(int32_t p, float f1) {
  return static_cast<float>((p - 1) * static_cast<double>(f1));
}

// One thread's buffers and its copy of the parameter.
struct Travailleur {
  std::vector<float> k = std::vector<float>(kBloc + 1);
  std::vector<Complexe> daughter = std::vector<Complexe>(kBloc + 1);
  std::vector<double> replie;  // the folded product, (Re, Im) of M bins
  std::vector<Complexe> colonne;
  std::vector<float> brouillon;
  float param = 0.0f;
};

// What each scale's daughter writes besides its values: the parameter as
// written back and the cone factor. Kept per scale, not per thread, since a
// thread may be given no scale at all.
struct ApresFille {
  float param = 0.0f;
  float cf = 0.0f;
};

struct Commun {
  const EntreeDecimee& in;
  int32_t mother;
  int32_t m;  // kept samples
  int32_t M;  // bins of the short transform
  float f1;
  std::span<const Complexe> S;
  const FftPlan& plan;
  std::span<float> scale;
  std::span<float> period;
  std::span<ApresFille> apres;
  const RecepteurColonne& recepteur;
  Avancement* avancement;
};

// True when a Single is infinite or NaN, by its exponent bits.
inline uint32_t HorsSingle(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return static_cast<uint32_t>((bits & 0x7f800000u) == 0x7f800000u);
}

// Folds the products daughter[i] S[p + i - 1], i = 1..count, of bins on the
// positive half onto the M bins, a run of consecutive bins at a time. A
// product beyond the Single range fails, as in WAVELET.
void ReplieMontant(const Commun& c, const Travailleur& t, int32_t p, int32_t count,
                   std::vector<double>& replie) {
  const uint32_t masque = static_cast<uint32_t>(c.M) - 1;
  uint32_t infini = 0;
  for (int32_t i = 1; i <= count;) {
    const int32_t r0 = static_cast<int32_t>(static_cast<uint32_t>(p + i - 2) & masque);
    const int32_t longueur = std::min(count - i + 1, c.M - r0);
    const Complexe* d = &t.daughter[i];
    const Complexe* s = &c.S[p + i - 1];
    double* q = &replie[2 * static_cast<size_t>(r0)];
    for (int32_t l = 0; l < longueur; ++l) {
      const float re = d[l].Re * s[l].Re;
      const float im = d[l].Re * s[l].Im;
      infini |= HorsSingle(re) | HorsSingle(im);
      q[2 * l] += re;
      q[2 * l + 1] += im;
    }
    i += longueur;
  }
  if (infini) throw RunError(RunErrorKind::Overflow, "Overflow");
}

// The same for the DOG's negative half: daughter[i] at bin npad - q - i + 2.
void ReplieDescendant(const Commun& c, const Travailleur& t, int32_t q, int32_t count,
                      std::vector<double>& replie) {
  const uint32_t masque = static_cast<uint32_t>(c.M) - 1;
  uint32_t infini = 0;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t p = c.in.npad - (q + i - 1) + 1;
    const float re = t.daughter[i].Re * c.S[p].Re;
    const float im = t.daughter[i].Re * c.S[p].Im;
    infini |= HorsSingle(re) | HorsSingle(im);
    const size_t r = 2 * (static_cast<uint32_t>(p - 1) & masque);
    replie[r] += re;
    replie[r + 1] += im;
  }
  if (infini) throw RunError(RunErrorKind::Overflow, "Overflow");
}

// The bins of one half, from the one nearest 0 outward, a block at a time,
// until the daughter rounds to 0 for good: the positive half (bins 1..half,
// wavenumbers k(1..half)) or the DOG's negative one (bins npad, npad - 1,
// ..., half + 1, wavenumbers -k(2), -k(3), ...).
void Moitie(const Commun& c, const FilleEchelle& f, Travailleur& t, bool negative) {
  const int32_t half = c.in.npad / 2 + 1;
  const int32_t longueur = negative ? c.in.npad - half : half;
  for (int32_t debut = 1; debut <= longueur; debut += kBloc) {
    const int32_t count = std::min(kBloc, longueur - debut + 1);
    const int32_t decalage = negative ? debut : debut - 1;
    for (int32_t i = 1; i <= count; ++i) t.k[i] = NombreOnde(decalage + i, c.f1);
    if (negative) {
      for (int32_t i = 1; i <= count; ++i) t.k[i] = -t.k[i];
    }
    const int32_t last = ValeursFille(f, t.k, count, t.daughter, true);
    if (negative) {
      ReplieDescendant(c, t, debut, last, t.replie);
    } else {
      ReplieMontant(c, t, debut, last, t.replie);
    }
    if (last < count) return;
  }
}

void Echelle(const Commun& c, int32_t j, Travailleur& t) {
  const EntreeDecimee& in = c.in;
  if (static_cast<size_t>(j) >= c.scale.size() || static_cast<size_t>(j) >= c.period.size()) {
    HorsLimites();
  }
  c.scale[j] = VersSingle(in.s0 * std::pow(2.0, (j - 1) * static_cast<double>(in.dj)));
  const FilleEchelle f = PrepareFille(in.dt, c.mother, t.param, c.scale[j]);
  c.period[j] = f.period;
  c.apres[static_cast<size_t>(j)] = ApresFille{t.param, f.coi};

  // The largest wavenumber, which a run that stops early does not reach,
  // fails as in the daughter over the whole grid.
  const int32_t half = in.npad / 2 + 1;
  t.k[1] = VersSingle((half - 1) * static_cast<double>(c.f1));
  ValeursFille(f, t.k, 1, t.daughter, false);

  std::fill(t.replie.begin(), t.replie.end(), 0.0);
  Moitie(c, f, t, false);
  if (c.mother == 2) Moitie(c, f, t, true);
  for (int32_t r = 0; r < c.M; ++r) {
    t.colonne[r + 1] =
        Complexe{static_cast<float>(t.replie[2 * r]), static_cast<float>(t.replie[2 * r + 1])};
  }
  FftBackward(c.plan, t.colonne, t.brouillon);
  c.recepteur(j, std::span<const Complexe>(t.colonne).first(static_cast<size_t>(c.m) + 1));
}

// The spectrum of the mean-removed signal padded to npad, divided by npad.
// Up to the longest padded length of WAVELET, by the same FFT (the same
// bits); beyond, in four steps shared among the threads, which keeps the
// work in cache and needs no plan of the whole length.
void SpectreSignal(const EntreeDecimee& in, SpectreWavelet& spectre, int threads) {
  const int32_t n = in.n;
  if (static_cast<size_t>(n) >= in.y.size()) HorsLimites();
  float somme = 0.0f;
  for (int32_t i = 1; i <= n; ++i) somme += in.y[i];
  const float ymean = VersSingle(VersSingle(somme) / static_cast<double>(n));

  const bool court = in.npad <= kCapaciteWavelet;
  if (in.npad > kFftLongueurMax) throw TropLong{};
  std::vector<Complexe>& S = spectre.Spectre;
  try {
    S.assign(static_cast<size_t>(in.npad) + 1, Complexe{});
    for (int32_t i = 1; i <= n; ++i) S[i] = Complexe{VersSingle(in.y[i] - ymean), 0.0f};
    if (court) {
      const FftPlan plan = FftInit(in.npad);
      std::vector<float> brouillon(plan.TailleBrouillon());
      FftForward(plan, S, brouillon);
    } else {
      FftForwardQuatreEtapes(S, in.npad, threads);
    }
  } catch (const std::bad_alloc&) {
    throw TropLong{};
  }
  NormaliseSpectreParPlages(S, in.npad, spectre.SpectreMin, spectre.SpectreMax,
                            court ? 1 : threads);
}

int32_t Transforme(const EntreeDecimee& in, int32_t& mother, float& param,
                   const RecepteurColonne& recepteur, std::span<float> scale,
                   std::span<float> period, std::span<float> coi, SpectreWavelet& spectre,
                   int threads, Avancement* avancement) {
  if (mother < 0 || mother > 2) mother = 0;
  if (in.n < 1 || in.npad < 2 || in.npad < in.n || in.pas < 1 || in.pas > in.npad ||
      (in.npad & (in.npad - 1)) != 0 || (in.pas & (in.pas - 1)) != 0) {
    throw RunError(RunErrorKind::InvalidArgument, "Invalid procedure call");
  }
  if (avancement) avancement->total = 2 * static_cast<int64_t>(std::max(in.jtot, 1));
  SpectreSignal(in, spectre, threads);
  if (avancement) avancement->fait = std::max(in.jtot, 1);

  if (in.dt == 0.0f) throw RunError(RunErrorKind::DivisionByZero, "Division by zero");
  const float f1 = VersSingle(2 * kPi / (static_cast<double>(in.npad) * in.dt));
  const int32_t M = in.npad / in.pas;
  const FftPlan plan = FftInit(M);
  std::vector<ApresFille> apres(static_cast<size_t>(std::max(in.jtot, 0)) + 1);
  const Commun c{in,    mother,    ColonnesGardees(in.n, in.pas),
                 M,     f1,        spectre.Spectre,
                 plan,  scale,     period,
                 apres, recepteur, avancement};

  // The scales go, in order, to whichever thread is free; each scale's
  // values depend on nothing else.
  const int32_t nparts = std::max(1, std::min<int32_t>(threads, in.jtot));
  std::vector<Travailleur> parts(static_cast<size_t>(nparts));
  for (Travailleur& t : parts) {
    t.replie.assign(2 * static_cast<size_t>(M), 0.0);
    t.colonne.assign(static_cast<size_t>(M) + 1, Complexe{});
    t.brouillon.assign(plan.TailleBrouillon(), 0.0f);
    t.param = param;
  }
  std::atomic<int32_t> suivante{1};
  std::atomic<int32_t> echec{0};  // the first scale that failed, 0 if none
  auto travaille = [&](Travailleur& t) {
    for (int32_t j = suivante++; j <= in.jtot && echec == 0; j = suivante++) {
      try {
        Echelle(c, j, t);
      } catch (const std::exception&) {
        // RunError, or no memory left for what the receiver keeps.
        apres[static_cast<size_t>(j)].param = t.param;
        int32_t e = 0;
        while (!echec.compare_exchange_weak(e, e == 0 ? j : std::min(e, j))) {
        }
        return;
      }
      if (avancement) ++avancement->fait;
    }
  };
  if (nparts == 1) {
    travaille(parts[0]);
  } else {
    std::vector<std::thread> fils;
    for (Travailleur& t : parts) fils.emplace_back(travaille, std::ref(t));
    for (std::thread& f : fils) f.join();
  }
  // The parameter as the last scale tried wrote it back, as one thread going
  // through the scales in order leaves it.
  const int32_t derniere = echec != 0 ? echec.load() : in.jtot;
  if (derniere >= 1) param = apres[static_cast<size_t>(derniere)].param;
  if (echec != 0) return echec - 1;

  // Cone of influence at the kept samples: cf dt times the distance to the
  // nearer end.
  if (static_cast<size_t>(c.m) >= coi.size()) HorsLimites();
  const float cf = in.jtot >= 1 ? apres[static_cast<size_t>(in.jtot)].cf : 0.0f;
  const float cfdt = VersSingle(static_cast<double>(cf) * in.dt);
  for (int32_t col = 1; col <= c.m; ++col) {
    const int32_t i = 1 + (col - 1) * in.pas;
    coi[col] = VersSingle(static_cast<double>(cfdt) * std::min(i - 1, in.n - i));
  }
  return in.jtot;
}

}  // namespace

int32_t PasPourColonnes(int32_t n, int32_t colonnes) {
  int64_t pas = 1;
  while ((n - 1) / pas + 1 > colonnes) pas *= 2;
  return static_cast<int32_t>(pas);
}

int32_t WaveletDecime(const EntreeDecimee& in, int32_t& mother, float& param,
                      const RecepteurColonne& recepteur, std::span<float> scale,
                      std::span<float> period, std::span<float> coi, SpectreWavelet& spectre,
                      std::vector<Message>& messages, int threads, Avancement* avancement) {
  try {
    const int32_t complets =
        Transforme(in, mother, param, recepteur, scale, period, coi, spectre, threads, avancement);
    if (complets < in.jtot) messages.push_back({kMessageCapacite, kTitreArret, Icone::Critique});
    return complets;
  } catch (const TropLong&) {
    messages.push_back({kMessageMemoire, kTitreArret, Icone::Critique});
  } catch (const RunError&) {
    messages.push_back({kMessageCapacite, kTitreArret, Icone::Critique});
  } catch (const std::bad_alloc&) {
    messages.push_back({kMessageMemoire, kTitreArret, Icone::Critique});
  }
  return 0;
}
