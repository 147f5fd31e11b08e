// The controls of the workbench window, their captions, default texts and
// layout. The states are set by the handlers; this only builds.

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ondelettes_meres.h"
#include "platform/ui/picture_box.h"
#include "workbench/ui/start_wavelet.h"
#include "workbench/ui/up_down.h"

namespace {

// Buttons come and go with the workflow; keeping their room stops the layout
// from jumping at every state change.
QPushButton* WorkflowButton(const QString& caption, QWidget* parent) {
  // The parent widget owns the button.
  auto* button = new QPushButton(caption, parent);
  QSizePolicy policy = button->sizePolicy();
  // A hidden button still holds its place in the layout.
  policy.setRetainSizeWhenHidden(true);
  button->setSizePolicy(policy);
  return button;
}

QLineEdit* NumberField(const QString& text, QWidget* parent) {
  auto* field = new QLineEdit(text, parent);
  // The 90-pixel cap stops the number fields from stretching across their grid columns.
  field->setMaximumWidth(90);
  return field;
}

}  // namespace

// The actions are connected later, in Connect, which needs them to exist.
void StartWavelet::BuildMenus() {
  Fichier = menuBar()->addMenu("Fichier");
  Texte = Fichier->addAction("Texte");
  Waves = Fichier->addAction("Waves");
  FIN = Fichier->addAction("FIN");
}

