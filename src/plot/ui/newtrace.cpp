/*
 * Main plot window: it holds the plot model, the colour scale, its own copies of the signal and
 * spectrum, and the study, and redraws them through ComposeImage whenever one of them changes.
 * Charge must come first, because until it sets charge_ the redraws and picture mouse handlers do
 * nothing. Menu actions change the model and then call Tracemollier. The picture's mouse handlers
 * drive zoom with overlay lines and move the documentation injector by drawing straight on the
 * surface. Saving, exporting and printing compose the same picture again off screen, onto an
 * image, a vector page or a grid file.
 */
#include "plot/ui/newtrace.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>

#include "foundation/fichier_atomique.h"
#include "platform/enregistre_image.h"
#include "platform/export_vectoriel.h"
#include "platform/page_vectorielle.h"
#include "platform/surface_image.h"
#include "platform/texte_qt.h"
#include "platform/ui/picture_box.h"
#include "plot/composition.h"
#include "plot/documentation.h"
#include "plot/etude_trace.h"
#include "plot/grille_csv.h"
#include "plot/image_newtrace.h"
#include "plot/schemas_couleurs.h"
#include "plot/valeurs_niveaux.h"

namespace {

// Number of overlay lines that MontreTraits sends to the picture, numbered 1 to 4 there.
constexpr int kLignes = 4;  // Line1..Line4

constexpr const char* kFiltreBmp = "Fichiers bitmap (*.bmp)|*.bmp";
constexpr const char* kTitreEnregistre = " Enregistrer le graphique";
constexpr const char* kEcraser = "Voulez vous l'écraser ?";
constexpr const char* kFichierExistant = "Fichier Existant";
constexpr const char* kErreurOuverture = " Erreur d'ouverture ";
constexpr const char* kTitreOuverture = "Ouverture";

// The window's screen: the legend box is a child window of its own, moved
// to its place over the picture.
class PageEcran : public Page {
 public:
  // Both boxes are held by reference, so a PageEcran must not outlive the window's widgets;
  // Tracemollier makes one for a single redraw.
  PageEcran(PictureBox& plot, PictureBox& legende) : plot_(plot), legende_(legende) {}

  Surface& Fond() override { return plot_.surface(); }
  // The inset's width and height are not used, because the legend box keeps its fixed size: the
  // legend is drawn on the box's own surface, and the box is then moved to (x, y) inside the
  // picture.
  void Encart(int x, int y, int, int, const std::function<void(Surface&)>& dessine) override {
    dessine(legende_.surface());
    legende_.move(x, y);
  }

 private:
  PictureBox& plot_;
  PictureBox& legende_;
};

}  // namespace

// The window deletes itself when closed, so no caller may use its pointer after close().
Newtrace::Newtrace(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  BuildMenus();
  resize(1000, 720);
}

Newtrace::~Newtrace() {
  // The children go after this object: none may call back into it.
  for (QObject* enfant : findChildren<QObject*>()) enfant->disconnect(this);
  // The dialog refers to the colour scale, which goes with this window.
  delete feuilleCouleurs_.data();
  // If a dialog was never made its pointer is null, and deleting null does nothing.
  delete feuilleSignif_.data();
}

