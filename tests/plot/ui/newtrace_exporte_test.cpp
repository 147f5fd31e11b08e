// "Exporter": the picture the window shows as PNG, SVG and PDF, and its grid
// as CSV, whole or only the nodes shown after a zoom; the colour dialog's
// mapping, which the legend and the read-out follow.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>
#include <sstream>
#include <string>

#include "engine/number_format.h"
#include "platform/surface_image.h"
#include "plot/declarations.h"
#include "plot/souris.h"
#include "plot/ui/newtrace_fixture.h"

namespace {

class NewtraceExporteTest : public NewtraceTest {
 protected:
  std::string Chemin(const char* nom) const { return dir.filePath(nom).toStdString(); }
  static QByteArray Lit(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QAction* Entree(FormatExport f) const { return w->Exporter->actions().at(static_cast<int>(f)); }
  // Exports through the menu entry to a file of the folder.
  void Exporte(FormatExport f, const char* nom) {
    tp.files.saveAnswers.push_back(Chemin(nom));
    Entree(f)->trigger();
  }
  // The data rows of a CSV text as (i, j) pairs, and its header.
  static std::set<std::pair<int, int>> Noeuds(const QByteArray& csv, std::string* entete) {
    std::istringstream in(csv.toStdString());
    std::getline(in, *entete);
    std::set<std::pair<int, int>> noeuds;
    std::string ligne;
    while (std::getline(in, ligne)) {
      std::istringstream l(ligne);
      int i = 0, j = 0;
      char c = 0;
      l >> i >> c >> j;
      noeuds.insert({i, j});
    }
    return noeuds;
  }

  QTemporaryDir dir;
};

TEST_F(NewtraceExporteTest, MenuEntriesAndTheirDialogs) {
  EXPECT_EQ(w->Exporter->title(), "Exporter");
  ASSERT_EQ(w->Exporter->actions().size(), 5);
  const char* entrees[] = {"Image PNG...", "Image vectorielle SVG...", "Document PDF...",
                           "Grille entière CSV...", "Région affichée CSV..."};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(w->Exporter->actions().at(k)->text(), QString::fromUtf8(entrees[k]));
  }
  Entree(FormatExport::Svg)->trigger();  // cancelled
  ASSERT_EQ(tp.files.saved.size(), 1u);
  EXPECT_EQ(tp.files.saved[0].filter, "Images SVG (*.svg)|*.svg");
  EXPECT_EQ(tp.files.saved[0].title, " Exporter le graphique");
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(NewtraceExporteTest, PngSvgAndPdfHoldWhatTheWindowShows) {
  w->Legende->trigger();
  Exporte(FormatExport::Png, "carte.png");
  Exporte(FormatExport::Svg, "carte.svg");
  Exporte(FormatExport::Pdf, "carte.pdf");
  EXPECT_TRUE(tp.messages.shown.empty());

  ImageSurface attendu(1, 1);
  w->ImageComplete(attendu);
  const QImage png(QString::fromStdString(Chemin("carte.png")));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), attendu.image());

  // The SVG: the picture's size, the legend and the title as text.
  QXmlStreamReader xml(Lit(Chemin("carte.svg")));
  std::multiset<std::string> textes;
  int images = 0;
  QString vue;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"svg") vue = xml.attributes().value("viewBox").toString();
    if (xml.name() == u"image") ++images;
    if (xml.name() == u"text") textes.insert(xml.readElementText().toStdString());
  }
  ASSERT_FALSE(xml.hasError());
  EXPECT_EQ(vue, QString("0 0 %1 %2").arg(attendu.width()).arg(attendu.height()));
  EXPECT_EQ(images, 1);
  EXPECT_GE(textes.count("Color Map of Power spectrum"), 1u);
  EXPECT_EQ(textes.count(FormatNombre(w->Modele().MaxDe(4), "0.00E+00")), 1u);  // legend top

  EXPECT_TRUE(Lit(Chemin("carte.pdf")).startsWith("%PDF"));
  // Exporting changed nothing in the window.
  EXPECT_EQ(w->Modele().ModeZoom, 0);
  EXPECT_FALSE(w->Picture1->isHidden());
}

