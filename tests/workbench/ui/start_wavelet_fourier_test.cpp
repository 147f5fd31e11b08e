// The Fourier mode of the workbench window, driven through its buttons and
// clicks on the spectrum: the spectrum of examples/two_tones.txt (3 kHz and
// 20 kHz, Dt 5E-6), band cuts recorded into a filter file, the file read
// back and "Ok" bringing the cut spectrum back as the working signal.

#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>
#include <sstream>
#include <vector>

#include "engine/number_text.h"
#include "workbench/filtre_cb_format.h"
#include "workbench/filtre_cb_lecture.h"
#include "workbench/spectre_message.h"
#include "workbench/ui/start_wavelet_fixture.h"

namespace {

constexpr int kN = 4096;  // samples of two_tones.txt
constexpr double kDt = 5e-6;

// Amplitude of the tone of frequency f in v(1..n) sampled every dt: a direct
// DFT in double, 2 |sum v(i) exp(-2 pi i f (i - 1) dt)| / n.
double Amplitude(const std::vector<float>& v, int n, double f, double dt) {
  // The sum starts at zero and v is read from index 1, so v[0] is never used and v must hold at
  // least n + 1 elements; this matches the signals below, which keep slot 0 unused.
  std::complex<double> s;
  for (int i = 1; i <= n; ++i) {
    // The phase uses (i - 1) so that sample 1 sits at time 0, as the reading of a file counts its
    // samples.
    s += static_cast<double>(v[i]) * std::polar(1.0, -2.0 * std::numbers::pi * f * (i - 1) * dt);
  }
  // For a tone of amplitude A, |s| comes to about A n / 2, so 2 |s| / n gives back A; for example,
  // 4096 samples of a 1.0 tone give |s| near 2048 and a result near 1.0, the value asserted in the
  // first test.
  return 2.0 * std::abs(s) / n;
}

// True while this process holds the file open.
bool FichierOuvert(const std::string& chemin) {
  namespace fs = std::filesystem;
  // The error_code overloads keep a failure from throwing; the walk then simply finds no match.
  std::error_code erreur;
  const fs::path cible = fs::weakly_canonical(chemin, erreur);
  // On Linux each entry of /proc/self/fd is a symbolic link to a file this process holds open, so
  // comparing its target with the canonical path tells whether the file is still open.
  for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd", erreur)) {
    std::error_code e;
    // Each entry gets its own error_code, so a descriptor that cannot be read does not end the
    // walk or throw.
    if (fs::read_symlink(fd.path(), e) == cible) return true;
  }
  return false;
}

std::string Contenu(const std::string& chemin) {
  // The file is read in binary mode, so \r\n line ends compare byte for byte with LigneFiltre and
  // the written cases.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool MemeSpectre(const std::vector<Complexe>& a, const std::vector<Complexe>& b) {
  // The sizes are compared first, so memcmp never reads past the shorter vector; the comparison is
  // bitwise, so any rounding difference in the spectrum counts as a change.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Complexe)) == 0;
}

// The picture's tooltip while a spectrum is shown and no cut has redrawn it; a redraw clears it to
// "".
const char* const kCumuler = "Vous pouvez cumuler les coupures";
// The buttons shown while a spectrum is displayed and nothing is being recorded, in the fixture's
// order.
const std::vector<std::string> kSpectre = {"Coupure", "EnregistrerFiltre", "LireFiltre", "OK"};
// While a filter file is being recorded, only a cut and "Fin Enreg" are offered.
const std::vector<std::string> kEnregistrement = {"Coupure", "FinEnreg"};

}  // namespace

class FourierTest : public StartWaveletTest {
 public:
  std::string Infobulle() const { return w->Picture1->toolTip().toStdString(); }

  // The example holds 4096 samples of a 1.0 tone at 3 kHz and a 0.5 tone at 20 kHz, which the
  // first test checks before relying on them.
  void ChargeDeuxTons() { Charge(std::string(MARV_EXAMPLES_DIR) + "/two_tones.txt"); }

  // Totalité, the Fourier option with the divisor d, then "Fourier".
  void Spectre(const char* d = "1") {
    // Totalité comes first: before it, the Fourier option does not lead to the Fourier button.
    Clique(w->Tout);
    CliqueOption(w->OptFourrier);
    // d divides the count that "Ok" brings back; the first test expects Nmax to be kN / d
    // afterwards.
    if (w->Text6->text() != d) Tape(w->Text6, d);
    Clique(w->Fourrier);
  }

