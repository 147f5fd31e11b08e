// What the tool writes, and where: only its own messages on stderr, never
// over a file it reads, into devices and FIFOs as they are, and every
// output in place together or none.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "batch/outil_batch.h"

namespace {

namespace fs = std::filesystem;

class Sorties : public OutilBatch {
 protected:
  void SetUp() override {
    OutilBatch::SetUp();
    Ecrit("signal.txt", kSignal);
  }
  static constexpr const char* kSignal = "1 3 2 5 4 6 5 8 7 9 8 6 5 3 2 1\n";
};

// Without a runtime folder Qt would complain on stderr when it starts for
// the picture; the tool's stderr holds its own messages only.
TEST_F(Sorties, QtSaysNothingOnStderr) {
  ASSERT_EQ(Lance(Chemin("signal.txt") + " --png " + Chemin("p.png"), "-u XDG_RUNTIME_DIR"), 0);
  EXPECT_EQ(Stderr(), "");
}

// The input or the filter file as an output, under its own name, another
// spelling, a symbolic or a hard link: refused before anything is written,
// and the file keeps what it holds.
TEST_F(Sorties, OutputOverAFileReadIsRefused) {
  Ecrit("cut.fcb", " 13.87267  14.60964 \r\n");
  fs::create_directories(dossier_ / "sous");
  fs::create_symlink(dossier_ / "signal.txt", dossier_ / "lien.txt");
  fs::create_hard_link(dossier_ / "signal.txt", dossier_ / "dur.txt");
  struct Cas {
    std::string options;
    std::string message;
  };
  const std::string signal = Chemin("signal.txt");
  const Cas cases[] = {
      {"--grid " + signal, "--grid " + signal + " est le fichier lu " + signal},
      {"--png " + Chemin("sous/../signal.txt"), "--png " + Chemin("sous/../signal.txt")},
      {"--grid " + Chemin("g.csv") + " --spectrum " + Chemin("lien.txt"), "--spectrum"},
      {"--bmp " + Chemin("dur.txt"), "--bmp"},
      {"--filter " + Chemin("cut.fcb") + " --fourier " + Chemin("cut.fcb"),
       "--fourier " + Chemin("cut.fcb") + " est le fichier lu " + Chemin("cut.fcb")},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(Lance(signal + " " + c.options), 1);
    EXPECT_NE(Stderr().find("marvillons-batch: " + c.message), std::string::npos) << Stderr();
    EXPECT_NE(Stderr().find(" : il serait écrasé\n"), std::string::npos) << Stderr();
    EXPECT_EQ(Lit("signal.txt"), kSignal);
    EXPECT_EQ(Lit("cut.fcb"), " 13.87267  14.60964 \r\n");
    EXPECT_FALSE(Existe("g.csv"));
  }
}

// Numbers without meaning stop the tool before anything is written.
TEST_F(Sorties, MeaninglessNumbersWriteNothing) {
  for (const char* option : {"--octaves 0", "--octaves nan", "--dt -1"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(Lance(Chemin("signal.txt") + " " + option + " --grid " + Chemin("g.csv")), 2);
    EXPECT_NE(Stderr().find(" attend "), std::string::npos) << Stderr();
    EXPECT_FALSE(Existe("g.csv"));
  }
}

// A picture that cannot be written leaves the grid written before it as it
// was: nothing is replaced unless everything is complete.
TEST_F(Sorties, NoOutputReplacedWhenOneFails) {
  Ecrit("g.csv", "ancienne grille");
  EXPECT_EQ(Lance(Chemin("signal.txt") + " --grid " + Chemin("g.csv") + " --png " +
                  Chemin("absent/p.png")),
            1);
  EXPECT_EQ(Lit("g.csv"), "ancienne grille");
  // signal.txt, g.csv, stderr.txt, stdout.txt: no file left aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 4);

  ASSERT_EQ(
      Lance(Chemin("signal.txt") + " --grid " + Chemin("g.csv") + " --png " + Chemin("p.png")), 0)
      << Stderr();
  EXPECT_EQ(Lit("g.csv").rfind("i,j,Time,", 0), 0u);
}

// The grid sent into a FIFO reaches its reader, and the FIFO stays one.
TEST_F(Sorties, FifoTargetIsWrittenInto) {
  const std::string fifo = Chemin("tube");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opened without waiting, the reader is there when the tool opens the FIFO.
  const int lecteur = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lecteur, 0);
  std::atomic<int> code{-2};
  std::thread outil([&] { code = Lance(Chemin("signal.txt") + " --grid " + fifo); });
  std::string lu;
  for (;;) {
    pollfd p{lecteur, POLLIN, 0};
    ::poll(&p, 1, 50);
    char bloc[4096];
    const ssize_t n = ::read(lecteur, bloc, sizeof bloc);
    if (n > 0) {
      lu.append(bloc, static_cast<size_t>(n));
    } else if (code != -2) {
      break;  // the tool is done and the FIFO empty
    }
  }
  outil.join();
  ::close(lecteur);
  EXPECT_EQ(code, 0) << Stderr();
  EXPECT_TRUE(fs::is_fifo(fifo));
  ASSERT_EQ(lu.rfind("i,j,Time,", 0), 0u) << lu.substr(0, 100);
  EXPECT_EQ(lu.back(), '\n');
}

// Devices keep their nature: written into (the null device), or failing
// with the system's reason (the full device). The nodes are made here, so
// that a fault replaces nothing of the machine's.
TEST_F(Sorties, DeviceTargetsAreWrittenIntoNotReplaced) {
  const std::string nul = Chemin("nul"), plein = Chemin("plein");
  if (::mknod(nul.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(plein.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "device nodes cannot be made here";
  }
  EXPECT_EQ(Lance(Chemin("signal.txt") + " --grid " + nul + " --png " + nul), 0) << Stderr();
  EXPECT_TRUE(fs::is_character_file(nul));
  EXPECT_EQ(Lance(Chemin("signal.txt") + " --grid " + plein), 1);
  EXPECT_EQ(Stderr(), "marvillons-batch: impossible d'écrire " + plein +
                          " : plus de place sur le périphérique\n");
  EXPECT_TRUE(fs::is_character_file(plein));
}

}  // namespace
