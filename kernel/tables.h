// The kernel's growable tables, sized by the limits of the context: structure
// tables, labels, the return stack, SUB and FNC, DLL declarations and files.
// Every table holds its limit + 1 entries and is used from entry 1.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Tableau_Labels {
    std::string Nom;
    int32_t Index = 0;
};

struct Tableau_IF {
    int32_t Ligne_IF = 0, Ligne_ELSE = 0, Ligne_END_IF = 0;
};

struct Tableau_Boucles_For {
    std::string Nom_Variable;
    int32_t Type_Variable = 0;
    int32_t Ligne_FOR = 0, Ligne_NEXT = 0;
    double Valeur_Fin = 0.0, Pas = 1.0;
};

struct Tableau_WHILE {
    int32_t Ligne_WHILE = 0, Ligne_END_WHILE = 0, Ligne_Reentree = 0;
};

struct Tableau_REPEAT {
    int32_t Ligne_REPEAT = 0, Ligne_UNTIL = 0;
};

struct Tableau_SELECT {
    int32_t Ligne_SELECT = 0, Ligne_END_SELECT = 0, Nombre_CASE = 0;
};

// A SUB or an FNC: header and END indexes, parameters (names are the procedure's
// name, "!" and the parameter's name) and, for an FNC, the result kind; an FNC
// keeps one more name after its parameters, the variable of its result.
struct Tableau_Procedure {
    int32_t Ligne_Debut = 0, Ligne_Fin = 0;
    int32_t Type_Resultat = 0;
    int32_t Nombre_Parametres = 0;
    std::string Nom;
    std::vector<std::string> Noms_Parametres; // [0] is the first parameter
    std::vector<int32_t> Types_Parametres;
    // The entries of its locals (ascending) found in the table's state
    // Etat_Locales (Changements_Table): a return in that state need not look for
    // them again.
    uint64_t Etat_Locales = ~uint64_t(0);
    std::vector<int32_t> Locales;
};
using Tableau_Sub = Tableau_Procedure;
using Tableau_Fnc = Tableau_Procedure;

// A library named by LIBRARY.
struct Tableau_LIBRARY {
    std::string Fichier;
    bool Chargee = false;
    void* Module = nullptr;
};

// A procedure declared with COMMAND or a function declared with FUNCTION.
struct Tableau_Declaration_DLL {
    std::string Fichier;
    int32_t Numero_Library = 0;
    std::string Nom, Nom_Entree, Lettres;
    int32_t Nombre_Parametres = 0;
    std::string Convention;
};

// An open file: mode "R" or "W" ("I" for a workbook), empty when closed.
struct Tableau_Fichiers {
    std::string Mode;
    std::string Nom;
};

extern std::vector<Tableau_Labels> Table_Labels;
extern int32_t Prochain_Label;

extern std::vector<Tableau_IF> Table_IF;
extern std::vector<Tableau_Boucles_For> Table_FOR;
// Counts the writes of a loop's variable name (a FOR run, the table built again),
// so that a NEXT that checked its loop's name knows when to check it again.
extern uint64_t Ecritures_FOR;
extern std::vector<Tableau_WHILE> Table_WHILE;
extern std::vector<Tableau_REPEAT> Table_REPEAT;
extern std::vector<Tableau_SELECT> Table_SELECT;
extern std::vector<std::vector<int32_t>> Lignes_CASE, Valeurs_CASE;
extern int32_t Nombre_IF, Nombre_FOR, Nombre_WHILE, Nombre_REPEAT, Nombre_SELECT;

extern std::vector<Tableau_Sub> Table_SUB;
extern std::vector<Tableau_Fnc> Table_FNC;
extern int32_t Nombre_SUB, Nombre_FNC;
constexpr int Taille_Piles_Appels = 1000;
extern std::vector<int32_t> Pile_Appels_SUB, Pile_Appels_FNC;
extern int32_t Profondeur_Appels_SUB, Profondeur_Appels_FNC;

extern std::vector<Tableau_LIBRARY> Table_LIBRARY; // from library 0
constexpr int32_t Numero_Maximal_LIBRARY = 10000;
extern std::vector<Tableau_Declaration_DLL> Table_COMMAND, Table_Fonctions_DLL;
extern int32_t Nombre_COMMAND, COMMAND_Courante, Nombre_Fonctions_DLL, Fonction_DLL_Courante;

extern std::vector<Tableau_Fichiers> Table_Fichiers_Texte, Table_Fichiers_Binaires,
    Table_Fichiers_Excel;
extern std::vector<std::FILE*> Fichiers_Texte, Flux_Fichiers_Binaires;

// Grows a structure or label table whose count reached its limit: the limit
// becomes the count and the table holds count + 2 entries.
template <typename T>
void Agrandit_Si_Plein(std::vector<T>& table, int32_t compte, int32_t& limite) {
    if (compte < limite) return;
    limite = compte;
    table.resize(size_t(compte) + 2);
}

// Every limit to its first value and every table to its first size.
void Dimensionne_Tableaux_Dynamiques();

// Closes every open text and binary file (buffered lines are written) and frees
// every loaded library: the reset, CHAIN and the end of the application do it.
void Ferme_Fichiers_Ouverts();
// Writes the buffered bytes of every file open for writing, the files staying
// open: the run loop does it each time it ends, so that no ending loses them.
void Vide_Fichiers_Ouverts();
void Libere_Libraries();
