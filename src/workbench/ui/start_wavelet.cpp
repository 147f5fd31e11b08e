// The workbench window: start-up, loading a file, Reset and the No signal
// state, the snapshot of the signal as loaded, activation and end.

#include "workbench/ui/start_wavelet.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "engine/number_text.h"
#include "engine/ondelettes_meres.h"
#include "platform/ui/picture_box.h"
#include "wav/ui/hwave.h"
#include "workbench/dessin_signal.h"
#include "workbench/lecture_texte.h"
#include "workbench/ui/dossier_snapshot.h"
#include "workbench/ui/up_down.h"

namespace {

// File name of the snapshot; CheminSnapshot joins it to the folder that DossierSnapshot picks.
constexpr const char* kNomSnapshot = "SignalORIGINAL.bmp";
// Tooltip that Reset_Click puts on Picture1 to invite a selection.
constexpr const char* kSelectionnez = "Selectionnez tout ou partie du signal";
// Caption that RemetText7 puts back on Un_sur_ou_Moyenne.
constexpr const char* kPrendreUneMesure = "Prendre une mesure toutes les :";

// Labels show counts as StrDouble writes them.
QString Str(int32_t n) {
  return QString::fromStdString(StrDouble(n));
}

// Fingerprint of the snapshot file: its size and its modification time in milliseconds since the
// epoch. Both fields are -1 when the file does not exist.
struct EtatFichier {
  qint64 taille = -1;
  qint64 date = -1;
};

// Read after the snapshot is saved and again in Reset_Click; the two readings must agree before
// the file is shown.
EtatFichier Signature(const std::string& chemin) {
  QFileInfo info(QString::fromStdString(chemin));
  if (!info.exists()) return {};
  return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

}  // namespace

// Controls and menus must exist before Connect wires them. Form_Load runs last, so filling the
// list already goes through the connections.
StartWavelet::StartWavelet(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setWindowTitle("Start_Wavelet");
  BuildMenus();
  BuildControls();
  Connect();
  Form_Load();
}

StartWavelet::~StartWavelet() {
  // The QPointer turns null once the plot window is gone, so only a plot window that is still
  // alive is deleted here.
  if (FenetreTrace) delete FenetreTrace.data();
}

void StartWavelet::Connect() {
  connect(Texte, &QAction::triggered, this, &StartWavelet::Texte_Click);
  connect(Waves, &QAction::triggered, this, &StartWavelet::Waves_Click);
  connect(FIN, &QAction::triggered, this, &StartWavelet::Fin_Click);
  // currentIndexChanged also fires on changes made from code, including the first item that
  // Form_Load adds.
  connect(list1, &QComboBox::currentIndexChanged, this, &StartWavelet::list1_Click);
  connect(Tout, &QPushButton::clicked, this, &StartWavelet::Tout_Click);
  connect(Selection, &QPushButton::clicked, this, &StartWavelet::Selection_Click);
  connect(Reset, &QPushButton::clicked, this, &StartWavelet::Reset_Click);
  connect(Draw, &QPushButton::clicked, this, &StartWavelet::Draw_Click);
  connect(Wavelet, &QPushButton::clicked, this, &StartWavelet::Wavelet_Click);
  connect(Fourrier, &QPushButton::clicked, this, &StartWavelet::Fourrier_Click);
  connect(Coupure, &QPushButton::clicked, this, &StartWavelet::Coupure_Click);
  connect(EnregistrerFiltre, &QPushButton::clicked, this, &StartWavelet::EnregistrerFiltre_Click);
  connect(FinEnreg, &QPushButton::clicked, this, &StartWavelet::FinEnreg_Click);
  connect(LireFiltre, &QPushButton::clicked, this, &StartWavelet::LireFiltre_Click);
  connect(OK, &QPushButton::clicked, this, &StartWavelet::OK_Click);
  connect(Un_sur_ou_Moyenne, &QPushButton::clicked, this, &StartWavelet::Un_sur_ou_Moyenne_Click);
  connect(Text7, &QLineEdit::textChanged, this, &StartWavelet::Text7_Change);
  connect(Text6, &QLineEdit::textChanged, this, &StartWavelet::Text6_Change);
  // Focus losses of the two text boxes reach eventFilter, which calls their LostFocus handlers.
  Text7->installEventFilter(this);
  Text6->installEventFilter(this);
  // An option runs its handler when it becomes selected, whoever selects it.
  connect(OptFourrier, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OptFourrier_Click();
  });
  connect(OptionFourrierOff, &QRadioButton::toggled, this, [this](bool on) {
    if (on) OptionFourrierOff_Click();
  });
  // Every window option draws the working signal under its window.
  const std::pair<QRadioButton*, void (StartWavelet::*)()> fenetres[] = {
      {Cs3BHarrisMin, &StartWavelet::Cs3BHarrisMin_Click},
      {BartlettMod, &StartWavelet::BartlettMod_Click},
      {Cs2Hann, &StartWavelet::Cs2Hann_Click},
      {Hamming, &StartWavelet::Hamming_Click},
      {Blackman, &StartWavelet::Blackman_Click},
      {None, &StartWavelet::None_Click},
  };
  // toggled fires for the option being left as well as for the one being chosen. The on test makes
  // each change of choice draw once, through the captured member pointer called on this.
  for (const auto& [option, handler] : fenetres) {
    connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
      if (on) (this->*handler)();
    });
  }
  // The mouse buttons are ignored; only the position reaches the handlers.
  connect(Picture1, &PictureBox::mouseDown, this,
          [this](double x, double y, Qt::MouseButtons) { Picture1_MouseDown(x, y); });
  connect(Picture1, &PictureBox::mouseMove, this,
          [this](double x, double y, Qt::MouseButtons) { Picture1_MouseMove(x, y); });
  // A resize redraws whatever vue_ says is shown. An empty picture stays empty, and the spectrum
  // is drawn again with the interval it was last drawn with.
  connect(Picture1, &PictureBox::resized, this, [this] {
    switch (vue_) {
      case Vue::Vide:
        break;
      case Vue::SignalLu:
        DessineSignalLu();
        break;
      case Vue::SignalTravail:
        DessineSignal();
        break;
      case Vue::Spectre:
        TraceSpectre(dtSpectre_);
        break;
    }
  });
}

