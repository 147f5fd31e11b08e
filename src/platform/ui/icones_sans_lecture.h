#pragma once

#include <QAbstractFileIconProvider>

// Icons and type names of the files a file dialog lists, taken from what the
// directory says of them (folder or file) and from their names alone: the
// type of "signal.txt" is "Fichier TXT", that of a folder "Dossier". The
// toolkit's own provider opens every file to guess its type from its
// contents, which blocks for good on a special file that never ends, such as
// /proc/kmsg.
class IconesSansLecture : public QAbstractFileIconProvider {
 public:
  IconesSansLecture();
  using QAbstractFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};
