/*
 * Implements the platform services with Qt: message boxes, file and colour dialogs, the busy
 * cursor, sound and printing. Each dialog is a stack object run modally with exec and parented to
 * the active window. QtPlatform builds one of each and bundles them into a Platform.
 */
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>

#include "platform/surface_image.h"
#include "platform/ui/file_filters.h"
#include "platform/ui/icones_sans_lecture.h"

namespace {

// Room a title bar takes beside its title: the window's icon and buttons.
constexpr int kCadreTitre = 160;

QMessageBox::Icon ToQtIcon(Icone icon) {
  switch (icon) {
    case Icone::Critique:
      return QMessageBox::Critical;
    case Icone::Question:
      return QMessageBox::Question;
    case Icone::Exclamation:
      return QMessageBox::Warning;
    case Icone::Information:
      return QMessageBox::Information;
    case Icone::Aucune:
      break;
  }
  // Aucune, and any value not listed, shows no icon.
  return QMessageBox::NoIcon;
}

// A message box is as wide as its title needs in the window's title bar,
// with room for the frame's icon and buttons: a short message must not cut
// its title down to "A...".
void LargeurDuTitre(QMessageBox& box) {
  auto* grille = qobject_cast<QGridLayout*>(box.layout());
  // Without a grid layout the box keeps its default width.
  if (!grille) return;
  QFont gras = box.font();
  gras.setBold(true);
  const int largeur = QFontMetrics(gras).horizontalAdvance(box.windowTitle()) + kCadreTitre;
  // A zero-high spacer spanning a new bottom row sets the minimum width; a 200-pixel title gives
  // 360.
  grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grille->rowCount(), 0, 1, grille->columnCount());
}

}  // namespace

Reponse QtMessageService::Show(const std::string& text, const std::string& title, Icone icon,
                               Boutons buttons) {
  const QString titre =
      QString::fromStdString(title.empty() ? std::string(kTitreParDefaut) : title);
  QMessageBox box(ToQtIcon(icon), titre, QString::fromStdString(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  LargeurDuTitre(box);
  if (buttons == Boutons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // Ok is returned however the box was closed.
    return Reponse::Ok;
  }
  QPushButton* oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
  QPushButton* non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
  // Enter answers Oui; Escape or closing the window answers Non, as does any other outcome.
  box.setDefaultButton(oui);
  box.setEscapeButton(non);
  box.exec();
  return box.clickedButton() == oui ? Reponse::Oui : Reponse::Non;
}

std::optional<std::string> QtFileDialogService::Open(const FileDialogSpec& spec) {
  return Run(spec, false);
}

std::optional<std::string> QtFileDialogService::Save(const FileDialogSpec& spec) {
  return Run(spec, true);
}

std::optional<std::string> QtFileDialogService::Run(const FileDialogSpec& spec, bool save) {
  // Declared first, so that it outlives the dialog that uses it.
  IconesSansLecture icones;
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(spec.title), directory_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
  dialog.setIconProvider(&icones);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open accepts only an existing file; save may name a new one.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The commands overwrite a chosen file without asking, as they always have.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = NameFilters(spec.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // An out-of-range index selects the first filter.
    dialog.selectNameFilter(SelectedNameFilter(filters, spec.filterIndex));
  }
  if (save) {
    // A name typed without an extension gets the chosen filter's, so that
    // the file shows in the dialogs that list that filter.
    dialog.setDefaultSuffix(SuffixeDuFiltre(dialog.selectedNameFilter()));
    // Switching filter resets the suffix; "*" gives an empty one, so nothing is appended.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(SuffixeDuFiltre(f)); });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // A cancelled dialog and an empty choice both give no file.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  // Remembered only on success, so a cancelled dialog keeps the previous folder.
  directory_ = QFileInfo(chosen.front()).absolutePath();
  return chosen.front().toStdString();
}

std::optional<Couleur> QtColourPicker::Pick(Couleur initial) {
  QColorDialog dialog(QColor(RougeDe(initial), VertDe(initial), BleuDe(initial)),
                      QApplication::activeWindow());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  // An invalid colour counts as a cancel; alpha is dropped.
  if (!chosen.isValid()) return std::nullopt;
  return RGB(chosen.red(), chosen.green(), chosen.blue());
}

void QtDesktop::SetBusy(bool busy) {
  if (busy) {
    // Nested calls are counted: the cursor returns only when each busy call has its matching
    // release, and extra releases at zero are ignored.
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    if (--busyDepth_ == 0) QApplication::restoreOverrideCursor();
  }
}

void QtDesktop::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

void QtDesktop::Beep() {
  QApplication::beep();
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(const std::string& path) {
  // Stopping first clears demande_, so a missing file leaves it empty.
  Stop();
  const QString file = QString::fromStdString(path);
  if (path.empty() || !QFileInfo(file).isFile()) return;
  demande_ = path;
  // The effect is created once, on the first play with an output device. Without one, demande_
  // still names the file.
  if (!effect_) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    effect_ = std::make_unique<QSoundEffect>(device);
  }
  effect_->setSource(QUrl::fromLocalFile(file));
  effect_->play();
}

void QtSoundPlayer::Stop() {
  demande_.clear();
  if (effect_) effect_->stop();
}

std::optional<std::string> QtPrinterService::Print(const ImageSurface& picture) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A returned string is the error message; no value means the picture printed.
  if (info.isNull()) return std::string(kAucuneImprimante);
  QPrinter printer(info, QPrinter::HighResolution);
  QPainter painter;
  if (!painter.begin(&printer)) return std::string(kImpressionImpossible);
  const QImage& image = picture.image();
  const QRect page = painter.viewport();
  // An 800x600 image on a 4000x5000 page gives 4000x3000. The window then maps image pixels onto
  // that viewport.
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  if (!painter.end()) return std::string(kImpressionImpossible);
  return std::nullopt;
}

// platform_ is declared last, so every service exists before it is built from them.
QtPlatform::QtPlatform() : platform_{messages_, files_, colours_, desktop_, sound_, printer_} {}
