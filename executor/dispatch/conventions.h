// The rules every command shares: how an argument is evaluated and which error a
// failure reports, how numbers become integers, how file numbers are checked.
// Each check that fails reports its error and answers false: the command then
// returns at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/arrays.h"
#include "kernel/error_numbers.h"
#include "kernel/variables.h"

struct Reference_Variable;

// Numbers a command takes as integers: nearest, ties to even, as a 64-bit integer
// whose low 32 bits are used (2^32 + 5 gives 5).
int32_t Arrondi_Commande_Reel(double valeur);
inline int32_t Arrondi_Commande(double valeur) {
    // A whole number of the 32-bit range is its own rounding (the usual case).
    if (valeur >= -2147483648.0 && valeur <= 2147483647.0 && double(int32_t(valeur)) == valeur)
        return int32_t(valeur);
    return Arrondi_Commande_Reel(valeur);
}

// An argument: a number (error `erreur`, 29 by default), a text (52), a condition (33).
bool Argument_Nombre(std::string_view texte, double& valeur,
                     Erreur erreur = Erreur::Expression_Arithmetique);
bool Argument_Entier(std::string_view texte, int32_t& valeur,
                     Erreur erreur = Erreur::Expression_Arithmetique);
bool Argument_Texte(std::string_view texte, std::string& valeur,
                    Erreur erreur = Erreur::Expression_Chaine);
bool Argument_Condition(std::string_view texte, bool& valeur,
                        Erreur erreur = Erreur::Expression_Logique);

// The largest number a command may grow one of its tables to.
constexpr int32_t Numero_Maximal_Table = 100000;

// The largest picture a command makes (a copy, a scaled or text picture): each
// side up to 32767 pixels, 2^26 pixels in all; a larger one is error 206.
bool Taille_Image_Acceptable(int64_t largeur, int64_t hauteur);

// A file number: evaluated (55), rounded, from 1 to `capacite` (78).
bool Argument_Fichier(std::string_view texte, int32_t capacite, int32_t& numero);

// An object number, in the standard order: evaluated (46), unrounded within 0 and
// Max_Objets (47); then, once the command's other checks are done, rounded and
// registered (51).
bool Argument_Numero_Objet(std::string_view texte, double& valeur);
bool Objet_Existant(double valeur, int32_t& numero);
// Both at once, for commands with nothing to check between them.
bool Argument_Objet(std::string_view texte, int32_t& numero);

// Lets pending window messages (events, repaints, timer ticks) be served.
void Pompe_Messages();
// Serves window messages until more than `millisecondes` have passed; between
// them the thread sleeps in the event dispatcher, woken by a message or a timer.
void Sert_Messages_Pendant(int32_t millisecondes);

// The variable a command stores into (READ, INPUT, the file reads): NAME, or an
// array element written with its indexes (evaluated at each call). An array
// written without indexes is refused. Error 28 and none when refused. A reference
// without indexes is analysed once per text while the variable store is unchanged.
std::optional<Reference_Variable> Argument_Variable(std::string_view texte);

// Stores the value of the expression `texte`, evaluated by the element type of the
// variable at `index`, into that scalar or, with `indices`, that array element: an
// integer rounded as Arrondi_Commande (error 29), a text (52), a real (29). False
// after the error, nothing being stored.
bool Ecrit_Expression(int32_t index, const int32_t* indices, std::string_view texte);
// The number stored so into a numeric scalar or element.
inline void Ecrit_Nombre(int32_t index, const int32_t* indices, double x) {
    if (Type_Element(Table_Variables[size_t(index)].Type) == 0) {
        const int32_t n = Arrondi_Commande(x);
        indices ? Ecrit_Tableau_Entier(index, indices, n) : Ecrit_Variable_Entiere(index, n);
    } else {
        indices ? Ecrit_Tableau_Reel(index, indices, x) : Ecrit_Variable_Reelle(index, x);
    }
}
