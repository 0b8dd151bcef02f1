// The commands of the keyword table, by family. Each reads its arguments from
// Parametre[1..], Ligne_Courante or Ligne_Ecrite, and reports its errors itself.
#pragma once

// Control structures (dispatch/structures.cpp).
void Commande_IF();
void Commande_ELSE();
void Commande_FOR();
void Commande_NEXT();
void Commande_EXIT_FOR();
void Commande_WHILE();
void Commande_END_WHILE();
void Commande_EXIT_WHILE();
void Commande_UNTIL();
void Commande_EXIT_REPEAT();
void Commande_SELECT();
void Commande_CASE();

// Jumps, labels and the end of a run (dispatch/jumps.cpp).
void Commande_GOTO();
void Commande_GOSUB();
void Commande_RETURN();
void Commande_LABEL();
void Commande_RESTORE_LABEL();
void Commande_ON_ERROR_GOTO();
void Commande_OFF_ERROR_GOTO();
void Commande_END();
void Commande_STOP();
void Commande_TERMINATE();
void Commande_CHAIN();

// The ends of procedures and RESULT (dispatch/procedures.cpp).
void Commande_END_SUB();
void Commande_END_FNC();
void Commande_RESULT();

// Declarations (runtime/declarations.cpp).
void Commande_DIM();
void Commande_DIM_LOCAL();
void Commande_FREE();

// READ, RESTORE, INPUT (runtime/read_input.cpp).
void Commande_READ();
void Commande_RESTORE();
void Commande_INPUT();
void Commande_INPUT_SOURCE_IS();
void Commande_INPUT_MARK_ON();
void Commande_INPUT_MARK_OFF();
void Commande_INPUT_REDO_ON();
void Commande_INPUT_REDO_OFF();
void Commande_INPUT_VISIBLE_ON();
void Commande_INPUT_VISIBLE_OFF();

// Text files (objects/text_files.cpp).
void Commande_FILE_OPEN_READ();
void Commande_FILE_OPEN_WRITE();
void Commande_FILE_OPEN_APPEND();
void Commande_FILE_CLOSE();
void Commande_FILE_WRITE();
void Commande_FILE_WRITELN();
void Commande_FILE_WRITEBUF();
void Commande_FILE_READ();
void Commande_FILE_READLN();
void Commande_FILE_READBUF();
