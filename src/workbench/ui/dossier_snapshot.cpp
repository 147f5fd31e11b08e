/*
 * Picks the folder for the snapshot bitmap: the program's own folder when it is not installed and
 * can be written, otherwise the application data folder, made with mkpath.
 */
#include "workbench/ui/dossier_snapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DossierSnapshot(const QString& dossierProgramme) {
  // Being installed means a share/marvillons folder exists one level above the program's folder.
  const bool installe = QDir(dossierProgramme).exists(QStringLiteral("../share/marvillons"));
  if (!installe && QFileInfo(dossierProgramme).isWritable()) return dossierProgramme;
  const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(donnees);
  return donnees;
}
