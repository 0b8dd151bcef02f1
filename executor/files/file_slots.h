// Numbered file fichiers, shared by the text and the binary files: a table of
// entries (mode, name), the parallel streams, and the capacity field.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kernel/error_numbers.h"
#include "kernel/tables.h"

struct Slots_Fichiers {
    std::vector<Tableau_Fichiers>& entrees;
    std::vector<std::FILE*>& flux;
    int32_t& capacite;
};

bool Slot_Ouvert(const Slots_Fichiers& fichiers, int32_t n);

// FILE_OPEN_* and FILEBIN_OPEN_* N,S: N evaluated (55), from 1 to the largest table
// number (78); a slot in use (122); S evaluated (52) and open under no number
// (122); then `ouvre` opens the file or gives the error to report. The slot is
// registered (and the tables grown to hold N) only once the file is open.
using Ouvreur = std::function<std::FILE*(const std::string& nom, Erreur& erreur)>;
void Ouvre_Slot(const Slots_Fichiers& fichiers, const char* mode, const Ouvreur& ouvre);
