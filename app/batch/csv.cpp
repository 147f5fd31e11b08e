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
#include "nombre_csv.h"

namespace {

// Rows formatted in place into a block that goes to the file whenever it
// is nearly full.
class TamponCsv {
 public:
  static constexpr size_t kBloc = 4 << 20;
  static constexpr size_t kLigneMax = 16 * kLargeurNombreMax;

  explicit TamponCsv(FichierAtomique& f) : f_(f), bloc_(std::make_unique<char[]>(kBloc)) {}
  ~TamponCsv() { Vide(); }
  TamponCsv(const TamponCsv&) = delete;
  TamponCsv& operator=(const TamponCsv&) = delete;

  // Where the next row of at most kLigneMax characters goes.
  char* Ligne() {
    if (fin_ > kBloc - kLigneMax) Vide();
    return bloc_.get() + fin_;
  }
  void Fin(char* p) { fin_ = static_cast<size_t>(p - bloc_.get()); }
  void Texte(std::string_view s) {
    for (size_t k = 0; k < s.size(); k += kLigneMax) {
      const std::string_view morceau = s.substr(k, kLigneMax);
      char* p = Ligne();
      morceau.copy(p, morceau.size());
      Fin(p + morceau.size());
    }
  }
  bool ok() const { return f_.ok(); }

 private:
  void Vide() {
    f_.Ecrit(std::string_view(bloc_.get(), fin_));
    fin_ = 0;
  }

  FichierAtomique& f_;
  std::unique_ptr<char[]> bloc_;
  size_t fin_ = 0;
};

// The text of the last Single written at one place of a row, kept while
// the value repeats: the time repeats along a row group, the frequency and
// the period down each scale.
class Memo {
 public:
  char* Ecrit(char* p, float v) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    if (longueur_ == 0 || bits != bits_) {
      bits_ = bits;
      longueur_ = static_cast<size_t>(EcritSingle(texte_, v) - texte_);
    }
    std::memcpy(p, texte_, longueur_);
    return p + longueur_;
  }

 private:
  uint32_t bits_ = 0;
  size_t longueur_ = 0;  // 0 while nothing is kept
  char texte_[kLargeurNombreMax];
};

// One row of the noise tests: the index, then the values as Singles, an
// absent one as an empty field.
void Ligne(TamponCsv& t, int64_t index, std::initializer_list<std::optional<double>> valeurs) {
  char* p = t.Ligne();
  p = EcritEntier(p, index);
  for (const std::optional<double>& v : valeurs) {
    *p++ = ',';
    if (v) p = EcritSingle(p, static_cast<float>(*v));
  }
  *p++ = '\n';
  t.Fin(p);
}

// A threshold from a table that is empty where it is not defined.
std::optional<double> Element(const std::vector<double>& t, int32_t k) {
  if (t.empty()) return std::nullopt;
  return t[static_cast<size_t>(k)];
}

}  // namespace

void EcritGrille(FichierAtomique& f, const EtatAnalyse& e) {
  TamponCsv t(f);
  t.Texte("i,j");
  for (int k = 1; k <= 6; ++k) {
    t.Texte(",");
    t.Texte(e.NomVar[static_cast<size_t>(k)]);
  }
  t.Texte("\n");
  const Grille& g = e.grille;
  Memo temps;
  std::vector<Memo> frequences(static_cast<size_t>(g.NJ()) + 1),
      periodes(static_cast<size_t>(g.NJ()) + 1);
  for (int32_t i = 1; i <= g.NI() && t.ok(); ++i) {
    const int64_t echantillon = 1 + static_cast<int64_t>(i - 1) * e.Pas;
    for (int32_t j = 1; j <= g.NJ(); ++j) {
      char* p = t.Ligne();
      p = EcritEntier(p, echantillon);
      *p++ = ',';
      p = EcritEntier(p, j);
      *p++ = ',';
      p = temps.Ecrit(p, g(1, i, j));
      *p++ = ',';
      p = frequences[static_cast<size_t>(j)].Ecrit(p, g(2, i, j));
      *p++ = ',';
      p = periodes[static_cast<size_t>(j)].Ecrit(p, g(3, i, j));
      for (int k = 4; k <= 6; ++k) {
        *p++ = ',';
        p = EcritSingle(p, g(k, i, j));
      }
      *p++ = '\n';
      t.Fin(p);
    }
  }
}

void EcritCoi(FichierAtomique& f, const EtatAnalyse& e) {
  TamponCsv t(f);
  t.Texte("i,Time,Coi\n");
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
  TamponCsv t(f);
  t.Texte("k,Re,Im,modulus\n");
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
  TamponCsv t(f);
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
  TamponCsv t(f);
  t.Texte("j,Period,Threshold\n");
  for (int32_t j = 1; j < static_cast<int32_t>(seuils.size()); ++j) {
    Ligne(t, j, {e.period[static_cast<size_t>(j)], seuils[static_cast<size_t>(j)]});
  }
}

void EcritGlobal(FichierAtomique& f, const EtatAnalyse& e, const SpectreGlobal& g) {
  TamponCsv t(f);
  t.Texte("j,Period,Frequency,Global power,Threshold\n");
  for (int32_t j = 1; j < static_cast<int32_t>(g.puissance.size()); ++j) {
    Ligne(t, j,
          {e.period[static_cast<size_t>(j)], e.grille(2, 1, j), g.puissance[static_cast<size_t>(j)],
           Element(g.seuil, j)});
  }
}

void EcritMoyenneEchelles(FichierAtomique& f, const EtatAnalyse& e, const MoyenneEchelles& m) {
  TamponCsv t(f);
  t.Texte("i,Time,Scale-averaged power,Threshold\n");
  for (int32_t i = 1; i < static_cast<int32_t>(m.puissance.size()) && t.ok(); ++i) {
    Ligne(t, 1 + static_cast<int64_t>(i - 1) * e.Pas,
          {e.grille(1, i, 1), m.puissance[static_cast<size_t>(i)], m.seuil});
  }
}
