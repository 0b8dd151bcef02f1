// The TRACE file: one line per statement run, error entries, and its opening and
// closing lines, each beginning with the date, "|" and the time.
#pragma once

#include <cstdio>
#include <string>

extern bool Trace_Active;
extern std::FILE* Fichier_Trace;

// The locale's short date, "|", the locale's long time (code page 1252).
std::string Horodatage();
std::string Date_Courte();
std::string Heure_Longue();

// Creates or replaces the trace file and writes "*** TRACE ON ***"; false when it
// cannot be created.
bool Ouvre_Trace(const std::string& nom_fichier);
// Writes one line: the time stamp and the text. A failed write throws
// std::runtime_error, which ends the run as an unexpected failure.
void Ecrit_Trace(const std::string& texte);
// Writes the last line, closes the file and clears Trace_Active.
void Ferme_Trace(const std::string& texte);
