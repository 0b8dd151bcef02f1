// The variable store: every scalar and array of the running program, and the
// system variables, which are its first 52 entries after every reset. Values live
// in low memory (platform/low_memory.h) so that their addresses can be handed to
// programs and DLLs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/low_memory.h"

// Variable kinds: 1 integer, 2 string, 3 real; 4-6, 7-9, 10-12 arrays of one, two
// and three dimensions in the same order (integer, string, real).
enum Type_Var : int32_t {
    Aucune = 0,
    Entier_Simple = 1,
    Chaine_Simple = 2,
    Reel_Simple = 3,
};
inline bool Est_Tableau(int32_t type) {
    return type >= 4 && type <= 12;
}
inline int32_t Dimensions(int32_t type) {
    return Est_Tableau(type) ? (type - 1) / 3 : 0;
}
// 0 integer, 1 string, 2 real, for scalars and arrays alike.
inline int32_t Type_Element(int32_t type) {
    return (type - 1) % 3;
}

// The longest text a value may be: 256 MiB, half the low region that holds the
// variables, so that a text and the one that replaces it fit together. The text
// functions, the concatenation and the reads of files and objects refuse a longer
// text with "Error in function" rather than let memory run out.
constexpr size_t Longueur_Texte_Maximale = size_t(256) << 20;
// The limit in force: Longueur_Texte_Maximale (tests lower it).
inline size_t Limite_Texte = Longueur_Texte_Maximale;

struct Tableau_Variables {
    std::string Nom; // upper case; a procedure's local is PROC!NAME
    int32_t Type = 0;
    int32_t Entier = 0;
    Texte_Bas Chaine;
    double Reel = 0.0;
    // Arrays: Debut[axis][element type] and Taille[axis][element type] (extent =
    // bound + 1), 0 for axes and element types the array does not have.
    std::array<std::array<int32_t, 3>, 3> Debut{}, Taille{};
    // An array's own elements, in row order: (i * T2 + j) * T3 + k.
    Vecteur_Bas<int32_t> Entiers;
    Vecteur_Bas<Texte_Bas> Chaines;
    Vecteur_Bas<double> Reels;
};

extern std::vector<Tableau_Variables, memoire_basse::Allocateur<Tableau_Variables>>
    Table_Variables;                // used from entry 1
extern int32_t& Prochaine_Variable; // the next free entry, a word ADR_VARTAB shows
// ADR_VARTAB: the address (below 2^31) of the words that show the variable table
// to PEEK32, in this order: the reference to Table_Variables (its first entry's
// address), Prochaine_Variable, then the ten words of Adresses_Tables, filled
// at each call: that same address, then those of the references to the nine
// array pools (Int1, Real1, String1, Int2, Real2, String2, Int3, Real3, String3).
int32_t Adresse_VARTAB();
constexpr int32_t Nombre_Variables_Systeme = 52;

// Changed by every change that can alter what a name designates: a creation, a
// removal, the reset, a change of SUB or FNC scope. Callers that cache a lookup
// keep it while the generation is the same: a scope entered again with the table
// unchanged gives back the generation it had.
extern uint64_t Generation_Variables;
// The number of the table's state, changed by every creation and removal of an
// entry and by the reset. Each content of names, kinds and indexes has its own: a
// removal that undoes the latest creations gives back the number from before
// them, and the same scalar created from the same state gets the same number. A
// number stands for names, kinds and indexes, not for entries' addresses or
// array storage.
extern uint64_t Changements_Table;
// The statements that enter or leave a SUB or an FNC (Dans_SUB, Nom_SUB, Dans_FNC,
// Nom_FNC) call it afterwards.
void Portee_Changee();
// The current scope's number (0 before the first change), the low bits of
// Generation_Variables, and the series of those numbers, raised when they run
// out and are given anew.
extern uint32_t Portee_Courante;
extern uint64_t Serie_Portees;
constexpr int Bits_Portee = 24;
// A change of scope that a statement makes again and again (a call entering its
// procedure, a return to the procedure's caller): the scope's number before and
// after it the last time. The caller vouches that the same scope before gives the
// same scope after; the number after is then taken again with no name compared.
struct Changement_Portee {
    uint64_t serie = ~uint64_t(0);
    uint32_t avant = 0, apres = 0;
};
// The change from the scope `avant` is the one noted: no scope is sought.
inline bool Portee_Connue(const Changement_Portee& changement, uint32_t avant) {
    return changement.serie == Serie_Portees && changement.avant == avant;
}
// The change noted, once Portee_Connue has found it the one from the scope now.
inline void Portee_Reprise(const Changement_Portee& changement) {
    Portee_Courante = changement.apres;
    Generation_Variables = (Changements_Table << Bits_Portee) | Portee_Courante;
}
// Portee_Changee, noting the change made.
void Portee_Changee_Notee(Changement_Portee& changement, uint32_t avant);
// What Portee_Changee does once the fields have changed, `avant` being the
// scope's number before they did.
inline void Portee_Changee(Changement_Portee& changement, uint32_t avant) {
    if (!Portee_Connue(changement, avant)) {
        Portee_Changee_Notee(changement, avant);
        return;
    }
    Portee_Reprise(changement);
}

void Init_Variables();
bool Nom_Variable_Correct(std::string_view nom);

// The scoped lookup: inside a SUB its locals (NAME_SUB!name) first, then inside an
// FNC its locals, then the name itself. The name is upper-cased here.
bool Cherche_Variable(std::string_view nom, int32_t& index);
bool Variable_Existe(std::string_view nom);
int32_t Type_Variable(std::string_view nom);
int32_t Valeur_Entiere(std::string_view nom);
// Addresses of a scalar's value (for a string: its first character, null when empty).
int32_t* Lit_Variable_Entiere(std::string_view nom);
char* Lit_Variable_Chaine(std::string_view nom);
double* Lit_Variable_Reelle(std::string_view nom);

// Exactly Nom_SUB (Nom_FNC) + "!" + name, whatever the scope flags say.
bool Cherche_Variable_SUB(std::string_view nom, int32_t& index);
bool Cherche_Variable_FNC(std::string_view nom, int32_t& index);
// The name (upper-cased) is one of the parameters of that SUB (FNC) entry.
bool Est_Parametre_SUB(std::string_view nom, int32_t index_sub);
bool Est_Parametre_FNC(std::string_view nom, int32_t index_fnc);

bool Agrandit_Table_Variables();
bool Cree_Variable_Entiere(std::string_view nom);
bool Cree_Variable_Chaine(std::string_view nom);
bool Cree_Variable_Reelle(std::string_view nom);
void Ecrit_Variable_Entiere(int32_t index, int32_t valeur);
void Ecrit_Variable_Chaine(int32_t index, std::string_view valeur);
void Ecrit_Variable_Reelle(int32_t index, double valeur);

// True when a variable of this kind may not be declared under this name because
// it is a function name.
bool Nom_Reserve_Fonction(std::string_view nom, int32_t type);

// Removes the variable at that index (scalar or array); later entries move down.
void Libere_Variable(int32_t index);
// The entry created last was made an array (arrays.cpp): a new state of the table.
void Derniere_Entree_Changee();

// The 52 system variables, registered as entries 1 to 52 by the reset.
extern const char* const Noms_Variables_Systeme[Nombre_Variables_Systeme];
void Enregistre_Variables_Systeme();
