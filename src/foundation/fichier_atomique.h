#pragma once

#include <string>
#include <string_view>

// A file written in pieces aside, which takes the place of its target only
// once complete: a failure on the way (folder missing or not writable, disk
// full) leaves the target as it was, and so does an object destroyed before
// it is put in place.
//
// A regular target (or a new one) is replaced by renaming the file written
// beside it over it, a symbolic link by replacing the file it names. A
// target that is not a regular file (a device such as /dev/null, a FIFO)
// keeps its nature: the file is written aside in the temporary folder and
// then copied into it.
class FichierAtomique {
 public:
  explicit FichierAtomique(const std::string& chemin);
  ~FichierAtomique();
  FichierAtomique(const FichierAtomique&) = delete;
  FichierAtomique& operator=(const FichierAtomique&) = delete;

  // False once anything failed; later writes are then ignored.
  bool ok() const { return raison_.empty(); }
  // The system's reason for the first failure, in French; empty while ok.
  const std::string& raison() const { return raison_; }

  void Ecrit(std::string_view texte);
  // Completes the file aside: true when all of it was written and closed,
  // ready to take its place. Nothing more is written afterwards.
  bool Acheve();
  // Puts the completed file in place; true when it is there.
  bool Remplace();
  // Both, one after the other.
  bool Termine() { return Acheve() && Remplace(); }
  // Fails the file with the system's reason `code` (an errno value), when
  // what was to be written could not be produced.
  void Echoue(int code);

 private:
  std::string cible_;    // the file replaced, or written into
  std::string aside_;    // the file written aside, while it exists
  bool direct_ = false;  // the target is not a regular file: copied into
  int fd_ = -1;
  bool acheve_ = false;
  std::string raison_;
};
