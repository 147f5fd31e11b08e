/*
 * Declares FenetreVue, which vue.cpp calls to produce Vue's value.
 */
#pragma once

int FenetreVue();
