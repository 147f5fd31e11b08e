/*
 * Defines Haut as Bas plus one, so it returns 1 + 1 = 2.
 */
#include "haut/haut.h"

#include "bas/bas.h"

int Haut() {
  return Bas() + 1;
}
