// The variable table: every scalar and array of the running program, and the
// system variables, which are its first entries after every reset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Variable kinds: 1 integer, 2 string, 3 real; 4-6, 7-9, 10-12 arrays of one, two
// and three dimensions in the same order.
struct Tableau_Variables {
    std::string Nom;
    int32_t Type = 0;
    int32_t Entier = 0;
    std::string Chaine;
    double Reel = 0.0;
};

extern std::vector<Tableau_Variables> Table_Variables; // used from entry 1
extern int32_t Prochaine_Variable;                    // the next free entry

void Init_Variables();
bool Cree_Variable_Entiere(const std::string& nom);
bool Cree_Variable_Chaine(const std::string& nom);
bool Cree_Variable_Reelle(const std::string& nom);

// The 52 system variables, registered as entries 1 to 52 by the reset.
extern const char* const Noms_Variables_Systeme[52];
void Enregistre_Variables_Systeme();