  void CliquePixel(int px) {
    // The row is fixed at the middle; spectrum clicks are chosen by their column alone.
    QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, QPoint(px, kHauteur / 2));
  }
  // A click on the spectrum at the log2 frequency x.
  void CliqueSpectre(double x) { CliquePixel(Pixel(x, 0.0).x()); }

  // "2) Coupure bande", then the two ends, the upper one first.
  void CoupeBande(double hz1, double hz2) {
    Clique(w->Coupure);
    // The upper end is clicked first, as in the first test, which still finds F1 at the lower end
    // and F2 at the upper one.
    CliqueSpectre(std::log2(hz2));
    CliqueSpectre(std::log2(hz1));
  }

  // "1) Enregistrer Filtre" into `chemin`.
  void Enregistre(const std::string& chemin) {
    // The answer must be queued before the click, because the save dialog that the button opens
    // consumes it.
    tp.files.saveAnswers.push_back(chemin);
    Clique(w->EnregistrerFiltre);
  }

  void LireFiltre(const std::string& chemin) {
    // As with saving, the open dialog consumes the queued answer, so it is pushed before the
    // click.
    tp.files.openAnswers.push_back(chemin);
    Clique(w->LireFiltre);
  }

  // Rows of the picture holding drawn pixels.
  std::vector<int> LignesDessinees() const {
    const QImage& image = w->Picture1->surface().image();
    std::vector<int> lignes;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The mask drops the alpha byte, so only the colour decides what is white; a row counts
        // once, at its first coloured pixel.
        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
          lignes.push_back(y);
          break;
        }
      }
    }
    return lignes;
  }

  // One pixel of the spectrum picture in log2 Hz.
  static constexpr double kPixel = 14.0 / kLargeur;
};

