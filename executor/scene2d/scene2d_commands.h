// The 2D scenes family: scenes and sprites. Its keywords are recognised; no
// command is built yet.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (scene2d_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Scene2D;
