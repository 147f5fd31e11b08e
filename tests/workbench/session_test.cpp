/*
 * Drives the Session through whole workflows: a text file of kN = 40 samples is written for each
 * test, then loaded, selected, thinned or averaged, transformed, cut band by band and analysed.
 * The WorkbenchState read through Etat() is checked after each step. ChargeTexte returns an
 * optional message that is empty on success, and Spectre, EnregistreFiltre and AppliqueFiltre are
 * likewise asserted false when they succeed. Other tests build a Session straight from a constant
 * state, to check a flat spectrum, where clicks go, the hover readout and the step field. The last
 * test compares, after each command, the buttons and fields that Offertes() leaves usable.
 */
#include "workbench/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/surface_muette.h"
#include "workbench/textes_analyse.h"

namespace {

// A file of numbers in the temporary folder, removed with the fixture.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One file per test, since the tests may run at the same time.
    chemin_ = ::testing::TempDir() + "session_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream f(chemin_);
    // The values are sin(0.2 i) + 0.01 i, so the signal is neither constant nor centred on zero.
    for (int i = 1; i <= kN; ++i) f << std::sin(0.2 * i) + 0.01 * i << "\n";
  }
  void TearDown() override {
    std::remove(chemin_.c_str());
    // The .fcb file holds a recorded filter and exists only if the test recorded one; removing a
    // missing file fails harmlessly.
    std::remove((chemin_ + ".fcb").c_str());
  }

  static constexpr int kN = 40;
  std::string chemin_;
};

TEST_F(SessionTest, ThinningPathGivesTheWorkingSignalAndItsRun) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  EXPECT_EQ(s.Etat().Nreel, kN);
  s.Selectionne(30, 5);  // either order
  EXPECT_EQ(s.Etat().I1, 5);
  EXPECT_EQ(s.Etat().I2, 30);
  ASSERT_TRUE(s.Decime(3, true, FenetreSpectrale::None));
  // 26 samples in groups of 3: 8 means, the last incomplete group dropped.
  ASSERT_EQ(s.Etat().Nmax, 8);
  const std::vector<float>& lu = s.Etat().SignalLu;
  for (int i = 1; i <= 8; ++i) {
    // Group i covers samples 3i+2..3i+4. For i = 1 that is 5, 6 and 7, the start of the selection
    // 5..30.
    const double moyenne = (static_cast<double>(lu[3 * i + 2]) + lu[3 * i + 3] + lu[3 * i + 4]) / 3;
    EXPECT_NEAR(s.Etat().Signal[i], moyenne, 1e-6) << i;
  }

  TextesAnalyse textes;
  textes.pas = "3";
  textes.octaves = "2";
  const Session::IssueAnalyse issue = s.Analyse(LitParametresAnalyse(textes), Session::Run{});
  ASSERT_TRUE(issue.fin.ok());
  EXPECT_TRUE(issue.avertissements.empty());
  const EtatAnalyse& a = s.DerniereAnalyse();
  // The finished run refers to the very object DerniereAnalyse returns, not to a copy of it.
  EXPECT_EQ(&issue.fin.valeur().get(), &a);
  EXPECT_EQ(a.Dt, 1.5e-5f);
  // The analysis grid has one column per sample of the working signal, Nmax = 8.
  EXPECT_EQ(a.grille.NI(), 8);
  EXPECT_EQ(a.NbEchelles, 8);
  // The run's interval and spectrum are the workbench's from now on.
  EXPECT_EQ(s.Etat().Dt, a.Dt);
  EXPECT_EQ(s.Etat().NFFT, a.NFFT);
}

TEST_F(SessionTest, FourierPathWithoutCutsGivesBackTheMeanRemovedSelection) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.SelectionneTout();
  ASSERT_FALSE(s.Spectre());
  // NFFT comes out as 64 for these 40 samples.
  EXPECT_EQ(s.Etat().NFFT, 64);
  // With no band cut, going back to time gives the selection minus its mean, which the loop below
  // checks sample by sample.
  ASSERT_TRUE(s.RetourTemps(1.0, FenetreSpectrale::None).construit);
  ASSERT_EQ(s.Etat().Nmax, kN);
  double moyenne = 0;
  for (int i = 1; i <= kN; ++i) moyenne += s.Etat().SignalLu[i];
  moyenne /= kN;
  for (int i = 1; i <= kN; ++i) {
    EXPECT_NEAR(s.Etat().Signal[i], s.Etat().SignalLu[i] - moyenne, 1e-5) << i;
  }
}

