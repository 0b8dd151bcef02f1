// The runtime family: PRINT, declarations, READ and INPUT, run-time services and
// settings, memory access and diagnostics.
#pragma once

#include "executor/dispatch/keywords.h"
#include "kernel/host_window.h"

// PRINT and its cursor (runtime/print_statements.cpp).
void Commande_PRINT();
void Commande_PRINT_SEUL();
void Commande_PRINT_CLEAR();
void Commande_PRINT_LOCATE();
void Commande_PRINT_X_LOCATE();
void Commande_PRINT_Y_LOCATE();
void Commande_PRINT_TARGET_IS();

// Declarations (runtime/declarations.cpp).
void Commande_DIM();
void Commande_DIM_LOCAL();
void Commande_FREE();

// READ, RESTORE, INPUT (runtime/read_input.cpp).
void Commande_READ();
void Commande_RESTORE();
void Commande_INPUT();
void Commande_INPUT_SOURCE_IS();

// Run-time services and settings (runtime/services.cpp).
void Commande_WAIT();
void Commande_PAUSE();
void Commande_BEEP(); // the five BEEP keywords
void Commande_EXECUTE();
void Commande_EXECUTE_WAIT();
void Commande_CLIPBOARD_STRING_COPY();
void Commande_MESSAGE();
void Commande_APPLICATION_TITLE();
void Commande_SEPARATOR_IS_POINT();
void Commande_SEPARATOR_IS_COMMA();
void Commande_ERROR_ENGLISH();
void Commande_ERROR_FRENCH();
void Commande_DISPLAY();

// Memory access and diagnostics (runtime/diagnostics.cpp).
void Commande_POKE();
void Commande_POKE16();
void Commande_POKE32();
void Commande_TRACE_ON();
void Commande_TRACE_OFF();
void Commande_TESTIII();
void Commande_TESTRRR();
void Commande_TESTSSS();
void Commande_FILE_VARIABLES();

// The keyword rows (runtime_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Runtime;