void StartWavelet::Form_Load() {
  // Adding the first item moves the index from -1 to 0, which runs list1_Click and fills Text1.
  // The setCurrentIndex(0) that follows changes nothing.
  for (const OndeletteInfo& o : kOndelettes) list1->addItem(o.libelle);
  list1->setCurrentIndex(0);
  // The window starts in the No signal state.
  Rien();
}

void StartWavelet::list1_Click() {
  const int index = list1->currentIndex();
  // An index of -1 (no item chosen) leaves Text1 as it is.
  if (index >= 0 && index < static_cast<int>(kOndelettes.size())) {
    Text1->setText(kOndelettes[static_cast<size_t>(index)].texteParametre);
  }
}

void StartWavelet::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only a gain of activation counts; losing it runs nothing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

bool StartWavelet::eventFilter(QObject* watched, QEvent* event) {
  // Wavelet_Click clears traceActivee_ for each new plot window, so this flag records that this
  // particular plot window has been active.
  if (watched == FenetreTrace && event->type() == QEvent::WindowActivate) traceActivee_ = true;
  if (event->type() == QEvent::FocusOut) {
    // Only a move of the focus inside the window is a focus loss; the whole
    // window losing the activation is not.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // ActiveWindowFocusReason comes with the whole window losing activation, and PopupFocusReason
    // with a popup opening.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == Text7) Text7_LostFocus();
      if (watched == Text6) Text6_LostFocus();
    }
  }
  // The filter never consumes an event; every event continues to its widget.
  return QMainWindow::eventFilter(watched, event);
}

void StartWavelet::Form_Activate() {
  // The plot window deletes itself when closed.
  if (FenetreTrace && traceActivee_) FenetreTrace->close();
}

void StartWavelet::Fin_Click() {
  // The plot window closes first, then this window. Quitting the event loop ends the program even
  // while other top-level windows remain.
  if (FenetreTrace) FenetreTrace->close();
  close();
  QCoreApplication::quit();
}

void StartWavelet::RemetText7() {
  Un_sur_ou_Moyenne->setText(kPrendreUneMesure);
  Text7->setText(" 1");
}

