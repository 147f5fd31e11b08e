// The workbench window: the wavelet analysis of the working signal and the
// plot window that shows it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <utility>

#include "dialogs/ui/branche_reglages.h"
#include "platform/ui/position_fenetre.h"
#include "plot/ui/newtrace.h"
#include "workbench/courbes_analyse.h"
#include "workbench/textes_analyse.h"
#include "workbench/ui/start_wavelet.h"

void StartWavelet::Wavelet_Click() {
  // The window is out of use for the whole run, so no second command can
  // start meanwhile.
  setEnabled(false);
  TextesAnalyse textes;
  textes.ondelette = list1->currentIndex();
  textes.parametre = Text1->text().toStdString();
  textes.echelleDepart = Text2->text().toStdString();
  textes.sousEchelles = Text3->text().toStdString();
  textes.octaves = Text4->text().toStdString();
  textes.dt = Text5->text().toStdString();
  textes.fourier = !OptionFourrierOff->isChecked();
  textes.pas = Text7->text().toStdString();
  textes.diviseur = Text6->text().toStdString();
  const Session::IssueAnalyse issue = [&] {
    BusyScope occupe(platform_.desktop);
    return session_.Analyse(LitParametresAnalyse(textes), Session::Run{});
  }();
  for (const Message& m : issue.avertissements) {
    platform_.messages.Show(m.texte, m.titre, m.icone, Boutons::Ok);
  }
  // A failed run is shown all the same: its grid as the failure left it.
  if (!issue.fin.ok()) {
    const Message& m = issue.fin.erreur();
    platform_.messages.Show(m.texte, m.titre, m.icone, Boutons::Ok);
  }

  if (FenetreTrace) FenetreTrace->close();
  auto* trace = new Newtrace(platform_);
  BrancheReglages(*trace, platform_);
  const EtatAnalyse& analyse = session_.DerniereAnalyse();
  // The plot window shares the run's grid with the session: the next run
  // writes into a grid of its own while this one is shown.
  trace->Charge(analyse.grille, analyse.NomVar, CourbesAnalyse(etat_, analyse), etat_.NomFichier);
  trace->ChargeEtude(analyse);
  FenetreTrace = trace;
  traceActivee_ = false;
  trace->installEventFilter(this);
  PlaceTrace(*trace);
  trace->show();
  trace->activateWindow();
  setEnabled(true);
}

// Where the screen has no room beside this window, the plot window goes to
// the screen's top-left corner: over this window's picture, which is on its
// left, rather than over its commands, which are on its right and under the
// picture.
void StartWavelet::PlaceTrace(QWidget& trace) const {
  // Not shown yet, the plot window has no frame: it takes this window's.
  const QMargins cadre(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QRect place =
      PlaceACote(frameGeometry(), trace.size().grownBy(cadre),
                 trace.minimumSizeHint().grownBy(cadre), screen()->availableGeometry());
  trace.setGeometry(place.marginsRemoved(cadre));
}
