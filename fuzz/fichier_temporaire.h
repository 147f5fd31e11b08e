#pragma once

// One temporary file per fuzzing process, rewritten with each input, for the
// readers that take a path.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline const std::string& CheminTemporaire() {
  static const std::string chemin = [] {
    // In memory where the system offers it: a disk would bound the runs.
    const std::string dossier = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string modele = dossier + "/marv_fuzz_XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) std::abort();
    ::close(fd);
    std::atexit([] { std::remove(CheminTemporaire().c_str()); });
    return modele;
  }();
  return chemin;
}

// The input as the whole content of the temporary file; returns its path.
inline const std::string& EcritTemporaire(const uint8_t* data, size_t size) {
  const std::string& chemin = CheminTemporaire();
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  if (std::fclose(f) != 0) std::abort();
  return chemin;
}
