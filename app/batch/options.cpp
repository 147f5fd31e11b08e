/*
 * Reads the command line of one file into OptionsBatch and gives the --help and --version texts.
 * LitOptions walks the arguments once and stops at the first error. Small parsers check each typed
 * value, while the fields named by ChampTexte keep their raw text so the window's own number
 * reading can be applied later. After the walk come the check on the number of inputs, then
 * Incompatibilites, then RefusNombres, each only while no error is set, so the message reported is
 * always the first failure met. LitEntier is also used by the run over several files.
 */
#include "options.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/number_text.h"
#include "engine/ondelettes_meres.h"
#include "workbench/reechantillonnage.h"
#include "workbench/spectre_message.h"

// Accepts only when strtol uses up the whole text in base 10. "12" gives 12, while "12a" and "-"
// fail because fin stops on a character that is not the terminator. The empty test is needed
// because strtol on "" leaves fin on the terminator and would report 0 as read. Leading blanks are
// skipped by strtol, so " 12" passes.
bool LitEntier(const std::string& texte, long* valeur) {
  if (texte.empty()) return false;
  char* fin = nullptr;
  *valeur = std::strtol(texte.c_str(), &fin, 10);
  return *fin == '\0';
}

namespace {

// "I1:I2", both positive.
bool LitSelection(const std::string& texte, long* i1, long* i2) {
  // Both parts must be whole integers of at least 1: "10:200" gives 10 and 200, while "0:5" and
  // "a:5" fail. A second colon makes the right part fail LitEntier.
  size_t deux = texte.find(':');
  if (deux == std::string::npos) return false;
  return LitEntier(texte.substr(0, deux), i1) && LitEntier(texte.substr(deux + 1), i2) &&
         *i1 >= 1 && *i2 >= 1;
}

// The whole text as a finite number.
bool LitReel(const std::string& texte, double* valeur) {
  // As in LitEntier, the empty test keeps "" from reading as 0. The finiteness check refuses what
  // strtod turns into an infinity or a NaN, such as "1e999" or "nan".
  if (texte.empty()) return false;
  char* fin = nullptr;
  *valeur = std::strtod(texte.c_str(), &fin);
  return *fin == '\0' && std::isfinite(*valeur);
}

// "white", "red" (alpha estimated) or "red:ALPHA" with -1 < ALPHA < 1.
bool LitBruit(const std::string& texte, std::optional<double>* alpha) {
  // "white" sets alpha to 0. "red" empties it, so it is estimated from the signal. "red:0.3" sets
  // 0.3. "red:1" fails the open bound, and "red:" fails because LitReel gets an empty text.
  double a = 0.0;
  if (texte == "white") {
    *alpha = 0.0;
  } else if (texte == "red") {
    alpha->reset();
  } else if (texte.starts_with("red:") && LitReel(texte.substr(4), &a) && a > -1 && a < 1) {
    *alpha = a;
  } else {
    return false;
  }
  return true;
}

// "P1:P2", 0 <= P1 <= P2.
bool LitBande(const std::string& texte, double* p1, double* p2) {
  // "0.5:8" gives the periods 0.5 and 8. "8:0.5" is refused by P1 <= P2, while equal bounds such
  // as "2:2" pass.
  const size_t deux = texte.find(':');
  return deux != std::string::npos && LitReel(texte.substr(0, deux), p1) &&
         LitReel(texte.substr(deux + 1), p2) && *p1 >= 0 && *p1 <= *p2;
}

// "WxH", both within 1..kCoteImageMax.
bool LitTaille(const std::string& texte, int* largeur, int* hauteur) {
  // The bounds are tested on the long values before the casts to int. "800x600" passes. "800X600"
  // fails because only a lower-case x separates the two sides, and "0x600" fails the lower bound.
  const size_t x = texte.find('x');
  long l = 0, h = 0;
  if (x == std::string::npos || !LitEntier(texte.substr(0, x), &l) ||
      !LitEntier(texte.substr(x + 1), &h) || l < 1 || h < 1 || l > kCoteImageMax ||
      h > kCoteImageMax) {
    return false;
  }
  *largeur = static_cast<int>(l);
  *hauteur = static_cast<int>(h);
  return true;
}

// The names of --palette: the plot window's starting scale, then the colour
// dialog's schemes in lower case.
struct NomPalette {
  const char* nom;
  // Empty for "default", which keeps the plot window's starting scale.
  std::optional<SchemaCouleurs> schema;
};
// The first entry, "default", is left out of the --help list by NomsPalettes(1). It is still
// accepted, and it appears in the error message of --palette.
constexpr NomPalette kNomsPalettes[] = {
    {"default", std::nullopt},
    {"rainbow", SchemaCouleurs::Rainbow},
    {"fiery", SchemaCouleurs::Fiery},
    {"earth", SchemaCouleurs::Earth},
    {"marine", SchemaCouleurs::Marine},
    {"viridis", SchemaCouleurs::Viridis},
    {"cividis", SchemaCouleurs::Cividis},
    {"magma", SchemaCouleurs::Magma},
    {"inferno", SchemaCouleurs::Inferno},
    {"grey", SchemaCouleurs::Gris},
};
constexpr std::string_view kInverse = "-reversed";

bool LitPalette(std::string nom, OptionsBatch& o) {
  // The suffix counts only when a name comes before it. "magma-reversed" becomes magma reversed,
  // while "-reversed" alone stays whole and matches no name. The flag is written before the
  // lookup, whatever the lookup finds.
  o.paletteInversee = nom.size() > kInverse.size() && nom.ends_with(kInverse);
  if (o.paletteInversee) nom.resize(nom.size() - kInverse.size());
  for (const NomPalette& p : kNomsPalettes) {
    if (nom == p.nom) {
      o.palette = p.schema;
      return true;
    }
  }
  return false;
}

// The names from the `premier`-th on.
std::string NomsPalettes(size_t premier = 0) {
  // Joins the names with ", ". NomsPalettes(1) gives the list for --help, and NomsPalettes() adds
  // "default" for the refusal message.
  std::string noms;
  for (size_t k = premier; k < std::size(kNomsPalettes); ++k) {
    noms += std::string(noms.empty() ? "" : ", ") + kNomsPalettes[k].nom;
  }
  return noms;
}

// The options that only make sense together with others.
std::string Incompatibilites(const OptionsBatch& o, bool tailleDonnee, bool dynamiqueDonnee,
                             bool dessinDonne) {
  // Returns the first rule broken, in the order tested here, or an empty text. The three flags
  // tell whether --size, --range and --scale or --palette appeared, because their fields otherwise
  // hold defaults that cannot tell given from not given. Any --step whose number LitNombre reads
  // as other than 1 conflicts with the Fourier mode.
  if (o.ModeFourier() && (o.moyenne || LitNombre(o.pas) != 1.0)) {
    return "--filter et --divisor prennent la sélection au rythme complet : ni --step ni --mean";
  }
  // The default size needs no check; only a --size that was typed requires a raster output.
  if (tailleDonnee && !o.Image()) return "--size demande --png ou --bmp";
  if (o.hop > 0 && o.colonnes > 0) return "--hop et --columns s'excluent";
  if (dessinDonne && !o.Image()) {
    return "--scale et --palette demandent une image : --png, --bmp, --svg ou --pdf";
  }
  // Compared with the scale chosen by --scale, so "--range 40" alone is refused, and so is
  // "--range 40 --scale variance".
  if (dynamiqueDonnee && o.echelleValeurs != EchelleValeurs::Decibels) {
    return "--range va avec --scale db";
  }
  if (!o.contours.empty() && !o.Image()) return "--contours trace sur l'image de --png ou --bmp";
  if ((o.coneSurImage || o.contourSignificatif) && !o.Image()) {
    return "--coi-overlay et --significance-contour tracent sur l'image : --png, --bmp, --svg ou "
           "--pdf";
  }
  return {};
}

// The numbers that would give a run without meaning (no scale, a
// sampling interval or a scale that is not positive, a step below 1),
// read as the window reads its fields.
std::string RefusNombres(const OptionsBatch& o) {
  auto refus = [](const char* option, const std::string& texte, const char* attendu) {
    return std::string(option) + " attend " + attendu + ", et non " + texte;
  };
  // The value must also fit in a float, since DtValide takes the narrowed value. The negated test
  // makes a NaN fail as well.
  const double dt = o.dt ? LitNombre(*o.dt) : 1.0;
  if (!(dt > 0.0 && dt <= std::numeric_limits<float>::max() && DtValide(static_cast<float>(dt)))) {
    return refus("--dt", *o.dt, "un intervalle d'échantillonnage positif");
  }
  const LecturePas pas = LitPas(o.pas);
  // The value is checked only when LitPas accepts the text; an accepted step under 1 is refused.
  if (pas.accepte && pas.pas < 1) return refus("--step", o.pas, "un pas d'au moins 1");
  const double depart = LitNombre(o.echelleDepart);
  // The test is negated so that a NaN fails it.
  if (!(depart > 0.0 && std::isfinite(depart))) {
    return refus("--start-scale", o.echelleDepart, "une échelle positive");
  }
  // Rounded as the run rounds them, halves to even.
  const double sousEchelles = std::nearbyint(LitNombre(o.sousEchelles));
  if (!(sousEchelles >= 1.0)) return refus("--subscales", o.sousEchelles, "au moins 1");
  const double octaves = LitNombre(o.octaves);
  // The number of scales is octaves times subscales, rounded. With 4 subscales, 0.1 octave gives
  // nearbyint(0.4) = 0 and is refused, while 0.2 gives nearbyint(0.8) = 1 and passes.
  if (!(octaves > 0.0 && std::nearbyint(octaves * sousEchelles) >= 1.0)) {
    return refus("--octaves", o.octaves, "un nombre d'octaves qui donne au moins une échelle");
  }
  // A negative parameter takes the wavelet's default, as in the window; an
  // order (Paul, Gauss) below 1 or a Morlet frequency of 0 is no wavelet.
  if (o.parametre) {
    const double p = LitNombre(*o.parametre);
    // ondelette 0 is morlet, following the order of the names that --wavelet accepts. "0" is
    // refused for morlet. For paul or gauss, "0.5" is refused, while "-1" passes and takes the
    // default.
    if (!std::isfinite(p) || (p >= 0.0 && (o.ondelette == 0 ? p == 0.0 : p < 1.0))) {
      return refus("--param", *o.parametre,
                   o.ondelette == 0 ? "un paramètre non nul" : "un ordre d'au moins 1");
    }
  }
  return {};
}

// The options whose text is kept as it stands, to be read later as the
// window's fields are; null for any other option.
std::string OptionsBatch::*ChampTexte(const std::string& option) {
  // Searched linearly by exact option name. The pointer to member that is returned lets LitOptions
  // store the next argument straight into that field.
  static const std::pair<const char*, std::string OptionsBatch::*> kChamps[] = {
      {"--step", &OptionsBatch::pas},
      {"--start-scale", &OptionsBatch::echelleDepart},
      {"--subscales", &OptionsBatch::sousEchelles},
      {"--octaves", &OptionsBatch::octaves},
      {"--grid", &OptionsBatch::grille},
      {"--spectrum", &OptionsBatch::spectre},
      {"--fourier", &OptionsBatch::fourier},
      {"--coi", &OptionsBatch::coi},
      {"--filter", &OptionsBatch::filtre},
      {"--png", &OptionsBatch::png},
      {"--significance", &OptionsBatch::significance},
      {"--global", &OptionsBatch::global},
      {"--bmp", &OptionsBatch::bmp},
      {"--svg", &OptionsBatch::svg},
      {"--pdf", &OptionsBatch::pdf},
  };
  for (const auto& [nom, champ] : kChamps) {
    if (option == nom) return champ;
  }
  return nullptr;
}

}  // namespace

