// The rules every command shares: how an argument is evaluated and which error a
// failure reports, how numbers become integers, how file numbers are checked.
// Each check that fails reports its error and answers false: the command then
// returns at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers a command takes as integers: nearest, ties to even, as a 64-bit integer
// whose low 32 bits are used (2^32 + 5 gives 5).
int32_t Arrondi_Commande(double valeur);

// An argument: a number (error `erreur`, 29 by default), a text (52), a condition (33).
bool Argument_Nombre(std::string_view texte, double& valeur, int erreur = 29);
bool Argument_Entier(std::string_view texte, int32_t& valeur, int erreur = 29);
bool Argument_Texte(std::string_view texte, std::string& valeur, int erreur = 52);
bool Argument_Condition(std::string_view texte, bool& valeur, int erreur = 33);

// The largest number a command may grow one of its tables to.
constexpr int32_t Numero_Maximal_Table = 100000;

// A file number: evaluated (55), rounded, from 1 to `capacite` (78).
bool Argument_Fichier(std::string_view texte, int32_t capacite, int32_t& numero);

// Lets pending window messages (events, repaints, timer ticks) be served.
void Pompe_Messages();
