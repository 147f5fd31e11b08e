#pragma once

#include <utility>
#include <variant>

#include "foundation/message.h"

// What a reader or a command gives back: either its value or the message
// of the failure that prevented it. The caller's state is never touched by
// the reader itself: the caller takes the value only on success.
template <class T>
class Resultat {
 public:
  Resultat(T valeur) : contenu_(std::move(valeur)) {}
  Resultat(Message erreur) : contenu_(std::move(erreur)) {}
  bool ok() const { return std::holds_alternative<T>(contenu_); }
  const T& valeur() const { return std::get<T>(contenu_); }
  T& valeur() { return std::get<T>(contenu_); }
  const Message& erreur() const { return std::get<Message>(contenu_); }
  bool operator==(const Resultat&) const = default;

 private:
  std::variant<T, Message> contenu_;
};
