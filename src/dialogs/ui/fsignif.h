#pragma once

#include <functional>

#include "dialogs/etude_fenetre.h"
#include "dialogs/ui/fenetre_reglage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Significativité": the noise, alpha, the level and the band of the plot
// window's noise tests. "Accepte" reads the fields and hands the settings
// over, or shows why a field is not valid and stays open; "Annule" only
// closes. Alpha is disabled for white noise, the thresholds that need an
// undefined factor of the wavelet, and the band when the scale average is
// impossible, and the constants' line says why.
class FSignif : public FenetreReglage {
  Q_OBJECT

 public:
  FSignif(const EtudeFenetre& etude, std::function<void(const ReglageSignificativite&)> accepte,
          QWidget* parent);

  QRadioButton* Option1 = nullptr;  // "Bruit blanc"
  QRadioButton* Option2 = nullptr;  // "Bruit rouge"
  QLineEdit* Text1 = nullptr;       // alpha
  QLabel* Label1 = nullptr;         // alpha estimated from the signal
  QLineEdit* Text2 = nullptr;       // level p
  QLineEdit* Text3 = nullptr;       // band, shortest period
  QLineEdit* Text4 = nullptr;       // band, longest period
  QCheckBox* Check1 = nullptr;      // threshold of the global spectrum
  QCheckBox* Check2 = nullptr;      // threshold of the band average
  QLabel* Label2 = nullptr;         // the wavelet's constants
  QLabel* Label3 = nullptr;         // why the fields were refused
  QPushButton* Command1 = nullptr;  // "Accepte"
  QPushButton* Command2 = nullptr;  // "Annule"

  void Form_Load() override;
  void Option_Click();
  void Command1_Click();

 private:
  const EtudeFenetre& etude_;
  std::function<void(const ReglageSignificativite&)> accepte_;
};