void StartWavelet::Rien() {
  RemetText7();
  session_.Rien();
  // The labels read the state after session_.Rien, so they show the counts the session leaves.
  Label12->setText(Str(etat_.Nreel));
  Label13->setText(Str(etat_.Nmax));
  EffaceImage();
  // With no signal there is nothing under the pointer to read out.
  Label10->clear();
}

void StartWavelet::MontreCommandes() {
  // Buttons are hidden or shown, while the resampling and window fields are only disabled or
  // enabled. WorkflowButton keeps the room of a hidden button, so the layout does not move.
  const Commandes& c = session_.Offertes();
  const std::pair<QWidget*, bool> boutons[] = {
      {Selection, c.Selection},
      {Tout, c.Tout},
      {Reset, c.Reset},
      {Draw, c.Draw},
      {Fourrier, c.Fourrier},
      {Coupure, c.Coupure},
      {EnregistrerFiltre, c.EnregistrerFiltre},
      {FinEnreg, c.FinEnreg},
      {LireFiltre, c.LireFiltre},
      {OK, c.OK},
      {Wavelet, c.Wavelet},
  };
  for (const auto& [bouton, montre] : boutons) bouton->setVisible(montre);
  const std::pair<QWidget*, bool> champs[] = {
      {DataFiltres, c.DataFiltres},
      {Windows, c.Windows},
      {Un_sur_ou_Moyenne, c.Un_sur_ou_Moyenne},
      {Text7, c.Text7},
      {Text6, c.Text6},
  };
  for (const auto& [champ, actif] : champs) champ->setEnabled(actif);
}

void StartWavelet::EffaceImage() {
  // The session learns first that the picture is empty, so MontreCommandes offers the commands for
  // that state.
  session_.ImageEffacee();
  MontreCommandes();
  ImageSurface& s = Picture1->surface();
  s.Clear();
  Picture1->Refresh();
  vue_ = Vue::Vide;
  Picture1->setToolTip("");
  // Both overlays are hidden along with the picture.
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
}

std::string StartWavelet::CheminSnapshot() {
  // Computed again on each call; DossierSnapshot may create the data folder.
  const QString dossier = DossierSnapshot(QCoreApplication::applicationDirPath());
  return QDir(dossier).filePath(kNomSnapshot).toStdString();
}

void StartWavelet::Texte_Click() {
  FileDialogSpec spec;
  spec.filter = std::string("Tous les fichiers ") + "(*.*)|*.*|Fichiers texte" +
                "(*.txt)|*.txt|Fichiers data (*.dat)|*.dat";
  spec.filterIndex = 2;
  spec.title = " Lire les data ...";
  const std::optional<std::string> chemin = platform_.files.Open(spec);
  // Cancelling the dialog leaves everything as it was.
  if (!chemin) return;

  // First pass: the file is only counted. A failure shows its message and returns the window to
  // the No signal state.
  Resultat<CompteTexte> compte = CompteDeFichierTexte(*chemin);
  if (!compte.ok()) {
    ErreurChargement(compte.erreur().texte, compte.erreur().titre);
    return;
  }
  const CompteTexte& c = compte.valeur();
  Label12->setText(Str(c.Nreel));
  // Until Reset_Click writes Nmax, the Nmax label shows the same count as Nreel.
  Label13->setText(Label12->text());
  Label2->setText(QString::fromStdString(*chemin));
  if (c.Nreel == 0) {
    // Nothing to draw: a picture scale cannot have a zero width.
    ErreurChargement(kErreurLecture, kTitreLectureTableau);
    return;
  }
  // On failure, Lire_Fichier_Prime has already shown its message and reset the window.
  if (!Lire_Fichier_Prime(*chemin, c)) return;
  DrawSignal_Click();
  Reset_Click();
}