void Newtrace::BuildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  Picture = new PictureBox(central);
  Picture->setMinimumSize(600, 400);
  // The legend box is a child of the picture, so its position is in picture pixels. It stays
  // hidden until a colour map and Legende_Click or LegendeVisible show it.
  Picture1 = new PictureBox(Picture);
  Picture1->setFixedSize(kLegendeLargeur, kLegendeHauteur);
  Picture1->setToolTip(QString::fromUtf8("Vous pouvez deplacer la légende"));
  Picture1->hide();
  // Fixed sizes, and the mode label's place kept while it is hidden: the
  // read-outs change at every pointer move and the mode label comes and goes,
  // and neither may resize the picture (a resize redraws, and the redraw of
  // a colour map cancels the mouse mode).
  Label5 = new QLabel(central);
  Label5->setToolTip("Cliquez ici pour annuler");
  Label5->setFixedSize(140, 20);
  QSizePolicy garde = Label5->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  Label5->setSizePolicy(garde);
  Label5->hide();
  // Label1 and Label5 have the window as event filter, so a mouse release on either acts as a
  // click (see eventFilter).
  Label5->installEventFilter(this);
  Label1 = new QLabel(central);
  Label1->setFixedSize(260, 20);
  Label1->installEventFilter(this);
  Label2 = new QLabel(central);
  Label2->setFixedSize(200, 20);
  Label3 = new QLabel(central);
  Label3->setFixedSize(260, 20);
  auto* lectures = new QHBoxLayout;
  lectures->addWidget(Label1);
  lectures->addWidget(Label2);
  lectures->addWidget(Label3);
  lectures->addStretch();
  lectures->addWidget(Label5);
  // Stretch factor 1 gives the picture all the height the read-out row leaves.
  layout->addWidget(Picture, 1);
  layout->addLayout(lectures);
  setCentralWidget(central);

  // A resize before Charge draws nothing. After Charge, every resize redraws at the new size.
  connect(Picture, &PictureBox::resized, this, [this] {
    if (charge_) Tracemollier();
  });
  connect(Picture, &PictureBox::mouseDown, this,
          [this](double x, double y, Qt::MouseButtons) { Picture_MouseDown(x, y); });
  connect(Picture, &PictureBox::mouseMove, this,
          [this](double x, double y, Qt::MouseButtons b) { Picture_MouseMove(x, y, b); });
  connect(Picture, &PictureBox::mouseUp, this,
          [this](double x, double y, Qt::MouseButtons) { Picture_MouseUp(x, y); });
  connect(Picture1, &PictureBox::mouseDown, this,
          [this](double x, double y, Qt::MouseButtons) { Picture1_MouseDown(x, y); });
  connect(Picture1, &PictureBox::mouseMove, this,
          [this](double x, double y, Qt::MouseButtons b) { Picture1_MouseMove(x, y, b); });
}

void Newtrace::BuildMenus() {
  QMenuBar* barre = menuBar();
  Normal = barre->addAction("Normal");
  Redraw = barre->addAction("Redraw");
  Isometrique = barre->addAction(QString::fromUtf8("Isométrique"));
  Axes = barre->addAction("Axes");
  Titres = barre->addAction("Titres");
  Niveaux = barre->addAction("Niveaux");
  ColorMap = barre->addAction("ColorMap");
  Zoom = barre->addAction("Zoom");
  Doc = barre->addAction("Doc");
  Legende = barre->addAction("VoirLegende");
  Statistiques = barre->addMenu(TexteQt(kMenuStatistiques));
  Cone = Statistiques->addAction(TexteQt(kEntreeCone));
  ContourSignif = Statistiques->addAction(TexteQt(kEntreeContour));
  Global = Statistiques->addAction(TexteQt(kEntreeGlobal));
  Moyenne = Statistiques->addAction(TexteQt(kEntreeMoyenne));
  // The four study entries are toggles. Any click on one reads all four states in
  // Statistique_Click.
  for (QAction* a : {Cone, ContourSignif, Global, Moyenne}) {
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, &Newtrace::Statistique_Click);
  }
  Statistiques->addSeparator();
  Bruit = Statistiques->addAction(TexteQt(kEntreeBruit));
  connect(Bruit, &QAction::triggered, this, &Newtrace::Bruit_Click);
  // Enabled only when ChargeEtude loads a study that succeeds.
  Statistiques->setEnabled(false);
  Enregistrer = barre->addAction("Enregistrer");
  Exporter = barre->addMenu(QString::fromUtf8(kMenuExporter.data(), kMenuExporter.size()));
  for (const LegendeExport& l : kFormatsExport) {
    QAction* a = Exporter->addAction(QString::fromUtf8(l.entree.data(), l.entree.size()));
    // Each entry captures its own format. Exporter_Click uses that format as an index back into
    // kFormatsExport.
    connect(a, &QAction::triggered, this, [this, f = l.format] { Exporter_Click(f); });
  }
  Imprimer = barre->addAction("Imprimer");
  FIN = barre->addAction("FIN");
  // These three stay disabled until their Branche call supplies a handler.
  Axes->setEnabled(false);
  Titres->setEnabled(false);
  Niveaux->setEnabled(false);
  connect(Normal, &QAction::triggered, this, &Newtrace::Normal_Click);
  connect(Redraw, &QAction::triggered, this, &Newtrace::Redraw_Click);
  connect(Isometrique, &QAction::triggered, this, &Newtrace::Isometrique_Click);
  connect(Axes, &QAction::triggered, this, &Newtrace::Axes_Click);
  connect(Titres, &QAction::triggered, this, &Newtrace::Titres_Click);
  connect(Niveaux, &QAction::triggered, this, &Newtrace::Niveaux_Click);
  connect(ColorMap, &QAction::triggered, this, &Newtrace::ColorMap_Click);
  connect(Zoom, &QAction::triggered, this, &Newtrace::Zoom_Click);
  connect(Doc, &QAction::triggered, this, &Newtrace::Doc_Click);
  connect(Legende, &QAction::triggered, this, &Newtrace::Legende_Click);
  connect(Enregistrer, &QAction::triggered, this, &Newtrace::Enregistrer_Click);
  connect(Imprimer, &QAction::triggered, this, &Newtrace::Imprimer_Click);
  connect(FIN, &QAction::triggered, this, &Newtrace::FIN_Click);
}