TEST_F(FourierTest, ACutRecordedThenReadBackRemovesTheBandFromTheWorkingSignal) {
  ChargeDeuxTons();
  Clique(w->Tout);
  CliqueOption(w->OptFourrier);
  // Before a spectrum is taken, the Fourier button is the only workflow button shown.
  EXPECT_EQ(BoutonsMontres(), std::vector<std::string>{"Fourrier"});
  Clique(w->Fourrier);
  const WorkbenchState& e = w->Etat();
  EXPECT_TRUE(e.SpectreAffiche);
  // The test pins 8192 as the FFT length for the 4096 samples of two_tones.txt.
  EXPECT_EQ(e.NFFT, 8192);
  EXPECT_EQ(BoutonsMontres(), kSpectre);
  // The group of spectral windows stays disabled while the spectrum is displayed and comes back
  // after "Ok".
  EXPECT_FALSE(w->Windows->isEnabled());
  EXPECT_EQ(Infobulle(), kCumuler);
  // From 2^4 Hz, below the step 1 / (Dt NFFT) = 24.4 Hz, to 2^18 Hz, above
  // the sampling frequency 200 kHz; amplitudes upwards.
  const WorldScale echelle = w->Picture1->surface().Scale();
  // The x axis runs from log2 4 to 4 + 14 = 18 in log2 Hz, which is 16 Hz to 262144 Hz.
  EXPECT_DOUBLE_EQ(echelle.left, 4.0);
  EXPECT_DOUBLE_EQ(echelle.width, 14.0);
  // The top is the largest amplitude and the height is min - max, which is zero or negative, so
  // larger amplitudes are drawn higher.
  EXPECT_FLOAT_EQ(echelle.top, e.SpectreMax);
  EXPECT_FLOAT_EQ(echelle.height, e.SpectreMin - e.SpectreMax);

  const std::string fcb = dossier.filePath("coupe.fcb").toStdString();
  Enregistre(fcb);
  ASSERT_EQ(tp.files.saved.size(), 1u);
  // The filter string is "description|pattern" pairs; index 1 picks the first and only pair.
  EXPECT_EQ(tp.files.saved[0].filter, "Fichiers Filtre CB  (*.fcb)|*.fcb");
  EXPECT_EQ(tp.files.saved[0].filterIndex, 1);
  EXPECT_EQ(tp.files.saved[0].title, " Enregistrer un filtre coupe bandes");
  EXPECT_EQ(BoutonsMontres(), kEnregistrement);
  EXPECT_TRUE(e.EnregFiltre);
  // Choosing the file opens it at once and keeps it open until "Fin Enreg".
  EXPECT_TRUE(FichierOuvert(fcb));

  Clique(w->Coupure);
  EXPECT_EQ(Infobulle(), "Cliquez sur le 1er point");
  // 28000 Hz is about 2^14.77 and 14000 Hz about 2^13.77; the 20 kHz tone lies between them, and
  // the 3 kHz tone (2^11.55) lies outside.
  CliqueSpectre(std::log2(28000.0));
  EXPECT_EQ(Infobulle(), "Cliquez sur le 2eme point");
  // Overlay 1 is the marker of the first end, shown until the second click.
  EXPECT_TRUE(w->Picture1->OverlayVisible(1));
  CliqueSpectre(std::log2(14000.0));
  EXPECT_FALSE(e.CoupureActive);
  EXPECT_FALSE(w->Picture1->OverlayVisible(1));
  EXPECT_FALSE(w->Picture1->OverlayVisible(2));
  // The redraw after the cut clears the kCumuler tooltip, which is how a redraw is told apart
  // below.
  EXPECT_EQ(Infobulle(), "");  // the redrawn spectrum
  EXPECT_NEAR(e.F1, std::log2(14000.0), kPixel);
  EXPECT_NEAR(e.F2, std::log2(28000.0), kPixel);
  // The band is in the file at once, before "Fin Enregistre".
  const std::string ligne = LigneFiltre(e.F1, e.F2);
  EXPECT_EQ(Contenu(fcb), ligne);

  Clique(w->FinEnreg);
  EXPECT_EQ(BoutonsMontres(), kSpectre);
  EXPECT_FALSE(e.EnregFiltre);
  // "Fin Enreg" closes the file and leaves its content unchanged.
  EXPECT_FALSE(FichierOuvert(fcb));
  EXPECT_EQ(Contenu(fcb), ligne);

  // The read signal is copied before the loop, so the amplitudes before the cut come from the
  // loaded samples and not from any round's result.
  const std::vector<float> lu = e.SignalLu;
  // Out of the Fourier mode, where Reset is offered.
  CliqueOption(w->OptionFourrierOff);
  // Two rounds read the same filter file back, with divisor 1 and then 2; each starts from Reset.
  for (const int d : {1, 2}) {
    SCOPED_TRACE(d);
    ASSERT_FALSE(w->Reset->isHidden());
    Clique(w->Reset);
    Spectre(d == 1 ? "1" : "2");
    LireFiltre(fcb);
    ASSERT_FALSE(tp.files.opened.empty());
    EXPECT_EQ(tp.files.opened.back().filter, "Fichiers Filtre CB  (*.fcb)|*.fcb");
    EXPECT_EQ(tp.files.opened.back().filterIndex, 1);
    EXPECT_EQ(tp.files.opened.back().title, " Lire un filtre coupe bandes");
    // Reading the filter redraws the spectrum, so the tooltip is cleared.
    EXPECT_EQ(Infobulle(), "");
    EXPECT_EQ(BoutonsMontres(), kSpectre);

    Clique(w->OK);
    EXPECT_EQ(BoutonsMontres(), (std::vector<std::string>{"Reset", "Wavelet"}));
    EXPECT_TRUE(w->Windows->isEnabled());
    EXPECT_EQ(Infobulle(), "");
    EXPECT_FALSE(e.SpectreAffiche);
    // ASSERT because the amplitude checks below index Signal up to Nmax: 4096 with d = 1 and 2048
    // with d = 2.
    ASSERT_EQ(e.Nmax, kN / d);
    EXPECT_EQ(w->Label13->text().toStdString(), StrDouble(kN / d));
    // Signal is indexed from 1, so it holds Nmax + 1 elements.
    ASSERT_EQ(e.Signal.size(), static_cast<size_t>(kN / d) + 1);
    EXPECT_GT(PixelsDessines(), 0);

    // The 20 kHz tone (0.5) is gone; the 3 kHz one (1.0) keeps its
    // amplitude, halved by d = 2, whose reduction takes the first NFFT / 2
    // elements, the positive frequencies alone.
    const double avant3k = Amplitude(lu, kN, 3000.0, kDt);
    // These checks are ASSERTs because they guard the example file's content, on which the
    // comparisons below depend.
    ASSERT_NEAR(avant3k, 1.0, 0.02);
    ASSERT_NEAR(Amplitude(lu, kN, 20000.0, kDt), 0.5, 0.02);
    // The time step is kDt * d, so with d = 2 the 2048 values are read at 1E-5 s each.
    EXPECT_LT(Amplitude(e.Signal, e.Nmax, 20000.0, kDt * d), 0.005);
    // With d = 2 the tone of about 1.0 is expected at about 0.5, within 0.005.
    EXPECT_NEAR(Amplitude(e.Signal, e.Nmax, 3000.0, kDt * d), avant3k / d, 0.005);
  }
  // No message is shown anywhere in the whole sequence.
  EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(FourierTest, ABadFilterFileGivesTheMessageAndChangesNothing) {
  ChargeDeuxTons();
  Spectre();
  const WorkbenchState& e = w->Etat();
  // A copy is made here, because e.Spectre would change if a bad file were applied.
  const std::vector<Complexe> avant = e.Spectre;
  // copy() makes a deep copy, so the later comparison is with the picture as it stands now.
  const QImage image = w->Picture1->surface().image().copy();

  std::string enorme;
  // The loop runs from 0 to kLignesMaxFiltre inclusive, which writes kLignesMaxFiltre + 1 valid
  // lines, one more than the limit.
  for (size_t i = 0; i <= kLignesMaxFiltre; ++i) enorme += " 13.5  14.5 \r\n";
  const struct {
    const char* cas;
    std::string chemin;
  } cas[] = {
      {"garbage", Ecrit("mots.fcb", "abc def\r\n")},
      {"a band, then a line cut short", Ecrit("tronque.fcb", " 13.5  14.5 \r\n 13.")},
      {"a band, then a word", Ecrit("mot.fcb", " 13.5  14.5 \r\nx\r\n")},
      {"upper end below the lower", Ecrit("inverse.fcb", " 14.5  13.5 \r\n")},
      {"beyond any frequency", Ecrit("loin.fcb", " 1E+30  2E+30 \r\n")},
      {"three numbers", Ecrit("trois.fcb", " 13.5  14.5  15 \r\n")},
      {"binary", Ecrit("binaire.fcb", std::string("\0\x01\xff\r\n", 5))},
      {"an endless line", Ecrit("longue.fcb", std::string(100000, '1'))},
      {"enormous", Ecrit("enorme.fcb", enorme)},
      {"missing", dossier.filePath("absent.fcb").toStdString()},
      {"a folder", dossier.path().toStdString()},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    // The messages are cleared at each round, so the count of one applies to this file alone.
    tp.messages.shown.clear();
    LireFiltre(c.chemin);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].text, " Erreur de lecture ");
    EXPECT_EQ(tp.messages.shown[0].title, "Lecture");
    EXPECT_EQ(tp.messages.shown[0].buttons, Boutons::Ok);
    // A rejected file leaves the spectrum bit for bit as it was, as well as the picture, the
    // buttons and the tooltip.
    EXPECT_TRUE(MemeSpectre(e.Spectre, avant));
    EXPECT_EQ(w->Picture1->surface().image(), image);
    EXPECT_EQ(BoutonsMontres(), kSpectre);
    // The tooltip is still kCumuler, which shows the picture was not redrawn, unlike the empty
    // file below.
    EXPECT_EQ(Infobulle(), kCumuler);  // not redrawn
  }

  // An empty file is a filter without bands: no message, the spectrum
  // redrawn as it was.
  tp.messages.shown.clear();
  LireFiltre(Ecrit("vide.fcb", ""));
  EXPECT_TRUE(tp.messages.shown.empty());
  EXPECT_TRUE(MemeSpectre(e.Spectre, avant));
  EXPECT_EQ(w->Picture1->surface().image(), image);
  // The spectrum and the picture are equal, but the empty tooltip shows that a redraw happened.
  EXPECT_EQ(Infobulle(), "");

  // Cancelling the dialog does nothing at all.
  Clique(w->LireFiltre);
  EXPECT_TRUE(tp.messages.shown.empty());
  EXPECT_TRUE(MemeSpectre(e.Spectre, avant));
}

