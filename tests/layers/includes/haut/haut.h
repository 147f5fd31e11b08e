/*
 * Declares Haut without including bas.h, so files that include it don't see Bas.
 */
#pragma once

int Haut();