// Spectra are compared bit for bit, without any tolerance.
bool Egaux(const std::vector<Complexe>& a, const std::vector<Complexe>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Re != b[i].Re || a[i].Im != b[i].Im) return false;
  }
  return true;
}

TEST_F(SessionTest, BandsRecordedByClicksAreCutAgainByTheirFile) {
  const float dt = 0.001f;
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.SelectionneTout();
  ASSERT_FALSE(s.Spectre());
  const std::vector<Complexe> entier = s.Etat().Spectre;
  // Recording starts before the cut, so the band cut next is written to the file.
  ASSERT_FALSE(s.EnregistreFiltre(chemin_ + ".fcb"));
  s.CommenceCoupure();
  EXPECT_EQ(s.ClicCoupure(7.0, dt).etape, EtapeCoupure::PremierPointPris);
  // Clicks at 7 and then 6 cut one band, the higher point taken first.
  EXPECT_EQ(s.ClicCoupure(6.0, dt).etape, EtapeCoupure::BandeCoupee);
  s.FinEnregistrement();
  EXPECT_FALSE(s.Etat().EnregFiltre);
  const std::vector<Complexe> coupe = s.Etat().Spectre;
  EXPECT_FALSE(Egaux(coupe, entier));

  Session relue;
  ASSERT_FALSE(relue.ChargeTexte(chemin_));
  relue.SelectionneTout();
  ASSERT_FALSE(relue.Spectre());
  // Another session that applies the file with the same dt must reach exactly the same cut
  // spectrum.
  ASSERT_FALSE(relue.AppliqueFiltre(chemin_ + ".fcb", dt));
  EXPECT_TRUE(Egaux(relue.Etat().Spectre, coupe));
}

// A run whose largest scale is beyond the Single range says so, then fails
// with the run's own message; its state stays the session's.
TEST_F(SessionTest, AFailedRunGivesItsWarningsThenItsFailure) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.SelectionneTout();
  ASSERT_TRUE(s.Decime(1, false, FenetreSpectrale::None));
  TextesAnalyse textes;
  textes.octaves = "200";
  const Session::IssueAnalyse issue = s.Analyse(LitParametresAnalyse(textes), Session::Run{});
  ASSERT_EQ(issue.avertissements.size(), 1u);
  EXPECT_EQ(issue.avertissements[0].texte, "Erreur probable: dépassement de capacité");
  ASSERT_FALSE(issue.fin.ok());
  EXPECT_EQ(issue.fin.erreur(), (Message{"ERREUR ! ", "ARRET", Icone::Critique}));
  // The failed run leaves the last analysis empty.
  EXPECT_TRUE(s.DerniereAnalyse().grille.empty());
}

TEST_F(SessionTest, AFailedLoadKeepsTheSignal) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  const std::optional<Message> e = s.ChargeTexte(chemin_ + ".absent");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->texte, " Erreur de lecture ");
  EXPECT_EQ(e->titre, "Lecture Tableau");
  EXPECT_EQ(s.Etat().Nreel, kN);
  // Vide empties the loaded signal.
  s.Vide();
  EXPECT_EQ(s.Etat().Nreel, 0);
}

TEST_F(SessionTest, ASelectionShorterThanTheStepLeavesNoWorkingSignal) {
  Session s;
  ASSERT_FALSE(s.ChargeTexte(chemin_));
  s.Selectionne(1, 3);
  EXPECT_FALSE(s.Decime(5, false, FenetreSpectrale::None));
  EXPECT_EQ(s.Etat().Nmax, 0);
}

// A surface that counts what is drawn on it.
class SurfaceComptee : public SurfaceMuette {
 public:
  // Clear resets the count, so traits holds only what was drawn since the last clear.
  void Clear() override { traits = 0; }
  void Line(double, double, double, double) override { ++traits; }
  void LineTo(double, double) override { ++traits; }
  void PSet(double, double) override { ++traits; }

  int traits = 0;
};

// A constant signal with the range value ± 1 and the whole of it selected.
WorkbenchState EtatConstant(int n, float valeur) {
  WorkbenchState etat;
  etat.SignalLu.assign(static_cast<size_t>(n) + 1, valeur);
  etat.Nreel = n;
  etat.LuMin = valeur - 1;
  etat.LuMax = valeur + 1;
  etat.I1 = 1;
  etat.I2 = n;
  return etat;
}

