// The workbench window: loading a WAV file through its header dialog.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "engine/number_text.h"
#include "wav/ui/hwave.h"
#include "workbench/lecture_wave.h"
#include "workbench/ui/start_wavelet.h"

// Loading a WAV takes two steps: Waves_Click reads only the header of the chosen file, keeps it in
// wave_, fills Text5 from that header and shows the header dialog, which is created on first use
// and reused afterwards; AccepteWave then loads the samples with the chosen channel, and
// CancelWave empties the session instead.
void StartWavelet::Waves_Click() {
  const std::optional<std::string> chemin = platform_.files.Open(DialogueOuvrirWave());
  if (!chemin) return;
  Resultat<FichierWave> fichier = LitEnteteWave(*chemin);
  if (!fichier.ok()) {
    ErreurChargement(fichier.erreur().texte, fichier.erreur().titre);
    return;
  }
  wave_ = std::move(fichier.valeur());
  Text5->setText(QString::fromStdString(Text5Wave(wave_.entete)));
  if (!HWave_) HWave_ = std::make_unique<HWave>(platform_, *this);
  HWave_->Montre(*chemin, wave_);
}

void StartWavelet::AccepteWave(const std::string& chemin, ChoixCanal choix) {
  if (const std::optional<Message> erreur = session_.ChargeWave(chemin, wave_, choix)) {
    ErreurChargement(erreur->texte, erreur->titre);
    return;
  }
  // chargement_ is raised only after ChargeWave succeeded, and by CancelWave too, so it counts
  // every change of loaded signal.
  ++chargement_;
  Label12->setText(QString::fromStdString(StrDouble(etat_.Nreel)));
  // Before any resampling the count shown equals Nreel.
  Label13->setText(Label12->text());
  Text7->setText(" 1");
  Label2->setText(QString::fromStdString(chemin));
  DrawSignal_Click();
  Reset_Click();
}

void StartWavelet::CancelWave() {
  session_.Vide();
  ++chargement_;
  Label2->setText("");
  Rien();
}
