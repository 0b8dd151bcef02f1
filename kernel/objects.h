// The system-object registry: object number -> kind, parent, component, the labels
// attached to its events and the data its last events left. Entry 0 is FORM0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/context.h"

struct Tableau_Objets {
    int32_t Type_Objet = 0;
    int32_t Numero = 0;
    int32_t Parent = 0;
    QObject* Composant = nullptr;
    int32_t Label_ON_CLICK = 0, Label_ON_DOUBLE_CLICK = 0, Label_ON_CLOSE = 0, Label_ON_CHANGE = 0,
            Label_ON_TIMER = 0, Label_ON_ACTIVATE = 0, Label_ON_SHOW = 0, Label_ON_MOUSE_MOVE = 0,
            Label_ON_MOUSE_UP = 0, Label_ON_MOUSE_DOWN = 0, Label_ON_KEY_UP = 0,
            Label_ON_KEY_DOWN = 0;
    int32_t Clique = 0, Double_Clique = 0;
    int32_t Souris_X = 0, Souris_Y = 0;
    int32_t Droit_Relache = 0, Droit_Appuye = 0, Gauche_Relache = 0, Gauche_Appuye = 0;
    int32_t X_Droit_Relache = 0, Y_Droit_Relache = 0, X_Droit_Appuye = 0, Y_Droit_Appuye = 0;
    int32_t X_Gauche_Relache = 0, Y_Gauche_Relache = 0, X_Gauche_Appuye = 0, Y_Gauche_Appuye = 0;
    int32_t Label_ON_RECEIVE = 0;
    int32_t Octets_Recus = 0;
    int32_t Label_ON_RESIZE = 0, Label_ON_MOVE = 0;
};

extern std::vector<Tableau_Objets> Table_Objets;
// One component table per kind, indexed by object number.
extern std::array<std::vector<QObject*>, Nombre_Types_Objets + 1> Instances_Objets;
extern std::array<int32_t, 50> Comptes_Objets;
extern int32_t Nombre_Objets;
extern bool Creation_Visible;

// A registry entry with no object: kind 0, number 0, no parent, no labels.
void Vide_Entree_Objet(Tableau_Objets& entree);

// The reset of the registry: the entries and the counts emptied, FORM0 (the host
// window) in entry 0, new objects visible.
void Init_Objets();

// True when object n (0 to Max_Objets) does not exist.
bool Objet_Inexistant(int32_t n);

// Makes room for object n of kind k: the kind's component table and the
// registry grow to hold number n (entries already there are kept).
void Agrandit_Pour_Objet(int32_t n, int32_t k);

// Registers object n of kind k, whose component and parent the caller set: no
// labels, no event data. Beyond Max_Objets objects the program is stopped with
// the registry's message. Pumps messages once.
void Nouvel_Objet(int32_t n, int32_t k);

// Deletes object n by its kind: the objects it contains first, then its
// component. The entry is free at once; the component, which may be delivering
// the event whose handler deleted it, is hidden, gets the Tag -1 and is destroyed
// once control is back in the event loop. A target (command, PRINT, 2D, sprite,
// INPUT source) that named a deleted object goes back to its default; the 3D
// target keeps naming a deleted scene. A SCENE3D takes its 3D objects with it.
void Supprime_Objet(int32_t n);
void Supprime_Tous_Objets();
