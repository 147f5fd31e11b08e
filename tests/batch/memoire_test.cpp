// Running out of memory ends the tool with a French message, never with the
// name of a C++ exception. The tool runs with its address space limited, so
// that the memory runs out for a file of a few hundred megabytes (sparse, so
// it costs no disk). The sanitizer build is left out: its allocator cannot
// run in a limited address space, and it ends the program instead of
// failing an allocation.

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "outil_batch.h"
#include "wav/wave_octets.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitiseur = true;
#else
constexpr bool kSanitiseur = false;
#endif

class MemoireBatch : public OutilBatch {
 protected:
  // An 8-bit mono WAV of n zero-valued bytes of samples, sparse.
  std::string WaveCreuse(const std::string& nom, uint32_t n) {
    PlanWave plan;
    plan.bitsPerSample = 8;
    plan.dataSize = n;
    const std::vector<uint8_t> entete = ConstruitWave(plan);
    const std::string chemin = Chemin(nom);
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, entete.data(), entete.size()), static_cast<ssize_t>(entete.size()));
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(entete.size() + n)), 0);
    ::close(fd);
    return chemin;
  }

  // The tool's exit code with its address space limited to `megaoctets`.
  int LanceLimite(int megaoctets, const std::string& arguments) {
    const std::string commande = "ulimit -v " + std::to_string(megaoctets * 1024) + " && " +
                                 std::string(MARV_BATCH_TOOL) + " " + arguments + " 2> " +
                                 Chemin("stderr.txt") + " > " + Chemin("stdout.txt");
    const int rc = std::system(commande.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
};

TEST_F(MemoireBatch, RunningOutOfMemorySaysSoInFrench) {
  if (kSanitiseur) GTEST_SKIP() << "the sanitizer's allocator needs the whole address space";
  struct Cas {
    const char* nom;
    uint32_t echantillons;
    const char* attendu;
  };
  const Cas cas[] = {
      // 1 GB of samples: the load itself fails.
      {"load", 250000000, "Erreur de lecture"},
      // 600 MB of samples load; the selection that copies them does not.
      {"after the load", 150000000, "mémoire insuffisante"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string wave = WaveCreuse("grand.wav", c.echantillons);
    EXPECT_NE(LanceLimite(768, wave + " --octaves 1 --grid " + Chemin("g.csv")), 0);
    EXPECT_NE(Stderr().find(c.attendu), std::string::npos) << Stderr();
    EXPECT_EQ(Stderr().find("bad_alloc"), std::string::npos) << Stderr();
    EXPECT_FALSE(Existe("g.csv"));
  }
}

}  // namespace
