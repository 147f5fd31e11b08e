/*
 * A window for choosing one iso-level network from a list. Form_Load prepares the model and lists
 * the networks; Accepte_Click hands the chosen row to AccepteChoixNiveau, emits documente with
 * ReseauDoc when that is at least 1, then closes.
 */
#include "dialogs/ui/choixniveau.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/reseaux.h"
#include "dialogs/ui/liste_selection.h"
#include "platform/texte_qt.h"

Choixniveau::Choixniveau(PlotModel& modele, QWidget* parent)
    : FenetreReglage(parent), modele_(modele) {
  setWindowTitle(TexteQt(kTitreChoixniveau));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(new QLabel(TexteQt(kLegendeChoixniveau), this));
  Listniveau = new QListWidget(this);
  colonne->addWidget(Listniveau, 1);
  Accepte = new QPushButton("Accepte", this);
  colonne->addWidget(Accepte);
  connect(Accepte, &QPushButton::clicked, this, &Choixniveau::Accepte_Click);
}

void Choixniveau::Form_Load() {
  ChargeChoixNiveau(modele_);
  Listniveau->clear();
  for (const std::string& nom : ListeReseaux(modele_)) Listniveau->addItem(TexteQt(nom));
}

void Choixniveau::Accepte_Click() {
  AccepteChoixNiveau(modele_, LigneChoisie(*Listniveau));
  // A ReseauDoc of 0 or less emits nothing.
  if (modele_.ReseauDoc >= 1) emit documente(modele_.ReseauDoc);
  close();
}
