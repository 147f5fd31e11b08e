// The workbench window: selection clicks, the read-out under the picture,
// the resampling choices and the spectral window of the working signal.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "engine/number_text.h"
#include "platform/ui/picture_box.h"
#include "workbench/dessin_signal.h"
#include "workbench/reechantillonnage.h"
#include "workbench/selection.h"
#include "workbench/ui/start_wavelet.h"

namespace {

constexpr const char* kSelectionFaite = "La selection est faite : Les filtres sont disponibles";
constexpr const char* kPrendreUneMesure = "Prendre une mesure toutes les :";
constexpr const char* kFaireUneMoyenne = " Faire une moyenne tous les :";

double Valeur(const QLineEdit* field) {
  return LitNombre(field->text().toStdString());
}

float ValeurSingle(const QLineEdit* field) {
  return static_cast<float>(Valeur(field));
}

QString Str(int32_t n) {
  return QString::fromStdString(StrDouble(n));
}

}  // namespace

ModeReechantillonnage StartWavelet::Mode() const {
  ModeReechantillonnage mode;
  mode.fourier = OptFourrier->isChecked();
  mode.pas = etat_.Pas;
  mode.diviseur = Valeur(Text6);
  return mode;
}

FenetreSpectrale StartWavelet::FenetreChoisie() const {
  for (const LegendeFenetre& l : kLegendesFenetres) {
    if (OptionFenetre(l.fenetre)->isChecked()) return l.fenetre;
  }
  return kFenetreInitiale;
}

QRadioButton* StartWavelet::OptionFenetre(FenetreSpectrale fenetre) const {
  switch (fenetre) {
    case FenetreSpectrale::Cs3BHarrisMin:
      return Cs3BHarrisMin;
    case FenetreSpectrale::BartlettMod:
      return BartlettMod;
    case FenetreSpectrale::Cs2Hann:
      return Cs2Hann;
    case FenetreSpectrale::Hamming:
      return Hamming;
    case FenetreSpectrale::Blackman:
      return Blackman;
    case FenetreSpectrale::None:
      break;
  }
  return None;
}

void StartWavelet::PlaceMarqueur(int ligne, double x, double bas, double haut) {
  // Red stands out on the blue drawing and on white alike.
  Picture1->SetOverlayLine(ligne, x, bas, x, haut, true, PictureBox::OverlayMode::Colour,
                           RGB(255, 0, 0));
}

void StartWavelet::Selection_Click() {
  session_.CommenceSelection();
  Picture1->setToolTip("Cliquez sur le 1er point");
}

void StartWavelet::Tout_Click() {
  session_.SelectionneTout();
  Picture1->setToolTip(kSelectionFaite);
  MontreCommandes();
  CombienNSECOND();
  Reechantillonne();
}

void StartWavelet::Picture1_MouseDown(double x, double /*y*/) {
  // Bands are cut on the spectrum only, never on a picture that replaced it.
  const Session::Clic clic = session_.ClicImage(x, ValeurSingle(Text5), vue_ == Vue::Spectre);
  switch (clic.cible) {
    case Session::CibleClic::Aucune:
      return;
    case Session::CibleClic::Coupure:
      Picture1_MouseDownCoupure(x, clic.coupure);
      return;
    case Session::CibleClic::Selection:
      break;
  }
  switch (clic.selection) {
    case EtapeSelection::PremierPointPris:
      PlaceMarqueur(1, x, etat_.LuMin, etat_.LuMax);
      Picture1->setToolTip("Cliquez sur le 2eme point");
      return;
    case EtapeSelection::ClicIgnore:
      PlaceMarqueur(2, x, etat_.LuMin, etat_.LuMax);
      return;
    case EtapeSelection::SelectionFaite:
      break;
  }
  PlaceMarqueur(2, x, etat_.LuMin, etat_.LuMax);
  Picture1->setToolTip(kSelectionFaite);
  MontreCommandes();
  CombienNSECOND();
  Reechantillonne();
}

