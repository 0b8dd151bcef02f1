// The command families of the executor: each one's name (its folder under
// executor/), its keyword rows and the reset of its state. The keyword index is
// built from their rows; the reset before a run calls their resets.
#pragma once

#include <string_view>

#include "executor/dispatch/keywords.h"

struct Famille_Commandes {
    const char* nom;
    const Table_Mots_Cles& mots;
    void (*reinitialise)(); // null: the family keeps no state between statements
};

// Every family, in the order their rows enter the keyword index.
extern const std::span<const Famille_Commandes> Familles_Commandes;

// The families' resets, in that order: the executor's part of the reset before a run.
void Reinitialise_Familles();

// The row that the keyword index holds for a statement's first word (upper
// case), alone or followed by an argument text; null when it holds none.
const Mot_Cle* Mot_Cle_Indexe(std::string_view premier, bool seul);
