// libFuzzer target: the loader of text and data files, both passes, from a
// file and from the same bytes in memory. Besides the sanitizers' checks it
// asserts what the loader promises: the file and the text give the same
// result, a load is complete (its count, its values within its range, the
// counting pass agreeing with it) and the storing pass refuses a count that
// the file does not give.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fichier_temporaire.h"
#include "workbench/lecture_texte.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

bool Egaux(const Resultat<SignalTexte>& a, const Resultat<SignalTexte>& b) {
  if (a.ok() != b.ok()) return false;
  if (!a.ok()) return a.erreur() == b.erreur();
  const SignalTexte& sa = a.valeur();
  const SignalTexte& sb = b.valeur();
  if (sa.Nreel != sb.Nreel || sa.LuMin != sb.LuMin || sa.LuMax != sb.LuMax) return false;
  if (sa.SignalLu.size() != sb.SignalLu.size()) return false;
  for (size_t i = 0; i < sa.SignalLu.size(); ++i) {
    // Bit for bit, so that -0 and 0 are told apart.
    if (std::signbit(sa.SignalLu[i]) != std::signbit(sb.SignalLu[i]) ||
        sa.SignalLu[i] != sb.SignalLu[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const std::string& chemin = EcritTemporaire(data, size);

  const Resultat<CompteTexte> compte = CompteDeTexte(texte);
  const Resultat<CompteTexte> compteFichier = CompteDeFichierTexte(chemin);
  Verifie(compte == compteFichier);
  const Resultat<SignalTexte> charge = ChargeTexteEnMemoire(texte);
  const Resultat<SignalTexte> chargeFichier = ChargeFichierTexte(chemin);
  Verifie(Egaux(charge, chargeFichier));

  if (!charge.ok()) {
    // A load fails only where the count fails or finds nothing.
    Verifie(!compte.ok() || compte.valeur().Nreel == 0);
    Verifie(charge.erreur() == ErreurLecture());
    return 0;
  }
  const SignalTexte* s = &charge.valeur();
  const CompteTexte& c = compte.valeur();
  Verifie(s->Nreel >= 1 && s->Nreel == c.Nreel);
  Verifie(s->SignalLu.size() == static_cast<size_t>(s->Nreel) + 1 && s->SignalLu[0] == 0.0f);
  Verifie(s->LuMin < s->LuMax && s->LuMin <= c.LuMin && c.LuMax <= s->LuMax);
  float min = s->SignalLu[1], max = s->SignalLu[1];
  for (int32_t i = 1; i <= s->Nreel; ++i) {
    const float v = s->SignalLu[i];
    Verifie(std::isfinite(v));
    if (v < min) min = v;
    if (v > max) max = v;
  }
  Verifie(min == c.LuMin && max == c.LuMax);

  // The storing pass takes only the count the file gives.
  CompteTexte faux = c;
  ++faux.Nreel;
  Verifie(!LitFichierTexte(chemin, faux).ok());
  Verifie(Egaux(LitFichierTexte(chemin, c), chargeFichier));
  return 0;
}
