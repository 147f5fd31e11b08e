// A file written in pieces replaces its target only once complete.
#include "foundation/fichier_atomique.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class FichierAtomiqueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("marv_atomique_" + std::to_string(getpid()));
    fs::create_directories(dossier_);
    std::ofstream(Cible(), std::ios::binary) << "ancien";
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string Cible() const { return (dossier_ / "f.csv").string(); }
  std::string Contenu() const {
    std::ifstream f(Cible(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  size_t Fichiers() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dossier_), {}));
  }
  fs::path dossier_;
};

TEST_F(FichierAtomiqueTest, TargetChangesOnlyWhenFinished) {
  FichierAtomique f(Cible());
  ASSERT_TRUE(f.ok());
  f.Ecrit("a,b\n");
  f.Ecrit(std::string(1 << 20, 'x'));
  EXPECT_EQ(Contenu(), "ancien");
  EXPECT_TRUE(f.Termine());
  EXPECT_EQ(Contenu(), "a,b\n" + std::string(1 << 20, 'x'));
  EXPECT_EQ(Fichiers(), 1u);
}

TEST_F(FichierAtomiqueTest, AbandonedFileLeavesTheTargetAndNoTemporary) {
  {
    FichierAtomique f(Cible());
    f.Ecrit("nouveau");
  }
  EXPECT_EQ(Contenu(), "ancien");
  EXPECT_EQ(Fichiers(), 1u);
}

TEST_F(FichierAtomiqueTest, MissingFolderOrFolderAsTargetFailsWithTheReason) {
  struct Cas {
    fs::path cible;
    const char* raison;
  };
  const Cas cases[] = {{dossier_ / "absent" / "f.csv", "aucun fichier ou dossier de ce nom"},
                       {dossier_, "c'est un dossier"}};
  for (const Cas& c : cases) {
    FichierAtomique f(c.cible.string());
    EXPECT_FALSE(f.ok()) << c.cible;
    f.Ecrit("x");
    EXPECT_FALSE(f.Termine()) << c.cible;
    EXPECT_EQ(f.raison(), c.raison);
  }
  EXPECT_EQ(Contenu(), "ancien");
}

// Completed aside, the file takes its place only when asked: several files
// can all be completed before any replaces its target.
TEST_F(FichierAtomiqueTest, CompletedFileReplacesTheTargetOnlyWhenAsked) {
  FichierAtomique f(Cible());
  f.Ecrit("nouveau");
  ASSERT_TRUE(f.Acheve());
  f.Ecrit("plus rien");
  EXPECT_EQ(Contenu(), "ancien");
  EXPECT_EQ(Fichiers(), 2u);
  ASSERT_TRUE(f.Remplace());
  EXPECT_EQ(Contenu(), "nouveau");
  EXPECT_EQ(Fichiers(), 1u);
}

// A replaced file keeps its permissions; a link keeps pointing at the file
// it names, which is the one replaced.
TEST_F(FichierAtomiqueTest, ReplacedFileKeepsItsModeAndLinks) {
  fs::permissions(Cible(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path lien = dossier_ / "lien.csv";
  fs::create_symlink(Cible(), lien);
  FichierAtomique f(lien.string());
  f.Ecrit("nouveau");
  ASSERT_TRUE(f.Termine()) << f.raison();
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(Contenu(), "nouveau");
  EXPECT_EQ(fs::status(Cible()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A FIFO is written into, not replaced by a regular file: its reader gets
// the text.
TEST_F(FichierAtomiqueTest, FifoIsWrittenInto) {
  const std::string fifo = (dossier_ / "tube").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int lecteur = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lecteur, 0);
  {
    FichierAtomique f(fifo);
    f.Ecrit("a,b\n");
    f.Ecrit("1,2\n");
    EXPECT_TRUE(f.Termine()) << f.raison();
  }
  char lu[64] = {};
  EXPECT_EQ(::read(lecteur, lu, sizeof lu), 8);
  ::close(lecteur);
  EXPECT_EQ(std::string(lu), "a,b\n1,2\n");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Fichiers(), 2u);  // the target and the FIFO: nothing left aside
}

}  // namespace
