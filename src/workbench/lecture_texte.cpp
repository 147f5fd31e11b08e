#include "workbench/lecture_texte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/number_text.h"
#include "workbench/plage.h"

namespace {

constexpr size_t kBloc = size_t{1} << 20;

constexpr std::array<bool, 256> TableSeparateurs() {
  std::array<bool, 256> t{};
  t[static_cast<unsigned char>(',')] = true;
  t[static_cast<unsigned char>(' ')] = true;
  t[static_cast<unsigned char>('\t')] = true;
  t[static_cast<unsigned char>('\r')] = true;
  t[static_cast<unsigned char>('\n')] = true;
  return t;
}
constexpr std::array<bool, 256> kSeparateurs = TableSeparateurs();

bool EstSeparateur(char c) {
  return kSeparateurs[static_cast<unsigned char>(c)];
}

// Every token of [p, fin), each whole. `surNombre` takes each value and
// returns false to stop the reading as failed.
template <class SurNombre>
bool LitJetons(const char* p, const char* fin, SurNombre& surNombre) {
  while (p < fin) {
    if (EstSeparateur(*p)) {
      ++p;
      continue;
    }
    const char* debut = p;
    while (p < fin && !EstSeparateur(*p)) ++p;
    const size_t longueur = static_cast<size_t>(p - debut);
    if (longueur > kLongueurMaxJeton) return false;
    const std::optional<float> v = LitSingle(std::string_view(debut, longueur));
    if (!v || !surNombre(*v)) return false;
  }
  return true;
}

size_t SautBom(const char* p, size_t n) {
  return n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
}

template <class SurNombre>
bool LitTexte(std::string_view texte, SurNombre& surNombre) {
  const size_t bom = SautBom(texte.data(), texte.size());
  return LitJetons(texte.data() + bom, texte.data() + texte.size(), surNombre);
}

struct FermeFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file for reading, only when it is a regular file: the two passes read
// it twice, which a pipe, a socket or a device cannot give. The opening
// itself does not wait for a writer, so a named pipe is refused at once.
// `taille` receives its size.
std::unique_ptr<std::FILE, FermeFichier> OuvreFichierRegulier(const std::string& chemin,
                                                              size_t& taille) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  taille = static_cast<size_t>(etat.st_size);
  std::unique_ptr<std::FILE, FermeFichier> f(::fdopen(fd, "rb"));
  if (!f) ::close(fd);
  return f;
}

// The file in blocks of kBloc bytes (one block the size of the file when it
// is smaller); a token cut by the end of a block is carried over to the
// next.
template <class SurNombre>
bool LitFichier(const std::string& chemin, SurNombre& surNombre) {
  size_t taille = 0;
  std::unique_ptr<std::FILE, FermeFichier> f = OuvreFichierRegulier(chemin, taille);
  if (!f) return false;
  const size_t bloc = std::clamp<size_t>(taille, 1, kBloc);
  std::vector<char> tampon(bloc + kLongueurMaxJeton + 1);
  size_t report = 0;  // bytes of an unfinished token at the start of tampon
  bool premier = true;
  for (;;) {
    const size_t lus = std::fread(tampon.data() + report, 1, bloc, f.get());
    if (std::ferror(f.get())) return false;
    const size_t n = report + lus;
    const bool fin = lus == 0;
    size_t debut = 0;
    if (premier) {
      debut = SautBom(tampon.data(), n);
      premier = false;
    }
    size_t limite = n;
    if (!fin) {
      while (limite > debut && !EstSeparateur(tampon[limite - 1])) --limite;
    }
    if (!LitJetons(tampon.data() + debut, tampon.data() + limite, surNombre)) return false;
    if (fin) return true;
    report = n - limite;
    if (report > kLongueurMaxJeton) return false;
    std::memmove(tampon.data(), tampon.data() + n - report, report);
  }
}

// Counts one more value and widens the extremes; false when a Long cannot
// count it.
bool Ajoute(CompteTexte& c, float v) {
  if (c.Nreel == std::numeric_limits<int32_t>::max()) return false;
  if (++c.Nreel == 1) {
    c.LuMin = c.LuMax = v;
  } else {
    if (v < c.LuMin) c.LuMin = v;
    if (v > c.LuMax) c.LuMax = v;
  }
  return true;
}

// The counting pass over any source.
template <class Lecteur>
Resultat<CompteTexte> Compte(Lecteur lire) {
  CompteTexte c;
  auto surNombre = [&c](float v) { return Ajoute(c, v); };
  if (!lire(surNombre)) return ErreurLecture();
  return c;
}

// The storing pass over any source, checked against the count.
template <class Lecteur>
Resultat<SignalTexte> Stocke(Lecteur lire, const CompteTexte& compte) {
  if (compte.Nreel < 1) return ErreurLecture();
  SignalTexte s;
  try {
    s.SignalLu.assign(static_cast<size_t>(compte.Nreel) + 1, 0.0f);
  } catch (const std::bad_alloc&) {
    // More numbers than the memory holds: the load fails like any other.
    return ErreurLecture();
  }
  CompteTexte relu;
  auto surNombre = [&](float v) {
    if (relu.Nreel == compte.Nreel) return false;
    s.SignalLu[relu.Nreel + 1] = v;
    return Ajoute(relu, v);
  };
  if (!lire(surNombre) || !(relu == compte)) return ErreurLecture();
  s.Nreel = compte.Nreel;
  const Plage p = PlageNonVide({compte.LuMin, compte.LuMax});
  s.LuMin = p.min;
  s.LuMax = p.max;
  return s;
}

template <class Lecteur>
Resultat<SignalTexte> Charge(Lecteur lire) {
  Resultat<CompteTexte> compte = Compte(lire);
  if (!compte.ok()) return compte.erreur();
  return Stocke(lire, compte.valeur());
}

auto SourceFichier(const std::string& chemin) {
  return [&chemin](auto& surNombre) { return LitFichier(chemin, surNombre); };
}

auto SourceTexte(std::string_view texte) {
  return [texte](auto& surNombre) { return LitTexte(texte, surNombre); };
}

}  // namespace

Resultat<CompteTexte> CompteDeFichierTexte(const std::string& chemin) {
  return Compte(SourceFichier(chemin));
}

Resultat<CompteTexte> CompteDeTexte(std::string_view texte) {
  return Compte(SourceTexte(texte));
}

Resultat<SignalTexte> LitFichierTexte(const std::string& chemin, const CompteTexte& compte) {
  return Stocke(SourceFichier(chemin), compte);
}

Resultat<SignalTexte> ChargeFichierTexte(const std::string& chemin) {
  return Charge(SourceFichier(chemin));
}

Resultat<SignalTexte> ChargeTexteEnMemoire(std::string_view texte) {
  return Charge(SourceTexte(texte));
}

void InstalleSignalTexte(WorkbenchState& etat, SignalTexte signal, std::string chemin) {
  etat.SignalLu = std::move(signal.SignalLu);
  etat.Nreel = signal.Nreel;
  etat.LuMin = signal.LuMin;
  etat.LuMax = signal.LuMax;
  etat.NomFichier = std::move(chemin);
  etat.ModeWave = false;
  etat.PasCanal = 1;
}
