#include <QIcon>

#include "platform/ui/application.h"
#include "platform/ui/qt_services.h"
#include "workbench/ui/start_wavelet.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  QApplication::setApplicationName("Marvillons");
  // Once installed, the desktop shows the windows with the entry and icon of
  // marvillons.desktop; run from the build, the icon is simply not found.
  QGuiApplication::setDesktopFileName("marvillons");
  QApplication::setWindowIcon(QIcon::fromTheme("marvillons"));
  QtPlatform platform;
  StartWavelet window(platform.platform());
  window.show();
  return app.exec();
}
