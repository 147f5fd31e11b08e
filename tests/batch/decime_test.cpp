// Long recordings in the headless tool: the grid decimated by --hop or
// --columns, on signals beyond the window's capacity, on every core.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "batch/outil_batch.h"

namespace {

class BatchDecime : public OutilBatch {
 protected:
  // A chirp plus noise of n samples, written with 9 significant digits.
  void EcritSignal(const std::string& nom, int n) {
    std::ofstream f(dossier_ / nom);
    uint32_t graine = 7;
    for (int i = 1; i <= n; ++i) {
      graine = graine * 1664525u + 1013904223u;
      const double t = static_cast<double>(i) / n;
      char texte[32];
      std::snprintf(texte, sizeof texte, "%.9g",
                    std::sin(2 * 3.141592653589793 * (0.01 + 0.2 * t) * i) +
                        0.2 * (static_cast<double>(graine >> 8) / (1 << 24) - 0.5));
      f << texte << "\n";
    }
  }
};

// The decimated grid holds, at the kept samples, the full grid's nodes: the
// same time, frequency and period, and the power within the rounding of two
// Single transforms of 65536 points (1e-4 of the largest power of the
// scale, plus 1e-5 relative).
TEST_F(BatchDecime, KeptNodesOfTheFullGrid) {
  EcritSignal("s.txt", 20000);
  const std::string s = Chemin("s.txt") + " --octaves 6 ";
  ASSERT_EQ(Lance(s + "--grid " + Chemin("full.csv")), 0) << Stderr();
  ASSERT_EQ(Lance(s + "--hop 64 --grid " + Chemin("hop.csv") + " --coi " + Chemin("coi.csv")), 0)
      << Stderr();
  EXPECT_EQ(Lit("stdout.txt"), "");
  EXPECT_EQ(Stderr(), "");  // not a terminal: no progress bar
  const auto full = Csv(Lit("full.csv"));
  const auto hop = Csv(Lit("hop.csv"));
  const int J = 24, m = (20000 - 1) / 64 + 1;
  ASSERT_EQ(hop.size(), static_cast<size_t>(m) * J + 1);
  EXPECT_EQ(hop[0], full[0]);
  std::vector<double> pmax(J + 1, 0.0);
  for (size_t r = 1; r < full.size(); ++r) {
    const int j = std::stoi(full[r][1]);
    pmax[j] = std::max(pmax[j], std::stod(full[r][5]));
  }
  for (int c = 1; c <= m; ++c) {
    const int i = 1 + (c - 1) * 64;
    for (int j = 1; j <= J; ++j) {
      const auto& h = hop[static_cast<size_t>((c - 1) * J + j)];
      const auto& f = full[static_cast<size_t>((i - 1) * J + j)];
      ASSERT_EQ(h[0], std::to_string(i));
      ASSERT_EQ(h[1], f[1]);
      for (int k : {2, 3, 4}) ASSERT_EQ(h[k], f[k]) << i << "," << j;
      const double p = std::stod(f[5]);
      ASSERT_NEAR(std::stod(h[5]), p, 1e-4 * pmax[j] + 1e-5 * p) << i << "," << j;
    }
  }
  const auto coi = Csv(Lit("coi.csv"));
  ASSERT_EQ(coi.size(), static_cast<size_t>(m) + 1);
  EXPECT_EQ(coi[0], (std::vector<std::string>{"i", "Time", "Coi"}));
  EXPECT_EQ(coi[1][2], "0");
  EXPECT_EQ(coi[2][0], "65");
  EXPECT_EQ(coi[2][1], hop[J + 1][2]);
}

// Beyond the window's capacity: the full grid is refused with the window's
// messages, the decimated one is computed, the same on one or two threads.
TEST_F(BatchDecime, LongSignalOnAnyNumberOfThreads) {
  EcritSignal("long.txt", 300000);
  const std::string s = Chemin("long.txt") + " --octaves 8 ";
  EXPECT_EQ(Lance(s + "--grid " + Chemin("refus.csv")), 1);
  EXPECT_NE(Stderr().find("Erreur probable: dépassement de capacité"), std::string::npos);
  ASSERT_EQ(Lance(s + "--columns 500 --threads 1 --grid " + Chemin("un.csv")), 0) << Stderr();
  ASSERT_EQ(Lance(s + "--columns 500 --threads 2 --grid " + Chemin("deux.csv")), 0) << Stderr();
  const std::string un = Lit("un.csv");
  EXPECT_EQ(un, Lit("deux.csv"));
  // H = 1024: 293 columns of 32 scales.
  EXPECT_EQ(Csv(un).size(), 293u * 32 + 1);
  EXPECT_EQ(Csv(un).back()[0], std::to_string(1 + 292 * 1024));
}

// A bar would only show on a terminal: --quiet silences it there (a
// pseudo-terminal from script(1)), and a stderr that is a file never gets
// one, however long the run. That it is drawn at all is the bar's own test.
TEST_F(BatchDecime, NoProgressBarWhenQuietOrNotOnATerminal) {
  EcritSignal("long.txt", 300000);
  const std::string run = std::string(MARV_BATCH_TOOL) + " " + Chemin("long.txt") +
                          " --octaves 8 --columns 500 --grid " + Chemin("g.csv");
  const std::string sur_terminal =
      "script -qec '" + run + " --quiet' /dev/null > " + Chemin("terminal.txt");
  ASSERT_EQ(std::system(sur_terminal.c_str()), 0);
  ASSERT_EQ(std::system((run + " 2> " + Chemin("fichier.txt")).c_str()), 0);
  for (const char* sortie : {"terminal.txt", "fichier.txt"}) {
    const std::string texte = Lit(sortie);
    EXPECT_EQ(texte.find("[#"), std::string::npos) << sortie << ": " << texte;
    EXPECT_EQ(texte.find(" %"), std::string::npos) << sortie << ": " << texte;
  }
}

}  // namespace
