/*
 * A modeless window that edits a colour scale through logique_, a logic object built on the shared
 * ColourScale; the widgets only mirror the logic's state. Each user command runs in the same
 * order: LitNiveaux copies the typed level count and dB range into the logic, the logic command
 * runs, then Affiche rewrites every control, swatch and the preview from the logic. While Affiche
 * or Charge_FeuilleCouleurs fill the controls, affichage_ is set, and the combo and level handlers
 * ignore any signal arriving then. Charge_FeuilleCouleurs must run before the scheme and mix lists
 * hold anything to choose. Accepting hides the window and emits accepte.
 */
#include "dialogs/ui/choix_couleurs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/texte_qt.h"
#include "platform/ui/picture_box.h"

namespace {

// Top to bottom beside the preview: the top of the scale first.
constexpr std::array<int, 5> kOrdreTeintes = {2, 4, 1, 3, 0};

// With a border of its own the button is painted flat in its colour; without
// one the style shades it, and the swatch no longer shows the exact colour.
QString StyleTeinte(Couleur c) {
  return QString("background-color: rgb(%1, %2, %3); border: 1px solid black;")
      .arg(RougeDe(c))
      .arg(VertDe(c))
      .arg(BleuDe(c));
}

}  // namespace

ChoixCouleurs::ChoixCouleurs(ColourScale& echelle, ColourPicker& picker, QWidget* parent)
    : QWidget(parent, Qt::Window), logique_(echelle), echelle_(echelle), picker_(picker) {
  setWindowTitle(QString::fromUtf8("Choix du dégradé de couleurs"));
  // Tracking delivers moves with no button pressed, which mouseMoveEvent needs to restore the help
  // text.
  setMouseTracking(true);
  BuildControls();
}

ChoixCouleurs::~ChoixCouleurs() {
  // The children go after this object: none may call back into it.
  for (QObject* enfant : findChildren<QObject*>()) enfant->disconnect(this);
}

void ChoixCouleurs::BuildControls() {
  auto* grille = new QGridLayout(this);

  auto* niveaux = new QHBoxLayout;
  niveaux->addWidget(new QLabel("Levels:", this));
  // The field starts with the logic's level count, not an empty text.
  TxtLevels = new QLineEdit(TexteQt(logique_.TxtLevels()), this);
  TxtLevels->setMaximumWidth(60);
  niveaux->addWidget(TxtLevels);
  niveaux->addWidget(new QLabel("(2 - 200)", this));
  niveaux->addStretch();
  grille->addLayout(niveaux, 0, 0);

  grille->addWidget(new QLabel(QString::fromUtf8("Schéma de couleurs :"), this), 1, 0);
  CmbColorSchemes = new QComboBox(this);
  grille->addWidget(CmbColorSchemes, 2, 0);
  grille->addWidget(new QLabel("Melange de couleurs:", this), 3, 0);
  CmbMix = new QComboBox(this);
  grille->addWidget(CmbMix, 4, 0);
  CmdReverse = new QPushButton(QString::fromUtf8("Couleurs Inversées"), this);
  grille->addWidget(CmdReverse, 5, 0);
  Command1 = new QPushButton("Accepte", this);
  grille->addWidget(Command1, 6, 0);

  auto* apercu = new QGroupBox(QString::fromUtf8("Aperçu"), this);
  auto* ligne = new QHBoxLayout(apercu);
  Piccolor = new PictureBox(apercu);
  Piccolor->setFixedWidth(40);
  Piccolor->setMinimumHeight(220);
  ligne->addWidget(Piccolor);
  auto* teintes = new QVBoxLayout;
  // Buttons are created in kOrdreTeintes order, so the top button is pic1[2]; the index captured
  // by each lambda is the logic's swatch index, not the button's position.
  for (int i : kOrdreTeintes) {
    pic1[i] = new QPushButton(apercu);
    pic1[i]->setFixedSize(28, 28);
    teintes->addWidget(pic1[i]);
    connect(pic1[i], &QPushButton::clicked, this, [this, i] { pic1_Click(i); });
  }
  ligne->addLayout(teintes);
  // The preview spans rows 0 to 6 of column 1, beside all the left-hand controls.
  grille->addWidget(apercu, 0, 1, 7, 1);

  // Label7 starts with the help text; moves over the preview replace it with the level under the
  // pointer, and moves over the window restore it.
  Label7 = new QLabel(TexteQt(kAideCouleurs), this);
  grille->addWidget(Label7, 7, 0, 1, 2);

  auto* valeurs = new QHBoxLayout;
  valeurs->addWidget(new QLabel(QString::fromUtf8("Échelle des valeurs :"), this));
  CmbEchelle = new QComboBox(this);
  // The item order must match EchelleValeurs, since Affiche and CmbEchelle_Click cast between the
  // index and the enum.
  for (std::string_view e : kEchellesValeurs) CmbEchelle->addItem(TexteQt(e));
  valeurs->addWidget(CmbEchelle);
  valeurs->addWidget(new QLabel("Dynamique (dB) :", this));
  TxtDynamique = new QLineEdit(TexteQt(logique_.TxtDynamique()), this);
  TxtDynamique->setMaximumWidth(60);
  valeurs->addWidget(TxtDynamique);
  valeurs->addStretch();
  grille->addLayout(valeurs, 8, 0, 1, 2);
  // activated is emitted only on a user choice, not by setCurrentIndex, so Affiche does not
  // trigger these handlers.
  connect(CmbEchelle, &QComboBox::activated, this, &ChoixCouleurs::CmbEchelle_Click);

  connect(CmbColorSchemes, &QComboBox::activated, this, &ChoixCouleurs::CmbColorSchemes_Click);
  connect(CmbMix, &QComboBox::activated, this, &ChoixCouleurs::CmbMix_Click);
  connect(CmdReverse, &QPushButton::clicked, this, &ChoixCouleurs::CmdReverse_Click);
  connect(Command1, &QPushButton::clicked, this, &ChoixCouleurs::Command1_Click);
  // editingFinished fires on Return or when the field loses focus.
  connect(TxtLevels, &QLineEdit::editingFinished, this, &ChoixCouleurs::TxtLevels_LostFocus);
  connect(Piccolor, &PictureBox::mouseMove, this,
          [this](double, double y, Qt::MouseButtons) { Piccolor_MouseMove(y); });
  // The preview is redrawn whenever the picture box is resized.
  connect(Piccolor, &PictureBox::resized, this, [this] { Affiche(); });
}