void StartWavelet::Picture1_MouseMove(double x, double y) {
  const double facteur = Valeur(OptionFourrierOff->isChecked() ? Text7 : Text6);
  const Session::Survol survol = session_.Survole(x, y, Valeur(Text5), facteur);
  Label10->setText(QString::fromStdString(survol.lecture));
  for (const Session::Marqueur& m : survol.marqueurs) PlaceMarqueur(m.ligne, x, m.bas, m.haut);
}

void StartWavelet::Un_sur_ou_Moyenne_Click() {
  EffaceImage();
  // The picture is gone until the signal is rebuilt with the new choice.
  session_.BasculeMoyenne();
  Un_sur_ou_Moyenne->setText(etat_.Moyenne ? kFaireUneMoyenne : kPrendreUneMesure);
  MontreCommandes();
}

void StartWavelet::Text7_Change() {
  if (dansText7_) return;
  dansText7_ = true;
  const LecturePas lu = LitPas(Text7->text().toStdString());
  if (!lu.accepte) {
    // The text goes back before the message, so that nothing reading Text7
    // meanwhile (its focus loss under the message box) sees the refused step.
    {
      QSignalBlocker bloque(Text7);
      Text7->setText(text7Accepte_);
    }
    platform_.messages.Show(kMessagePasTropGrand, kTitrePas, Icone::Exclamation, Boutons::Ok);
    dansText7_ = false;
    return;
  }
  text7Accepte_ = Text7->text();
  session_.ChoisitPas(lu.pas);
  if (etat_.Pas != 0) CombienNSECOND();
  EffaceImage();
  dansText7_ = false;
}

void StartWavelet::Text7_LostFocus() {
  if (session_.FixePas(LitPas(Text7->text().toStdString()))) Text7->setText(" 2");
  CombienNSECOND();
}

void StartWavelet::Text6_Change() {
  if (dansText6_) return;
  dansText6_ = true;
  EtatFourier();
  EffaceImage();
  CombienNSECOND();
  dansText6_ = false;
}

void StartWavelet::Text6_LostFocus() {
  if (!DiviseurAccepte(Text6->text().toStdString())) Text6->setText("1");
}

void StartWavelet::EtatFourier() {
  session_.Mode(!OptionFourrierOff->isChecked());
  MontreCommandes();
}

void StartWavelet::OptFourrier_Click() {
  Un_sur_ou_Moyenne->setText(kPrendreUneMesure);
  Text7->setText(" 1");
  session_.ChoisitFourier();
  EffaceImage();
  CombienNSECOND();
}

void StartWavelet::OptionFourrierOff_Click() {
  FermeFiltre();
  EffaceImage();
  EtatFourier();
  CombienNSECOND();
}

void StartWavelet::Draw_Click() {
  CombienNSECOND();
  Reechantillonne();
  session_.Redessine();
  MontreCommandes();
}

void StartWavelet::CombienNSECOND() {
  if (const std::optional<int32_t> compte = session_.CompteSecond(Mode())) {
    Label13->setText(Str(*compte));
  }
}

// Lire_Data_Second then Finish: the resampled selection, the working signal
// under the chosen window, and its drawing. A selection shorter than the step
// gives no working signal: the picture stays as it is and Wavelet hidden.
void StartWavelet::Reechantillonne() {
  // A step below 1 cannot resample; it is corrected as when Text7 loses the
  // focus (which a click on a button normally does first).
  if (LitPas(Text7->text().toStdString()).pas < 1) Text7_LostFocus();
  const ModeReechantillonnage mode = Mode();
  const int32_t k = mode.fourier ? 1 : LitPas(Text7->text().toStdString()).pas;
  const Session::SignalConstruit r = [&] {
    BusyScope occupe(platform_.desktop);
    return session_.Reechantillonne(mode, k, FenetreChoisie());
  }();
  if (r.compte) Label13->setText(Str(*r.compte));
  MontreCommandes();
  if (r.construit) TraceSignal();
}

void StartWavelet::DessineSignal() {
  if (session_.Fenetre(FenetreChoisie())) TraceSignal();
}

void StartWavelet::TraceSignal() {
  ImageSurface& s = Picture1->surface();
  ::DessineSignal(s, etat_);
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
  Picture1->Refresh();
  vue_ = Vue::SignalTravail;
}
