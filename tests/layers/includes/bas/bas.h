/*
 * Declares Bas; both bas.cpp and haut.cpp include this header.
 */
#pragma once

int Bas();
