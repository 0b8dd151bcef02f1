// The 3D scenes family: scenes, 3D objects, transforms, camera, light and fog.
// Its keywords are recognised; no command is built yet.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (scene3d_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Scene3D;
