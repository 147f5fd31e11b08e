/*
 * Seven constant C strings that hold the exact French wording of the network refusals. Each begins
 * with the field it concerns and covers one case: a zero step, a step leading away from the
 * maximum, a geometric ratio not above 1, a non-positive geometric start, or an out-of-range
 * number.
 */
#pragma once

// The messages of the level-network dialogs as the user reads them.
inline constexpr const char* kTextePasNul = "Pas Choisi : un pas nul ne donne aucune fin";
inline constexpr const char* kTextePasAContresens =
    "Pas Choisi : ce pas ne mène pas du minimum au maximum";
inline constexpr const char* kTexteRaisonTropPetite =
    "Pas Choisi : la raison d'une progression géométrique doit dépasser 1";
inline constexpr const char* kTexteMinimumGeometrique =
    "Minimum Choisi : une progression géométrique part d'un minimum positif";
inline constexpr const char* kTexteMinimumHorsLimites = "Minimum Choisi : nombre hors limites";
inline constexpr const char* kTexteMaximumHorsLimites = "Maximum Choisi : nombre hors limites";
inline constexpr const char* kTextePasHorsLimites = "Pas Choisi : nombre hors limites";