// A flat spectrum has no extent for DessineFFT's scale: "Fourier" draws it
// along the middle all the same, so that its cuts and "Ok" stay offered.
TEST(SessionSpectre, AFlatSpectrumIsDrawnAlongTheMiddleAndShown) {
  Session s(EtatConstant(50, 4.25f));
  SurfaceComptee image;
  bool demande = false;
  // The callback runs before the transform, while the spectrum's commands are still withdrawn and
  // NFFT is still 0.
  const ResultatSpectre r = s.Fourrier(0.5f, image, [&] {
    demande = true;
    // The commands of the spectrum asked for, before the transform.
    EXPECT_FALSE(s.Offertes().Fourrier);
    EXPECT_EQ(s.Etat().NFFT, 0);
  });
  EXPECT_TRUE(demande);
  EXPECT_EQ(r.issue, IssueSpectre::Plat);
  EXPECT_EQ(image.traits, 32) << "the plotted half of NFFT 64";
  EXPECT_LT(r.axes.YMin, r.axes.YMax);
  EXPECT_TRUE(s.Etat().SpectreAffiche);
  EXPECT_TRUE(s.Offertes().OK);
  EXPECT_TRUE(s.DessineSpectre(image, 0.5f));
  // With dt 0 nothing is drawn and the call returns false.
  EXPECT_FALSE(s.DessineSpectre(image, 0.0f));
}

// Clicks go to the band being cut, on the spectrum only, else to the
// selection being made; otherwise they do nothing.
TEST(SessionClics, AClickGoesToTheBandOnTheSpectrumOrToTheSelection) {
  Session s(EtatConstant(100, 1.0f));
  // No click has a target before a selection or a cut has begun.
  EXPECT_EQ(s.ClicImage(10.0, 0.001f, false).cible, Session::CibleClic::Aucune);
  s.CommenceSelection();
  Session::Clic c = s.ClicImage(10.0, 0.001f, false);
  EXPECT_EQ(c.cible, Session::CibleClic::Selection);
  EXPECT_EQ(c.selection, EtapeSelection::PremierPointPris);
  EXPECT_EQ(s.ClicImage(40.0, 0.001f, false).selection, EtapeSelection::SelectionFaite);
  EXPECT_EQ(s.Etat().I1, 10);
  EXPECT_EQ(s.Etat().I2, 40);

  SurfaceComptee image;
  ASSERT_EQ(s.Fourrier(0.001f, image).issue, IssueSpectre::Plat);
  s.CommenceCoupure();
  // A picture that replaced the spectrum takes no cut, and the band waits.
  EXPECT_EQ(s.ClicImage(5.0, 0.001f, false).cible, Session::CibleClic::Aucune);
  EXPECT_TRUE(s.Etat().CoupureActive);
  EXPECT_TRUE(s.Etat().PremierPoint);
  // The last argument marks a click on the spectrum; only such clicks reach the band.
  c = s.ClicImage(5.0, 0.001f, true);
  EXPECT_EQ(c.cible, Session::CibleClic::Coupure);
  EXPECT_EQ(c.coupure.etape, EtapeCoupure::PremierPointPris);
  EXPECT_EQ(s.ClicImage(6.0, 0.001f, true).coupure.etape, EtapeCoupure::BandeCoupee);
  EXPECT_FALSE(s.Etat().CoupureActive);
  // Once the band is cut, further clicks have no target.
  EXPECT_EQ(s.ClicImage(6.0, 0.001f, true).cible, Session::CibleClic::Aucune);
}

TEST(SessionSurvol, ReadsOutTheSampleOrTheFrequencyAndMovesThePendingMarker) {
  Session s(EtatConstant(100, 1.0f));
  // Dt becomes 0.5 × 3.0 = 1.5, so Time = 12.4 × 1.5 = 18.6 s, while N shows the sample number 12.
  Session::Survol v = s.Survole(12.4, 75.0, 0.5, 3.0);
  EXPECT_EQ(v.lecture, "N=12  Time=18.6s    Signal= 75");
  EXPECT_EQ(s.Etat().Dt, 1.5f);
  EXPECT_TRUE(v.marqueurs.empty());

  s.CommenceSelection();
  v = s.Survole(20.0, 1.0, 0.5, 1.0);
  ASSERT_EQ(v.marqueurs.size(), 1u);
  EXPECT_EQ(v.marqueurs[0].ligne, 1);
  EXPECT_EQ(v.marqueurs[0].bas, 0.0);
  EXPECT_EQ(v.marqueurs[0].haut, 2.0);
  s.ClicSelection(20.0);
  v = s.Survole(30.0, 1.0, 0.5, 1.0);
  ASSERT_EQ(v.marqueurs.size(), 1u);
  EXPECT_EQ(v.marqueurs[0].ligne, 2);
  s.ClicSelection(30.0);

  // On the spectrum x is log2 of the frequency; a flat spectrum's markers
  // span the height its picture was given.
  SurfaceComptee image;
  ASSERT_EQ(s.Fourrier(0.001f, image).issue, IssueSpectre::Plat);
  s.CommenceCoupure();
  v = s.Survole(10.0, 0.0, 0.001, 1.0);
  // x = 10 on the log2 scale reads as 2^10 = 1024 Hz.
  EXPECT_EQ(v.lecture, "1024 Hz");
  ASSERT_EQ(v.marqueurs.size(), 1u);
  EXPECT_EQ(v.marqueurs[0].ligne, 1);
  EXPECT_LT(v.marqueurs[0].bas, v.marqueurs[0].haut);
}

