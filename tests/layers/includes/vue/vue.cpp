/*
 * Defines Vue by forwarding to FenetreVue, declared in the nested ui header.
 */
#include "vue/vue.h"

#include "vue/ui/fenetre_vue.h"

int Vue() {
  return FenetreVue();
}