// An empty function disables the entry again.
void Newtrace::BrancheAxes(std::function<void()> montre) {
  montreAxes_ = std::move(montre);
  Axes->setEnabled(static_cast<bool>(montreAxes_));
}

void Newtrace::BrancheTitres(std::function<void()> montre) {
  montreTitres_ = std::move(montre);
  Titres->setEnabled(static_cast<bool>(montreTitres_));
}

void Newtrace::BrancheNiveaux(std::function<void()> montre) {
  montreNiveaux_ = std::move(montre);
  Niveaux->setEnabled(static_cast<bool>(montreNiveaux_));
}

void Newtrace::BrancheChoixVariable(std::function<void(const std::string&)> montre) {
  montreChoixVariable_ = std::move(montre);
}

void Newtrace::BrancheChoixniveau(std::function<void()> montre) {
  montreChoixniveau_ = std::move(montre);
}

void Newtrace::Charge(GrillePartagee grille, std::vector<std::string> nomVar,
                      const EntreesCourbes& curves, const std::string& cheminFichier) {
  setWindowTitle(QString::fromUtf8("Tracé: ") + TexteQt(cheminFichier));
  // courbes_ is pointed at the window's own copies of the signal and spectrum instead of the
  // caller's data.
  signal_.assign(curves.Signal.begin(), curves.Signal.end());
  spectre_.assign(curves.Spectre.begin(), curves.Spectre.end());
  courbes_ = curves;
  courbes_.Signal = signal_;
  courbes_.Spectre = spectre_;

  // Loading new data resets the legend, the study, the statistics toggles, the study read-out and
  // the significance dialog, which all belonged to the previous data.
  Picture1->hide();
  Legende->setText("VoirLegende");
  etude_ = EtudeFenetre();
  for (QAction* a : {Cone, ContourSignif, Global, Moyenne}) a->setChecked(false);
  Statistiques->setEnabled(false);
  if (feuilleSignif_) feuilleSignif_->close();
  Label3->clear();
  ChargeGrille(modele_, std::move(grille), std::move(nomVar));
  // The colour dialog is made once per window, and echelle_ gets its defaults only then, after the
  // dialog has loaded. Later loads keep the user's scale and update only the variance.
  if (!feuilleCouleurs_) {
    feuilleCouleurs_ = new ChoixCouleurs(echelle_, platform_.colours, this);
    connect(feuilleCouleurs_, &ChoixCouleurs::accepte, this, &Newtrace::Tracemollier);
    feuilleCouleurs_->Charge_FeuilleCouleurs();
    echelle_ = EchelleDefaut();
  }
  echelle_.valeurs.variance = VarianceCourbes(courbes_);
  // charge_ is set just before Form_Activate, so its redraw is the first one that runs for this
  // data.
  charge_ = true;
  Form_Activate();
}

