/*
 * Turns each --contours entry into a network of the plot model: the named variable is resolved
 * first, then a network is created, its progression chosen and its levels entered, through the
 * table of values or as start, step and end fields, stopping at the first refusal.
 */
#include "reseaux_contours.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "dialogs/reseaux.h"

namespace {

// Folded case, accented letters included ("PÉRIOD" is "périod").
std::string Minuscules(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded().toStdString();
}

}  // namespace

int VariableContour(const std::vector<std::string>& nomVar, const std::string& variable) {
  // nomVar[0] is unused, so the variables run 1..nb.
  const int nb = static_cast<int>(nomVar.size()) - 1;
  if (!variable.empty() && std::all_of(variable.begin(), variable.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    // More than three digits give 0, which is refused and keeps stoi from overflowing: "2" picks
    // variable 2, "0042" none.
    const int v = variable.size() <= 3 ? std::stoi(variable) : 0;
    return v >= 1 && v <= nb ? v : 0;
  }
  const std::string cherche = Minuscules(variable);
  int trouvee = 0;
  int debuts = 0;
  for (int v = 1; v <= nb; ++v) {
    const std::string nom = Minuscules(nomVar[v]);
    if (nom == cherche) return v;
    if (nom.starts_with(cherche)) {
      trouvee = v;
      ++debuts;
    }
  }
  // An exact name returns at once; otherwise a unique prefix wins: with "Période" and "Puissance",
  // "pu" picks the second, "p" fits both and gives 0.
  return debuts == 1 ? trouvee : 0;
}

std::optional<Message> InstalleContours(PlotModel& m, const std::vector<Contour>& contours) {
  for (const Contour& c : contours) {
    const int v = VariableContour(m.NomVar, c.variable);
    if (v == 0) {
      std::string noms;
      for (size_t k = 1; k < m.NomVar.size(); ++k) noms += (k > 1 ? ", " : "") + m.NomVar[k];
      return Message{"--contours : " + c.variable + " ne désigne aucune des variables " + noms +
                         " (ou en désigne plusieurs)",
                     ""};
    }
    if (std::optional<Message> refus = RefusAjoute(m)) return refus;
    if (!CreeReseau(m, v)) return Message{kMaximumAtteint, kTitreNouveauReseau};
    ChoisitProgression(m, c.progression);
    // Progression 3 takes its levels as separate values; any other needs exactly three numbers,
    // placed as start, step and end in Text2, Text4, Text3.
    if (c.progression == 3) {
      TableauValeurs table;
      table.Charge(m);
      for (const std::string& n : c.nombres) {
        table.entree = n;
        if (std::optional<Message> refus = table.Ajoute(m)) return refus;
      }
    } else if (c.nombres.size() == 3) {
      ChampsReseau champs = ChampsDuReseau(m);
      champs.Text2 = c.nombres[0];
      champs.Text4 = c.nombres[1];
      champs.Text3 = c.nombres[2];
      if (std::optional<Message> refus = RelitReseau(m, champs)) return refus;
    } else {
      return Message{"--contours : une progression s'écrit début,pas,fin", ""};
    }
  }
  return std::nullopt;
}
