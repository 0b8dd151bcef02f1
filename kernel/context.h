// The interpreter context: the kernel's state that the run, the passes, the
// evaluator and the statements share (a command family's own state is the
// family's, under executor/). Plain data, one instance (Contexte); the
// host window FORM0 (TForm1, host_window.h) holds a reference to it.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/kind.h"

class QObject;

using Liste_Textes = std::vector<std::string>;

struct Contexte_Interpreteur {
    // Limits (Dimensionne_Tableaux_Dynamiques sets them before every run).
    std::array<int32_t, Nombre_Types_Objets + 1> Capacites_Objets{}; // kinds 1 to 47
    int32_t Max_Objets = 0;
    int32_t Capacite_Variables = 0;
    int32_t Longueur_Max_Nom = 0;
    std::array<int32_t, 18> Capacites_Tableaux{};
    int32_t Capacite_Labels = 0, Capacite_FOR = 0, Capacite_IF = 0, Capacite_WHILE = 0;
    int32_t Capacite_REPEAT = 0, Capacite_SELECT = 0, Capacite_CASE = 0;
    int32_t Capacite_Fichiers_Texte = 0, Capacite_Fichiers_Binaires = 0,
            Capacite_Fichiers_Excel = 0;
    int32_t Taille_Pile_Retours = 0;
    int32_t Capacite_SUB = 0, Capacite_FNC = 0;
    int32_t Max_Objets_3D = 0, Capacite_Objets_3D = 0, Capacite_SPRITE = 0;
    int32_t Capacite_LIBRARY = 0, Capacite_COMMAND = 0, Capacite_Fonctions_DLL = 0;

    // The program: as received, prepared, and the source line of each statement.
    Liste_Textes Lignes_Source;
    Liste_Textes Programme_Prepare;
    Liste_Textes Numeros_Lignes_Source;

    // Targets.
    int32_t Cible_COMMAND = 0, Cible_3D = 0, Cible_2D = 0, Cible_SPRITE = 0;
    int32_t Source_INPUT = 0, Type_Source_INPUT = 0;

    // PRINT.
    QObject* Texte_HUD_Courant = nullptr;
    QObject* Police_HUD_Courante = nullptr;
    std::array<int32_t, 3> Couleur_PRINT{};
    int32_t Taille_PRINT = 7;
    double Curseur_PRINT_X = 0.0, Curseur_PRINT_Y = 0.0;
    double Interligne_PRINT = 7.0;
    int32_t Cible_PRINT = 0, Type_Cible_PRINT = 7;
    // Head-up texts and fonts of 3D PRINT: their scene owns them; an entry whose
    // scene freed it reads null.
    std::vector<QPointer<QObject>> Textes_HUD_PRINT, Polices_HUD_PRINT;

    // DLL_ON.
    void* Handle_DLL = nullptr;
    bool DLL_Chargee = false;

    // SUB and FNC scope.
    bool Dans_SUB = false;
    std::string Nom_SUB;
    int32_t Index_SUB = 0;
    bool Dans_FNC = false;
    std::string Nom_FNC;
    int32_t Index_FNC = 0;
    Liste_Textes Portees_Appels; // "SUB" or "FNC" per active call, innermost last

    bool Evenement_En_Cours = false;
    int32_t Derniere_Ligne = 0;
    std::string Ligne_Courante;

    // Keys.
    uint16_t Code_KEY_UP = 0, Code_KEY_DOWN = 0;
    int32_t Special_KEY_UP = 0, Special_KEY_DOWN = 0;
    std::string Tampon_INKEY;

    // The current statement: its arguments Parametre[1] to Parametre[6], its command.
    std::array<std::string, 7> Parametre;
    int32_t Code_Commande = 0;
    int32_t Longueur_Ligne = 0;
    bool Reexecute_Ligne = false;

    // DATA pointer.
    bool DATA_Trouve = false;
    int32_t DATA_Index_Trouve = 0;
    std::string DATA_Texte_Trouve;
    int32_t DATA_Index_Courant = 0;
    std::string DATA_Reste;

    bool Instruction_Coupee = false;
    int32_t Numero_Ligne = 0; // the program counter; the passes' cursor

    std::string Texte_MESSAGE;
    bool Mode_Autonome = false;     // stand-alone: reports go to message boxes
    bool Demande_Execution = false; // a program waits for the next Timer1 tick

    int32_t Collision_Objet1 = 0, Collision_Objet2 = 0, Collision_Detectee = 0;
    bool Fermeture_Inactive = false;
    bool Mode_Radians = true;
    bool Ordre_PEEK_Normal = true;
    bool Programme_Termine = false;
};

extern Contexte_Interpreteur Contexte; // the one interpreter context

class TForm1;
extern TForm1* Form1; // the one host window, made by the program entry

// Module values of the host window.
extern bool Source_Recu;              // a program from the editor waits or runs
extern std::string Reste_Instruction; // the rest of a statement cut by the pre-pass
extern bool Separateur_Point;         // "." was the decimal separator at start-up
extern char Separateur_Decimal;       // the separator of conversions between numbers and text