void Newtrace::ChargeEtude(const EtatAnalyse& run) {
  // Takes the first Nmax + 1 samples, counting a negative Nmax as 0, and never more than signal_
  // holds: Nmax 511 with 400 samples gives 400.
  const size_t n = std::min(static_cast<size_t>(std::max(courbes_.Nmax, 0)) + 1, signal_.size());
  Statistiques->setEnabled(etude_.Charge(run, std::span<const float>(signal_).first(n)));
}

void Newtrace::Statistique_Click() {
  EtudeTrace& t = etude_.Trace();
  t.cone = Cone->isChecked();
  t.contour = ContourSignif->isChecked();
  t.global = Global->isChecked();
  t.moyenne = Moyenne->isChecked();
  // The study read-out is cleared when neither the cone nor the contour is shown.
  if (!(t.cone || t.contour)) Label3->clear();
  Tracemollier();
}

void Newtrace::Bruit_Click() {
  if (!etude_.Chargee()) return;
  if (!feuilleSignif_) {
    // Made on first use. Each setting it applies updates the study against the model's grid and
    // redraws.
    feuilleSignif_ = new FSignif(
        etude_,
        [this](const ReglageSignificativite& r) {
          etude_.Applique(r, modele_.Grille);
          Tracemollier();
        },
        this);
  }
  feuilleSignif_->Ouvre();
}

// dansTrace_ blocks re-entry: a call made while a redraw is under way returns at once and draws
// nothing.
void Newtrace::Tracemollier() {
  if (!charge_ || dansTrace_) return;
  dansTrace_ = true;
  {
    // The busy state lasts only while composing, because the scope ends before the labels and
    // refreshes.
    BusyScope busy(platform_.desktop);
    PageEcran ecran(*Picture, *Picture1);
    ComposeImage(modele_,
                 ContenuImage{.echelle = echelle_, .courbes = courbes_, .etude = &etude_.Trace()},
                 ecran);
  }
  // When no mouse mode is left, which a colour map redraw can cause, the mode label is hidden and
  // the pointer is reset.
  if (modele_.ModeZoom == 0 && modele_.ModeDoc == 0) {
    Label5->clear();
    Label5->hide();
    PointeurDuMode();
  }
  Picture->Refresh();
  Picture1->Refresh();
  dansTrace_ = false;
}

// Moves the legend box to the pixel place that the model's legend position maps to under the
// picture's current scale.
void Newtrace::PlaceLegende() {
  const PixelLegende p = ::PlaceLegende(modele_, Picture->surface().Scale());
  Picture1->move(p.x, p.y);
}

void Newtrace::MontreMode() {
  if (modele_.ModeZoom == 1) {
    Label5->setText(" * Zoom * ");
    Label5->show();
  } else if (modele_.ModeDoc == 1) {
    Label5->setText("* Documentation *");
    Label5->show();
  } else {
    Label5->clear();
    Label5->hide();
  }
}

// In iso-line mode the legend entry and box are hidden. With a colour map the entry shows, and the
// box follows LegendeVisible.
void Newtrace::MontreModeEtLegende() {
  MontreMode();
  if (modele_.VarCouleur == 0) {
    Legende->setVisible(false);
    Picture1->hide();
  } else {
    Legende->setVisible(true);
    Picture1->setVisible(modele_.LegendeVisible);
  }
}

void Newtrace::Form_Activate() {
  Tracemollier();
  MontreModeEtLegende();
}

void Newtrace::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Each time the window becomes active after a load, it redraws and refreshes the mode label and
  // the legend.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && charge_) Form_Activate();
}

void Newtrace::keyPressEvent(QKeyEvent* event) {
  // Escape puts back the default pointers and closes the window, which then deletes itself.
  if (event->key() == Qt::Key_Escape) {
    unsetCursor();
    Picture->unsetCursor();
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool Newtrace::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == Label1) Label1_Click();
    if (watched == Label5) Label5_Click();
  }
  // Returns the base result, so the labels still receive the release themselves.
  return QMainWindow::eventFilter(watched, event);
}

void Newtrace::Normal_Click() {
  ::Normal(modele_);
  Tracemollier();
}

void Newtrace::Redraw_Click() {
  Tracemollier();
}