TEST_F(FourierTest, RecordingAsksBeforeOverwritingAndReportsAFileItCannotOpen) {
  ChargeDeuxTons();
  Spectre();
  const WorkbenchState& e = w->Etat();
  // The band already in the file tells whether "No" left the file untouched.
  const std::string existant = Ecrit("existant.fcb", " 1  2 \r\n");
  const struct {
    const char* cas;
    Reponse reponse;
    bool enregistre;
    std::string contenu;
  } cas[] = {
      {"No keeps the file", Reponse::Non, false, " 1  2 \r\n"},
      {"Yes replaces it", Reponse::Oui, true, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    tp.messages.shown.clear();
    // The answer is queued for the overwrite question, which is asked before recording starts.
    tp.messages.answers.push_back(c.reponse);
    Enregistre(existant);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].text, "Voulez vous l'écraser ?");
    EXPECT_EQ(tp.messages.shown[0].title, "Fichier Existant");
    EXPECT_EQ(tp.messages.shown[0].buttons, Boutons::OuiNon);
    // "Yes" starts recording and empties the file at once; "No" leaves both the state and the
    // content as they were.
    EXPECT_EQ(e.EnregFiltre, c.enregistre);
    EXPECT_EQ(BoutonsMontres(), c.enregistre ? kEnregistrement : kSpectre);
    EXPECT_EQ(Contenu(existant), c.contenu);
  }
  // This closes the file that "Yes" opened, so recording can be started again below.
  Clique(w->FinEnreg);

  tp.messages.shown.clear();
  // The folder "absent" does not exist, so the file cannot be created.
  Enregistre(dossier.filePath("absent/filtre.fcb").toStdString());
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text, " Erreur d'ouverture ");
  EXPECT_EQ(tp.messages.shown[0].title, "Ouverture");
  EXPECT_FALSE(e.EnregFiltre);
  EXPECT_EQ(BoutonsMontres(), kSpectre);

  // Cancelling the dialog does nothing.
  tp.messages.shown.clear();
  // No save answer is queued, and nothing changes: no message and no recording.
  Clique(w->EnregistrerFiltre);
  EXPECT_TRUE(tp.messages.shown.empty());
  EXPECT_EQ(BoutonsMontres(), kSpectre);
}

