// The office family: the EXCEL_ commands. Its keywords are recognised; no
// command is built yet.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (office_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Office;
