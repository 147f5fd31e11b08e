/*
 * Defines Cote, which returns Haut's value (2) and includes only haut's header.
 */
#include "haut/haut.h"

int Cote() {
  return Haut();
}
