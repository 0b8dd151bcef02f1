#include "kernel/reset.h"

#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/print_output.h"
#include "kernel/tables.h"
#include "kernel/trace.h"
#include "kernel/variables.h"

namespace {

void Vide_Fichiers(std::vector<Tableau_Fichiers>& table) {
    for (auto& fichier : table) fichier = Tableau_Fichiers{};
}

void Vide_Etat_Erreurs() {
    Programme_Arrete = Erreur_Nombre_Parametres = Erreur_Expression = On_Error_Actif = false;
    Numero_Erreur = Ligne_On_Error = 0;
    Texte_Erreur_Expression.clear();
    Type_Erreur.clear();
    Ligne_Erreur.clear();
}

} // namespace

uint64_t Numero_Reinitialisation = 0;

void Init_Analyseur_De_Ligne() {
    Contexte_Interpreteur& f = Contexte;
    ++Numero_Reinitialisation;

    // What the previous program left: objects, open files, loaded libraries.
    // Files are closed (not only forgotten) so that their buffered lines reach
    // the disk, and every library slot is freed, whatever its number.
    Supprime_Tous_Objets();
    Init_Objets();
    Ferme_Fichiers_Ouverts();
    Libere_Libraries();

    Dimensionne_Tableaux_Dynamiques();
    f.Numero_Ligne = 0;
    Reste_Instruction.clear();

    Init_Variables();
    Prochain_Label = 1;
    for (auto& label : Table_Labels) label = Tableau_Labels{};

    Init_Evenements();
    f.Evenement_En_Cours = false;

    Enregistre_Variables_Systeme();

    ClearPrint();
    f.Taille_PRINT = 7;
    f.Interligne_PRINT = 7.0;
    f.Couleur_PRINT = {0, 0, 0};
    f.Collision_Detectee = 0;
    f.Textures_SKYBOX.fill(false);
    f.Ordre_POKE_Normal = f.Ordre_PEEK_Normal = true;

    Vide_Fichiers(Table_Fichiers_Texte);
    Vide_Fichiers(Table_Fichiers_Binaires);
    Vide_Fichiers(Table_Fichiers_Excel);

    Nombre_COMMAND = COMMAND_Courante = Nombre_Fonctions_DLL = Fonction_DLL_Courante = 0;
    for (auto& library : Table_LIBRARY) library = Tableau_LIBRARY{};
    for (auto* table : {&Table_COMMAND, &Table_Fonctions_DLL})
        for (auto& declaration : *table) declaration = Tableau_Declaration_DLL{};

    Form1->Attache_Evenements();
    f.Code_KEY_UP = f.Code_KEY_DOWN = 0;
    f.Special_KEY_UP = f.Special_KEY_DOWN = 0;
    f.Tampon_INKEY.clear();

    f.Cible_COMMAND = f.Cible_3D = f.Cible_2D = 0;
    f.Source_INPUT = f.Type_Source_INPUT = 0;
    f.Type_Cible_PRINT = 7;
    f.Cible_PRINT = 0;
    f.Partie_SYNEDIT = 6;
    f.Cible_BUTTON_PICTURE = 1;

    Form1->Aspect_Initial();

    Vide_Etat_Erreurs();
    f.Texte_MESSAGE.clear();
    f.MIDI_Actif = false;
    f.INPUT_Marque = f.INPUT_Refaire = false;
    f.INPUT_Visible = f.INPUT_Termine = true;
    Trace_Active = false;
    if (Fichier_Trace) std::fclose(Fichier_Trace);
    Fichier_Trace = nullptr;

    f.Dans_SUB = f.Dans_FNC = false;
    f.Appels_SUB.clear();
    f.Appels_FNC.clear();
    f.Portees_Appels.clear();

    f.Fermeture_Inactive = false;
    f.Mode_Radians = true;
    f.Programme_Termine = false;
}
