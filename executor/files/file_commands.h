// The files family: text files, binary files, whole files and folders by name.
#pragma once

#include "executor/dispatch/keywords.h"

// Text files (files/text_files.cpp).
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
// The same on the statement's analysis (see Commande_Rapide).
bool Rapide_FILE_WRITE(Analyse_Instruction& a);
bool Rapide_FILE_WRITELN(Analyse_Instruction& a);
bool Rapide_FILE_WRITEBUF(Analyse_Instruction& a);
bool Rapide_FILE_READ(Analyse_Instruction& a);
bool Rapide_FILE_READLN(Analyse_Instruction& a);
bool Rapide_FILE_READBUF(Analyse_Instruction& a);

// Binary files (files/binary_files.cpp).
void Commande_FILEBIN_OPEN_READ();
void Commande_FILEBIN_OPEN_WRITE();
void Commande_FILEBIN_CLOSE();
void Commande_FILEBIN_READ();
void Commande_FILEBIN_WRITE();
void Commande_FILEBIN_POSITION();
void Commande_FILEBIN_HEXA_READ();
void Commande_FILEBIN_HEXA_WRITE();
void Commande_FILEBIN_BLOCK_READ();
void Commande_FILEBIN_BLOCK_WRITE();

// Whole files and folders by name (files/file_operations.cpp).
void Commande_FILE_COPY();
void Commande_FILE_MOVE();
void Commande_FILE_RENAME();
void Commande_FILE_DELETE();
void Commande_FILE_READ_ONLY();
void Commande_FILE_READ_ONLY_OFF();
void Commande_FILE_HIDE();
void Commande_FILE_HIDE_OFF();
void Commande_FILE_SYSTEM();
void Commande_FILE_SYSTEM_OFF();
void Commande_FILE_ARCHIVE();
void Commande_FILE_ARCHIVE_OFF();
void Commande_FILE_FIND_CLOSE();
void Commande_DIR_MAKE();
void Commande_DIR_CHANGE();
void Commande_DIR_REMOVE();

// The keyword rows (file_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Fichiers;
