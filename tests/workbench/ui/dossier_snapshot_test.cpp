// Where the snapshot bitmap goes: beside a program run from its build
// folder, in the user's data folder for an installed one.

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "workbench/ui/dossier_snapshot.h"

TEST(DossierSnapshot, BesideABuiltProgramInTheDataFolderForAnInstalledOne) {
  struct Cas {
    const char* dossiers;  // made under a temporary root, '|' between them
    const char* programme;
    bool donnees;  // the user's data folder, not the program's
  };
  const Cas cas[] = {
      {"build/app", "build/app", false},
      {"usr/bin|usr/share/marvillons/examples", "usr/bin", true},
      {"opt/m/bin|opt/m/share/applications", "opt/m/bin", false},
  };
  for (const Cas& c : cas) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    for (const QString& d : QString(c.dossiers).split('|'))
      ASSERT_TRUE(QDir(racine.path()).mkpath(d));
    const QString programme = racine.filePath(c.programme);
    const QString attendu =
        c.donnees ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : programme;
    EXPECT_EQ(DossierSnapshot(programme), attendu) << c.programme;
  }
}
