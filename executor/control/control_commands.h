// The control family: structures, jumps, labels, the end of a run, and the ends
// of procedures. Each command reads its arguments from Parametre[1..],
// Ligne_Courante or Ligne_Ecrite, and reports its errors itself.
#pragma once

#include "executor/dispatch/keywords.h"

// Control structures (control/structures.cpp).
void Commande_IF();
bool Rapide_IF(Analyse_Instruction& a);
void Commande_ELSE();
bool Rapide_ELSE(Analyse_Instruction& a);
void Commande_FOR();
void Commande_NEXT();
bool Rapide_NEXT(Analyse_Instruction& a);
void Commande_EXIT_FOR();
void Commande_WHILE();
bool Rapide_WHILE(Analyse_Instruction& a);
void Commande_END_WHILE();
bool Rapide_END_WHILE(Analyse_Instruction& a);
void Commande_EXIT_WHILE();
void Commande_UNTIL();
bool Rapide_UNTIL(Analyse_Instruction& a);
void Commande_EXIT_REPEAT();
void Commande_SELECT();
void Commande_CASE();

// Jumps, labels and the end of a run (control/jumps.cpp).
void Commande_GOTO();
void Commande_GOSUB();
bool Rapide_GOSUB(Analyse_Instruction& a);
void Commande_RETURN();
bool Rapide_RETURN(Analyse_Instruction& a);
void Commande_LABEL();
void Commande_RESTORE_LABEL();
void Commande_ON_ERROR_GOTO();
void Commande_OFF_ERROR_GOTO();
void Commande_END();
void Commande_STOP();
void Commande_TERMINATE();
void Commande_CHAIN();

// The ends of procedures and RESULT (control/procedures.cpp).
void Commande_END_SUB();
void Commande_END_FNC();
void Commande_RESULT();
bool Rapide_END_SUB(Analyse_Instruction& a);
bool Rapide_END_FNC(Analyse_Instruction& a);
bool Rapide_RESULT(Analyse_Instruction& a);

// The keyword rows (control_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Controle;
