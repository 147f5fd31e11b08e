/*
 * Tests the Qt services behind the program's Platform: message boxes, file dialogs, colour picker,
 * busy pointer and event processing, sound, printing and Qt's French translations. Most services
 * open a modal dialog and block until it closes, so each test first calls WhenModal, which arms a
 * polling timer; the timer fires inside the dialog's own event loop, records what the dialog shows
 * and clicks or accepts or rejects it, and the service call then returns with the answer.
 * WhenModal must therefore run before the call it serves, and the tests need a QApplication
 * running.
 */
#include "platform/ui/qt_services.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "platform/surface_image.h"
#include "platform/ui/application.h"

namespace {

// Runs `act` on the first modal window of type T once it is up, so that the
// service under test returns without anyone at the keyboard.
template <typename T>
void WhenModal(std::function<void(T*)> act) {
  // The timer has no parent and deletes itself once it has acted; it polls every 5 ms.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    // qobject_cast gives null while no modal widget is up or it is of another type, so the timer
    // keeps polling.
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before acting, so the action runs once even if it starts a nested event loop.
      timer->stop();
      // deleteLater rather than delete, since this code runs inside the timer's own timeout
      // signal.
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

// A file of `contents` in `dir`; its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& contents) {
  const QString path = dir.filePath(name);
  QFile f(path);
  // If the file cannot be opened nothing is written, but the path is still returned.
  if (f.open(QIODevice::WriteOnly)) f.write(contents);
  return path;
}

// Matches the whole button text exactly; null when no button has it.
QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(QtMessageService, ShowsTextTitleIconAndOk) {
  QtMessageService service;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  // Leading and trailing spaces in the text and the title must reach the box unchanged.
  EXPECT_EQ(service.Show(" Erreur de lecture ", "Lecture Tableau", Icone::Critique, Boutons::Ok),
            Reponse::Ok);
  EXPECT_EQ(text, " Erreur de lecture ");
  EXPECT_EQ(title, "Lecture Tableau");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, 1);
}

TEST(QtMessageService, AsksYesOrNoUnderTheDefaultTitle) {
  QtMessageService service;
  for (const char* answer : {"Oui", "Non"}) {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool both = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      icon = box->icon();
      both = ButtonWithText(box, "Oui") != nullptr && ButtonWithText(box, "Non") != nullptr;
      ButtonWithText(box, answer)->click();
    });
    // An empty title is replaced by the program's default title, and the yes/no buttons are
    // labelled in French.
    const Reponse r = service.Show("Continuer ?", "", Icone::Question, Boutons::OuiNon);
    EXPECT_EQ(r, answer == std::string("Oui") ? Reponse::Oui : Reponse::Non);
    EXPECT_EQ(title, "Marvillons");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(both);
  }
}

// A short message keeps its title whole in the title bar, beside the
// frame's icon and buttons.
TEST(QtMessageService, TheBoxIsWideEnoughForItsTitle) {
  QtMessageService service;
  const struct {
    const char* text;
    const char* title;
  } cas[] = {{"ERREUR ! ", "ARRET"},
             {" Erreur d'ouverture ", "Ouverture"},
             {"Ce programme n'accepte que les échantillons 8 ou 16 bits", "Fichier Incompatible"}};
  for (const auto& c : cas) {
    int largeur = 0, titre = 0;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      QFont gras = box->font();
      gras.setBold(true);
      // The title is measured in the bold version of the box's font; 160 pixels are left for the
      // frame's icon and buttons.
      titre = QFontMetrics(gras).horizontalAdvance(box->windowTitle());
      largeur = box->width();
      box->button(QMessageBox::Ok)->click();
    });
    service.Show(c.text, c.title, Icone::Critique, Boutons::Ok);
    EXPECT_GE(largeur, titre + 160) << c.title;
  }
}

TEST(QtFileDialogService, OffersTheFiltersAndReturnsTheChosenFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = WriteFile(dir, "signal.txt", "1\n2\n");

  QtFileDialogService service;
  QStringList filters;
  QString selected, title;
  bool native = true;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    selected = dialog->selectedNameFilter();
    title = dialog->windowTitle();
    native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(path);
    // The cast reaches QDialog's public virtual accept, which runs the file dialog's own accept.
    static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
  });
  // Filters come as pipe-separated label and pattern pairs; the index counts from 1, so 2 selects
  // the text files, and the last field is the title.
  const FileDialogSpec spec{
      "Tous les fichiers (*.*)|*.*|Fichiers texte(*.txt)|*.txt|Fichiers data (*.dat)|*.dat", 2,
      " Lire les data ..."};
  const std::optional<std::string> chosen = service.Open(spec);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, path.toStdString());
  // The pattern "*.*" is shown as "*", and the labels keep their text.
  EXPECT_EQ(filters, (QStringList{"Tous les fichiers (*)", "Fichiers texte(*.txt)",
                                  "Fichiers data (*.dat)"}));
  EXPECT_EQ(selected, "Fichiers texte(*.txt)");
  EXPECT_EQ(title, " Lire les data ...");
  // Qt's own dialog must be used, not the native one, or it could not be found and driven as a
  // QFileDialog.
  EXPECT_FALSE(native);

  // The next dialog opens where the last file was chosen.
  QString directory;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    directory = dialog->directory().absolutePath();
    dialog->reject();
  });
  // A rejected dialog gives an empty optional; the same service remembers the folder of the last
  // file chosen.
  EXPECT_FALSE(service.Save({"Fichiers bitmap (*.bmp)|*.bmp", 1, " Enregistrer le graphique"}));
  EXPECT_EQ(directory, QDir(dir.path()).absolutePath());
}

