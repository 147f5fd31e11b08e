#include "platform/ui/icones_sans_lecture.h"

#include <QFileInfo>
#include <QIcon>

IconesSansLecture::IconesSansLecture() {
  // A folder's own icon would be read from a file inside it.
  setOptions(DontUseCustomDirectoryIcons);
}

QIcon IconesSansLecture::icon(const QFileInfo& info) const {
  return icon(info.isDir() ? Folder : File);
}

QString IconesSansLecture::type(const QFileInfo& info) const {
  if (info.isDir()) return QStringLiteral("Dossier");
  const QString suffixe = info.suffix();
  return suffixe.isEmpty() ? QStringLiteral("Fichier")
                           : QStringLiteral("Fichier ") + suffixe.toUpper();
}