void Newtrace::Isometrique_Click() {
  // Redraws only when ::Isometrique returns true.
  if (::Isometrique(modele_)) Tracemollier();
}

void Newtrace::Axes_Click() {
  if (montreAxes_) montreAxes_();
}

void Newtrace::Titres_Click() {
  if (montreTitres_) montreTitres_();
}

void Newtrace::Niveaux_Click() {
  if (!montreNiveaux_) return;
  // Choosing levels switches back to iso lines (VarCouleur 0) before the levels chooser opens. The
  // redraw is left to that chooser or a later activation.
  modele_.VarCouleur = 0;
  montreNiveaux_();
}

void Newtrace::ColorMap_Click() {
  // Lets the variable chooser pick the colour variable, then shows the colour dialog in front. Its
  // accepte signal redraws.
  if (montreChoixVariable_) montreChoixVariable_("Color Map");
  if (feuilleCouleurs_) {
    feuilleCouleurs_->show();
    feuilleCouleurs_->raise();
  }
}

// Enters zoom mode without redrawing. The rectangle is then dragged through Picture_MouseDown,
// Picture_MouseMove and Picture_MouseUp.
void Newtrace::Zoom_Click() {
  EntreZoom(modele_);
  Label5->setText("* Zoom *");
  Label5->show();
  PointeurDuMode();
  Picture->surface().SetForeColor(RGB(0, 0, 0));
}

void Newtrace::Doc_Click() {
  // Documentation works only with iso lines. With a colour map the click does nothing.
  if (modele_.VarCouleur != 0) return;
  if (montreChoixniveau_) montreChoixniveau_();
  // Only a network of the table can be documented: the chooser leaves -1
  // when none is chosen, and any other value would index outside the table.
  if (ReseauExiste(modele_, modele_.ReseauDoc)) {
    EntreDocumentation(modele_, modele_.ReseauDoc);
    couleur(modele_.ReseauDoc, Picture->surface());
  } else {
    modele_.ModeZoom = 0;
    modele_.ModeDoc = 0;
  }
  PointeurDuMode();
  MontreMode();
}

void Newtrace::DocumentationChoisie(int reseau) {
  // Same as the end of Doc_Click, for a network chosen elsewhere. An index outside the table is
  // ignored and leaves the mode as it was.
  if (!ReseauExiste(modele_, reseau)) return;
  EntreDocumentation(modele_, reseau);
  couleur(reseau, Picture->surface());
  PointeurDuMode();
  MontreMode();
}

void Newtrace::Legende_Click() {
  // Toggles the legend box and keeps LegendeVisible and the entry's text in step with it.
  if (!Picture1->isHidden()) {
    Picture1->hide();
    modele_.LegendeVisible = false;
    Legende->setText("VoirLegende");
  } else {
    Picture1->show();
    Picture1->raise();
    modele_.LegendeVisible = true;
    Legende->setText("CacheLegende");
  }
}

// Describes the picture as it is shown, with the legend only while its box is visible, for the
// off-screen copies.
ContenuImage Newtrace::ContenuVue() const {
  return ContenuImage{.echelle = echelle_,
                      .courbes = courbes_,
                      .legende = !Picture1->isHidden(),
                      .copieDeLaVue = true,
                      .etude = &etude_.Trace()};
}

// Composes at the picture's current pixel size. The legend goes to a separate image the size of
// the legend box, which is handed to PageImage together with out.
void Newtrace::ImageComplete(ImageSurface& out) {
  out.Resize(Picture->surface().width(), Picture->surface().height());
  ImageSurface legende(Picture1->width(), Picture1->height());
  PageImage page(out, legende);
  ComposeImage(modele_, ContenuVue(), page);
}

// Returns no path when the dialog is cancelled or the user refuses to overwrite. If the existence
// check itself fails, exists returns false and the user is not asked.
std::optional<std::string> Newtrace::CheminEnregistrement(const FileDialogSpec& spec) {
  const std::optional<std::string> chemin = platform_.files.Save(spec);
  if (!chemin) return std::nullopt;
  std::error_code erreur;
  if (std::filesystem::exists(*chemin, erreur) &&
      platform_.messages.Show(kEcraser, kFichierExistant, Icone::Aucune, Boutons::OuiNon) ==
          Reponse::Non) {
    return std::nullopt;
  }
  return chemin;
}

