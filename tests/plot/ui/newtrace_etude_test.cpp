// The "Statistiques" menu of the plot window on a real run: each part of
// the noise tests switched on and off offscreen, with the pixels it draws,
// the read-out, and the noise dialog driven through its controls.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <string>

#include "engine/analyse.h"
#include "engine/number_format.h"
#include "plot/cone_trace.h"
#include "plot/declarations.h"
#include "plot/ui/newtrace_fixture.h"

namespace {

constexpr int kN = 512;

// A tone of period 16 s in the middle of the signal, on a faint wander.
class NewtraceEtude : public testing::Test {
 protected:
  void SetUp() override {
    signal.assign(kN + 1, 0.0f);
    double marche = 0;
    for (int n = 1; n <= kN; ++n) {
      marche = 0.7 * marche + 0.1 * std::sin(1.3 * n * n);
      const double ton = (n > 128 && n < 384) ? 3 * std::sin(2 * M_PI * n / 32.0) : 0.0;
      signal[n] = static_cast<float>(ton + marche);
    }
    EntreesAnalyse in;
    in.Signal = signal;
    in.Nmax = kN;
    in.parametres.dt = 0.5;
    in.parametres.parametre = parametre;
    in.parametres.ondelette = ondelette;
    run = Analyse(in, EtatAnalyse{}).etat;
    w = new Newtrace(tp);
    EntreesCourbes c;
    c.Signal = signal;
    c.Nmax = kN;
    c.Dt = 0.5f;
    c.SignalMin = -3;
    c.SignalMax = 3;
    w->Charge(Grille(run.grille), run.NomVar, c, "/data/ton.txt");
    w->show();
  }
  void TearDown() override { delete w.data(); }

  QImage Image() const { return w->Picture->surface().image().copy(); }
  QRgb PixelMonde(double x, double y) const {
    const WorldScale ws = w->Picture->surface().Scale();
    return w->Picture->surface().PixelAt(static_cast<int>(ws.PixelX(x)),
                                         static_cast<int>(ws.PixelY(y)));
  }
  // Pixels of colour c that differ from `avant`.
  static int Nouveaux(const QImage& apres, const QImage& avant, QRgb c) {
    int n = 0;
    for (int y = 0; y < apres.height(); ++y) {
      for (int x = 0; x < apres.width(); ++x) {
        n += apres.pixel(x, y) != avant.pixel(x, y) && apres.pixel(x, y) == c;
      }
    }
    return n;
  }
  // The world point of a time and a period.
  double X(double t) const { return t; }
  double Y(double periode) const { return LogBase(w->Modele().YBase, 1.0 / periode); }

  Ondelette ondelette = Ondelette::Morlet;
  double parametre = 6;
  std::vector<float> signal;
  EtatAnalyse run;
  TestPlatform tp;
  QPointer<Newtrace> w;
};

TEST_F(NewtraceEtude, TheMenuWaitsForTheRunAndEachPartDrawsOnlyWhileChecked) {
  EXPECT_FALSE(w->Statistiques->isEnabled());
  const QImage nue = Image();
  w->ChargeEtude(run);
  ASSERT_TRUE(w->Statistiques->isEnabled());
  QStringList entrees;
  for (QAction* a : w->Statistiques->actions()) {
    if (!a->isSeparator()) entrees << a->text();
  }
  EXPECT_EQ(entrees, (QStringList{QString::fromUtf8("Cône d'influence"),
                                  QString::fromUtf8("Contour de significativité"), "Spectre global",
                                  "Moyenne sur la bande", "Bruit et niveau ..."}));
  w->Redraw_Click();
  EXPECT_TRUE(Image() == nue);  // every part off

  struct Cas {
    QAction* entree;
    QRgb couleur;
    int auMoins;
  };
  const Cas cas[] = {{w->Cone, qRgb(128, 128, 128), 2000},
                     {w->ContourSignif, qRgb(0, 0, 0), 300},
                     {w->Global, qRgb(176, 0, 0), 20},
                     {w->Moyenne, qRgb(176, 0, 0), 100}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entree->text().toStdString());
    ASSERT_TRUE(c.entree->isCheckable());
    c.entree->trigger();
    EXPECT_GE(Nouveaux(Image(), nue, c.couleur), c.auMoins);
    c.entree->trigger();
    EXPECT_TRUE(Image() == nue);
  }
}