TEST_F(FourierTest, LeavingTheFourierModeClosesTheFileBeingRecorded) {
  // A small valid numbers file, used by the case that loads another file.
  const std::string autre = Ecrit("autre.txt", "1\n5\n2\n8\n3\n");
  const struct {
    const char* cas;
    std::function<void(FourierTest&)> quitter;
  } cas[] = {
      {"thinning option", [](FourierTest& t) { t.CliqueOption(t.w->OptionFourrierOff); }},
      {"another file loaded", [&](FourierTest& t) { t.Charge(autre); }},
      {"a load that fails", [&](FourierTest& t) { t.Charge(t.Ecrit("mauvais.txt", "1 x\n")); }},
      {"the window closed", [](FourierTest& t) { t.w->close(); }},
      {"the program ended", [](FourierTest& t) { t.w.reset(); }},
  };
  // Each case records into its own file f1.fcb … f5.fcb, so no case reads another case's output.
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    // Closing the window hides it, and reset() leaves w null, so the next case needs a fresh
    // window.
    if (!w || !w->isVisible()) Ouvre(tp.platform());
    ChargeDeuxTons();
    Spectre();
    const std::string fcb = dossier.filePath(QString("f%1.fcb").arg(++n)).toStdString();
    Enregistre(fcb);
    CoupeBande(14000.0, 28000.0);
    // The expected line is taken now, because the last case destroys the window.
    const std::string ligne = LigneFiltre(w->Etat().F1, w->Etat().F2);
    // The band has been written and the file is open, so the case tests a real closing.
    ASSERT_TRUE(FichierOuvert(fcb));

    c.quitter(*this);
    // Every way of leaving closes the file and keeps its one line, with nothing lost or added.
    EXPECT_FALSE(FichierOuvert(fcb));
    EXPECT_EQ(Contenu(fcb), ligne);
    // After reset() no window remains to inspect.
    if (w) {
      EXPECT_FALSE(w->Etat().EnregFiltre);
      EXPECT_TRUE(w->FinEnreg->isHidden());
    }
  }
}