// Text7 losing the focus: an accepted step is kept, one below 1 becomes 2;
// the counts of Label13 follow the step.
TEST(SessionPas, AStepBelowOneBecomesTwoAndTheCountsFollow) {
  Session s(EtatConstant(100, 1.0f));
  // FixePas returns true only in the case shown where the step had to become 2. An accepted step
  // and a refused text both return false.
  EXPECT_FALSE(s.FixePas(LitPas("5")));
  EXPECT_EQ(s.Etat().Pas, 5);
  // 100 samples by 5 give 20.
  EXPECT_EQ(s.CompteSecond(ModeReechantillonnage{false, 5, 1.0}), 20);
  EXPECT_EQ(s.Etat().NSecond, 20);
  EXPECT_TRUE(s.FixePas(LitPas("0")));
  EXPECT_EQ(s.Etat().Pas, 2);
  EXPECT_FALSE(s.FixePas(LitPas("40000")));  // refused: the step stays
  EXPECT_EQ(s.Etat().Pas, 2);
  // No count with a step below 1: NSecond stays.
  EXPECT_EQ(s.CompteSecond(ModeReechantillonnage{false, 0, 1.0}), std::nullopt);
  EXPECT_EQ(s.Etat().NSecond, 20);
  // The window applies only to a working signal built in full.
  EXPECT_FALSE(s.Fenetre(FenetreSpectrale::Hamming));
  const Session::SignalConstruit r =
      s.Reechantillonne(ModeReechantillonnage{false, 2, 1.0}, 2, FenetreSpectrale::None);
  EXPECT_TRUE(r.construit);
  // 100 samples by 2 give 50, and only then does the window apply.
  EXPECT_EQ(r.compte, 50);
  EXPECT_TRUE(s.Fenetre(FenetreSpectrale::Hamming));
}

}  // namespace