std::string TexteAide() {
  // The --window choices are built from kLegendesFenetres, joined with commas, so the help text
  // follows that table. The palette list and the default size are spliced in the same way.
  std::string fenetres;
  for (const LegendeFenetre& l : kLegendesFenetres) {
    fenetres += fenetres.empty() ? "" : ", ";
    fenetres += l.legende;
  }
  return "Usage: marvillons-batch FICHIER [options]\n"
         "Analyse en ondelettes continue d'un fichier texte ou de données (des\n"
         "nombres), ou d'un fichier WAV PCM (reconnu à son extension .wav).\n"
         "\n"
         "Entrée :\n"
         "  --dt TEXTE          intervalle d'échantillonnage, en secondes, positif\n"
         "                      (5.E-6 par défaut ; pour un fichier WAV, 1 / la\n"
         "                      fréquence d'échantillonnage de l'en-tête)\n"
         "  --channel CHOIX     voies d'un fichier WAV : mono (la seule ou la\n"
         "                      première), second (la seconde), mix (les deux\n"
         "                      entrelacées)\n"
         "  --select I1:I2      les échantillons I1 à I2 (par défaut : tous)\n"
         "Rééchantillonnage :\n"
         "  --step K            un échantillon sur K, K entier d'au moins 1 (1 par\n"
         "                      défaut)\n"
         "  --mean              la moyenne de chaque groupe de K échantillons à la\n"
         "                      place\n"
         "  --filter FICHIER.fcb  coupe les bandes d'un fichier filtre dans le\n"
         "                      spectre de la sélection, puis revient au temps comme\n"
         "                      \"Ok\"\n"
         "  --divisor D         au retour, divise le nombre de points par D (1 par\n"
         "                      défaut ; au moins 1)\n"
         "  --window NOM        " +
         fenetres +
         " (None par défaut)\n"
         "Analyse :\n"
         "  --wavelet NOM       morlet, paul ou gauss (morlet par défaut)\n"
         "  --param TEXTE       paramètre de l'ondelette, non nul ; pour paul et gauss,\n"
         "                      un ordre d'au moins 1 (6, 4 ou 2 par défaut)\n"
         "  --start-scale TEXTE\n"
         "                      plus petite échelle, en intervalles\n"
         "                      d'échantillonnage, positive (2 par défaut)\n"
         "  --subscales TEXTE   sous-échelles par octave, au moins 1 (4 par défaut)\n"
         "  --octaves TEXTE     nombre d'octaves, positif, qui donne au moins une\n"
         "                      échelle (11 par défaut)\n"
         "  --threads N         partage les échelles entre N fils d'exécution (mêmes\n"
         "                      résultats ; par défaut : tous les coeurs)\n"
         "Signaux longs (toute longueur) :\n"
         "  --hop H             garde les échantillons 1, 1 + H, 1 + 2H, ... (H puissance\n"
         "                      de deux), calculés exactement\n"
         "  --columns C         le plus petit H qui donne au plus C colonnes\n"
         "  --quiet             sans barre de progression (sur un terminal, stderr)\n"
         "Sorties (toutes écrites à part, puis mises en place ensemble une fois\n"
         "complètes ; aucune ne remplace le fichier lu) :\n"
         "  --grid FICHIER      la grille : i,j et les six variables, une ligne par\n"
         "                      noeud\n"
         "  --spectrum FICHIER  le spectre du signal complété : k,Re,Im,modulus\n"
         "  --fourier FICHIER   le spectre d'amplitude de la sélection, après les\n"
         "                      coupures de --filter, tel que l'atelier le trace :\n"
         "                      frequency,amplitude, l'élément j à j / (dt NFFT) Hz\n"
         "  --coi FICHIER       le cône d'influence aux échantillons de la grille :\n"
         "                      i,Time,Coi\n"
         "  --significance FICHIER\n"
         "                      le seuil de la puissance locale à chaque échelle :\n"
         "                      j,Period,Threshold\n"
         "  --global FICHIER    la moyenne dans le temps de la puissance à chaque\n"
         "                      échelle et son seuil :\n"
         "                      j,Period,Frequency,Global power,Threshold\n"
         "  --scale-average P1:P2 FICHIER\n"
         "                      la puissance moyennée sur les échelles dont la\n"
         "                      période est dans [P1, P2] secondes, et son seuil :\n"
         "                      i,Time,Scale-averaged power,Threshold\n"
         "  --noise BRUIT       le fond des seuils : white, red (autocorrélation\n"
         "                      d'ordre 1 estimée sur le signal) ou red:ALPHA\n"
         "                      (red par défaut)\n"
         "  --level P           le niveau de signification des seuils (0.95 par\n"
         "                      défaut)\n"
         "  --png FICHIER       l'image de la fenêtre de tracé : la puissance selon\n"
         "  --bmp FICHIER       le temps et la fréquence, avec sa légende\n"
         "  --svg FICHIER       la même image en vecteurs (textes, traits), la carte\n"
         "  --pdf FICHIER       de couleurs en image\n"
         "  --scale ECHELLE     des valeurs aux couleurs : linear (par défaut), db\n"
         "                      (décibels sous la plus grande valeur affichée) ou\n"
         "                      variance (linéaire, en multiples de la variance du\n"
         "                      signal)\n"
         "  --range DB          avec --scale db, les décibels affichés (60 par défaut)\n"
         "  --palette NOM       " +
         NomsPalettes(1) +
         "\n"
         "                      (sans elle : l'échelle de départ de la fenêtre) ;\n"
         "                      le suffixe -reversed la renverse\n"
         "  --size LxH          taille de l'image en pixels (" +
         std::to_string(kLargeurImageDefaut) + "x" + std::to_string(kHauteurImageDefaut) +
         " par défaut,\n"
         "                      celle de la fenêtre)\n"
         "  --coi-overlay       le cône d'influence sur l'image : sa courbe, et des\n"
         "                      hachures grises hors du cône\n"
         "  --significance-contour\n"
         "                      le contour épais où la puissance atteint son seuil\n"
         "                      (--noise, --level)\n"
         "  --contours SPEC     lignes d'iso-valeurs sur l'image, répétable ; SPEC est\n"
         "                      v:n1,n2,...  (jusqu'à 25 niveaux)\n"
         "                      v:a:début,pas,fin      progression arithmétique\n"
         "                      v:g:début,raison,fin   progression géométrique\n"
         "                      v est le numéro d'une variable (1..6), son nom ou\n"
         "                      son début, en majuscules ou en minuscules, accents\n"
         "                      compris (power : Power spectrum ; PÉRIOD : Périod)\n"
         "                      avec --scale db ou variance, les niveaux de la\n"
         "                      variable des couleurs se lisent en dB ou en\n"
         "                      multiples de la variance, comme la légende\n"
         "  --help              ce texte\n"
         "  --version           la version et la licence\n"
         "\n"
         "Les nombres se lisent comme la fenêtre principale les lit : le point comme\n"
         "séparateur décimal, le nombre en tête du texte. Les échecs sont signalés\n"
         "sur la sortie d'erreur avec les messages des fenêtres ; le code de sortie\n"
         "n'est alors pas 0.\n";
}

