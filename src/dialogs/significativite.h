#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/constantes_ondelette.h"

// The noise dialog of the plot window: the noise the run's power is tested
// against (white, or red of a lag-1 autocorrelation estimated from the
// signal and editable), the level, the band of periods of the scale average,
// and whether the thresholds of the global spectrum and of the band are
// drawn; those need the wavelet's gamma and dj0, and are off where the
// wavelet's parameter has none.

inline constexpr std::string_view kTitreSignificativite = "Significativité";
inline constexpr std::string_view kMenuStatistiques = "Statistiques";
inline constexpr std::string_view kEntreeCone = "Cône d'influence";
inline constexpr std::string_view kEntreeContour = "Contour de significativité";
inline constexpr std::string_view kEntreeGlobal = "Spectre global";
inline constexpr std::string_view kEntreeMoyenne = "Moyenne sur la bande";
inline constexpr std::string_view kEntreeBruit = "Bruit et niveau ...";

struct ReglageSignificativite {
  bool rouge = true;
  double alpha = 0.0;
  double niveau = 0.95;
  double periodeMin = 0.0;  // seconds
  double periodeMax = 0.0;
  bool seuilGlobal = true;
  bool seuilMoyenne = true;

  bool operator==(const ReglageSignificativite&) const = default;
};

// The dialog's fields as texts and boxes.
struct ChampsSignificativite {
  bool rouge = true;
  std::string alpha;
  std::string niveau;
  std::string periodeMin;
  std::string periodeMax;
  bool seuilGlobal = true;
  bool seuilMoyenne = true;

  bool operator==(const ChampsSignificativite&) const = default;
};

ChampsSignificativite ChargeSignificativite(const ReglageSignificativite& r);

// "α estimé sur le signal : " and alpha as "0.000".
std::string TexteAlphaEstime(double alpha);

// "Cδ = 0.776   γ = 2.32   δj0 = 0.6", or what is not defined for the
// wavelet's parameter and what goes without it.
std::string TexteConstantes(const ConstantesOndelette& c);

// The fields read back; the message of the first field that is not valid.
// The thresholds that need an undefined factor are off whatever their box.
std::variant<ReglageSignificativite, std::string> LitSignificativite(
    const ChampsSignificativite& champs, const ConstantesOndelette& c);