void Newtrace::Enregistrer_Click() {
  const std::optional<std::string> chemin =
      CheminEnregistrement(FileDialogSpec{kFiltreBmp, 1, kTitreEnregistre});
  if (!chemin) return;
  // A 1x1 start that ImageComplete resizes to the picture's size.
  ImageSurface image(1, 1);
  ImageComplete(image);
  if (!EnregistreImage(image.image(), *chemin, "BMP")) {
    platform_.messages.Show(kErreurOuverture, kTitreOuverture);
  }
}

void Newtrace::DessinVectoriel(QPainter& page) {
  PageVectorielle vectorielle(page, Picture->surface().width(), Picture->surface().height());
  ComposeImage(modele_, ContenuVue(), vectorielle);
}

void Newtrace::Exporter_Click(FormatExport format) {
  // The enum value indexes kFormatsExport, so FormatExport's order must match that table.
  const LegendeExport& l = kFormatsExport[static_cast<size_t>(format)];
  const std::optional<std::string> chemin =
      CheminEnregistrement(FileDialogSpec{std::string(l.filtre), 1, std::string(l.titre)});
  if (!chemin) return;
  BusyScope busy(platform_.desktop);
  const int largeur = Picture->surface().width(), hauteur = Picture->surface().height();
  // The vector formats replay the composition onto a painter at the picture's pixel size.
  const DessinPage page = [this](QPainter& p) { DessinVectoriel(p); };
  bool ok = false;
  switch (format) {
    case FormatExport::Png: {
      ImageSurface image(1, 1);
      ImageComplete(image);
      ok = EnregistreImage(image.image(), *chemin, "PNG");
      break;
    }
    case FormatExport::Svg:
      ok = EnregistreSvg(*chemin, largeur, hauteur, page);
      break;
    case FormatExport::Pdf:
      ok = EnregistrePdf(*chemin, largeur, hauteur, page);
      break;
    case FormatExport::Grille:
    case FormatExport::Region: {
      // Each write returns f.ok(), so EcritGrilleVue can tell when a write fails. Termine gives
      // the overall result, and Region is passed as true only for FormatExport::Region.
      FichierAtomique f(*chemin);
      EcritGrilleVue(modele_, format == FormatExport::Region, courbes_.Pas,
                     [&f](std::string_view texte) {
                       f.Ecrit(texte);
                       return f.ok();
                     });
      ok = f.Termine();
      break;
    }
  }
  // Every kind of failure shows the same error message.
  if (!ok) platform_.messages.Show(kErreurOuverture, kTitreOuverture);
}

void Newtrace::Imprimer_Click() {
  ImageSurface image(1, 1);
  ImageComplete(image);
  // Print returns an error text on failure and nothing on success.
  if (const std::optional<std::string> erreur = platform_.printer.Print(image)) {
    platform_.messages.Show(*erreur, std::string());
  }
}

void Newtrace::FIN_Click() {
  // The colour dialog is deleted before the window closes.
  delete feuilleCouleurs_.data();
  close();
}

void Newtrace::Label1_Click() {
  Label1->clear();
}

void Newtrace::Label5_Click() {
  // A click on the mode label cancels zoom or documentation mode and resets the pointer.
  AnnuleMode(modele_);
  Label5->clear();
  Label5->hide();
  PointeurDuMode();
}

void Newtrace::PointeurDuMode() {
  if (modele_.ModeZoom == 1 || modele_.ModeDoc == 1) {
    Picture->setCursor(Qt::CrossCursor);
  } else {
    Picture->unsetCursor();
  }
  // In zoom mode the legend lets the mouse through to the picture: a drag
  // zooms wherever it starts, also over the legend.
  Picture1->setAttribute(Qt::WA_TransparentForMouseEvents, modele_.ModeZoom == 1);
}

// Sends all four lines to the picture's overlay. t.visibles shows or hides them together.
void Newtrace::MontreTraits(const Traits& t) {
  for (int k = 0; k < kLignes; ++k) {
    const Trait& l = t.lignes[k];
    Picture->SetOverlayLine(k + 1, l.x1, l.y1, l.x2, l.y2, t.visibles);
  }
}