// The storing pass of a text file: SignalLu is replaced only when the whole
// file has been read again and still gives the count of the first pass.
bool StartWavelet::Lire_Fichier_Prime(const std::string& chemin, const CompteTexte& compte) {
  // The busy state lasts only while the file is read; it ends before any error message appears.
  // Pending events are handled first, so the window is up to date before the read.
  const std::optional<Message> erreur = [&] {
    BusyScope occupe(platform_.desktop);
    platform_.desktop.ProcessPendingEvents();
    return session_.ChargeTexte(chemin, compte);
  }();
  if (erreur) {
    ErreurChargement(erreur->texte, erreur->titre);
    return false;
  }
  // A new load number makes the snapshot of any earlier load untrusted.
  ++chargement_;
  Picture1->SetOverlayVisible(1, false);
  Picture1->SetOverlayVisible(2, false);
  return true;
}

void StartWavelet::ErreurChargement(const std::string& message, const std::string& titre) {
  platform_.messages.Show(message, titre, Icone::Aucune, Boutons::Ok);
  session_.Vide();
  // A failed load also takes a new number, so a snapshot made before it is never shown again.
  ++chargement_;
  // Rien resets the counts and the picture; this clears the path label.
  Label2->setText("");
  Rien();
}

void StartWavelet::DrawSignal_Click() {
  session_.SignalDessine();
  MontreCommandes();
  // A signal of two samples or fewer is neither drawn nor saved.
  if (etat_.Nreel <= 2) return;
  DessineSignalLu();
  const std::string chemin = CheminSnapshot();
  const ImageSurface& s = Picture1->surface();
  if (s.SaveBmp(chemin)) {
    const EtatFichier f = Signature(chemin);
    // The snapshot is tied to this load number and to the picture size it was drawn at.
    chargementSnapshot_ = chargement_;
    tailleSnapshot_ = f.taille;
    dateSnapshot_ = f.date;
    largeurSnapshot_ = s.width();
    hauteurSnapshot_ = s.height();
  } else {
    // After any load, chargement_ is at least 1, so 0 marks the snapshot as unusable.
    chargementSnapshot_ = 0;
  }
}

void StartWavelet::DessineSignalLu() {
  BusyScope occupe(platform_.desktop);
  ImageSurface& s = Picture1->surface();
  s.Clear();
  platform_.desktop.ProcessPendingEvents();
  ::DessineSignalLu(s, etat_);
  Picture1->Refresh();
  vue_ = Vue::SignalLu;
}

void StartWavelet::Reset_Click() {
  // setChecked on an option already checked emits no toggled signal, so its handler is then called
  // directly. Otherwise setChecked runs it through the connection.
  if (OptionFourrierOff->isChecked()) {
    OptionFourrierOff_Click();
  } else {
    OptionFourrierOff->setChecked(true);
  }
  Picture1->setToolTip(kSelectionnez);
  EffaceImage();
  RemetText7();
  session_.Reset();
  MontreCommandes();
  Label13->setText(Str(etat_.Nmax));
  // EffaceImage cleared the tooltip; it is set again here.
  Picture1->setToolTip(kSelectionnez);
  platform_.desktop.ProcessPendingEvents();

  ImageSurface& s = Picture1->surface();
  // The scale is set even when nothing is drawn, so the picture keeps the signal's coordinates.
  EchelleSerie(s, etat_.Nreel, {etat_.LuMin, etat_.LuMax});
  if (etat_.Nreel <= 2) {
    // Too short to draw: an empty picture with the scale of the signal.
    Picture1->Refresh();
    return;
  }
  // The snapshot is shown only when it is this load's, unchanged and of the
  // picture's size; otherwise the signal is drawn again.
  const std::string chemin = CheminSnapshot();
  const EtatFichier f = Signature(chemin);
  const QSize taille = QImageReader(QString::fromStdString(chemin)).size();
  // Every check must hold: same load, same file size and date as when saved, and the recorded,
  // current and on-disk bitmap sizes all equal. For example, a window resized since the save gives
  // a new picture width, so the signal is drawn again.
  const bool fiable = chargementSnapshot_ == chargement_ && f.taille == tailleSnapshot_ &&
                      f.date == dateSnapshot_ && largeurSnapshot_ == s.width() &&
                      hauteurSnapshot_ == s.height() && taille == QSize(s.width(), s.height());
  // A bitmap that fails to load is also replaced by a fresh drawing.
  if (fiable && s.LoadBmp(chemin)) {
    Picture1->Refresh();
    vue_ = Vue::SignalLu;
  } else {
    DessineSignalLu();
  }
}
