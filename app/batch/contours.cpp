/*
 * Parses one --contours option into a variable, a progression kind and the number texts as typed,
 * checking that each number reads as a Single, that a table stays within the table size, and that
 * a progression has exactly three values the network dialog accepts.
 */
#include "contours.h"

#include <optional>
#include <string_view>

#include "dialogs/reseaux.h"
#include "engine/number_text.h"

namespace {

// Only spaces and tabs are trimmed, at both ends.
std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits at every comma and trims each field; a trailing comma or an empty text gives an empty
// field, which the number check then reads.
std::vector<std::string> Champs(std::string_view s) {
  std::vector<std::string> champs;
  for (;;) {
    const size_t virgule = s.find(',');
    champs.emplace_back(SansBlancs(s.substr(0, virgule)));
    if (virgule == std::string_view::npos) return champs;
    s.remove_prefix(virgule + 1);
  }
}

}  // namespace

std::variant<Contour, std::string> LitContour(const std::string& texte) {
  const std::string erreur = "--contours " + texte + " : ";
  const size_t deux = texte.find(':');
  Contour c;
  if (deux != std::string::npos) c.variable = std::string(SansBlancs(texte.substr(0, deux)));
  // Without a colon, or with only blanks before it, there is no variable, so `deux` is a real
  // position past this point.
  if (c.variable.empty())
    return erreur + "attend v:niveaux, v:a:début,pas,fin ou v:g:début,raison,fin";
  std::string_view reste = std::string_view(texte).substr(deux + 1);
  if (reste.starts_with("a:")) {
    c.progression = 1;
    reste.remove_prefix(2);
  } else if (reste.starts_with("g:")) {
    c.progression = 2;
    reste.remove_prefix(2);
  }
  c.nombres = Champs(reste);
  std::vector<float> valeurs;
  for (const std::string& n : c.nombres) {
    const std::optional<float> v = LitSingle(n);
    if (!v) return erreur + "« " + n + " » n'est pas un nombre";
    valeurs.push_back(*v);
  }
  // Neither "a:" nor "g:" followed the colon, so the numbers are a table of levels.
  if (c.progression == 3) {
    if (valeurs.size() > static_cast<size_t>(kValeursTableMax)) {
      return erreur + std::to_string(kValeursTableMax) + " niveaux au plus";
    }
    return c;
  }
  if (valeurs.size() != 3) return erreur + "une progression s'écrit début,pas,fin";
  // RefusProgression takes start, end, then step: the typed start,step,end is reordered here.
  if (const std::optional<Message> refus =
          RefusProgression(c.progression, valeurs[0], valeurs[2], valeurs[1])) {
    return erreur + refus->titre + ": " + refus->texte;
  }
  return c;
}