void ChoixCouleurs::Charge_FeuilleCouleurs() {
  // Clearing and refilling the combos changes their current index, so the guard is raised for the
  // whole refill.
  affichage_ = true;
  CmbMix->clear();
  for (std::string_view s : kMelangesCouleurs) CmbMix->addItem(TexteQt(s));
  CmbColorSchemes->clear();
  for (std::string_view s : kSchemasCouleurs) CmbColorSchemes->addItem(TexteQt(s));
  affichage_ = false;
  logique_.Charge_FeuilleCouleurs();
  Affiche();
}

void ChoixCouleurs::LitNiveaux() {
  logique_.SetTxtLevels(TxtLevels->text().toStdString());
  logique_.SetTxtDynamique(TxtDynamique->text().toStdString());
}

void ChoixCouleurs::Affiche() {
  affichage_ = true;
  TxtLevels->setText(TexteQt(logique_.TxtLevels()));
  // The enum value is used directly as the combo index.
  CmbEchelle->setCurrentIndex(static_cast<int>(logique_.EchelleChoisie()));
  TxtDynamique->setText(TexteQt(logique_.TxtDynamique()));
  // The dB range is editable only under the Decibels mapping.
  TxtDynamique->setEnabled(logique_.EchelleChoisie() == EchelleValeurs::Decibels);
  // When the logic reports no scheme or no mix, the combo keeps whatever index it already shows.
  if (const auto s = logique_.Schema()) CmbColorSchemes->setCurrentIndex(static_cast<int>(*s));
  if (const auto m = logique_.Melange()) CmbMix->setCurrentIndex(static_cast<int>(*m));
  // All five swatches are restyled; those the logic marks not visible are hidden.
  for (int i = 0; i < 5; ++i) {
    pic1[i]->setStyleSheet(StyleTeinte(logique_.Teinte(i)));
    pic1[i]->setVisible(logique_.TeinteVisible(i));
  }
  // The field holds a valid count once the scale is computed.
  DessineApercu(Piccolor->surface(), echelle_, logique_.NiveauxValides());
  Piccolor->Refresh();
  affichage_ = false;
}

void ChoixCouleurs::CmbColorSchemes_Click(int index) {
  // Rejects -1 and indexes past the list before the cast to the enum.
  if (affichage_ || index < 0 || index >= static_cast<int>(kSchemasCouleurs.size())) return;
  // Reading the fields first means a level count typed but not yet committed is used by the
  // command.
  LitNiveaux();
  logique_.ChoisitSchema(static_cast<SchemaCouleurs>(index));
  Affiche();
}

void ChoixCouleurs::CmbMix_Click(int index) {
  if (affichage_ || index < 0 || index >= static_cast<int>(kMelangesCouleurs.size())) return;
  LitNiveaux();
  logique_.ChoisitMelange(static_cast<MelangeCouleurs>(index));
  Affiche();
}

void ChoixCouleurs::CmdReverse_Click() {
  LitNiveaux();
  logique_.Inverse();
  Affiche();
}

void ChoixCouleurs::pic1_Click(int i) {
  // The picker opens on the swatch's current colour; an empty result, a cancel, returns before the
  // fields are even read.
  const std::optional<Couleur> c = picker_.Pick(logique_.Teinte(i));
  if (!c) return;
  LitNiveaux();
  logique_.ChoisitTeinte(i, *c);
  Affiche();
}

void ChoixCouleurs::TxtLevels_LostFocus() {
  if (affichage_) return;
  LitNiveaux();
  // The scale is recomputed with the new count; Affiche then rewrites the field with the value the
  // logic kept.
  logique_.ColorScale();
  Affiche();
}

void ChoixCouleurs::CmbEchelle_Click(int index) {
  if (affichage_ || index < 0 || index >= static_cast<int>(kEchellesValeurs.size())) return;
  LitNiveaux();
  logique_.ChoisitEchelleValeurs(static_cast<EchelleValeurs>(index));
  Affiche();
}

void ChoixCouleurs::Command1_Click() {
  LitNiveaux();
  // The logic is accepted and redisplayed before the window hides, so listeners of accepte see the
  // final state.
  logique_.Accepte();
  Affiche();
  hide();
  emit accepte();
}

void ChoixCouleurs::Piccolor_MouseMove(double y) {
  // NiveauSousPointeur is static and works from the pointer's y in the preview alone.
  Label7->setText(TexteQt(ChoixCouleursLogic::NiveauSousPointeur(y)));
}

void ChoixCouleurs::mouseMoveEvent(QMouseEvent* event) {
  // Comparing first avoids setting the same text again on every move.
  if (Label7->text() != TexteQt(kAideCouleurs)) Label7->setText(TexteQt(kAideCouleurs));
  QWidget::mouseMoveEvent(event);
}
