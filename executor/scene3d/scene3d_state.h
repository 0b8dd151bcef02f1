// The 3D scenes family's state: which of the sky box's textures are loaded, in
// the order top, back, left, front, right, bottom.
#pragma once

#include <array>

struct Etat_Scene3D {
    std::array<bool, 6> Textures_SKYBOX{};
};

inline Etat_Scene3D Scene3D;

// Before a run: no face has a texture.
inline void Reinitialise_Scene3D() {
    Scene3D = Etat_Scene3D{};
}
