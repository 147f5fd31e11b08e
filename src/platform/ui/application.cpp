/*
 * Application object that clears the vector state around every event dispatch and installs Qt's
 * French catalogue at start-up.
 */
#include "platform/ui/application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "foundation/vector_state.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  EffaceEtatVectoriel();
  TraductionsQt(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  EffaceEtatVectoriel();
  // Clearing on both sides gives the handler a clean state and hands one back to whatever runs
  // next.
  const bool handled = QApplication::notify(receiver, event);
  EffaceEtatVectoriel();
  return handled;
}

QTranslator* TraductionsQt(QCoreApplication& app) {
  auto* traducteur = new QTranslator(&app);
  if (!traducteur->load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traducteur)) {
    delete traducteur;
    return nullptr;
  }
  return traducteur;
}
