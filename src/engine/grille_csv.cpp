#include "engine/grille_csv.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The text of the last Single written at one place, kept while the value
// repeats: the time along the scales of a sample, the frequency and the
// period from one sample to the next. Texts are copied kLargeurNombreMax
// characters at a time, the room every number has in a row.
class Memo {
 public:
  // The kept text copied to p, and its end; nullptr for another value.
  char* Copie(char* p, float v) const {
    if (longueur_ == 0 || std::bit_cast<uint32_t>(v) != bits_) return nullptr;
    std::memcpy(p, texte_, kLargeurNombreMax);
    return p + longueur_;
  }
  void Garde(float v, const char* debut, const char* fin) {
    bits_ = std::bit_cast<uint32_t>(v);
    longueur_ = static_cast<size_t>(fin - debut);
    std::memcpy(texte_, debut, kLargeurNombreMax);
  }

 private:
  uint32_t bits_ = 0;
  size_t longueur_ = 0;  // 0 while nothing is kept
  char texte_[kLargeurNombreMax];
};

// v at p, from the text of the row above or of the same scale's previous
// node when the value is theirs.
char* Colonne(char* p, float v, Memo& dessus, Memo& echelle) {
  if (char* q = dessus.Copie(p, v)) return q;
  char* q = echelle.Copie(p, v);
  if (q == nullptr) {
    q = EcritSingle(p, v);
    echelle.Garde(v, p, q);
  }
  dessus.Garde(v, p, q);
  return q;
}

}  // namespace

void EcritGrilleCsv(const SortieCsv& sortie, const Grille& g,
                    const std::vector<std::string>& nomVar, int64_t pas,
                    const std::optional<FenetreNoeuds>& fenetre) {
  TamponCsv t(sortie);
  const int nvar = std::min(g.NVar(), static_cast<int>(nomVar.size()) - 1);
  t.Texte("i,j");
  for (int k = 1; k <= nvar; ++k) {
    t.Texte(",");
    t.Texte(nomVar[static_cast<size_t>(k)]);
  }
  t.Texte("\n");
  if (fenetre && !(fenetre->varX >= 1 && fenetre->varX <= g.NVar() && fenetre->varY >= 1 &&
                   fenetre->varY <= g.NVar())) {
    return;
  }
  auto dedans = [&](int i, int j) {
    if (!fenetre) return true;
    const FenetreNoeuds& f = *fenetre;
    const float x = g(f.varX, i, j), y = g(f.varY, i, j);
    return f.xlo <= x && x <= f.xhi && f.ylo <= y && y <= f.yhi;
  };
  const size_t longueur = static_cast<size_t>(nvar + 2) * (kLargeurNombreMax + 1);
  const size_t colonnes = static_cast<size_t>(std::max(nvar, 0)) + 1;
  std::vector<Memo> dessus(colonnes), echelles(colonnes * (static_cast<size_t>(g.NJ()) + 1));
  for (int32_t i = 1; i <= g.NI() && t.ok(); ++i) {
    const int64_t echantillon = 1 + static_cast<int64_t>(i - 1) * pas;
    for (int32_t j = 1; j <= g.NJ(); ++j) {
      if (!dedans(i, j)) continue;
      char* p = t.Ligne(longueur);
      p = EcritEntier(p, echantillon);
      *p++ = ',';
      p = EcritEntier(p, j);
      Memo* echelle = &echelles[static_cast<size_t>(j) * colonnes];
      for (int k = 1; k <= nvar; ++k) {
        *p++ = ',';
        p = Colonne(p, g(k, i, j), dessus[static_cast<size_t>(k)], echelle[k]);
      }
      *p++ = '\n';
      t.Fin(p);
    }
  }
}