TEST(QtFileDialogService, SaveReturnsANewFileWithoutAskingToOverwrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("coupe.fcb");
  QtFileDialogService service;
  bool save = false, confirms = true;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    save = dialog->acceptMode() == QFileDialog::AcceptSave;
    // Overwrite confirmation is off, so saving over an existing file raises no question box.
    confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
  });
  const auto chosen =
      service.Save({"Fichiers Filtre CB  (*.fcb)|*.fcb", 1, " Enregistrer un filtre coupe bandes"});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, path.toStdString());
  EXPECT_TRUE(save);
  EXPECT_FALSE(confirms);
}

// A name typed without an extension gets the chosen filter's; a name with
// one, or a filter of every file, keeps the name as typed.
TEST(QtFileDialogService, SaveAddsTheFiltersExtensionToABareName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* filter;
    int index;
    const char* typed;
    const char* saved;
  } cas[] = {
      {"Fichiers Filtre CB  (*.fcb)|*.fcb", 1, "cut20k", "cut20k.fcb"},
      {"Fichiers bitmap (*.bmp)|*.bmp", 1, "carte", "carte.bmp"},
      {"Fichiers bitmap (*.bmp)|*.bmp", 1, "carte.png", "carte.png"},
      {"Tous (*.*)|*.*|Fichiers bitmap (*.bmp)|*.bmp", 1, "brut", "brut"},
  };
  QtFileDialogService service;
  for (const auto& c : cas) {
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->selectFile(dir.filePath(c.typed));
      static_cast<QDialog*>(dialog)->accept();
    });
    const auto chosen = service.Save({c.filter, c.index, " Enregistrer"});
    ASSERT_TRUE(chosen.has_value()) << c.typed;
    EXPECT_EQ(*chosen, dir.filePath(c.saved).toStdString());
  }
}

// The dialogs name the listed files' types from their names: a file whose
// contents say PDF but whose name says nothing is not opened to find out.
// (Opening files is what blocks for good on special files such as
// /proc/kmsg.)
TEST(QtFileDialogService, TheListedFilesAreNeverRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString sansNom = WriteFile(dir, "donnees", "%PDF-1.4\n%\n");
  // Content sniffing calls this file a PDF, so a plain "Fichier" below proves the dialog judged by
  // name alone.
  ASSERT_EQ(QMimeDatabase().mimeTypeForFile(sansNom).name(), "application/pdf");

  QtFileDialogService service;
  QString type, typeTexte;
  bool dossiersSimples = false;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    QAbstractFileIconProvider* icones = dialog->iconProvider();
    if (icones) {
      type = icones->type(QFileInfo(sansNom));
      typeTexte = icones->type(QFileInfo(dir.filePath("signal.txt")));
      dossiersSimples =
          icones->options().testFlag(QAbstractFileIconProvider::DontUseCustomDirectoryIcons);
    }
    dialog->reject();
  });
  EXPECT_FALSE(service.Open({"Tous les fichiers (*.*)|*.*", 1, " Lire"}));
  EXPECT_EQ(type, "Fichier");
  EXPECT_EQ(typeTexte, "Fichier TXT");
  EXPECT_TRUE(dossiersSimples);
}

// Qt's own texts in the dialogs speak French once the program's catalogue
// is installed.
TEST(TraductionsQt, TheStandardDialogsSpeakFrench) {
  // TraductionsQt installs a translator on the application and returns it; the test removes and
  // deletes it afterwards so later tests see Qt's own texts.
  QTranslator* traducteur = TraductionsQt(*QCoreApplication::instance());
  ASSERT_NE(traducteur, nullptr);
  QString regarderDans, annuler, titreCouleur;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    regarderDans = dialog->labelText(QFileDialog::LookIn);
    annuler = dialog->labelText(QFileDialog::Reject);
    dialog->reject();
  });
  QtFileDialogService().Open({"Tous les fichiers (*.*)|*.*", 1, " Lire les data ..."});
  WhenModal<QColorDialog>([&](QColorDialog* dialog) {
    titreCouleur = dialog->windowTitle();
    dialog->reject();
  });
  QtColourPicker().Pick(RGB(1, 2, 3));
  QCoreApplication::removeTranslator(traducteur);
  delete traducteur;
  EXPECT_EQ(regarderDans, "Voir dans :");
  // The mnemonic ampersand is removed before comparing.
  EXPECT_EQ(annuler.remove(u'&'), "Annuler");
  EXPECT_EQ(titreCouleur, QString::fromUtf8("Sélectionner une couleur"));
}

