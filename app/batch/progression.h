#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/transformee_decimee.h"

// A progress bar on stderr while a transform runs, redrawn a few times a
// second from `avancement`; it appears only once the run has lasted `delai`
// (short runs show nothing), and the line is cleared when the bar goes away.
// Nothing is drawn when `active` is false (stderr not a terminal, or --quiet).
class BarreProgression {
 public:
  BarreProgression(const Avancement& avancement, bool active,
                   std::chrono::milliseconds delai = std::chrono::seconds(1));
  ~BarreProgression();
  BarreProgression(const BarreProgression&) = delete;
  BarreProgression& operator=(const BarreProgression&) = delete;

 private:
  void Boucle();

  const Avancement& avancement_;
  const std::chrono::milliseconds delai_;
  std::mutex mutex_;
  std::condition_variable fin_;
  bool arret_ = false;
  bool dessinee_ = false;
  std::thread fil_;
};

// True when stderr is a terminal.
bool ErreurEstTerminal();