TEST_F(FourierTest, AnIntervalThatIsNotPositiveIsRefusedWithAMessage) {
  ChargeDeuxTons();
  Clique(w->Tout);
  CliqueOption(w->OptFourrier);
  const WorkbenchState& e = w->Etat();
  // A text that is not a number is refused with the same message as zero or a negative value.
  for (const char* dt : {"0", "-5E-6", "abc"}) {
    SCOPED_TRACE(dt);
    tp.messages.shown.clear();
    Tape(w->Text5, dt);
    Clique(w->Fourrier);
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].text,
              " Intervalle d'échantillonnage nul ou négatif : spectre impossible ");
    EXPECT_EQ(tp.messages.shown[0].title, "Fourier");
    EXPECT_EQ(BoutonsMontres(), std::vector<std::string>{"Fourrier"});
    EXPECT_TRUE(w->Windows->isEnabled());
    EXPECT_FALSE(e.SpectreAffiche);
    // NFFT staying 0 shows that no spectrum was computed in any round.
    EXPECT_EQ(e.NFFT, 0);
  }

  // The interval is read again for a cut: an invalid one cuts nothing.
  Tape(w->Text5, "5.E-6");
  // This restores a positive interval and takes the spectrum that the cut below needs.
  Clique(w->Fourrier);
  const std::vector<Complexe> avant = e.Spectre;
  // The interval is changed after the spectrum is taken; the cut reads it again.
  Tape(w->Text5, "0");
  tp.messages.shown.clear();
  CoupeBande(14000.0, 28000.0);
  ASSERT_EQ(tp.messages.shown.size(), 1u);
  EXPECT_EQ(tp.messages.shown[0].text,
            " Intervalle d'échantillonnage nul ou négatif : spectre impossible ");
  EXPECT_TRUE(MemeSpectre(e.Spectre, avant));
  EXPECT_EQ(BoutonsMontres(), kSpectre);
  // The first-end marker never appears, so the cut was refused before it began.
  EXPECT_FALSE(w->Picture1->OverlayVisible(1));
}

TEST_F(FourierTest, AFlatSpectrumIsDrawnAlongTheMiddleAndStaysOffered) {
  const struct {
    const char* cas;
    std::function<void(FourierTest&)> faire;
    bool zeros;  // nothing left for "Ok" to bring back
  } cas[] = {
      {"a constant signal",
       [](FourierTest& t) {
         std::string v;
         // 500 equal values, so the loaded signal and its Fourier result contain no variation.
         for (int i = 0; i < 500; ++i) v += "4.25\n";
         t.Charge(t.Ecrit("constant.txt", v));
         t.Spectre();
       },
       true},
      {"every band cut",
       [](FourierTest& t) {
         t.ChargeDeuxTons();
         t.Spectre();
         t.Clique(t.w->Coupure);
         // Column 0 and the last column are the two ends of the 4 to 18 axis, so the cut covers
         // the whole spectrum.
         t.CliquePixel(0);
         t.CliquePixel(kLargeur - 1);
       },
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    c.faire(*this);
    const WorkbenchState& e = w->Etat();
    EXPECT_TRUE(e.SpectreAffiche);
    // A flat spectrum has an empty amplitude range; it is still drawn and still offered.
    EXPECT_EQ(e.SpectreMin, e.SpectreMax);
    EXPECT_EQ(BoutonsMontres(), kSpectre);
    // More than 250 coloured pixels, all within one row of row 100.
    EXPECT_GT(PixelsDessines(), kLargeur / 2);
    for (int y : LignesDessinees()) EXPECT_NEAR(y, kHauteur / 2, 1);
    // The marker line of a band spans the picture all the same.
    Clique(w->Coupure);
    // The handler is called directly with the world position of the centre pixel, so the marker
    // column is known exactly.
    w->Picture1_MouseMove(w->Picture1->WorldX(kLargeur / 2), w->Picture1->WorldY(kHauteur / 2));
    // grab() renders the widget with its overlays, which surface().image() does not contain.
    const QImage vue = w->Picture1->grab().toImage();
    int rouges = 0;  // in the column of the pointer or one beside it
    for (int y = 0; y < vue.height(); ++y) {
      bool rouge = false;
      // Columns 249 to 251, allowing one pixel of rounding on either side.
      for (int x = kLargeur / 2 - 1; x <= kLargeur / 2 + 1; ++x)
        rouge |= vue.pixelColor(x, y) == Qt::red;
      rouges += rouge;
    }
    // More than 180 of the 200 rows must be red.
    EXPECT_GT(rouges, kHauteur * 9 / 10);

    // Only the constant signal goes on to "Ok".
    if (!c.zeros) continue;
    // Zeros come back, drawn along the middle too.
    Clique(w->OK);
    // 500 samples with the default divisor of 1.
    ASSERT_EQ(e.Nmax, 500);
    for (int i = 1; i <= e.Nmax; ++i) ASSERT_NEAR(e.Signal[i], 0.0f, 1e-6f) << i;
    EXPECT_GT(PixelsDessines(), kLargeur / 2);
    for (int y : LignesDessinees()) EXPECT_NEAR(y, kHauteur / 2, 1);
  }
  EXPECT_TRUE(tp.messages.shown.empty());
}