void StartWavelet::BuildControls() {
  // Every widget is parented to the central widget or to a group box, which own them. The
  // parentless layouts are adopted when they are added to the layout set on central.
  auto* central = new QWidget(this);
  setCentralWidget(central);

  // File line: path, counts.
  Label1 = new QLabel("Fichier:", central);
  Label2 = new QLabel("Aucun Fichier", central);
  // The path can be selected with the mouse, for copying.
  Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label2->setMinimumWidth(200);
  Label11 = new QLabel("Nreel =", central);
  Label12 = new QLabel("0", central);
  // Fixed minimum widths keep the file line from shifting as the counts change length.
  Label12->setMinimumWidth(70);
  Label8 = new QLabel("Nmax=", central);
  Label13 = new QLabel("0", central);
  Label13->setMinimumWidth(70);
  Label3 = new QLabel("<30000", central);
  auto* fileLine = new QHBoxLayout;
  fileLine->addWidget(Label1);
  // Stretch 1 gives the path all the spare width of the line.
  fileLine->addWidget(Label2, 1);
  fileLine->addSpacing(16);
  fileLine->addWidget(Label11);
  fileLine->addWidget(Label12);
  fileLine->addSpacing(16);
  fileLine->addWidget(Label8);
  fileLine->addWidget(Label13);
  fileLine->addWidget(Label3);

  // Picture, read-out, selection and spectrum buttons.
  Picture1 = new PictureBox(central);
  Picture1->setObjectName("Picture1");
  // Picture1 takes all the room it can get; each resize redraws it through the connection made in
  // Connect.
  Picture1->setMinimumSize(400, 250);
  Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  Label10 = new QLabel(central);
  // Label10 holds the read-out of the point under the pointer, and Rien clears it.
  Label10->setMinimumWidth(400);
  Tout = WorkflowButton("Totalité", central);
  Selection = WorkflowButton("Select partie", central);
  Reset = WorkflowButton("Reset", central);
  Draw = WorkflowButton("Draw", central);
  Fourrier = WorkflowButton("Fourier", central);
  Coupure = WorkflowButton("2) Coupure bande", central);
  EnregistrerFiltre = WorkflowButton("1) Enregistrer Filtre", central);
  FinEnreg = WorkflowButton("Fin Enregistre", central);
  LireFiltre = WorkflowButton("Lire Filtre CB", central);
  // FinEnreg starts hidden; from then on MontreCommandes decides. It keeps its place while hidden.
  FinEnreg->hide();
  OK = WorkflowButton("Ok", central);
  auto* selectionRow = new QHBoxLayout;
  for (QPushButton* b : {Tout, Selection, Reset, Draw}) selectionRow->addWidget(b);
  selectionRow->addStretch(1);
  auto* spectrumRow = new QHBoxLayout;
  for (QPushButton* b : {Fourrier, EnregistrerFiltre, FinEnreg, Coupure, LireFiltre, OK}) {
    spectrumRow->addWidget(b);
  }
  spectrumRow->addStretch(1);
  auto* pictureColumn = new QVBoxLayout;
  pictureColumn->addWidget(Picture1, 1);
  pictureColumn->addWidget(Label10);
  pictureColumn->addLayout(selectionRow);
  pictureColumn->addLayout(spectrumRow);

  // Resampling.
  DataFiltres = new QGroupBox("Data Filtres", central);
  // This option has no caption of its own; it sits in row 0 beside the step button and Text7.
  OptionFourrierOff = new QRadioButton(DataFiltres);
  OptionFourrierOff->setObjectName("OptionFourrierOff");
  Un_sur_ou_Moyenne = new QPushButton("Prendre une mesure toutes les :", DataFiltres);
  // Room for the longer of its two captions, which alternate.
  const QFontMetrics mesure = Un_sur_ou_Moyenne->fontMetrics();
  // The minimum width is the wider of the two captions plus a 24-pixel margin, so switching
  // captions never resizes the button.
  Un_sur_ou_Moyenne->setMinimumWidth(
      std::max(mesure.horizontalAdvance("Prendre une mesure toutes les :"),
               mesure.horizontalAdvance(" Faire une moyenne tous les :")) +
      24);
  // Text7 starts empty; Form_Load's call to Rien writes its standard step through RemetText7.
  Text7 = NumberField("", DataFiltres);
  // The caption spans two grid columns and ends with N/, which Text6 completes in the third
  // column.
  OptFourrier = new QRadioButton("    Filtre Fourier                        N/", DataFiltres);
  Text6 = NumberField("1", DataFiltres);
  // Checked before Connect runs, so no handler fires here.
  OptionFourrierOff->setChecked(true);
  auto* filtres = new QGridLayout(DataFiltres);
  filtres->addWidget(OptionFourrierOff, 0, 0);
  filtres->addWidget(Un_sur_ou_Moyenne, 0, 1);
  filtres->addWidget(Text7, 0, 2);
  filtres->addWidget(OptFourrier, 1, 0, 1, 2);
  filtres->addWidget(Text6, 1, 2);

  // Spectral window.
  Windows = new QGroupBox("Window", central);
  // The compile-time check ties the order of the options array to the order of kLegendesFenetres,
  // so each member gets its own button and legend.
  static_assert(kLegendesFenetres[0].fenetre == FenetreSpectrale::Cs3BHarrisMin &&
                kLegendesFenetres[1].fenetre == FenetreSpectrale::BartlettMod &&
                kLegendesFenetres[2].fenetre == FenetreSpectrale::Cs2Hann &&
                kLegendesFenetres[3].fenetre == FenetreSpectrale::Hamming &&
                kLegendesFenetres[4].fenetre == FenetreSpectrale::Blackman &&
                kLegendesFenetres[5].fenetre == FenetreSpectrale::None);
  QRadioButton** options[] = {&Cs3BHarrisMin, &BartlettMod, &Cs2Hann, &Hamming, &Blackman, &None};
  auto* fenetres = new QGridLayout(Windows);
  for (size_t i = 0; i < kLegendesFenetres.size(); ++i) {
    *options[i] = new QRadioButton(kLegendesFenetres[i].legende, Windows);
    // Index modulo 3 gives the row and index divided by 3 the column: two columns of three. For
    // example, index 4 (Blackman) lands in row 1, column 1.
    fenetres->addWidget(*options[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
  }
  // The initial window is chosen before the connections exist, so nothing is drawn yet.
  OptionFenetre(kFenetreInitiale)->setChecked(true);

  // Wavelet parameters.
  Wavelets = new QGroupBox("Wavelets", central);
  list1 = new QComboBox(Wavelets);
  Label4 = new QLabel("Paramètre =", Wavelets);
  // The default matches the first wavelet, which Form_Load selects.
  Text1 = NumberField(kOndelettes[0].texteParametre, Wavelets);
  Label5 = new QLabel("Start scale", Wavelets);
  Text2 = NumberField("2", Wavelets);
  // Each up-down is given its text box and two limits: 1 and 1000 here, 1 and 64 for the
  // subscales, 1 and 30 for the powers of two.
  UpDown1 = new UpDown(Text2, 1, 1000, Wavelets);
  Label6 = new QLabel("Subscale", Wavelets);
  Text3 = NumberField("4", Wavelets);
  UpDown3 = new UpDown(Text3, 1, 64, Wavelets);
  Label7 = new QLabel("Power of two", Wavelets);
  Text4 = NumberField("11", Wavelets);
  UpDown4 = new UpDown(Text4, 1, 30, Wavelets);
  auto* ondelettes = new QGridLayout(Wavelets);
  // The wavelet list spans all three columns of the grid.
  ondelettes->addWidget(list1, 0, 0, 1, 3);
  ondelettes->addWidget(Label4, 1, 0);
  ondelettes->addWidget(Text1, 1, 1);
  ondelettes->addWidget(Label5, 2, 0);
  ondelettes->addWidget(Text2, 2, 1);
  ondelettes->addWidget(UpDown1, 2, 2);
  ondelettes->addWidget(Label6, 3, 0);
  ondelettes->addWidget(Text3, 3, 1);
  ondelettes->addWidget(UpDown3, 3, 2);
  ondelettes->addWidget(Label7, 4, 0);
  ondelettes->addWidget(Text4, 4, 1);
  ondelettes->addWidget(UpDown4, 4, 2);

  Label9 = new QLabel("Scale width or dt initial = ", central);
  // Text5 starts with the same interval that TextesAnalyse takes by default.
  Text5 = NumberField("5.E-6", central);
  auto* intervalle = new QHBoxLayout;
  intervalle->addWidget(Label9);
  intervalle->addWidget(Text5);
  intervalle->addStretch(1);

  Wavelet = WorkflowButton(" Wavelet", central);
  Wavelet->setMinimumHeight(36);

  auto* controlColumn = new QVBoxLayout;
  controlColumn->addLayout(intervalle);
  controlColumn->addWidget(DataFiltres);
  controlColumn->addWidget(Windows);
  controlColumn->addWidget(Wavelets);
  controlColumn->addWidget(Wavelet);
  controlColumn->addStretch(1);

  auto* body = new QHBoxLayout;
  // Stretch 1 against 0 gives all the spare width to the picture column.
  body->addLayout(pictureColumn, 1);
  body->addLayout(controlColumn, 0);

  auto* whole = new QVBoxLayout(central);
  whole->addLayout(fileLine);
  whole->addLayout(body, 1);

  // Initial size of the window; the minimum sizes of the layout still apply.
  resize(1180, 680);
}
