/*
 * The non-modal "Wave Format" window. Montre stores the path and walked header, Form_Load fills
 * the labels and channel options, and Form_GotFocus enables the menus only for a loadable file.
 * "Voir" reads the samples itself and draws them in the child WaveView. "Accepte" hides the window
 * and hands the path and channel choice to the WaveAcceptor, while "Cancel" tells it to drop the
 * file and closes. Closing stops the sound and closes the view.
 */
#include "wav/ui/hwave.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "wav/entete_texte.h"
#include "wav/ui/wave_acceptor.h"
#include "wav/ui/wave_view.h"

FileDialogSpec DialogueOuvrirWave() {
  return {"Fichiers wav (*.wav)|*.wav", 1, " Lire les wav ..."};
}

HWave::HWave(Platform& platform, WaveAcceptor& acceptor, QWidget* parent)
    : QMainWindow(parent, Qt::Window), platform_(platform), acceptor_(acceptor) {
  setWindowTitle("Wave  Format");
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);

  Frame1 = new QGroupBox("Selection Canaux", centre);
  auto* canaux = new QVBoxLayout(Frame1);
  // Captions come from LegendeCanal. The buttons are added as Premier, Second, Entrelaces, so the
  // interleaved choice is listed last although its enum value is in the middle.
  const auto option = [&](ChoixCanal c) {
    auto* b = new QRadioButton(LegendeCanal(c), Frame1);
    canaux->addWidget(b);
    return b;
  };
  Option1 = option(ChoixCanal::Premier);
  Option3 = option(ChoixCanal::Second);
  Option2 = option(ChoixCanal::Entrelaces);
  Option1->setChecked(true);
  layout->addWidget(Frame1);

  // Placeholder texts Label1..Label16 stay until the first Form_Load.
  for (size_t i = 0; i < Labels.size(); ++i) {
    Labels[i] = new QLabel(QString("Label%1").arg(i + 1), centre);
    layout->addWidget(Labels[i]);
  }
  layout->addStretch(1);
  setCentralWidget(centre);

  Play = menuBar()->addAction("Play");
  Voir = menuBar()->addAction("Voir");
  Cancel = menuBar()->addAction("Cancel");
  Accepte = menuBar()->addAction("Accepte");
  connect(Play, &QAction::triggered, this, &HWave::Play_Click);
  connect(Voir, &QAction::triggered, this, &HWave::Voir_Click);
  connect(Cancel, &QAction::triggered, this, &HWave::Cancel_Click);
  connect(Accepte, &QAction::triggered, this, &HWave::Accepte_Click);

  // One top-level view window, created once and reused by every "Voir".
  View = new WaveView(this);
}

HWave::~HWave() = default;

// Path and header are stored before Form_Load because Form_Load and Form_GotFocus read nomWave_
// and fichier_.
void HWave::Montre(const std::string& chemin, const FichierWave& fichier) {
  nomWave_ = chemin;
  fichier_ = fichier;
  Form_Load();
  show();
  raise();
  activateWindow();
}

// A mono file hides Option2 and Option3, and Form_Load rechecks Option1, so a mono file always
// yields Premier.
ChoixCanal HWave::Choix() const {
  if (Option2->isChecked()) return ChoixCanal::Entrelaces;
  if (Option3->isChecked()) return ChoixCanal::Second;
  return ChoixCanal::Premier;
}

// Run at every showing, so that a dialog only hidden by "Accepte" shows the
// next file's header.
void HWave::Form_Load() {
  const auto lignes = LignesEntete(fichier_);
  // The header strings are raw file bytes, so they are taken as Latin-1, one character per byte.
  for (size_t i = 0; i < Labels.size(); ++i) {
    Labels[i]->setText(
        QString::fromLatin1(lignes[i].data(), static_cast<qsizetype>(lignes[i].size())));
  }
  // Any channel count other than 1 shows the stereo options, even an unsupported one that
  // Incompatibilite then refuses.
  const bool stereo = fichier_.entete.Channels != 1;
  Option2->setVisible(stereo);
  Option3->setVisible(stereo);
  Option1->setChecked(true);
  // The refusal is shown once per showing. Later focus changes only disable the menus again.
  if (const auto refus = Incompatibilite(fichier_)) {
    platform_.messages.Show(refus->texte, refus->titre);
  }
  Form_GotFocus();
}

void HWave::Form_GotFocus() {
  Cancel->setEnabled(true);
  const bool lisible = !Incompatibilite(fichier_);
  Voir->setEnabled(lisible);
  Play->setEnabled(lisible);
  Accepte->setEnabled(lisible);
  setWindowTitle(QString::fromStdString("Wave Format: " + nomWave_));
}

// Each activation recomputes the menus and title from fichier_ and nomWave_.
void HWave::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_GotFocus();
  QMainWindow::changeEvent(e);
}

void HWave::closeEvent(QCloseEvent* e) {
  platform_.sound.Stop();
  View->close();
  QMainWindow::closeEvent(e);
}

void HWave::Play_Click() {
  // Before any Montre the path is empty and Play does nothing.
  if (!nomWave_.empty()) platform_.sound.Play(nomWave_);
}

void HWave::Voir_Click() {
  View->show();
  View->raise();
  View->activateWindow();
  // The samples are read again from the path with the current choice. On failure the view just
  // shown is closed before the message.
  const auto signal = LitSignalWave(nomWave_, Choix());
  if (!signal.ok()) {
    View->close();
    platform_.messages.Show(signal.erreur().texte, signal.erreur().titre);
    return;
  }
  View->Dessine(signal.valeur(), fichier_.entete.BitsPerSample);
}

void HWave::Cancel_Click() {
  acceptor_.CancelWave();
  close();
}

void HWave::Accepte_Click() {
  const ChoixCanal choix = Choix();
  // The window is hidden, not closed, so it survives for the next Montre. Pending events run
  // first, so the hide shows on screen before the acceptor reads the samples.
  hide();
  platform_.desktop.ProcessPendingEvents();
  acceptor_.AccepteWave(nomWave_, choix);
}
