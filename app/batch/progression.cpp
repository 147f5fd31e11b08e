/*
 * Draws a progress bar on stderr from a background thread that the constructor starts only when
 * active. The thread waits out the delay, then redraws the fraction done every 200 ms; the
 * destructor sets the stop flag under the mutex, wakes the thread and joins it, and the line is
 * cleared only if it was ever drawn.
 */
#include "progression.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kLargeur = 40;

void Dessine(double fraction) {
  // Boucle clamps the fraction to 0..1, so pleins stays in 0..40: at 0.375 the bar is 15 '#', 25
  // spaces, then "37 %".
  const int pleins = static_cast<int>(fraction * kLargeur);
  std::string ligne = "\r[";
  ligne.append(static_cast<size_t>(pleins), '#');
  ligne.append(static_cast<size_t>(kLargeur - pleins), ' ');
  ligne += "] " + std::to_string(static_cast<int>(fraction * 100)) + " %";
  std::fputs(ligne.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

bool ErreurEstTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

BarreProgression::BarreProgression(const Avancement& avancement, bool active,
                                   std::chrono::milliseconds delai)
    : avancement_(avancement), delai_(delai) {
  if (active) fil_ = std::thread(&BarreProgression::Boucle, this);
}

BarreProgression::~BarreProgression() {
  if (!fil_.joinable()) return;
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    arret_ = true;
  }
  fin_.notify_one();
  fil_.join();
}

void BarreProgression::Boucle() {
  std::unique_lock<std::mutex> verrou(mutex_);
  // A stop before the delay ends returns at once, so a short run draws nothing at all.
  if (delai_.count() > 0 && fin_.wait_for(verrou, delai_, [this] { return arret_; })) return;
  do {
    const double total = static_cast<double>(avancement_.total.load());
    const double fait = static_cast<double>(avancement_.fait.load());
    Dessine(total > 0 ? std::min(1.0, fait / total) : 0.0);
    dessinee_ = true;
  } while (!fin_.wait_for(verrou, std::chrono::milliseconds(200), [this] { return arret_; }));
  if (dessinee_) {
    std::fputs(("\r" + std::string(kLargeur + 8, ' ') + "\r").c_str(), stderr);
    std::fflush(stderr);
  }
}
