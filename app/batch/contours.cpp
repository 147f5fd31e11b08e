#include "contours.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "dialogs/reseaux.h"
#include "engine/number_text.h"

namespace {

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Folded case, accented letters included ("PÉRIOD" is "périod").
std::string Minuscules(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded().toStdString();
}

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

std::variant<Contour, std::string> LireContour(const std::string& texte) {
  const std::string erreur = "--contours " + texte + " : ";
  const size_t deux = texte.find(':');
  Contour c;
  if (deux != std::string::npos) c.variable = std::string(SansBlancs(texte.substr(0, deux)));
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
    const std::optional<float> v = LireSingle(n);
    if (!v) return erreur + "« " + n + " » n'est pas un nombre";
    valeurs.push_back(*v);
  }
  if (c.progression == 3) {
    if (valeurs.size() > static_cast<size_t>(kValeursTableMax)) {
      return erreur + std::to_string(kValeursTableMax) + " niveaux au plus";
    }
    return c;
  }
  if (valeurs.size() != 3) return erreur + "une progression s'écrit début,pas,fin";
  if (const std::optional<Message> refus =
          RefusProgression(c.progression, valeurs[0], valeurs[2], valeurs[1])) {
    return erreur + refus->titre + ": " + refus->texte;
  }
  return c;
}

int VariableContour(const std::vector<std::string>& nomVar, const std::string& variable) {
  const int nb = static_cast<int>(nomVar.size()) - 1;
  if (!variable.empty() && std::all_of(variable.begin(), variable.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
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
