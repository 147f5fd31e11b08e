/*
 * Turns an errno value into a French reason, looking it up in a fixed table of file-related
 * failures and falling back to the C library's text for any other code.
 */
#include "foundation/raison_systeme.h"

#include <cerrno>
#include <cstring>

std::string RaisonSysteme(int code) {
  struct Raison {
    int code;
    const char* texte;
  };
  // A linear search over these pairs; the first entry whose code matches wins.
  static constexpr Raison kRaisons[] = {
      {EACCES, "permission refusée"},
      {EPERM, "opération non permise"},
      {ENOENT, "aucun fichier ou dossier de ce nom"},
      {ENOTDIR, "un élément du chemin n'est pas un dossier"},
      {EISDIR, "c'est un dossier"},
      {ENOSPC, "plus de place sur le périphérique"},
      {EDQUOT, "quota d'espace disque dépassé"},
      {EFBIG, "fichier trop gros"},
      {EROFS, "système de fichiers en lecture seule"},
      {EIO, "erreur d'entrée-sortie"},
      {ENAMETOOLONG, "nom de fichier trop long"},
      {ELOOP, "trop de liens symboliques"},
      {EMFILE, "trop de fichiers ouverts"},
      {ENFILE, "trop de fichiers ouverts dans le système"},
      {EBUSY, "périphérique ou ressource occupé"},
      {ETXTBSY, "fichier texte occupé"},
      {ENXIO, "aucun périphérique ou adresse de ce nom"},
      {EPIPE, "tube brisé : personne ne lit"},
      {EXDEV, "lien entre périphériques différents"},
      {EINVAL, "argument invalide"},
  };
  for (const Raison& r : kRaisons) {
    if (r.code == code) return r.texte;
  }
  // Any code not in the table, 0 included, gets the text from std::strerror, so the result is not
  // always in French.
  return std::strerror(code);
}