std::string TexteVersion() {
  // MARV_VERSION has to expand to a string literal, because it is joined to the text by literal
  // concatenation at compile time.
  return "marvillons-batch " MARV_VERSION
         "\n"
         "Copyright (c) 2026 The Marvillons authors\n"
         "\n"
         "Licence MIT : un logiciel libre, sans garantie.\n";
}

LectureOptions LitOptions(const std::vector<std::string>& arguments) {
  LectureOptions r;
  OptionsBatch& o = r.options;
  bool tailleDonnee = false;
  bool dynamiqueDonnee = false;
  bool dessinDonne = false;
  // Takes the next argument as the option's value and moves i past it. At the end of the list it
  // sets the error and returns false, and each branch uses that to skip its checks. The value is
  // taken even when it starts with '-', so "--dt --quiet" reads "--quiet" as the interval.
  auto valeur = [&](size_t& i, std::string* out) {
    if (i + 1 >= arguments.size()) {
      r.erreur = "valeur manquante après " + arguments[i];
      return false;
    }
    *out = arguments[++i];
    return true;
  };
  // The loop ends at the first error, so later arguments are not read, and r.fichiers holds only
  // the inputs seen before it.
  for (size_t i = 0; i < arguments.size() && r.erreur.empty(); ++i) {
    const std::string& a = arguments[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      o.aide = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--quiet") {
      o.silencieux = true;
    } else if (a == "--hop") {
      // The range is tested before the power-of-two test, so 0 never reaches it. Clearing the
      // lowest set bit must leave 0: 8 & 7 is 0 and passes, while 6 & 5 is 4 and is refused.
      if (valeur(i, &v) && (!LitEntier(v, &o.hop) || o.hop < 1 || o.hop > (1L << 29) ||
                            (o.hop & (o.hop - 1)) != 0)) {
        r.erreur = "--hop attend une puissance de deux (1 à 2^29), reçu " + v;
      }
    } else if (a == "--columns") {
      if (valeur(i, &v) &&
          (!LitEntier(v, &o.colonnes) || o.colonnes < 1 || o.colonnes > INT32_MAX)) {
        r.erreur = "--columns attend un nombre de colonnes d'au moins 1, reçu " + v;
      }
    } else if (a == "--coi-overlay") {
      o.coneSurImage = true;
    } else if (a == "--significance-contour") {
      o.contourSignificatif = true;
    } else if (a == "--mean") {
      o.moyenne = true;
    } else if (a == "--dt") {
      if (valeur(i, &v)) o.dt = v;
    } else if (std::string OptionsBatch::*champ = ChampTexte(a)) {
      valeur(i, &(o.*champ));
    } else if (a == "--divisor") {
      if (valeur(i, &v)) {
        // LitSingle only validates the value here; the field keeps the text. The negated
        // comparison also refuses a NaN.
        const std::optional<float> d = LitSingle(v);
        if (!d || !(*d >= 1.0f)) r.erreur = "--divisor attend un nombre d'au moins 1, et non " + v;
        o.diviseur = v;
      }
    } else if (a == "--size") {
      if (valeur(i, &v) && !LitTaille(v, &o.largeur, &o.hauteur)) {
        r.erreur =
            "--size attend LxH, chacun de 1 à " + std::to_string(kCoteImageMax) + ", et non " + v;
      }
      // Marks --size as given, for the raster-output rule in Incompatibilites.
      tailleDonnee = true;
    } else if (a == "--scale") {
      if (valeur(i, &v)) {
        // dessinDonne marks --scale or --palette as given, for the image rule in Incompatibilites.
        dessinDonne = true;
        if (v == "linear") {
          o.echelleValeurs = EchelleValeurs::Lineaire;
        } else if (v == "db") {
          o.echelleValeurs = EchelleValeurs::Decibels;
        } else if (v == "variance") {
          o.echelleValeurs = EchelleValeurs::Variance;
        } else {
          r.erreur = "--scale attend linear, db ou variance, et non " + v;
        }
      }
    } else if (a == "--range") {
      if (valeur(i, &v)) {
        // Lets Incompatibilites tie --range to --scale db, whichever of the two comes first on the
        // line.
        dynamiqueDonnee = true;
        const std::optional<float> d = LitSingle(v);
        if (!d || !(*d >= 1.0f && *d <= kDynamiqueMax)) {
          r.erreur = "--range attend des décibels de 1 à " +
                     std::to_string(static_cast<int>(kDynamiqueMax)) + ", et non " + v;
        }
        o.dynamique = v;
      }
    } else if (a == "--palette") {
      if (valeur(i, &v)) {
        dessinDonne = true;
        if (!LitPalette(v, o)) r.erreur = "--palette attend " + NomsPalettes() + ", et non " + v;
      }
    } else if (a == "--contours") {
      if (valeur(i, &v)) {
        // LitContour gives either a contour or a French message. Each valid --contours adds one
        // more contour, in command-line order.
        std::variant<Contour, std::string> c = LitContour(v);
        if (const std::string* e = std::get_if<std::string>(&c)) {
          r.erreur = *e;
        } else {
          o.contours.push_back(std::get<Contour>(std::move(c)));
        }
      }
    } else if (a == "--channel") {
      if (valeur(i, &v)) {
        // canalDonne records that --channel appeared, apart from which channel was picked.
        o.canalDonne = true;
        if (v == "mono") {
          o.canal = ChoixCanal::Premier;
        } else if (v == "second") {
          o.canal = ChoixCanal::Second;
        } else if (v == "mix") {
          o.canal = ChoixCanal::Entrelaces;
        } else {
          r.erreur = "--channel attend mono, second ou mix, et non " + v;
        }
      }
    } else if (a == "--threads") {
      long n = 0;
      if (valeur(i, &v) && (!LitEntier(v, &n) || n < 1 || n > 256)) {
        r.erreur = "--threads attend un nombre de 1 à 256, et non " + v;
      }
      o.threads = static_cast<int>(n);
    } else if (a == "--noise") {
      if (valeur(i, &v) && !LitBruit(v, &o.alpha)) {
        r.erreur = "--noise attend white, red ou red:ALPHA avec -1 < ALPHA < 1, reçu " + v;
      }
    } else if (a == "--level") {
      // The bounds are open, so 0.95 passes while 0 and 1 themselves are refused.
      if (valeur(i, &v) && (!LitReel(v, &o.niveau) || !(o.niveau > 0 && o.niveau < 1))) {
        r.erreur = "--level attend une probabilité entre 0 et 1 exclus, reçu " + v;
      }
    } else if (a == "--scale-average") {
      // --scale-average takes two arguments: the band, then the output file. The file is read only
      // once the band is valid, and a missing file sets the error through valeur.
      if (valeur(i, &v)) {
        if (!LitBande(v, &o.periodeMin, &o.periodeMax)) {
          r.erreur = "--scale-average attend P1:P2 avec 0 <= P1 <= P2 secondes, reçu " + v;
        } else {
          valeur(i, &o.moyenneEchelles);
        }
      }
    } else if (a == "--param") {
      if (valeur(i, &v)) o.parametre = v;
    } else if (a == "--select") {
      if (valeur(i, &v)) {
        o.selection = true;
        if (!LitSelection(v, &o.i1, &o.i2))
          r.erreur = "--select attend I1:I2, tous deux d'au moins 1, et non " + v;
      }
    } else if (a == "--window") {
      if (valeur(i, &v)) {
        bool trouvee = false;
        // Every legend is compared, with no early exit, so a name that equals two legends keeps
        // the last one.
        for (const LegendeFenetre& l : kLegendesFenetres) {
          if (v == l.legende) {
            o.fenetre = l.fenetre;
            trouvee = true;
          }
        }
        if (!trouvee) r.erreur = "fenêtre inconnue : " + v;
      }
    } else if (a == "--wavelet") {
      if (valeur(i, &v)) {
        const char* noms[] = {"morlet", "paul", "gauss"};
        // -1 marks no match. k is 0 for morlet, 1 for paul and 2 for gauss, and either the
        // lower-case name or kOndelettes[k].libelle selects it.
        o.ondelette = -1;
        for (int k = 0; k < 3; ++k) {
          if (v == noms[k] || v == kOndelettes[static_cast<size_t>(k)].libelle) o.ondelette = k;
        }
        if (o.ondelette < 0) r.erreur = "ondelette inconnue : " + v;
      }
    } else if (!a.empty() && a[0] == '-') {
      r.erreur = "option inconnue : " + a;
    } else {
      // The index of each positional argument is kept so LitLot can split the inputs from the
      // rest. Only the first one becomes fichier.
      if (r.fichiers.empty()) o.fichier = a;
      r.fichiers.push_back(i);
    }
  }
  if (r.erreur.empty() && r.fichiers.size() > 1) {
    // The run over several files reads r.fichiers and not this error, so there more than one input
    // is allowed.
    r.erreur = "plus d'un fichier d'entrée : " + arguments[r.fichiers[1]];
  }
  // With --help or --version, no input is required and no cross-check runs. main prints the text
  // before it looks at the error, but an error met earlier in the loop stops the loop before a
  // later --help is read.
  const bool seulementTexte = o.aide || o.version;
  if (r.erreur.empty() && !seulementTexte && o.fichier.empty()) r.erreur = "aucun fichier d'entrée";
  // Incompatibilites runs before RefusNombres, so a conflict between options is reported before
  // any bad number.
  if (r.erreur.empty() && !seulementTexte)
    r.erreur = Incompatibilites(o, tailleDonnee, dynamiqueDonnee, dessinDonne);
  if (r.erreur.empty() && !seulementTexte) r.erreur = RefusNombres(o);
  return r;
}
