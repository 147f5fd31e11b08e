#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contours.h"
#include "plot/image_newtrace.h"
#include "plot/schemas_couleurs.h"
#include "plot/valeurs_niveaux.h"
#include "wav/caract_wave.h"
#include "workbench/fenetres.h"

// The largest side of a picture, far beyond any screen.
inline constexpr int kCoteImageMax = 8192;

// The command line of marvillons-batch: the main window's controls as
// options, with the window's initial texts as defaults.
struct OptionsBatch {
  std::string fichier;                     // text or data file of numbers, or a .wav file
  std::optional<std::string> dt;           // Text5; else 5.E-6, or the WAV header's interval
  ChoixCanal canal = ChoixCanal::Premier;  // the header dialog's channel choice
  bool canalDonne = false;                 // --channel given
  bool selection = false;                  // --select given
  long i1 = 0, i2 = 0;                     // the selected samples, inclusive
  std::string pas = "1";                   // Text7, the step k
  bool moyenne = false;                    // mean of each k instead of one sample in k
  // The Fourier mode: the band cuts of a filter file, and the divisor d
  // (Text6) of "Ok"; either one chooses that mode.
  std::string filtre;
  std::optional<std::string> diviseur;
  FenetreSpectrale fenetre = kFenetreInitiale;
  int ondelette = 0;                     // list1: 0 Morlet, 1 Paul, 2 Gauss
  std::optional<std::string> parametre;  // Text1; the wavelet's default text when absent
  std::string echelleDepart = "2";       // Text2
  std::string sousEchelles = "4";        // Text3
  std::string octaves = "11";            // Text4
  std::string grille;                    // CSV of the grid, when not empty
  std::string spectre;                   // CSV of the spectrum, when not empty
  std::string fourier;                   // CSV of the selection's amplitude spectrum
  std::string png;                       // the plot picture, when not empty
  std::string bmp;
  std::string svg;  // the same picture with vectors, the colour map as an image
  std::string pdf;
  EchelleValeurs echelleValeurs = EchelleValeurs::Lineaire;  // --scale
  std::string dynamique = "60";                              // --range, dB
  // --palette: a scheme of the colour dialog (none: its starting scale),
  // reversed as "Couleurs Inversées" does.
  std::optional<SchemaCouleurs> palette;
  bool paletteInversee = false;
  int largeur = kLargeurImageDefaut;
  int hauteur = kHauteurImageDefaut;
  std::vector<Contour> contours;  // iso-level networks over the picture
  int threads = 0;                // threads sharing the scales out; 0: every core
  // The decimated grid: the hop H (a power of two), or the most columns
  // from which the smallest such H follows; 0 when not given.
  long hop = 0;
  long colonnes = 0;
  std::string coi;          // CSV of the cone of influence, when not empty
  bool silencieux = false;  // --quiet: no progress bar
  // The noise tests of the power: the red noise's lag-1 autocorrelation (0
  // for white noise; estimated from the working signal when absent), the
  // level, and the CSV files of the local thresholds, the global spectrum
  // and the power averaged over the periods [periodeMin, periodeMax]
  // seconds.
  std::optional<double> alpha;
  double niveau = 0.95;
  std::string significance;
  std::string global;
  std::string moyenneEchelles;
  double periodeMin = 0.0;
  double periodeMax = 0.0;
  // Drawn over the pictures: the cone of influence, and the contour where
  // the local power reaches its threshold.
  bool coneSurImage = false;
  bool contourSignificatif = false;
  bool aide = false;
  bool version = false;

  bool Decime() const { return hop > 0 || colonnes > 0; }
  bool ModeFourier() const { return !filtre.empty() || diviseur.has_value(); }
  bool Image() const { return !png.empty() || !bmp.empty() || !svg.empty() || !pdf.empty(); }
};

// Parses argv[1..argc-1]; on a malformed command line returns the message
// to print.
struct LectureOptions {
  OptionsBatch options;
  std::string erreur;  // empty when the command line is valid
  // Where the input files stand among the arguments, up to the first error:
  // more than one is an error here, a run over several files (lot.h) for main.
  std::vector<size_t> fichiers;
};
LectureOptions LitOptions(const std::vector<std::string>& arguments);

// A whole text as a decimal integer.
bool LitEntier(const std::string& texte, long* valeur);

// The --help text.
std::string TexteAide();

// The --version text: the program, its version, its license.
std::string TexteVersion();