TEST_F(NewtraceEtude, TheConeHatchesTheEdgesAndTheReadOutSaysWhereThePointLies) {
  w->ChargeEtude(run);
  w->Cone->trigger();
  // At the very start every period is outside the cone; at the middle a
  // period of 8 s is well inside.
  const double debut = 1.0, milieu = 128.0;
  w->Picture_MouseMove(X(milieu), Y(8), Qt::NoButton);
  EXPECT_EQ(w->Label3->text(), QString::fromUtf8("  dans le cône"));
  w->Picture_MouseMove(X(debut), Y(8), Qt::NoButton);
  EXPECT_EQ(w->Label3->text(), QString::fromUtf8("  hors du cône"));
  // The hatch is drawn only outside: grey pixels near the start, none
  // around the middle.
  const QImage image = Image();
  const WorldScale ws = w->Picture->surface().Scale();
  const auto gris = [&](double t0, double t1, double p0, double p1) {
    int n = 0;
    for (int x = static_cast<int>(ws.PixelX(t0)); x <= ws.PixelX(t1); ++x) {
      for (int y = static_cast<int>(ws.PixelY(Y(p0))); y <= ws.PixelY(Y(p1)); ++y) {
        n += image.pixel(x, y) == qRgb(128, 128, 128);
      }
    }
    return n;
  };
  EXPECT_GT(gris(1, 10, 30, 60), 10);
  EXPECT_EQ(gris(110, 146, 4, 12), 0);
  // After a zoom on the start, the cone is drawn again on the new axes.
  EntreZoom(w->Modele());
  w->Picture_MouseDown(1, Y(2));
  w->Picture_MouseMove(40, Y(60), Qt::LeftButton);
  w->Picture_MouseUp(40, Y(60));
  ASSERT_LT(w->Modele().XMax, 100);
  const ConeMonde c = ConeDuTrace(w->Modele(), run.coi);
  ASSERT_FALSE(c.empty());
  const double t = 10;  // coi(10 s) is below the longest period shown
  const double y = c.En(t);
  ASSERT_LT(y, w->Modele().YMax);
  EXPECT_EQ(PixelMonde(t, y), qRgb(0, 0, 0));
}

TEST_F(NewtraceEtude, TheContourSurroundsTheToneAndTheReadOutGivesTheRatio) {
  w->ChargeEtude(run);
  w->ContourSignif->trigger();
  // The tone at 16 s is far above a 95 % red-noise threshold: the ratio
  // under the pointer is the node's power over its scale's threshold.
  const EtudeTrace& e = w->Etude().Trace();
  int jTon = 1;
  for (int j = 1; j <= run.grille.NJ(); ++j) {
    if (std::abs(std::log2(run.period[j] / 16.0)) < std::abs(std::log2(run.period[jTon] / 16.0))) {
      jTon = j;
    }
  }
  const int iMilieu = 256;
  const double rapport = run.grille(4, iMilieu, jTon) / e.seuils[jTon];
  ASSERT_GT(rapport, 10);
  w->Picture_MouseMove(X(iMilieu * 0.5), LogBase(w->Modele().YBase, run.grille(2, 1, jTon)),
                       Qt::NoButton);
  EXPECT_EQ(w->Label3->text().toStdString(), "  P/seuil:" + FormatNombre(rapport, "0.00E+00"));
  // The thick black line crosses the tone's period on the way into the
  // tone, and not in its middle.
  const auto noirsEntre = [&](double t0, double t1) {
    const QImage image = Image();
    const WorldScale ws = w->Picture->surface().Scale();
    const int y = static_cast<int>(ws.PixelY(LogBase(w->Modele().YBase, run.grille(2, 1, jTon))));
    int n = 0;
    for (int x = static_cast<int>(ws.PixelX(t0)); x <= ws.PixelX(t1); ++x) {
      n += image.pixel(x, y) == qRgb(0, 0, 0);
    }
    return n;
  };
  EXPECT_GE(noirsEntre(2, 100), 3);
  EXPECT_EQ(noirsEntre(110, 146), 0);
  w->ContourSignif->trigger();
  w->Picture_MouseMove(X(128), Y(8), Qt::NoButton);
  EXPECT_EQ(w->Label3->text(), "");
}