namespace {

// The commands offered, as the names of the buttons shown and of the
// frames and fields usable, in a fixed order.
struct Offre {
  std::vector<std::string> montres;
  std::vector<std::string> actifs;
  bool operator==(const Offre&) const = default;
};

Offre Lue(const Commandes& c) {
  const std::pair<const char*, bool> boutons[] = {{"Selection", c.Selection},
                                                  {"Tout", c.Tout},
                                                  {"Reset", c.Reset},
                                                  {"Draw", c.Draw},
                                                  {"Fourrier", c.Fourrier},
                                                  {"Coupure", c.Coupure},
                                                  {"EnregistrerFiltre", c.EnregistrerFiltre},
                                                  {"FinEnreg", c.FinEnreg},
                                                  {"LireFiltre", c.LireFiltre},
                                                  {"OK", c.OK},
                                                  {"Wavelet", c.Wavelet}};
  const std::pair<const char*, bool> champs[] = {{"DataFiltres", c.DataFiltres},
                                                 {"Windows", c.Windows},
                                                 {"Un_sur_ou_Moyenne", c.Un_sur_ou_Moyenne},
                                                 {"Text7", c.Text7},
                                                 {"Text6", c.Text6}};
  Offre o;
  // The arrays fix the order of the names, so comparing the vectors also checks that order.
  for (auto [nom, oui] : boutons)
    if (oui) o.montres.push_back(nom);
  for (auto [nom, oui] : champs)
    if (oui) o.actifs.push_back(nom);
  return o;
}

// Prints an offer on a failed comparison, shown buttons before the bar and usable fields after it.
void PrintTo(const Offre& o, std::ostream* os) {
  for (const std::string& m : o.montres) *os << m << " ";
  *os << "| ";
  for (const std::string& a : o.actifs) *os << a << " ";
}

TEST_F(SessionTest, EachCommandLeavesTheCommandsOfTheWorkflow) {
  const std::vector<std::string> decimation = {"DataFiltres", "Windows", "Un_sur_ou_Moyenne",
                                               "Text7"};
  const std::vector<std::string> horsSelection = {"Un_sur_ou_Moyenne", "Text7"};
  const ModeReechantillonnage pas1{false, 1, 1.0};
  const ModeReechantillonnage pas3{false, 3, 1.0};
  Session s;
  struct Etape {
    const char* commande;
    std::function<void()> faire;
    Offre attendu;
  };
  const std::vector<Etape> etapes = {
      {"start-up", [] {}, {{}, horsSelection}},
      {"load",
       [&] { ASSERT_FALSE(s.ChargeTexte(chemin_)); },
       {{"Selection", "Tout"}, horsSelection}},
      {"Tout",
       [&] {
         // Tout alone does not build the working signal; rebuilding it at step 1 is what offers
         // Wavelet.
         s.SelectionneTout();
         s.Reechantillonne(pas1, 1, FenetreSpectrale::None);
       },
       {{"Reset", "Wavelet"}, decimation}},
      {"step 3", [&] { s.ChoisitPas(3); }, {{"Reset", "Draw"}, decimation}},
      {"Draw",
       [&] {
         s.Reechantillonne(pas3, 3, FenetreSpectrale::None);
         s.Redessine();
       },
       {{"Reset", "Draw", "Wavelet"}, decimation}},
      {"averaging", [&] { s.BasculeMoyenne(); }, {{"Reset", "Draw"}, decimation}},
      {"Draw again",
       [&] {
         s.Reechantillonne(pas3, 3, FenetreSpectrale::None);
         s.Redessine();
       },
       {{"Reset", "Draw", "Wavelet"}, decimation}},
      {"Fourier mode",
       [&] { s.ChoisitFourier(); },
       {{"Fourrier"}, {"DataFiltres", "Windows", "Text6"}}},
      {"Fourier",
       [&] { ASSERT_FALSE(s.Spectre()); },
       {{"Coupure", "EnregistrerFiltre", "LireFiltre", "OK"}, {"DataFiltres", "Text6"}}},
      {"record a filter",
       [&] { ASSERT_FALSE(s.EnregistreFiltre(chemin_ + ".fcb")); },
       {{"Coupure", "FinEnreg"}, {"DataFiltres", "Text6"}}},
      {"end the recording",
       [&] { s.FinEnregistrement(); },
       {{"Coupure", "EnregistrerFiltre", "LireFiltre", "OK"}, {"DataFiltres", "Text6"}}},
      {"Ok",
       [&] { ASSERT_TRUE(s.AccepteFiltre(2.0, FenetreSpectrale::None).construit); },
       {{"Reset", "Wavelet"}, {"DataFiltres", "Windows", "Text6"}}},
      {"Reset", [&] { s.Reset(); }, {{"Selection", "Tout"}, horsSelection}},
      {"first click",
       [&] {
         s.CommenceSelection();
         // The first click at 3 sets nothing yet: the commands stay those of a signal without a
         // selection.
         EXPECT_EQ(s.ClicSelection(3.0), EtapeSelection::PremierPointPris);
       },
       {{"Selection", "Tout"}, horsSelection}},
      {"second click too close",
       [&] { EXPECT_EQ(s.ClicSelection(4.0), EtapeSelection::ClicIgnore); },
       {{"Selection", "Tout"}, horsSelection}},
      {"second click",
       [&] {
         EXPECT_EQ(s.ClicSelection(8.0), EtapeSelection::SelectionFaite);
         s.Reechantillonne(pas1, 1, FenetreSpectrale::None);
       },
       {{"Reset", "Wavelet"}, decimation}},
      {"a step longer than the selection",
       [&] {
         s.ChoisitPas(20);
         // Step 20 cannot fill one group of the selection 3..8, so Draw stays offered but Wavelet
         // is not.
         s.Reechantillonne(ModeReechantillonnage{false, 20, 1.0}, 20, FenetreSpectrale::None);
       },
       {{"Reset", "Draw"}, decimation}},
      {"a failed load", [&] { s.Vide(); }, {{}, horsSelection}},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.commande);
    // A failed ASSERT inside a step leaves only its lambda, so that step's commands are still
    // compared.
    e.faire();
    EXPECT_EQ(Lue(s.Offertes()), e.attendu);
  }
}

}  // namespace
