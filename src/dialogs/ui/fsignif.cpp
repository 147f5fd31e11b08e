/*
 * A dialog for the significance settings of a study window. Form_Load fills the controls from the
 * study's settings, constants and estimated alpha, and disables each option whose constant is
 * absent. On accept, LitSignificativite parses the fields: an error string is shown in Label3 and
 * the window stays open, while a ReglageSignificativite goes to accepte_ before the window closes.
 * Annule closes without calling accepte_.
 */
#include "dialogs/ui/fsignif.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/texte_qt.h"

FSignif::FSignif(const EtudeFenetre& etude,
                 std::function<void(const ReglageSignificativite&)> accepte, QWidget* parent)
    : FenetreReglage(parent), etude_(etude), accepte_(std::move(accepte)) {
  setWindowTitle(TexteQt(kTitreSignificativite));
  auto* layout = new QVBoxLayout(this);
  auto* bruits = new QHBoxLayout;
  Option1 = new QRadioButton("Bruit blanc", this);
  Option2 = new QRadioButton("Bruit rouge", this);
  bruits->addWidget(Option1);
  bruits->addWidget(Option2);
  layout->addLayout(bruits);

  auto* champs = new QFormLayout;
  Text1 = new QLineEdit(this);
  Label1 = new QLabel(this);
  Text2 = new QLineEdit(this);
  Text3 = new QLineEdit(this);
  Text4 = new QLineEdit(this);
  champs->addRow(TexteQt("Autocorrélation α"), Text1);
  champs->addRow(QString(), Label1);
  champs->addRow("Niveau p", Text2);
  champs->addRow(TexteQt("Bande : de (s)"), Text3);
  champs->addRow(TexteQt("à (s)"), Text4);
  layout->addLayout(champs);

  Check1 = new QCheckBox("Seuil du spectre global", this);
  Check2 = new QCheckBox("Seuil de la moyenne sur la bande", this);
  layout->addWidget(Check1);
  layout->addWidget(Check2);
  Label2 = new QLabel(this);
  Label2->setWordWrap(true);
  Label2->setMinimumWidth(360);
  Label3 = new QLabel(this);
  Label3->setWordWrap(true);
  Label3->setStyleSheet("color: #b00000");
  layout->addWidget(Label2);
  layout->addWidget(Label3);

  auto* commandes = new QHBoxLayout;
  Command1 = new QPushButton("Accepte", this);
  Command2 = new QPushButton("Annule", this);
  commandes->addWidget(Command1);
  commandes->addWidget(Command2);
  layout->addLayout(commandes);

  connect(Option1, &QRadioButton::clicked, this, &FSignif::Option_Click);
  connect(Option2, &QRadioButton::clicked, this, &FSignif::Option_Click);
  connect(Command1, &QPushButton::clicked, this, &FSignif::Command1_Click);
  // Cancelling closes directly, so accepte_ is never called.
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void FSignif::Form_Load() {
  const ChampsSignificativite c = ChargeSignificativite(etude_.Reglage());
  const ConstantesOndelette& k = etude_.Constantes();
  Option1->setChecked(!c.rouge);
  Option2->setChecked(c.rouge);
  Text1->setText(TexteQt(c.alpha));
  Label1->setText(TexteQt(TexteAlphaEstime(etude_.AlphaEstime())));
  Text2->setText(TexteQt(c.niveau));
  Text3->setText(TexteQt(c.periodeMin));
  Text4->setText(TexteQt(c.periodeMax));
  Check1->setChecked(c.seuilGlobal);
  Check2->setChecked(c.seuilMoyenne);
  // Each threshold and the band limits stay editable only when their constant (gamma, dj0, Cdelta)
  // is present; their checked state still comes from the settings.
  Check1->setEnabled(k.gamma.has_value());
  Check2->setEnabled(k.dj0.has_value());
  Text3->setEnabled(k.Cdelta.has_value());
  Text4->setEnabled(k.Cdelta.has_value());
  Label2->setText(TexteQt(TexteConstantes(k)));
  // A previous error is cleared each time the dialog loads.
  Label3->clear();
  // Run after the radios are set, so the alpha field's state matches the loaded noise type.
  Option_Click();
}

void FSignif::Option_Click() {
  // Alpha is editable only for red noise.
  Text1->setEnabled(Option2->isChecked());
}

void FSignif::Command1_Click() {
  // Disabled fields are read too; LitSignificativite receives the constants to judge them.
  ChampsSignificativite c;
  c.rouge = Option2->isChecked();
  c.alpha = TexteStd(Text1->text());
  c.niveau = TexteStd(Text2->text());
  c.periodeMin = TexteStd(Text3->text());
  c.periodeMax = TexteStd(Text4->text());
  c.seuilGlobal = Check1->isChecked();
  c.seuilMoyenne = Check2->isChecked();
  auto lu = LitSignificativite(c, etude_.Constantes());
  // The result holds either an error text or the settings.
  if (const std::string* erreur = std::get_if<std::string>(&lu)) {
    Label3->setText(TexteQt(*erreur));
    return;
  }
  // A previous error is cleared before the settings are handed on.
  Label3->clear();
  accepte_(std::get<ReglageSignificativite>(lu));
  close();
}
