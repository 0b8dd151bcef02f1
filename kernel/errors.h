// Numbered errors of the running program and the error state shared with the
// evaluator, the variable store and the statements.
#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "kernel/error_numbers.h"

// Error state (process-wide; the reset clears all but Langue).
extern int Langue;                          // 1 English, 2 French; kept across runs
extern bool Erreur_Expression;              // a pending evaluation failure
extern std::string Texte_Erreur_Expression; // its detail, in the language of the moment
extern uint32_t Nombre_Echecs;              // failures set so far, to tell that one happened
extern bool Programme_Arrete;               // the stop flag
extern bool Erreur_Nombre_Parametres;       // a statement lacks arguments (error 24)
extern bool On_Error_Actif;                 // ON_ERROR_GOTO diverts errors
extern int32_t Ligne_On_Error;              // statement index of its label
extern int32_t Numero_Erreur;               // ERROR_NUMBER
extern std::string Ligne_Erreur;            // ERROR_LINE, as text ("-1": no line)
extern std::string Type_Erreur;             // ERROR_TYPE$

// How a failure travels: where it is found, an evaluation leaves it pending
// (Echec, with its detail); the statement that asked for the value reports it with
// its number (Erreur_Execution), the detail shown after a text ending in " : ".
// A statement's own checks report their number at once.

// The pending failure of an evaluation, with its detail in the current language.
void Echec(Detail detail);
// The pending failure keeping the detail already set by an inner failure.
void Echec_Sans_Detail();
// The pending failure of an inner evaluation, its detail preceded by `detail`.
void Echec_Precede(Detail detail);

// Run-time error of the statement at the program counter; always true.
bool Erreur_Execution(Erreur numero);
// Set when an evaluation reported its own numbered error (a call of a declared DLL
// function): the statement ends and reports nothing more; cleared for each statement.
extern bool Erreur_Signalee;
// The run-time error of a statement whose text or value memory cannot hold (a
// text beyond Limite_Texte, an allocation refused): error 29 with the detail
// "Error in function"; always true.
bool Erreur_Memoire();
// Runs `action`; memory refused to it (std::bad_alloc, std::length_error) runs
// `refus` instead of going further.
template <typename F, typename R> void Sous_Memoire(F&& action, R&& refus) {
    try {
        action();
    } catch (const std::bad_alloc&) {
        refus();
    } catch (const std::length_error&) {
        refus();
    }
}
// Structure error, which belongs to no line; always true.
bool Erreur_Structure(Structure numero);
// Shows (stand-alone) or sends (editor) a message with its source line ("-1":
// none), then asks the application to end.
void Message_Erreur(const std::string& message, const std::string& ligne);

// The texts as the box and the editor receive them.
std::string Texte_Boite(const std::string& message, const std::string& ligne);
std::string Texte_Editeur(const std::string& message, const std::string& ligne);

// The application's end: the message loop ends when it next runs; exit code 0.
void Demande_Fin_Application();

// The application's end asked from outside the program (FORM0 closed, a signal):
// the run stops at its next statement, no event handler runs any more, and the
// message loop ends when it next runs (the program's files are closed after it).
extern bool Application_Terminee;
void Termine_Application();
