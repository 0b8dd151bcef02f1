// The function families, each in its own file: the names it knows for each call
// pattern (evaluator/functions.cpp places them in the reduction order).
#pragma once

#include "evaluator/calls.h"

extern const Fonctions Fonctions_Mathematiques;     // F(N): math_functions.cpp
extern const Fonctions Fonctions_Plusieurs_Nombres; // F(N,N): numeric_functions.cpp
extern const Fonctions Fonctions_Trois_Nombres;     // F(N,N,N): numeric_functions.cpp