TEST_F(NewtraceEtude, TheNoiseDialogAppliesValidFieldsAndRefusesOthers) {
  w->ChargeEtude(run);
  w->ContourSignif->trigger();
  w->Bruit->trigger();
  FSignif* d = w->FeuilleSignif();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());
  EXPECT_TRUE(d->Option2->isChecked());
  EXPECT_TRUE(d->Text1->isEnabled());
  EXPECT_EQ(d->Text1->text().toStdString(), FormatNombre(w->Etude().AlphaEstime(), "0.000"));
  EXPECT_EQ(d->Text2->text(), "0.95");
  EXPECT_TRUE(d->Check1->isEnabled() && d->Check2->isEnabled());
  EXPECT_EQ(d->Label2->text(), QString::fromUtf8("Cδ = 0.776   γ = 2.32   δj0 = 0.6"));
  const std::vector<double> rouges = w->Etude().Trace().seuils;

  // A level outside (0, 1) is refused with its message, and nothing changes.
  d->Text2->setText("1.5");
  d->Command1_Click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Label3->text().toStdString(),
            "le niveau doit être une probabilité entre 0 et 1 exclus");
  EXPECT_EQ(w->Etude().Reglage().niveau, 0.95);

  // White noise at 0.99: alpha is disabled, and the thresholds rise by the
  // quantile ratio chi2_2(0.99) / chi2_2(0.95) = ln(100) / ln(20) over the
  // white background.
  const QImage avant = Image();
  d->Option1->click();
  EXPECT_FALSE(d->Text1->isEnabled());
  d->Text2->setText("0.99");
  d->Command1_Click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(w->Etude().Reglage().rouge);
  const std::vector<double>& blancs = w->Etude().Trace().seuils;
  const double variance = blancs[1] / (std::log(100.0));
  for (size_t j = 1; j < blancs.size(); ++j) {
    EXPECT_NEAR(blancs[j], variance * std::log(100.0), 1e-9 * blancs[j]);
    EXPECT_NE(blancs[j], rouges[j]);
  }
  EXPECT_FALSE(Image() == avant);  // the contour was drawn again
}

class NewtraceEtudeGauss4 : public NewtraceEtude {
 protected:
  void SetUp() override {
    ondelette = Ondelette::Gauss;
    parametre = 4;
    NewtraceEtude::SetUp();
  }
};

TEST_F(NewtraceEtudeGauss4, SaysWhatIsUndefinedAndDisablesTheThresholdsThatNeedIt) {
  w->ChargeEtude(run);
  w->Bruit->trigger();
  FSignif* d = w->FeuilleSignif();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Check1->isEnabled());
  EXPECT_FALSE(d->Check2->isEnabled());
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_TRUE(d->Text3->isEnabled());  // Cdelta is computed: the band stays
  EXPECT_NE(d->Label2->text().indexOf(QString::fromUtf8("γ et δj0 ne sont pas définis")), -1);
  d->Command1_Click();
  EXPECT_TRUE(w->Etude().Trace().spectreGlobal->seuil.empty());
}

}  // namespace
