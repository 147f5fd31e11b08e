/*
 * Writes the batch CSV files through a TamponCsv that buffers rows and hands blocks to a
 * FichierAtomique through the Sortie callback. Each writer emits a header, then one row per index,
 * formatting numbers straight into the buffer; the coi, spectrum, Fourier and scale-average loops
 * stop once a block write fails.
 */
#include "csv.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/complexes_et_divers.h"
#include "engine/grille_csv.h"
#include "engine/nombre_csv.h"
#include "engine/tampon_csv.h"

namespace {

// The file as a CSV output: it takes blocks until a write fails.
SortieCsv Sortie(FichierAtomique& f) {
  // The lambda holds the file by reference, so the file must outlive the buffer; returning f.ok()
  // is how the buffer learns of a failed write.
  return [&f](std::string_view texte) {
    f.Ecrit(texte);
    return f.ok();
  };
}

// One row of the noise tests: the index, then the values as Singles, an
// absent one as an empty field.
void Ligne(TamponCsv& t, int64_t index, std::initializer_list<std::optional<double>> valeurs) {
  char* p = t.Ligne();
  p = EcritEntier(p, index);
  for (const std::optional<double>& v : valeurs) {
    *p++ = ',';
    // An absent value leaves an empty field: index 3 with {2.5, nullopt} gives "3,2.5,\n".
    if (v) p = EcritSingle(p, static_cast<float>(*v));
  }
  *p++ = '\n';
  t.Fin(p);
}

// A threshold from a table that is empty where it is not defined.
std::optional<double> Element(const std::vector<double>& t, int32_t k) {
  // An empty table gives every row an empty threshold; otherwise k must lie within it.
  if (t.empty()) return std::nullopt;
  return t[static_cast<size_t>(k)];
}

}  // namespace

void EcritGrille(FichierAtomique& f, const EtatAnalyse& e) {
  EcritGrilleCsv(Sortie(f), e.grille, e.NomVar, e.Pas);
}

void EcritCoi(FichierAtomique& f, const EtatAnalyse& e) {
  TamponCsv t(Sortie(f));
  t.Texte("i,Time,Coi\n");
  // Index 0 is skipped. The first column is the node's sample: with a step of 4, i = 3 gives 1 + 2
  // × 4 = 9; the time comes from the grid's first variable.
  for (size_t i = 1; i < e.coi.size() && t.ok(); ++i) {
    char* p = t.Ligne();
    p = EcritEntier(p, 1 + static_cast<int64_t>(i - 1) * e.Pas);
    *p++ = ',';
    p = EcritSingle(p, e.grille(1, static_cast<int>(i), 1));
    *p++ = ',';
    p = EcritSingle(p, e.coi[i]);
    *p++ = '\n';
    t.Fin(p);
  }
}

void EcritSpectre(FichierAtomique& f, const EtatAnalyse& e) {
  TamponCsv t(Sortie(f));
  t.Texte("k,Re,Im,modulus\n");
  // The spectrum is read at indices 1 to NFFT inclusive.
  for (int32_t k = 1; k <= e.NFFT && t.ok(); ++k) {
    const Complexe c = e.spectre.Spectre[static_cast<size_t>(k)];
    char* p = t.Ligne();
    p = EcritEntier(p, k);
    *p++ = ',';
    p = EcritSingle(p, c.Re);
    *p++ = ',';
    p = EcritSingle(p, c.Im);
    *p++ = ',';
    p = EcritSingle(p, CModule(c));
    *p++ = '\n';
    t.Fin(p);
  }
}

void EcritFourier(FichierAtomique& f, const SpectreFourier& s) {
  TamponCsv t(Sortie(f));
  t.Texte("frequency,amplitude\n");
  for (int32_t j = 1; j <= s.NFFT / 2 && t.ok(); ++j) {
    char* p = t.Ligne();
    // The frequency in double, as the display computes it before its log2.
    p = EcritDouble(p, j / (static_cast<double>(s.dt) * s.NFFT));
    *p++ = ',';
    p = EcritSingle(p, CModule(s.Spectre[static_cast<size_t>(j)]));
    *p++ = '\n';
    t.Fin(p);
  }
}

void EcritSeuils(FichierAtomique& f, const EtatAnalyse& e, const std::vector<double>& seuils) {
  TamponCsv t(Sortie(f));
  t.Texte("j,Period,Threshold\n");
  // Index 0 of the thresholds is unused; rows run from 1 to size − 1.
  for (int32_t j = 1; j < static_cast<int32_t>(seuils.size()); ++j) {
    Ligne(t, j, {e.period[static_cast<size_t>(j)], seuils[static_cast<size_t>(j)]});
  }
}

void EcritGlobal(FichierAtomique& f, const EtatAnalyse& e, const SpectreGlobal& g) {
  TamponCsv t(Sortie(f));
  t.Texte("j,Period,Frequency,Global power,Threshold\n");
  for (int32_t j = 1; j < static_cast<int32_t>(g.puissance.size()); ++j) {
    // The frequency is the grid's second variable at its first sample, scale j.
    Ligne(t, j,
          {e.period[static_cast<size_t>(j)], e.grille(2, 1, j), g.puissance[static_cast<size_t>(j)],
           Element(g.seuil, j)});
  }
}

void EcritMoyenneEchelles(FichierAtomique& f, const EtatAnalyse& e, const MoyenneEchelles& m) {
  TamponCsv t(Sortie(f));
  t.Texte("i,Time,Scale-averaged power,Threshold\n");
  for (int32_t i = 1; i < static_cast<int32_t>(m.puissance.size()) && t.ok(); ++i) {
    Ligne(t, 1 + static_cast<int64_t>(i - 1) * e.Pas,
          {e.grille(1, i, 1), m.puissance[static_cast<size_t>(i)], m.seuil});
  }
}
