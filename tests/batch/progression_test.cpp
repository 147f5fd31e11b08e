// The progress bar of long runs, drawn into a file that stands in for the
// terminal's stderr.
#include "progression.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What `draw` writes on stderr while it runs.
template <typename F>
std::string Stderr(F draw) {
  char nom[] = "/tmp/barre_XXXXXX";
  const int fichier = mkstemp(nom);
  std::fflush(stderr);
  const int sauve = dup(STDERR_FILENO);
  dup2(fichier, STDERR_FILENO);
  draw();
  std::fflush(stderr);
  dup2(sauve, STDERR_FILENO);
  close(sauve);
  close(fichier);
  std::ifstream f(nom);
  std::stringstream texte;
  texte << f.rdbuf();
  std::remove(nom);
  return texte.str();
}

TEST(BarreProgression, DrawsTheShareDoneThenClearsItsLine) {
  Avancement avancement;
  avancement.total = 8;
  avancement.fait = 2;
  const std::string texte =
      Stderr([&] { const BarreProgression barre(avancement, true, std::chrono::milliseconds(0)); });
  EXPECT_NE(texte.find("\r[##########                              ] 25 %"), std::string::npos)
      << texte;
  // The bar's line is blanked when it goes, so the next message starts clean.
  EXPECT_EQ(texte.substr(texte.size() - 50), "\r" + std::string(48, ' ') + "\r");
}

TEST(BarreProgression, InactiveOrShortRunsDrawNothing) {
  Avancement avancement;
  EXPECT_EQ(Stderr([&] { const BarreProgression barre(avancement, false); }), "");
  EXPECT_EQ(Stderr([&] { const BarreProgression barre(avancement, true); }), "");
}

}  // namespace
