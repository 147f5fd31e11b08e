/*
 * Loads the input file into the session, taking the WAV path when the name ends in .wav and the
 * number text reader otherwise, and returns the interval field text with the failure message, if
 * any.
 */
#include "entree.h"

#include <algorithm>
#include <cctype>

#include "wav/caract_wave.h"

namespace {

std::optional<Message> ChargeWave(const OptionsBatch& o, Session& session, std::string& text5) {
  Resultat<FichierWave> fichier = LitEnteteWave(o.fichier);
  if (!fichier.ok()) return fichier.erreur();
  // A second channel or a mix is refused unless the header has exactly two channels.
  if (o.canal != ChoixCanal::Premier && fichier.valeur().entete.Channels != 2) {
    // The header dialog offers these choices for a stereo file only.
    return Message{"--channel second et mix demandent un fichier stéréo", ""};
  }
  if (std::optional<Message> e = session.ChargeWave(o.fichier, fichier.valeur(), o.canal)) {
    return *e;
  }
  text5 = Text5Wave(fichier.valeur().entete);
  return std::nullopt;
}

}  // namespace

bool EstWave(const std::string& chemin) {
  // A name shorter than four characters cannot end in ".wav"; the end is lowercased, so "A.WAV"
  // counts.
  if (chemin.size() < 4) return false;
  std::string fin = chemin.substr(chemin.size() - 4);
  std::transform(fin.begin(), fin.end(), fin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return fin == ".wav";
}

Entree ChargeEntree(const OptionsBatch& o, Session& session) {
  Entree r;
  // The field's starting text, kept for a text file when no --dt is given.
  r.Text5 = "5.E-6";
  if (EstWave(o.fichier)) {
    r.echec = ChargeWave(o, session, r.Text5);
  } else if (o.canalDonne) {
    r.echec = Message{"--channel ne vaut que pour les fichiers WAV", ""};
  } else {
    if (const std::optional<Message> e = session.ChargeTexte(o.fichier)) {
      r.echec = *e;
    }
  }
  // --dt overrides the WAV header's interval too, and is applied even when loading failed.
  if (o.dt) r.Text5 = *o.dt;
  return r;
}
