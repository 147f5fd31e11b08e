// The decimated analysis of a long recording: 10,000,000 samples, Morlet,
// 4 sub-scales, 20 octaves from 2 sampling intervals, kept at the hop that
// gives at most 4096 columns; the transform and the grid of the six
// variables, on one thread and on two. bench/decime_peer.sh runs this and
// the numpy/scipy peer in one run.
//
// The machine may be shared, so that two threads need not get two cores:
// besides the real time, each run reports its process CPU time (cpu_s) and
// its critical path in CPU time (chemin_s), what it would last on free
// cores. The run's threads are sampled every millisecond through
// /proc/self/task/*/schedstat: the path is the CPU time of the calling
// thread (the serial steps; it only waits while the others work) plus, for
// each parallel step (threads whose lifetimes overlap), the longest CPU
// time of its threads. The scales go to whichever thread is free, so on a
// loaded machine a thread that gets less of a core does fewer of them: the
// path with each step's CPU time divided evenly among its threads is
// printed too (partage_s).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/analyse.h"
#include "engine/transformee_decimee.h"
#include "releve.h"

namespace {

constexpr int32_t kN = 10'000'000;
constexpr int32_t kColonnes = 4096;

double CpuProcessus() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A chirp from 0.001 to 0.2 cycles per sample plus a 0.05 tone and noise.
const std::vector<float>& Signal() {
  static const std::vector<float> y = [] {
    std::vector<float> v(kN + 1, 0.0f);
    uint32_t graine = 1;
    for (int32_t i = 1; i <= kN; ++i) {
      graine = graine * 1664525u + 1013904223u;
      const double t = static_cast<double>(i) / kN;
      v[i] = static_cast<float>(std::sin(2 * 3.141592653589793 * (0.001 + 0.1 * t) * i) +
                                0.5 * std::sin(2 * 3.141592653589793 * 0.05 * i) +
                                0.5 * (static_cast<double>(graine >> 8) / (1 << 24) - 0.5));
    }
    return v;
  }();
  return y;
}

std::map<int64_t, double> gCpu;      // CPU seconds per iteration, by threads
std::map<int64_t, double> gChemin;   // critical path in CPU seconds, likewise
std::map<int64_t, double> gPartage;  // the same with each step's work shared evenly

// The CPU seconds of every thread of the process, by thread id, once they
// are sampled: the last value seen of each, and the order they appeared in.
class Echantillonneur {
 public:
  Echantillonneur() : fil_([this] { Boucle(); }) {}
  ~Echantillonneur() {
    arret_ = true;
    if (fil_.joinable()) fil_.join();
  }
  // Called after the run, `appelant` being the thread that ran it; the
  // other threads form steps of overlapping lifetimes. The path with each
  // step's longest thread, and the path with each step's CPU time divided
  // evenly among its threads.
  std::pair<double, double> Chemins(long appelant) {
    arret_ = true;
    fil_.join();
    const double serie = cpu_[appelant].cpu - debutAppelant_;
    std::vector<const Fil*> fils;
    for (const auto& [tid, f] : cpu_) {
      if (tid != appelant && tid != moi_) fils.push_back(&f);
    }
    std::sort(fils.begin(), fils.end(), [](const Fil* a, const Fil* b) { return a->vu < b->vu; });
    double plusLong = serie, partage = serie;
    double finEtape = -1, maxEtape = 0, sommeEtape = 0;
    int nombre = 0;
    auto ferme = [&] {
      plusLong += maxEtape;
      if (nombre > 0) partage += sommeEtape / nombre;
      maxEtape = sommeEtape = 0;
      nombre = 0;
    };
    for (const Fil* f : fils) {
      if (f->vu > finEtape) ferme();
      finEtape = std::max(finEtape, f->dernier);
      maxEtape = std::max(maxEtape, f->cpu);
      sommeEtape += f->cpu;
      ++nombre;
    }
    ferme();
    return {plusLong, partage};
  }
  void Debut(long appelant) {
    while (cpu_.count(appelant) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    debutAppelant_ = cpu_[appelant].cpu;
  }

 private:
  void Boucle() {
    moi_ = syscall(SYS_gettid);
    while (!arret_) {
      Releve();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Releve() {
    DIR* d = opendir("/proc/self/task");
    if (!d) return;
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream f(std::string("/proc/self/task/") + e->d_name + "/schedstat");
      double ns = 0;
      if (!(f >> ns)) continue;
      const double t = Temps();
      Fil& fil = cpu_.try_emplace(std::stol(e->d_name), Fil{0, t, t}).first->second;
      fil.cpu = ns * 1e-9;
      fil.dernier = t;
    }
    closedir(d);
  }

  std::atomic<bool> arret_{false};
  long moi_ = 0;
  double debutAppelant_ = 0;
  // A thread: its CPU seconds, when it was first and last seen.
  struct Fil {
    double cpu, vu, dernier;
  };
  static double Temps() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  std::map<long, Fil> cpu_;
  std::thread fil_;
};

void BmDecime(benchmark::State& state) {
  EntreesAnalyse in;
  in.parametres.octaves = 20;
  in.parametres.dt = 1;
  in.Signal = Signal();
  in.Nmax = kN;
  in.threads = static_cast<int>(state.range(0));
  in.pas = PasPourColonnes(kN, kColonnes);
  double cpu = 0, chemin = 0, partage = 0;
  const long appelant = syscall(SYS_gettid);
  for (auto _ : state) {
    Echantillonneur echantillons;
    echantillons.Debut(appelant);
    const double debut = CpuProcessus();
    ResultatAnalyse r = Analyse(in, EtatAnalyse{});
    cpu += CpuProcessus() - debut;
    state.PauseTiming();
    const auto [plusLong, egal] = echantillons.Chemins(appelant);
    chemin += plusLong;
    partage += egal;
    state.ResumeTiming();
    if (!r.messages.empty()) state.SkipWithError("the run failed");
    benchmark::DoNotOptimize(r.etat.grille.Row(4, 1));
  }
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  gCpu[state.range(0)] = cpu / static_cast<double>(state.iterations());
  state.counters["chemin_s"] = chemin / static_cast<double>(state.iterations());
  gChemin[state.range(0)] = chemin / static_cast<double>(state.iterations());
  state.counters["partage_s"] = partage / static_cast<double>(state.iterations());
  gPartage[state.range(0)] = partage / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BmDecime)->Arg(1)->Arg(2)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  Signal();
  std::map<std::string, double> temps;
  if (!MesureTout(argc, argv, temps)) return 1;
  const double un = temps["BmDecime/1/iterations:3/real_time"];
  const double deux = temps["BmDecime/2/iterations:3/real_time"];
  const double cpu1 = gCpu[1];
  const double cpu2 = gCpu[2];
  std::printf("decime one thread: real %.3f s, cpu %.3f s\n", un / 1e3, cpu1);
  std::printf(
      "decime two threads: real %.3f s, cpu %.3f s, critical path %.3f s (%.3f s shared evenly)\n",
      deux / 1e3, cpu2, gChemin[2], gPartage[2]);
  std::printf(
      "speedup of two threads: real time %.2f, cpu over critical path %.2f (%.2f shared evenly)\n",
      un / deux, gChemin[1] / gChemin[2], gPartage[1] / gPartage[2]);
  return 0;
}
