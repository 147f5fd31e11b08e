#include "csv.h"

#include <charconv>
#include <initializer_list>
#include <optional>

#include "engine/complexes_et_divers.h"
#include "platform/fichier_atomique.h"

namespace {

// A Single with 9 significant digits: read back, it is the same Single.
void Nombre(std::string& ligne, float v) {
  char tampon[32];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 9);
  ligne.append(tampon, r.ptr);
}

// A Double in the fewest digits that read back as the same Double.
void Nombre(std::string& ligne, double v) {
  char tampon[32];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  ligne.append(tampon, r.ptr);
}

// Large files go out in pieces of about a megabyte.
void Vide(FichierAtomique& f, std::string& ligne, bool tout) {
  if (tout || ligne.size() > (1 << 20)) {
    f.Ecrit(ligne);
    ligne.clear();
  }
}

// One row of the noise tests: the index, then the values as Singles, an
// absent one as an empty field.
void Ligne(std::string& ligne, int32_t index,
           std::initializer_list<std::optional<double>> valeurs) {
  ligne += std::to_string(index);
  for (const std::optional<double>& v : valeurs) {
    ligne += ',';
    if (v) Nombre(ligne, static_cast<float>(*v));
  }
  ligne += '\n';
}

// A threshold from a table that is empty where it is not defined.
std::optional<double> Element(const std::vector<double>& t, int32_t k) {
  if (t.empty()) return std::nullopt;
  return t[static_cast<size_t>(k)];
}

}  // namespace

bool EcritGrille(const std::string& chemin, const EtatAnalyse& e) {
  FichierAtomique f(chemin);
  std::string ligne = "i,j";
  for (int k = 1; k <= 6; ++k) ligne += "," + e.NomVar[static_cast<size_t>(k)];
  ligne += "\n";
  const Grille& g = e.grille;
  for (int32_t i = 1; i <= g.NI() && f.ok(); ++i) {
    const std::string echantillon = std::to_string(1 + static_cast<int64_t>(i - 1) * e.Pas) + ",";
    for (int32_t j = 1; j <= g.NJ(); ++j) {
      ligne += echantillon + std::to_string(j);
      for (int k = 1; k <= 6; ++k) {
        ligne += ',';
        Nombre(ligne, g(k, i, j));
      }
      ligne += '\n';
    }
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritCoi(const std::string& chemin, const EtatAnalyse& e) {
  FichierAtomique f(chemin);
  std::string ligne = "i,Time,Coi\n";
  for (size_t i = 1; i < e.coi.size(); ++i) {
    ligne += std::to_string(1 + static_cast<int64_t>(i - 1) * e.Pas) + ",";
    Nombre(ligne, e.grille(1, static_cast<int>(i), 1));
    ligne += ',';
    Nombre(ligne, e.coi[i]);
    ligne += '\n';
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritSpectre(const std::string& chemin, const EtatAnalyse& e) {
  FichierAtomique f(chemin);
  std::string ligne = "k,Re,Im,modulus\n";
  for (int32_t k = 1; k <= e.NFFT; ++k) {
    const Complexe c = e.spectre.Spectre[static_cast<size_t>(k)];
    ligne += std::to_string(k) + ",";
    Nombre(ligne, c.Re);
    ligne += ',';
    Nombre(ligne, c.Im);
    ligne += ',';
    Nombre(ligne, CModule(c));
    ligne += '\n';
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritFourier(const std::string& chemin, const SpectreFourier& s) {
  FichierAtomique f(chemin);
  std::string ligne = "frequency,amplitude\n";
  for (int32_t j = 1; j <= s.NFFT / 2; ++j) {
    // The frequency in double, as the display computes it before its log2.
    Nombre(ligne, j / (static_cast<double>(s.dt) * s.NFFT));
    ligne += ',';
    Nombre(ligne, CModule(s.Spectre[static_cast<size_t>(j)]));
    ligne += '\n';
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritSeuils(const std::string& chemin, const EtatAnalyse& e,
                 const std::vector<double>& seuils) {
  FichierAtomique f(chemin);
  std::string ligne = "j,Period,Threshold\n";
  for (int32_t j = 1; j < static_cast<int32_t>(seuils.size()); ++j) {
    Ligne(ligne, j, {e.period[static_cast<size_t>(j)], seuils[static_cast<size_t>(j)]});
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritGlobal(const std::string& chemin, const EtatAnalyse& e, const SpectreGlobal& g) {
  FichierAtomique f(chemin);
  std::string ligne = "j,Period,Frequency,Global power,Threshold\n";
  for (int32_t j = 1; j < static_cast<int32_t>(g.puissance.size()); ++j) {
    Ligne(ligne, j,
          {e.period[static_cast<size_t>(j)], e.grille(2, 1, j), g.puissance[static_cast<size_t>(j)],
           Element(g.seuil, j)});
  }
  Vide(f, ligne, true);
  return f.Termine();
}

bool EcritMoyenneEchelles(const std::string& chemin, const EtatAnalyse& e,
                          const MoyenneEchelles& m) {
  FichierAtomique f(chemin);
  std::string ligne = "i,Time,Scale-averaged power,Threshold\n";
  for (int32_t i = 1; i < static_cast<int32_t>(m.puissance.size()); ++i) {
    Ligne(ligne, 1 + static_cast<int64_t>(i - 1) * e.Pas,
          {e.grille(1, i, 1), m.puissance[static_cast<size_t>(i)], m.seuil});
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
  return f.Termine();
}
