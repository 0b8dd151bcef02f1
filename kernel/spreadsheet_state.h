// The spreadsheet automation state the workbook commands keep and the EXCEL_READ
// functions read: whether the application runs, whether a workbook is open, the
// current workbook and sheet, and which document of the application each of the
// program's workbook numbers names (the table of numbers is Table_Fichiers_Excel).
#pragma once

#include <cstdint>
#include <map>

extern bool Excel_Actif;
extern bool Excel_Classeur_Ouvert;
extern int32_t Excel_Numero_Classeur, Excel_Numero_Feuille;
// Workbook number -> the spreadsheet layer's handle of its document.
extern std::map<int32_t, int> Excel_Classeurs;

// The document of the current workbook; 0 when the current number names none.
int Classeur_Courant();
