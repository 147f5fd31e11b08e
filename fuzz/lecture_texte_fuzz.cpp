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
#include <variant>

#include "fichier_temporaire.h"
#include "workbench/lecture_texte.h"

namespace {

void Verifier(bool condition) {
  if (!condition) std::abort();
}

bool Egaux(const ResultatLecture<SignalTexte>& a, const ResultatLecture<SignalTexte>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* ea = std::get_if<ErreurLecture>(&a)) return *ea == std::get<ErreurLecture>(b);
  const SignalTexte& sa = std::get<SignalTexte>(a);
  const SignalTexte& sb = std::get<SignalTexte>(b);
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

  const ResultatLecture<CompteTexte> compte = CompterTexte(texte);
  const ResultatLecture<CompteTexte> compteFichier = CompterFichierTexte(chemin);
  Verifier(compte == compteFichier);
  const ResultatLecture<SignalTexte> charge = ChargerTexte(texte);
  const ResultatLecture<SignalTexte> chargeFichier = ChargerFichierTexte(chemin);
  Verifier(Egaux(charge, chargeFichier));

  const SignalTexte* s = std::get_if<SignalTexte>(&charge);
  if (!s) {
    // A load fails only where the count fails or finds nothing.
    const CompteTexte* c = std::get_if<CompteTexte>(&compte);
    Verifier(!c || c->Nreel == 0);
    Verifier(std::get<ErreurLecture>(charge) == ErreurLecture{});
    return 0;
  }
  const CompteTexte& c = std::get<CompteTexte>(compte);
  Verifier(s->Nreel >= 1 && s->Nreel == c.Nreel);
  Verifier(s->SignalLu.size() == static_cast<size_t>(s->Nreel) + 1 && s->SignalLu[0] == 0.0f);
  Verifier(s->LuMin < s->LuMax && s->LuMin <= c.LuMin && c.LuMax <= s->LuMax);
  float min = s->SignalLu[1], max = s->SignalLu[1];
  for (int32_t i = 1; i <= s->Nreel; ++i) {
    const float v = s->SignalLu[i];
    Verifier(std::isfinite(v));
    if (v < min) min = v;
    if (v > max) max = v;
  }
  Verifier(min == c.LuMin && max == c.LuMax);

  // The storing pass takes only the count the file gives.
  CompteTexte faux = c;
  ++faux.Nreel;
  Verifier(std::holds_alternative<ErreurLecture>(LireFichierTexte(chemin, faux)));
  Verifier(Egaux(LireFichierTexte(chemin, c), chargeFichier));
  return 0;
}
