// The grid CSV of marvillons-batch for a run on 65535 samples x 44 Morlet
// scales (about 240 MB of text), written by the tool's writer and, as the
// peer, by the writer it replaced (rows built in a string with
// std::to_string, each Single through the general std::to_chars, flushed
// every megabyte), into the same kind of file in the temporary folder.
// Two timings each: the text alone into a file written aside (formatting
// and writing), and the whole save with the file put in place (which adds
// the flush to the disk before the rename).
//
// At the end: the tool's throughput in MB/s (target >= 300) and its ratio
// to the peer's; both writers must have written the same bytes.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "csv.h"
#include "engine/analyse.h"
#include "foundation/fichier_atomique.h"
#include "releve.h"

namespace {

constexpr int32_t kN = 65535;

const EtatAnalyse& Run() {
  static const EtatAnalyse etat = [] {
    std::vector<float> y(kN + 1, 0.0f);
    for (int32_t i = 1; i <= kN; ++i) {
      const double t = static_cast<double>(i) / kN;
      y[i] = static_cast<float>(std::sin(2 * 3.141592653589793 * (20 * t + 2000 * t * t)));
    }
    EntreesAnalyse in;
    in.Signal = y;
    in.Nmax = kN;
    return Analyse(in, EtatAnalyse{}).etat;
  }();
  return etat;
}

std::string Cible(const char* nom) {
  return (std::filesystem::temp_directory_path() / nom).string();
}

// The writer the tool had, kept here as the peer.
namespace ancien {

void Nombre(std::string& ligne, float v) {
  char tampon[32];
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 9);
  ligne.append(tampon, r.ptr);
}

void Vide(FichierAtomique& f, std::string& ligne, bool tout) {
  if (tout || ligne.size() > (1 << 20)) {
    f.Ecrit(ligne);
    ligne.clear();
  }
}

void EcritGrille(FichierAtomique& f, const EtatAnalyse& e) {
  std::string ligne = "i,j";
  for (int k = 1; k <= 6; ++k) ligne += "," + e.NomVar[static_cast<size_t>(k)];
  ligne += "\n";
  const Grille& g = e.grille;
  for (int32_t i = 1; i <= g.NI() && f.ok(); ++i) {
    const std::string echantillon = std::to_string(1 + static_cast<int64_t>(i - 1) * e.Pas) + ",";
    for (int32_t j = 1; j <= g.NJ(); ++j) {
      ligne += echantillon + std::to_string(j);
      for (int k = 1; k <= 6; ++k) {
        ligne += ',';
        Nombre(ligne, g(k, i, j));
      }
      ligne += '\n';
    }
    Vide(f, ligne, false);
  }
  Vide(f, ligne, true);
}

}  // namespace ancien

using Ecrivain = void (*)(FichierAtomique&, const EtatAnalyse&);

int64_t gOctets = 0;  // the size of the grid CSV

void Mesure(benchmark::State& state, Ecrivain ecrivain, const char* nom, bool enPlace) {
  const EtatAnalyse& e = Run();
  const std::string cible = Cible(nom);
  for (auto _ : state) {
    FichierAtomique f(cible);
    ecrivain(f, e);
    if (enPlace ? !f.Termine() : !f.Acheve()) state.SkipWithError(f.raison().c_str());
  }
  state.SetBytesProcessed(state.iterations() * gOctets);
}

void BmOutil(benchmark::State& s) {
  Mesure(s, EcritGrille, "marv_csv_outil.csv", false);
}
void BmAncien(benchmark::State& s) {
  Mesure(s, ancien::EcritGrille, "marv_csv_ancien.csv", false);
}
void BmOutilEnPlace(benchmark::State& s) {
  Mesure(s, EcritGrille, "marv_csv_outil.csv", true);
}
void BmAncienEnPlace(benchmark::State& s) {
  Mesure(s, ancien::EcritGrille, "marv_csv_ancien.csv", true);
}

BENCHMARK(BmOutil)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BmAncien)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BmOutilEnPlace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BmAncienEnPlace)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text a writer gives for the run's grid.
std::string Texte(Ecrivain ecrivain) {
  const std::string cible = Cible("marv_csv_texte.csv");
  {
    FichierAtomique f(cible);
    ecrivain(f, Run());
    f.Termine();
  }
  std::ifstream f(cible, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::filesystem::remove(cible);
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string texte = Texte(EcritGrille);
  const bool memes = texte == Texte(ancien::EcritGrille);
  gOctets = static_cast<int64_t>(texte.size());
  std::map<std::string, double> t;
  if (!MesureTout(argc, argv, t)) return 1;
  std::filesystem::remove(Cible("marv_csv_outil.csv"));
  std::filesystem::remove(Cible("marv_csv_ancien.csv"));
  const double mo = static_cast<double>(gOctets) / 1e6;
  std::printf("grid CSV %.1f MB, same bytes from both writers: %s\n", mo, memes ? "yes" : "NO");
  if (t.count("BmOutil") && t.count("BmAncien")) {
    std::printf("written aside: tool %.0f MB/s (target >= 300), peer %.0f MB/s, speed-up %.2fx\n",
                mo / (t["BmOutil"] / 1e3), mo / (t["BmAncien"] / 1e3),
                t["BmAncien"] / t["BmOutil"]);
  }
  if (t.count("BmOutilEnPlace") && t.count("BmAncienEnPlace")) {
    std::printf("put in place: tool %.0f MB/s, peer %.0f MB/s, speed-up %.2fx\n",
                mo / (t["BmOutilEnPlace"] / 1e3), mo / (t["BmAncienEnPlace"] / 1e3),
                t["BmAncienEnPlace"] / t["BmOutilEnPlace"]);
  }
  return memes ? 0 : 1;
}
