// libFuzzer target: the reader of band-cut filter files and the cut of the
// bands it reads. Besides the sanitizers' checks it asserts what the reader
// promises: every band read is valid and its line as the program writes it
// reads back, a bad file leaves the spectrum as it was, and a good one cuts
// exactly what its bands cut one after the other, element by element.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/workbench/coupe_reference.h"
#include "fichier_temporaire.h"
#include "workbench/coupure.h"
#include "workbench/filtre_cb_format.h"
#include "workbench/filtre_cb_lecture.h"

namespace {

void Verifie(bool condition) {
  if (!condition) std::abort();
}

constexpr int32_t kNfft = 512;
constexpr float kDt = 0.001f;

bool Proches(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fabs(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& chemin = EcritTemporaire(data, size);
  const auto lu = LitFichierFiltre(chemin);

  WorkbenchState etat;
  etat.NFFT = kNfft;
  etat.Spectre.resize(kNfft + 1);
  for (int32_t j = 1; j <= kNfft; ++j) etat.Spectre[j] = Complexe{1.0f + j, -1.0f};
  const std::vector<Complexe> avant = etat.Spectre;
  const std::optional<Message> message = LireFiltre(etat, chemin, kDt);

  if (!lu.ok()) {
    const Message& m = lu.erreur();
    Verifie(m.texte == " Erreur de lecture " && m.titre == "Lecture");
    Verifie(message.has_value() && *message == m);
    for (int32_t j = 0; j <= kNfft; ++j) {
      Verifie(etat.Spectre[j].Re == avant[j].Re && etat.Spectre[j].Im == avant[j].Im);
    }
    return 0;
  }
  Verifie(!message.has_value() && etat.Dt == kDt);
  const std::vector<Bande>& bandes = lu.valeur();
  Verifie(bandes.size() <= kLignesMaxFiltre);
  for (const Bande& b : bandes) {
    Verifie(std::isfinite(b.F1) && std::isfinite(b.F2) && b.F1 <= b.F2);
    Verifie(std::fabs(b.F1) <= kLog2FrequenceMax && std::fabs(b.F2) <= kLog2FrequenceMax);
    std::string ligne = LigneFiltre(b.F1, b.F2);
    Verifie(ligne.ends_with("\r\n"));
    ligne.resize(ligne.size() - 2);
    const std::optional<Bande> relue = LitLigneFiltre(ligne);
    Verifie(relue && Proches(relue->F1, b.F1) && Proches(relue->F2, b.F2));
  }

  std::vector<Complexe> attendu = avant;
  CoupeElementParElement(attendu, kNfft, AbscissesCoupure(kNfft, kDt), bandes);
  for (int32_t j = 0; j <= kNfft; ++j) {
    Verifie(etat.Spectre[j].Re == attendu[j].Re && etat.Spectre[j].Im == attendu[j].Im);
  }
  return 0;
}
