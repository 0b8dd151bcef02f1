// How an event reaches the program: while it runs, the handler's label is taken
// like a GOSUB at the end of the current statement; while it waits, the event is
// queued and the queue is run at once.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/context.h"

class QObject;

extern std::vector<int32_t> Pile_Retours; // entries 1 to Profondeur_Retours
extern int32_t Profondeur_Retours;
constexpr int32_t Profondeur_Maximale = 999; // one more is structure error 27

extern Liste_Textes File_Evenements; // pairs: label index + 1, that statement's text
extern int32_t Nombre_Evenements;    // NUMBER_EVENTS
extern bool Vidage_File_Evenements;  // the queue is being run

extern int32_t Label_User_Event; // ON_USER_EVENT, -1 none
extern int32_t User_Event_WParam, User_Event_LParam;

extern int32_t Dernier_Click, Dernier_Double_Click, Dernier_Change, Dernier_Activate, Dernier_Show,
    Dernier_Key_Up, Dernier_Key_Down, Dernier_Mouse_Move, Dernier_Mouse_Up, Dernier_Mouse_Down,
    Dernier_Move, Dernier_Resize;

// Pushes a return index (GOSUB, diverted events). Beyond the deepest allowed level
// it raises structure error 27 and leaves the stack unchanged: false.
bool Empile_Retour(int32_t index);

// The run loops in progress (the main run, queued handlers): a diversion is
// taken only while one runs to carry it out.
extern int32_t Boucles_En_Cours;

// Makes the program run the code after the label line `label`: a diversion while
// the program runs, the queue otherwise. False after structure error 27, and
// when the program ran past its last statement without END (no loop would run
// the handler: the event is dropped) or once the application is ending.
bool Prend_Label_Evenement(int32_t label);

// The common steps of an object's event: the label of `champ` in entry n, when
// one is attached, is taken after n is stored in `dernier` (may be null).
// True when the label was taken.
struct Tableau_Objets;
bool Recoit_Evenement(int32_t n, int32_t Tableau_Objets::*champ, int32_t* dernier);

// The events of object n's component: each records its data in entry n, then
// takes the event's label when one is attached.
void On_Click(int32_t n);
void On_Double_Click(int32_t n);
void On_Mouse_Move(int32_t n, int32_t x, int32_t y);
void On_Mouse_Down(int32_t n, bool droit, int32_t x, int32_t y);
void On_Mouse_Up(int32_t n, bool droit, int32_t x, int32_t y);

// A form activated, shown or resized: NUMBER_ACTIVATE and NUMBER_SHOW are set
// whether or not a label is attached.
void On_Change(int32_t n);
// Two 3D objects (their Tags) that the collision manager found colliding:
// Collision_Detectee := 1 when they are the pair under test, in either order.
void On_Collision(int32_t etiquette1, int32_t etiquette2);
// Bytes received by the serial port of object n.
void On_Receive(int32_t n, int32_t octets);
// A tick of a TIMER component: the object is the one whose slot holds it.
void On_Timer(const QObject* minuteur);
// A FORM object asks to close: its label runs; the form is hidden.
void On_Close(int32_t n);
void On_Activate(int32_t n);
void On_Show(int32_t n);
void On_Resize(int32_t n);

// A key going down or up on object n: its code and the modifier combination (0
// none, 1 Shift, 2 Alt, 3 Ctrl, 4 Shift and Alt — or, going down, the left mouse
// button held —, 5 Shift and Ctrl, 6 Alt and Ctrl).
int32_t Combinaison_Touches(bool shift, bool alt, bool ctrl, bool bouton_gauche);
void On_Key_Down(int32_t n, uint16_t code, int32_t special);
void On_Key_Up(int32_t n, uint16_t code, int32_t special);

// Runs the queued events, one run of the run loop each.
void Execute_Evenements();

// The reset's part: empty return stack, empty queue count, no drain, no labels.
void Init_Evenements();

// FORM0 asks to close; true when the close goes on. Before the first run nothing
// is attached; from then on ON_CLOSE, CLOSE_INACTIVE and the editor's "-2/Close".
bool Fermeture_FORM0();
