/*
 * Runs argument lists as child processes with posix_spawn, at most `jobs` at once, each with its
 * stderr led into a pipe. ExecuteTaches starts runs up to the limit, polls every pipe, appends
 * what each writes, and at end of file reaps the child with Attend and hands a FinExecution to the
 * callback. A run that cannot start is reported at once with code -1.
 */
#include "execution_lot.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

// Passed to each child so it inherits this process's environment, including variables set just
// before the runs.
extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

struct EnCours {
  size_t tache;
  pid_t pid;
  int lecture;  // the read end of its stderr
  std::string texte;
  Horloge::time_point debut;
};

// Starts one run with its stderr into a pipe; the message when it cannot.
std::string Demarre(const std::string& programme, const std::vector<std::string>& arguments,
                    EnCours& e) {
  int tube[2];
  // Close-on-exec keeps other children from inheriting these ends; a sibling holding a write end
  // would keep the pipe open and delay its end of file. The dup2 onto stderr does not carry the
  // flag.
  if (pipe2(tube, O_CLOEXEC) != 0) return std::strerror(errno);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programme.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDERR_FILENO);
  const int erreur =
      posix_spawn(&e.pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Only the child keeps the write end, so read returns 0 once the child's stderr closes.
  close(tube[1]);
  if (erreur != 0) {
    close(tube[0]);
    return std::strerror(erreur);
  }
  e.lecture = tube[0];
  e.debut = Horloge::now();
  return {};
}

FinExecution Attend(EnCours& e) {
  close(e.lecture);
  int statut = 0;
  // Retries a wait interrupted by a signal.
  while (waitpid(e.pid, &statut, 0) < 0 && errno == EINTR) {
  }
  FinExecution f;
  f.tache = e.tache;
  f.texte = std::move(e.texte);
  f.secondes = std::chrono::duration<double>(Horloge::now() - e.debut).count();
  if (WIFEXITED(statut)) {
    f.code = WEXITSTATUS(statut);
  } else {
    f.code = -1;
    const int signal = WIFSIGNALED(statut) ? WTERMSIG(statut) : 0;
    f.texte += "arrêté par le signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  return f;
}

}  // namespace

int CoeursDisponibles() {
  cpu_set_t coeurs;
  // The affinity mask counts the cores this process may use; when it cannot be read,
  // hardware_concurrency is used, never below 1.
  if (sched_getaffinity(0, sizeof coeurs, &coeurs) == 0) return CPU_COUNT(&coeurs);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ExecuteTaches(const std::string& programme,
                   const std::vector<std::vector<std::string>>& taches, int jobs,
                   const std::function<void(const FinExecution&)>& fin) {
  std::vector<EnCours> enCours;
  size_t suivante = 0;
  while (suivante < taches.size() || !enCours.empty()) {
    while (suivante < taches.size() && enCours.size() < static_cast<size_t>(jobs)) {
      // The task index travels with the run so the callback can tell which list ended.
      EnCours e{suivante, 0, -1, {}, Horloge::now()};
      const std::string erreur = Demarre(programme, taches[suivante], e);
      ++suivante;
      if (erreur.empty()) {
        enCours.push_back(std::move(e));
      } else {
        fin({e.tache, -1, "ne peut lancer " + programme + " : " + erreur, 0.0});
      }
    }
    // Every remaining task failed to start: the outer test decides whether any are left.
    if (enCours.empty()) continue;
    std::vector<pollfd> attentes;
    for (const EnCours& e : enCours) attentes.push_back({e.lecture, POLLIN, 0});
    if (poll(attentes.data(), attentes.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // No way left to read them: each run is still waited for.
      for (EnCours& e : enCours) fin(Attend(e));
      enCours.clear();
      continue;
    }
    // A run whose stderr is closed has ended, or is about to.
    for (size_t k = attentes.size(); k-- > 0;) {
      if (attentes[k].revents == 0) continue;
      char tampon[4096];
      const ssize_t lu = read(enCours[k].lecture, tampon, sizeof tampon);
      if (lu > 0) {
        enCours[k].texte.append(tampon, static_cast<size_t>(lu));
      } else if (lu == 0 || errno != EINTR) {
        fin(Attend(enCours[k]));
        enCours.erase(enCours.begin() + static_cast<std::ptrdiff_t>(k));
      }
    }
  }
}
