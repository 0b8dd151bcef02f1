// The events of a component that can be wired, one bit each.
#pragma once

#include <cstdint>

enum Branchement : uint32_t {
    Sur_Clic = 1u << 0,
    Sur_Double_Clic = 1u << 1,
    Sur_Deplacement = 1u << 2,
    Sur_Relache = 1u << 3,
    Sur_Appui = 1u << 4,
    Sur_Touche_Haut = 1u << 5,
    Sur_Touche_Bas = 1u << 6,
    Sur_Changement = 1u << 7,
    Sur_Fermeture = 1u << 8,
    Sur_Activation = 1u << 9,
    Sur_Affichage = 1u << 10,
    Sur_Redimension = 1u << 11,
};
constexpr uint32_t Sur_Souris = Sur_Deplacement | Sur_Relache | Sur_Appui;
