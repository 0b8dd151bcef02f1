// The control points and patches of the classic teapot.
#pragma once

#include <cstdint>

extern const uint16_t Carreaux_Theiere[32][16]; // 16 point indexes per patch, row by row
extern const float Points_Theiere[306][3];