void Newtrace::TraceInjecteur() {
  Trait t;
  // Draws the injector in world units only when InjecteurMonde reports one.
  if (InjecteurMonde(modele_, t)) Picture->surface().Line(t.x1, t.y1, t.x2, t.y2);
}

void Newtrace::Picture_MouseDown(double x, double y) {
  if (!charge_) return;
  if (modele_.ModeZoom == 1) {
    DebutZoom(modele_, x, y);
    MontreTraits(Rectangle(x, y, x, y));
  } else if (modele_.ModeDoc == 1) {
    // The old injector is drawn over in solid white. The previous draw colour is then put back,
    // and a new injector starts at the press point.
    ImageSurface& s = Picture->surface();
    s.SetDrawStyle(LineStyle::Solid);
    s.SetDrawWidth(1);
    const Couleur avant = s.ForeColor();
    s.SetForeColor(RGB(255, 255, 255));
    TraceInjecteur();
    s.SetForeColor(avant);
    DebutInjecteur(modele_, x, y);
    Picture->Refresh();
  }
}

void Newtrace::Picture_MouseMove(double x, double y, Qt::MouseButtons buttons) {
  if (!charge_) return;
  // Outside zoom mode the overlays form a crosshair at the pointer. In zoom mode they keep the
  // rectangle.
  if (modele_.ModeZoom == 0) MontreTraits(Reticule(modele_, x, y));
  Label1->setText(TexteQt(LectureCoordonnees(modele_, x, y)));
  Label3->setText(TexteQt(LectureEtude(modele_, etude_.Trace(), x, y)));
  // With no button held, only the read-outs and the pointer change.
  if (buttons == Qt::NoButton) {
    PointeurDuMode();
    return;
  }
  if (modele_.ModeZoom == 1) {
    TireZoom(modele_, x, y);
    MontreTraits(Rectangle(modele_.ZoomX1, modele_.ZoomY1, x, y));
  } else if (modele_.ModeDoc == 1 && ReseauExiste(modele_, modele_.ReseauDoc)) {
    // Rubber-band step: the previous injector is drawn over in white dots, its end moves to the
    // pointer, and the new line is drawn dotted in the network's colour.
    ImageSurface& s = Picture->surface();
    s.SetDrawWidth(1);
    s.SetDrawStyle(LineStyle::Dot);
    s.SetForeColor(RGB(255, 255, 255));
    TraceInjecteur();
    TireInjecteur(modele_, x, y);
    couleur(modele_.ReseauDoc, s);
    TraceInjecteur();
    Picture->Refresh();
  }
}

void Newtrace::Picture_MouseUp(double x, double y) {
  if (!charge_) return;
  // Every release shows the value under the pointer and beeps, whatever the mode.
  Label2->setText(TexteQt(LectureValeur(modele_, x, y, echelle_.valeurs)));
  platform_.desktop.Beep();
  if (modele_.ModeZoom == 1) {
    AppliqueZoom(modele_);
    Label5->clear();
    Label5->hide();
    // The rectangle's sides would stand at stale places under the new scale.
    Picture->HideOverlays();
    Tracemollier();
  } else if (modele_.ModeDoc == 1 && ReseauExiste(modele_, modele_.ReseauDoc)) {
    // The release fixes the injector's end. The full redraw then replaces the dotted rubber lines.
    FinInjecteur(modele_, x, y);
    Tracemollier();
  }
}

void Newtrace::Picture1_MouseDown(double x, double y) {
  // Records where the legend was grabbed, in the legend box's own units.
  SaisitLegende(modele_, x, y);
}

void Newtrace::Picture1_MouseMove(double x, double y, Qt::MouseButtons buttons) {
  if (buttons == Qt::NoButton) return;
  // Uses both the legend box's scale and the picture's to turn the drag into a new legend position
  // in the model, then moves the box there.
  DeplaceLegende(modele_, x, y, Picture1->surface().Scale(), Picture->surface().Scale());
  PlaceLegende();
}
