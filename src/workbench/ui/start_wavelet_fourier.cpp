// The workbench window in the Fourier mode: the spectrum of the selection,
// band cuts by pairs of clicks, recording and reading band-cut filter files,
// and "Ok", which brings the cut spectrum back to the time domain.

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "engine/number_text.h"
#include "platform/ui/picture_box.h"
#include "workbench/coupure.h"
#include "workbench/filtre_cb_lecture.h"
#include "workbench/plage.h"
#include "workbench/spectre_dessin.h"
#include "workbench/ui/start_wavelet.h"

namespace {

constexpr const char* kCumuler = "Vous pouvez cumuler les coupures";

float ValeurSingle(const QLineEdit* field) {
  return static_cast<float>(LitNombre(field->text().toStdString()));
}

FileDialogSpec DialogueFiltre(const char* titre) {
  FileDialogSpec spec;
  spec.filter = std::string("Fichiers Filtre CB  ") + "(*.fcb)|*.fcb";
  spec.filterIndex = 1;
  spec.title = titre;
  return spec;
}

}  // namespace

void StartWavelet::Montre(const Message& m) {
  platform_.messages.Show(m.texte, m.titre, m.icone, Boutons::Ok);
}

void StartWavelet::Fourrier_Click() {
  // The commands of the spectrum asked for are shown before the transform
  // runs, which it does busy.
  const float dt = ValeurSingle(Text5);
  std::optional<BusyScope> occupe;
  const ResultatSpectre r = session_.Fourrier(dt, Picture1->surface(), [this, &occupe] {
    MontreCommandes();
    platform_.desktop.ProcessPendingEvents();
    occupe.emplace(platform_.desktop);
  });
  const bool demande = occupe.has_value();
  occupe.reset();
  // An invalid interval changes nothing; a selection too long for the FFT
  // leaves the window as it was.
  if (demande) MontreCommandes();
  if (r.issue == IssueSpectre::Refuse) {
    Montre(r.message);
    return;
  }
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
  Picture1->Refresh();
  vue_ = Vue::Spectre;
  dtSpectre_ = dt;
  Picture1->setToolTip(kCumuler);
}

bool StartWavelet::TraceSpectre(float dt) {
  if (!session_.DessineSpectre(Picture1->surface(), dt)) return false;
  Picture1->Refresh();
  vue_ = Vue::Spectre;
  dtSpectre_ = dt;
  return true;
}

bool StartWavelet::DessineFFT() {
  if (!TraceSpectre(ValeurSingle(Text5))) {
    Montre(MessageDtIncorrect());
    return false;
  }
  Picture1->setToolTip("");
  return true;
}

void StartWavelet::MarqueurBande(int ligne, double x) {
  // The height of the picture of a flat spectrum, which has no extent.
  const Plage p = PlageNonVide({etat_.SpectreMin, etat_.SpectreMax});
  PlaceMarqueur(ligne, x, p.min, p.max);
}

void StartWavelet::Coupure_Click() {
  session_.CommenceCoupure();
  Picture1->setToolTip("Cliquez sur le 1er point");
}

void StartWavelet::Picture1_MouseDownCoupure(double x, const ResultatClicCoupure& r) {
  if (r.etape == EtapeCoupure::PremierPointPris) {
    MarqueurBande(1, x);
    Picture1->setToolTip("Cliquez sur le 2eme point");
    MarqueurBande(2, x);
    return;
  }
  Picture1->setToolTip(kCumuler);
  MarqueurBande(2, x);
  // A failed write has ended the recording: its buttons go with it.
  MontreCommandes();
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
  if (r.etape == EtapeCoupure::BandeCoupee) DessineFFT();
  if (r.message) Montre(*r.message);
}

void StartWavelet::EnregistrerFiltre_Click() {
  const std::optional<std::string> chemin =
      platform_.files.Save(DialogueFiltre(" Enregistrer un filtre coupe bandes"));
  if (!chemin) return;
  if (FichierExiste(*chemin) &&
      platform_.messages.Show("Voulez vous l'écraser ?", "Fichier Existant", Icone::Aucune,
                              Boutons::OuiNon) != Reponse::Oui) {
    return;
  }
  const std::optional<Message> refus = session_.EnregistreFiltre(*chemin);
  MontreCommandes();
  if (refus) Montre(*refus);
}

void StartWavelet::FermeFiltre() {
  session_.FermeFiltre();
  MontreCommandes();
}

void StartWavelet::FinEnreg_Click() {
  session_.FinEnregistrement();
  MontreCommandes();
}

void StartWavelet::closeEvent(QCloseEvent* event) {
  FermeFiltre();
  QMainWindow::closeEvent(event);
}

void StartWavelet::LireFiltre_Click() {
  const std::optional<std::string> chemin =
      platform_.files.Open(DialogueFiltre(" Lire un filtre coupe bandes"));
  if (!chemin) return;
  // The whole file is read before any band is cut: a bad file changes
  // neither the spectrum nor its picture.
  if (const std::optional<Message> m = session_.AppliqueFiltre(*chemin, ValeurSingle(Text5))) {
    Montre(*m);
    return;
  }
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
  DessineFFT();
}

// The cut spectrum back to the time domain with NFFT / d points, then
// Finish: the working signal under the chosen window, drawn.
void StartWavelet::OK_Click() {
  {
    std::optional<BusyScope> occupe;
    const Session::SignalConstruit r =
        session_.AccepteFiltre(Mode().diviseur, FenetreChoisie(), [this, &occupe] {
          MontreCommandes();
          occupe.emplace(platform_.desktop);
          platform_.desktop.ProcessPendingEvents();
        });
    if (r.compte) Label13->setText(QString::fromStdString(StrDouble(*r.compte)));
    // No sample left (d beyond the length): no working signal to show.
    MontreCommandes();
    if (r.construit) {
      TraceSignal();
    } else {
      EffaceImage();
    }
  }
  Picture1->setToolTip("");
}
