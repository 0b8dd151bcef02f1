/*
 * Puts the interpreter back to a blank state through a fixed table of small steps, called in order
 * by function pointer. The first step releases what the last run still holds; the later ones
 * restore the shared tables, counters and fields of Contexte. Init_Analyseur_De_Ligne numbers the
 * reset, walks the table and hands over to the executor. The steps take no argument and report no
 * result, so a new one takes effect only once it is added to the table.
 */
#include "kernel/reset.h"

#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/labels.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "kernel/print_output.h"
#include "kernel/sprites.h"
#include "kernel/tables.h"
#include "kernel/trace.h"
#include "kernel/variables.h"

namespace {

// What the previous program left: objects, open files, loaded libraries. Files
// are closed (not only forgotten) so that their buffered lines reach the disk,
// and every library slot is freed, whatever its number.
void Libere_Programme_Precedent() {
    SPRITE_Delete_All(); // before the scenes that draw them
    Init_Objets_3D();
    Supprime_Tous_Objets();
    Init_Objets();
    Ferme_Fichiers_Ouverts();
    Libere_Libraries();
}

void Dimensionne_Programme() {
    Dimensionne_Tableaux_Dynamiques();
    Contexte.Numero_Ligne = 0;
    Reste_Instruction.clear();
}

void Vide_Variables_Et_Labels() {
    Init_Variables();
    Prochain_Label = 1;
    // Slots are overwritten in place, so the table keeps its size.
    for (auto& label : Table_Labels) label = Tableau_Labels{};
    // Raised, not zeroed, so that the count differs from one noted just before the reset.
    ++Changements_Labels;
}

void Vide_Evenements() {
    Init_Evenements();
    Contexte.Evenement_En_Cours = false;
}

void Vide_PRINT() {
    Contexte_Interpreteur& f = Contexte;
    ClearPrint();
    f.Taille_PRINT = 7;
    f.Interligne_PRINT = 7.0;
    f.Couleur_PRINT = {0, 0, 0};
    f.Collision_Detectee = 0;
    f.Ordre_PEEK_Normal = true;
}

// Only the slots are blanked; the files must already be closed, which Libere_Programme_Precedent
// has done by then.
void Vide_Fichiers(std::vector<Tableau_Fichiers>& table) {
    for (auto& fichier : table) fichier = Tableau_Fichiers{};
}

void Vide_Tables_Fichiers() {
    Vide_Fichiers(Table_Fichiers_Texte);
    Vide_Fichiers(Table_Fichiers_Binaires);
    Vide_Fichiers(Table_Fichiers_Excel);
}

void Vide_Declarations_DLL() {
    Nombre_COMMAND = COMMAND_Courante = Nombre_Fonctions_DLL = Fonction_DLL_Courante = 0;
    for (auto& library : Table_LIBRARY) library = Tableau_LIBRARY{};
    for (auto* table : {&Table_COMMAND, &Table_Fonctions_DLL})
        for (auto& declaration : *table) declaration = Tableau_Declaration_DLL{};
}

void Attache_Evenements_Et_Vide_Touches() {
    Contexte_Interpreteur& f = Contexte;
    Form1->Attache_Evenements();
    f.Code_KEY_UP = f.Code_KEY_DOWN = 0;
    f.Special_KEY_UP = f.Special_KEY_DOWN = 0;
    f.Tampon_INKEY.clear();
}

void Vide_Cibles() {
    Contexte_Interpreteur& f = Contexte;
    f.Cible_COMMAND = f.Cible_3D = f.Cible_2D = 0;
    f.Source_INPUT = f.Type_Source_INPUT = 0;
    f.Type_Cible_PRINT = 7;
    f.Cible_PRINT = 0;
}

void Aspect_Initial_FORM0() {
    Form1->Aspect_Initial();
}

void Vide_Etat_Erreurs() {
    Programme_Arrete = Erreur_Nombre_Parametres = Erreur_Expression = On_Error_Actif = false;
    Erreur_Signalee = false;
    Numero_Erreur = Ligne_On_Error = 0;
    Texte_Erreur_Expression.clear();
    Type_Erreur.clear();
    Ligne_Erreur.clear();
}

void Vide_Message_Et_Trace() {
    Contexte.Texte_MESSAGE.clear();
    Trace_Active = false;
    // The null test is needed because fclose takes no null pointer, and nulling the pointer
    // afterwards keeps the next reset from closing the same file twice.
    if (Fichier_Trace) std::fclose(Fichier_Trace);
    Fichier_Trace = nullptr;
}

void Vide_Portees() {
    Contexte_Interpreteur& f = Contexte;
    f.Dans_SUB = f.Dans_FNC = false;
    f.Portees_Appels.clear();
    // Called last, when the flags and the call scopes already have their new values.
    Portee_Changee();
}

void Vide_Reglages() {
    Contexte_Interpreteur& f = Contexte;
    f.Fermeture_Inactive = false;
    f.Mode_Radians = true;
    f.Programme_Termine = false;
}

// The kernel's resets, in the order they run; the executor's follow them.
using Remise = void (*)();
// The release must stay first: later steps overwrite the file and LIBRARY slots, and what a slot
// held could then no longer be released through it. The system variables are registered only after
// Init_Variables has run.
constexpr Remise Remises_Noyau[] = {
    Libere_Programme_Precedent,
    Dimensionne_Programme,
    Vide_Variables_Et_Labels,
    Vide_Evenements,
    Enregistre_Variables_Systeme,
    Vide_PRINT,
    Vide_Tables_Fichiers,
    Vide_Declarations_DLL,
    Attache_Evenements_Et_Vide_Touches,
    Vide_Cibles,
    Aspect_Initial_FORM0,
    Vide_Etat_Erreurs,
    Vide_Message_Et_Trace,
    Vide_Portees,
    Vide_Reglages,
};

} // namespace

uint64_t Numero_Reinitialisation = 0;

void Init_Analyseur_De_Ligne() {
    // Raised before the first step, so anything kept under the previous number is already out of
    // date while the steps run.
    ++Numero_Reinitialisation;
    for (Remise remise : Remises_Noyau) remise();
    Executeur_Courant.reinitialise();
}
