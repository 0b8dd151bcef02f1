// The DLL family: DLL_ON and DLL_OFF (the library of DLL_CALL0 to DLL_CALL6),
// LIBRARY, COMMAND and FUNCTION declarations, the calls of declared commands as
// statements, and DLL_PROCEDURE. The declaration tables are the kernel's
// (kernel/tables.h), which the evaluator reads and the reset empties.
#pragma once

#include <cstdint>

#include "executor/dispatch/keywords.h"

// Code_Commande of a statement that calls a COMMAND-declared procedure.
constexpr int32_t Code_Appel_COMMAND = 99999;

// The keyword rows (dll_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_DLL;

// dll_commands.cpp.
void Commande_DLL_ON();
void Commande_DLL_OFF();
void Commande_LIBRARY();
void Commande_COMMAND();
void Commande_FUNCTION();
void Commande_DLL_PROCEDURE();

// A statement whose first word is the name of a declared command: its arguments
// are evaluated by the declared letters and the procedure is called (true, the
// statement was one, run or refused with its error); false when no declared
// command has that name.
bool Appel_COMMAND();
