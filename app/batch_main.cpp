// marvillons-batch: the main window's road to an analysis without a window
// (see lancement.h). Pictures are drawn offscreen: no display is needed.
#include <QGuiApplication>
#include <QtGlobal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "foundation/vector_state.h"
#include "images_qt.h"
#include "lancement.h"
#include "lot.h"
#include "options.h"

// Memory ran out where no stage says so with a message of its own.
constexpr const char* kMemoireInsuffisante = "mémoire insuffisante, commande abandonnée";

int main(int argc, char** argv) {
  // A command-line tool prints its own messages only: Qt's notes to a
  // developer (such as the runtime folder it looks for) are not its user's.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const LectureLot lot = LitLot(arguments);
  const LectureOptions lecture = LitOptions(lot.lot ? lot.options.communs : arguments);
  if (lecture.options.aide) {
    std::cout << TexteAide() << TexteAideLot();
    return 0;
  }
  if (lecture.options.version) {
    std::cout << TexteVersion();
    return 0;
  }
  if (lot.lot) {
    if (!lot.erreur.empty()) {
      std::cerr << "marvillons-batch: " << lot.erreur << " (voir --help)\n";
      return 2;
    }
    // Each file is run by this very program.
    return LanceLot(lot.options, std::filesystem::read_symlink("/proc/self/exe").string());
  }
  if (!lecture.erreur.empty()) {
    std::cerr << "marvillons-batch: " << lecture.erreur << " (voir --help)\n";
    return 2;
  }
  // The text of a picture needs the application object.
  std::unique_ptr<QGuiApplication> application;
  if (lecture.options.Image()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
    EffaceEtatVectoriel();
  }
  try {
    ImagesQt images;
    return Lance(lecture.options, images);
  } catch (const std::bad_alloc&) {
    std::cerr << "marvillons-batch: " << kMemoireInsuffisante << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "marvillons-batch: " << e.what() << "\n";
    return 1;
  }
}
