#pragma once

#include <QApplication>

class QTranslator;

// The program's application object. Every event handler starts and ends with
// a clean vector state, whatever toolkit code ran before it, so the numeric
// work that handlers start runs at full speed (see foundation/vector_state.h).
// Qt's own texts are in French from the start (TraductionsQt).
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Installs Qt's French catalogue (qtbase_fr from the toolkit's translations
// folder), so that the standard dialogs and buttons speak French like the
// rest of the interface, whatever the user's locale. The translator belongs
// to `app`; null, and nothing installed, when the catalogue is missing.
QTranslator* TraductionsQt(QCoreApplication& app);
