/*
 * Cuts spectrum bands. AbscissesCoupure computes each bin's abscissa once. CoupeBandes marks each
 * band's run of bins in a difference table, then zeroes the covered bins and their mirrors in one
 * sweep. CoupeBande wraps a single band. CommenceCoupure and ClicCoupure drive the two-click
 * selection through WorkbenchState: PremierPoint says which click comes next, F1 and F2 hold the
 * ends, and the second click cuts etat.Spectre and may record the band.
 */
#include "workbench/coupure.h"

#include <algorithm>
#include <utility>

#include "engine/run_error.h"
#include "workbench/spectre_dessin.h"

std::vector<float> AbscissesCoupure(int32_t nfft, float dt) {
  const int32_t h = nfft / 2;
  // h + 1 elements so x is indexed 1..h; nfft below 2, or negative, gives only the unused element
  // 0.
  std::vector<float> x(static_cast<size_t>(h > 0 ? h : 0) + 1);
  for (int32_t j = 1; j <= h; ++j) x[j] = AbscisseSpectre(j, dt, nfft);
  return x;
}

void CoupeBandes(std::vector<Complexe>& spectre, int32_t nfft, const std::vector<float>& abscisses,
                 std::span<const Bande> bandes) {
  const int32_t h = nfft / 2;
  // nfft < 0 is tested first, so the casts below never see a negative count.
  if (nfft < 0 || spectre.size() < static_cast<size_t>(nfft) + 1 ||
      abscisses.size() < static_cast<size_t>(h) + 1) {
    throw RunError(RunErrorKind::BadIndex, "CoupeBande: Spectre does not hold NFFT elements");
  }
  // xj + xj/500 and xj - xj/500 grow with j, as xj does, so the elements a
  // band cuts are one run of j, found by bisection; each band marks its run
  // in a table of starts and ends, and one sweep cuts every marked element.
  std::vector<float> bas(static_cast<size_t>(h) + 1), haut(static_cast<size_t>(h) + 1);
  for (int32_t j = 1; j <= h; ++j) {
    const float xj = abscisses[j];
    const float tolerance = xj / 500.0f;
    bas[j] = xj + tolerance;
    haut[j] = xj - tolerance;
  }
  // The table has h + 2 slots because j2 reaches h + 1 when a band extends past the last bin.
  std::vector<int32_t> marques(static_cast<size_t>(h) + 2, 0);
  for (const Bande& b : bandes) {
    // Example with abscissae 1, 2, 3, 4: bas is 1.002, 2.004, 3.006, 4.008 and haut is 0.998,
    // 1.996, 2.994, 3.992. For band 2..3, the first bas >= 2 is j = 2 and the first haut > 3 is j
    // = 4, so bins 2 and 3 are cut.
    const auto debut =
        std::partition_point(bas.begin() + 1, bas.end(), [&b](float v) { return !(v >= b.F1); });
    const auto fin =
        std::partition_point(haut.begin() + 1, haut.end(), [&b](float v) { return v <= b.F2; });
    const int32_t j1 = static_cast<int32_t>(debut - bas.begin());
    const int32_t j2 = static_cast<int32_t>(fin - haut.begin());
    // An empty run (F1 > F2, or a band between two bins) is skipped; marking it would subtract
    // from other bands' coverage.
    if (j1 >= j2) continue;
    ++marques[j1];
    --marques[j2];
  }
  int32_t couvrantes = 0;
  for (int32_t j = 1; j <= h; ++j) {
    // couvrantes is the running sum of starts minus ends: the number of bands covering j.
    couvrantes += marques[j];
    if (couvrantes > 0) {
      spectre[j] = Complexe{};
      // j = 2 pairs with nfft and j = h with nfft - h + 2; element 1 has no mirror.
      if (j >= 2) spectre[nfft - j + 2] = Complexe{};
    }
  }
}

void CoupeBande(std::vector<Complexe>& spectre, int32_t nfft, float dt, float f1, float f2) {
  const Bande bande{f1, f2};
  CoupeBandes(spectre, nfft, AbscissesCoupure(nfft, dt), std::span(&bande, 1));
}

void CommenceCoupure(WorkbenchState& etat) {
  etat.CoupureActive = true;
  etat.PremierPoint = true;
}

ResultatClicCoupure ClicCoupure(WorkbenchState& etat, EnregistreurFiltre& enregistreur, double x,
                                float dt) {
  ResultatClicCoupure r;
  if (etat.PremierPoint) {
    etat.F1 = static_cast<float>(x);
    etat.PremierPoint = false;
    return r;
  }
  etat.CoupureActive = false;
  etat.F2 = static_cast<float>(x);
  // The swap makes both click orders give the same band.
  if (etat.F2 < etat.F1) std::swap(etat.F1, etat.F2);
  // The selection has already ended and F2 is stored, so an invalid dt still finishes the two
  // clicks but cuts nothing.
  if (!DtValide(dt)) {
    r.etape = EtapeCoupure::Refusee;
    r.message = MessageDtIncorrect();
    return r;
  }
  etat.Dt = dt;
  CoupeBande(etat.Spectre, etat.NFFT, dt, etat.F1, etat.F2);
  r.etape = EtapeCoupure::BandeCoupee;
  // Recording adds the band only after the cut, so a failed write leaves the cut in place.
  if (etat.EnregFiltre) r.message = AjouteBande(etat, enregistreur);
  return r;
}
