/*
 * Defines Bas, which takes no arguments and always returns 1.
 */
#include "bas/bas.h"

int Bas() {
  return 1;
}
