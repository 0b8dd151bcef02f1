// The DLL family: DLL_ON and DLL_OFF, LIBRARY, COMMAND, FUNCTION and
// DLL_PROCEDURE. Its keywords are recognised; no command is built yet.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (dll_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_DLL;