TEST(QtColourPicker, StartsOnTheInitialColourAndReturnsTheChosenOne) {
  QtColourPicker picker;
  QColor shown;
  WhenModal<QColorDialog>([&](QColorDialog* dialog) {
    shown = dialog->currentColor();
    dialog->setCurrentColor(QColor(10, 200, 30));
    static_cast<QDialog*>(dialog)->accept();
  });
  // The accepted colour is returned; the dialog opened on the initial colour.
  EXPECT_EQ(picker.Pick(RGB(255, 128, 0)), std::optional<Couleur>(RGB(10, 200, 30)));
  EXPECT_EQ(shown, QColor(255, 128, 0));

  WhenModal<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
  // A rejected dialog returns no colour.
  EXPECT_EQ(picker.Pick(RGB(1, 2, 3)), std::nullopt);
}

TEST(QtDesktop, BusyPointerNests) {
  QtDesktop desktop;
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  // SetBusy nests: two calls with true need two with false before the pointer is restored, and an
  // extra false does nothing.
  desktop.SetBusy(true);
  desktop.SetBusy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  desktop.SetBusy(false);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  desktop.SetBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  desktop.SetBusy(false);  // one off too many changes nothing
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  {
    // BusyScope keeps the pointer busy for its lifetime only.
    BusyScope scope(desktop);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDesktop, ProcessPendingEventsRunsQueuedWork) {
  QtDesktop desktop;
  bool ran = false;
  // A zero-delay single shot is queued, so it runs only when events are processed.
  QTimer::singleShot(0, [&] { ran = true; });
  desktop.ProcessPendingEvents();
  EXPECT_TRUE(ran);
  // Beep is only checked to return without harm.
  desktop.Beep();
}

// Whether or not the machine has an audio device, playing returns at once and
// nothing breaks; a missing file plays nothing.
TEST(QtSoundPlayer, PlaysTheLastFileAskedForUntilStopped) {
  // MARV_EXAMPLES_DIR is a string literal joined to the file name at compile time.
  const std::string ton = MARV_EXAMPLES_DIR "/tone_mono16.wav";
  const std::string tons = MARV_EXAMPLES_DIR "/tones_stereo8.wav";
  QtSoundPlayer player;
  player.Stop();
  EXPECT_EQ(player.Demande(), "");
  player.Play(ton);
  EXPECT_EQ(player.Demande(), ton);
  // Lets playback start before the missing files stop it.
  QTest::qWait(20);
  // A missing file stops what played and plays nothing.
  for (const std::string& absent : {std::string("/no/such/file.wav"), std::string()}) {
    player.Play(absent);
    EXPECT_EQ(player.Demande(), "") << absent;
  }
  player.Play(ton);
  // A new Play replaces the one before; Demande reports the last file asked for, empty once
  // stopped or when the file is missing.
  player.Play(tons);
  EXPECT_EQ(player.Demande(), tons);
  player.Stop();
  EXPECT_EQ(player.Demande(), "");
  player.Stop();
  EXPECT_EQ(player.Demande(), "");
}

TEST(QtPrinterService, WithoutAPrinterSaysSo) {
  // With a default printer installed, Print would really print, so the test runs only without one.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  QtPrinterService printer;
  ImageSurface picture(50, 40);
  EXPECT_EQ(printer.Print(picture),
            std::optional<std::string>("Aucune imprimante n'est disponible."));
}

TEST(QtPlatform, GivesOneOfEachService) {
  QtPlatform qt;
  Platform& p = qt.platform();
  // dynamic_cast on each member's address checks that it is the Qt implementation.
  EXPECT_NE(dynamic_cast<QtMessageService*>(&p.messages), nullptr);
  EXPECT_NE(dynamic_cast<QtFileDialogService*>(&p.files), nullptr);
  EXPECT_NE(dynamic_cast<QtColourPicker*>(&p.colours), nullptr);
  EXPECT_NE(dynamic_cast<QtDesktop*>(&p.desktop), nullptr);
  EXPECT_NE(dynamic_cast<QtSoundPlayer*>(&p.sound), nullptr);
  EXPECT_NE(dynamic_cast<QtPrinterService*>(&p.printer), nullptr);
}

}  // namespace
