// The office family: the EXCEL_ commands drive the spreadsheet application
// through the spreadsheet layer (workbooks.cpp).
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (office_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Office;

void Commande_EXCEL_START();
void Commande_EXCEL_STOP();
void Commande_EXCEL_FILE_NEW();
void Commande_EXCEL_FILE_OPEN();
void Commande_EXCEL_FILE_CLOSE();
void Commande_EXCEL_FILE_SAVE();
void Commande_EXCEL_FILE_TARGET_IS();
void Commande_EXCEL_SHEET_TARGET_IS();
// Also EXCEL_WRITE_FORMULA and EXCEL_WRITE_MATRIX_FORMULA: a value and a formula
// go in alike, as typed.
void Commande_EXCEL_WRITE();
void Commande_EXCEL_WRITE_MATRIX();

// The reset before every run: the flags down, the workbook numbers free; an
// application a run started keeps running, with its documents.
void Reinitialise_Office();