TEST_F(NewtraceExporteTest, ZoomedRegionCsvHasExactlyTheVisibleNodes) {
  Exporte(FormatExport::Grille, "grille.csv");
  std::string entete;
  EXPECT_EQ(Noeuds(Lit(Chemin("grille.csv")), &entete).size(), 80u * 12u);
  EXPECT_EQ(entete, "i,j,Time,Fréquencies,Périod,Power spectrum,Amplitude,Phase");

  // Zoom on times 10..20 (nodes i = 20..40) and the rows of the upper
  // octave: widened to whole exponents, 2^-6..2^-5 (j = 6.5..12, so 7..12).
  w->Zoom->trigger();
  w->Picture_MouseDown(10, -5.9);
  w->Picture_MouseMove(20, -5.1, Qt::LeftButton);
  w->Picture_MouseUp(20, -5.1);
  const PlotModel& m = w->Modele();
  std::set<std::pair<int, int>> attendus;
  for (int i = 1; i <= 80; ++i) {
    for (int j = 1; j <= 12; ++j) {
      const float x = m.Grille(1, i, j), y = m.Grille(2, i, j);
      if (PuisBase(m.XBase, m.XMin) <= x && x <= PuisBase(m.XBase, m.XMax) &&
          PuisBase(m.YBase, m.YMin) <= y && y <= PuisBase(m.YBase, m.YMax)) {
        attendus.insert({i, j});
      }
    }
  }
  Exporte(FormatExport::Region, "region.csv");
  EXPECT_EQ(tp.files.saved.back().title, " Exporter la région affichée");
  const std::set<std::pair<int, int>> noeuds = Noeuds(Lit(Chemin("region.csv")), &entete);
  EXPECT_EQ(noeuds, attendus);
  EXPECT_EQ(noeuds.size(), 21u * 6u);
  EXPECT_EQ(noeuds.begin()->first, 20);
}

TEST_F(NewtraceExporteTest, AFolderThatDoesNotExistGivesTheOpeningError) {
  Exporte(FormatExport::Pdf, "absent/carte.pdf");
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, " Erreur d'ouverture ");
}

TEST_F(NewtraceExporteTest, TheColourDialogsMappingReachesLegendAndReadOut) {
  ChoixCouleurs* d = w->FeuilleCouleurs();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CmbEchelle->count(), 3);
  EXPECT_EQ(d->CmbEchelle->itemText(1), QString::fromUtf8("Décibels (dB)"));
  EXPECT_FALSE(d->TxtDynamique->isEnabled());
  d->CmbEchelle_Click(1);
  EXPECT_TRUE(d->TxtDynamique->isEnabled());
  d->TxtDynamique->setText("40");
  d->CmbColorSchemes_Click(static_cast<int>(SchemaCouleurs::Viridis));
  d->Command1_Click();
  EXPECT_EQ(w->Echelle().valeurs.echelle, EchelleValeurs::Decibels);
  EXPECT_EQ(w->Echelle().valeurs.dynamique, 40);

  // The legend, drawn again, in dB.
  w->Legende->trigger();
  Exporte(FormatExport::Svg, "db.svg");
  const QByteArray svg = Lit(Chemin("db.svg"));
  EXPECT_TRUE(svg.contains(">-40.0 dB<"));
  EXPECT_TRUE(svg.contains(">0.0 dB<"));
  // The read-out of a cell, in dB relative to the largest power shown.
  w->Picture_MouseUp(20, -6);
  EXPECT_TRUE(w->Label2->text().endsWith(" dB")) << w->Label2->text().toStdString();
  EXPECT_TRUE(w->Label2->text().startsWith("   Z:-")) << w->Label2->text().toStdString();
}

}  // namespace
