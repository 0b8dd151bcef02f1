// The label table: names declared by LABEL statements, each with the index of its
// label line (the statement written as the name followed by ":"). Names compare
// exactly: callers upper-case them first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void Init_Table_Labels();
// Raised by every change of the table: a declaration, the emptying.
extern uint64_t Changements_Labels;
bool Is_Label(std::string_view nom, int32_t& index);
bool Controle_Label(std::string_view nom);
bool Insere_Label(std::string_view nom, int32_t index);
bool Syntaxe_Label(std::string_view nom);
// The index of the only prepared statement "NAME:", -1 none (or a program of one
// statement), -2 several.
int32_t Cherche_Label_Dans_Source(std::string_view nom);
// Takes the first name off a LABEL list (text before the first comma, trimmed).
bool Extrait_Gauche_LABEL(std::string& liste, std::string& nom);
