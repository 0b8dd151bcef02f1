// Event attachment: the label an object's event runs (ON_x N,L and OFF_x N), and
// the user event that any program sends to FORM0 (ON_USER_EVENT L). The handlers
// that take the labels are the kernel's (kernel/event_handlers.h); the components' own
// event wiring comes with the objects.
#include <QWidget>
#include <initializer_list>

#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/labels.h"
#include "kernel/objects.h"
#include "platform/strings.h"

namespace {

constexpr Genres Clic = Sauf({MAIN_MENU, SOUND, MOVIE, TRACK_BAR, OPEN_DIALOG, SAVE_DIALOG,
                              SCROLL_BAR, PROGRESS_BAR, DLIST});
constexpr Genres Souris = Genres_De(
    {SCENE3D, BUTTON, EDIT,         MEMO,          ALPHA, FORM,      LIST,      PICTURE,
     CHECK,   OPTION, PROGRESS_BAR, SPIN,          GRID,  CONTAINER, MEMO_RICH, BUTTON_PICTURE,
     SCENE2D, PANEL,  SWITCH1,      CONTAINER_TAB, TAB,   SYNEDIT,   CHART});
constexpr Genres Touches = Genres_De({BUTTON, EDIT, MEMO, COMBO, FORM, LIST, CHECK, OPTION, SPIN,
                                      GRID, MEMO_RICH, BUTTON_PICTURE, SCENE2D, SYNEDIT});
constexpr Genres Changement =
    Genres_De({EDIT, MEMO, COMBO, TRACK_BAR, SCROLL_BAR, SPIN, MEMO_RICH, SYNEDIT});
constexpr Genres Fenetre = Genres_De({FORM});

// One object event (in the order of enum Evenement): its label field, whether FORM0 takes it, the
// kinds its ON_ and OFF_ commands accept, and the component events ON_ wires (0: none, the
// creation wired them).
struct Evenement_Objet {
    int32_t Tableau_Objets::*champ;
    bool form0_on, form0_off;
    Genres on, off;
    uint32_t branche = 0;
};

const Evenement_Objet Evenements_Objets[] = {
    /* CLICK */ {&Tableau_Objets::Label_ON_CLICK, true, true, Clic, Clic},
    /* DOUBLE_CLICK */
    {&Tableau_Objets::Label_ON_DOUBLE_CLICK, true, true,
     Genres_De({SCENE3D, EDIT, MEMO, COMBO, ALPHA, FORM, LIST, PICTURE, OPTION, SPIN, GRID,
                CONTAINER, MEMO_RICH, PANEL, SYNEDIT}),
     Clic},
    /* CLOSE */ {&Tableau_Objets::Label_ON_CLOSE, true, true, Fenetre, Fenetre},
    /* CHANGE */
    {&Tableau_Objets::Label_ON_CHANGE, false, true, Changement, Changement | Genres_De({CONTAINER}),
     Sur_Changement},
    /* TIMER */ {&Tableau_Objets::Label_ON_TIMER, false, false, Genres_De({TIMER}), {}},
    /* ACTIVATE */ {&Tableau_Objets::Label_ON_ACTIVATE, true, true, Fenetre, Fenetre},
    /* SHOW */ {&Tableau_Objets::Label_ON_SHOW, true, true, Genres_De({FORM, TAB}), Fenetre},
    /* MOUSE_MOVE */
    {&Tableau_Objets::Label_ON_MOUSE_MOVE, true, true, Souris, Souris, Sur_Deplacement},
    /* MOUSE_UP */ {&Tableau_Objets::Label_ON_MOUSE_UP, true, true, Souris, Souris, Sur_Relache},
    /* MOUSE_DOWN */ {&Tableau_Objets::Label_ON_MOUSE_DOWN, true, true, Souris, Souris, Sur_Appui},
    /* KEY_UP */ {&Tableau_Objets::Label_ON_KEY_UP, true, true, Touches, Touches, Sur_Touche_Haut},
    /* KEY_DOWN */
    {&Tableau_Objets::Label_ON_KEY_DOWN, true, true, Touches, Touches, Sur_Touche_Bas},
    /* RESIZE */ {&Tableau_Objets::Label_ON_RESIZE, true, true, Fenetre, Fenetre},
    /* MOVE */ {&Tableau_Objets::Label_ON_MOVE, true, true, Fenetre, Fenetre},
    /* RECEIVE */ {&Tableau_Objets::Label_ON_RECEIVE, false, false, Genres_De({SERIAL}), {}},
};

} // namespace

template <Evenement E> void Commande_ON() {
    Contexte_Interpreteur& f = Contexte;
    const Evenement_Objet& ev = Evenements_Objets[size_t(E)];
    int32_t n, index;
    // The label is checked before the object exists.
    if (!Objet_Puis(n, ev.on, ev.form0_on, [&] {
            std::string& label = f.Parametre[2];
            label = Majuscules(Sans_Blancs(label));
            if (Is_Label(label, index)) return true;
            Erreur_Execution(56);
            return false;
        }))
        return;
    Tableau_Objets& e = Table_Objets[size_t(n)];
    e.*ev.champ = index;
    // FORM0's handlers are in place since the reset.
    if (ev.branche && n != 0)
        if (auto* w = qobject_cast<QWidget*>(e.Composant)) Branche(w, ev.branche);
}

template <Evenement E> void Commande_OFF() {
    const Evenement_Objet& ev = Evenements_Objets[size_t(E)];
    int32_t n;
    if (Objet_Seul(n, ev.off, ev.form0_off)) Table_Objets[size_t(n)].*ev.champ = -1;
}

// Every event's ON_ command, and OFF_ but for TIMER and RECEIVE.
template void Commande_ON<Evenement::TIMER>();
template void Commande_ON<Evenement::RECEIVE>();
template void Commande_ON<Evenement::CLICK>();
template void Commande_OFF<Evenement::CLICK>();
template void Commande_ON<Evenement::DOUBLE_CLICK>();
template void Commande_OFF<Evenement::DOUBLE_CLICK>();
template void Commande_ON<Evenement::CLOSE>();
template void Commande_OFF<Evenement::CLOSE>();
template void Commande_ON<Evenement::CHANGE>();
template void Commande_OFF<Evenement::CHANGE>();
template void Commande_ON<Evenement::ACTIVATE>();
template void Commande_OFF<Evenement::ACTIVATE>();
template void Commande_ON<Evenement::SHOW>();
template void Commande_OFF<Evenement::SHOW>();
template void Commande_ON<Evenement::MOUSE_MOVE>();
template void Commande_OFF<Evenement::MOUSE_MOVE>();
template void Commande_ON<Evenement::MOUSE_UP>();
template void Commande_OFF<Evenement::MOUSE_UP>();
template void Commande_ON<Evenement::MOUSE_DOWN>();
template void Commande_OFF<Evenement::MOUSE_DOWN>();
template void Commande_ON<Evenement::KEY_UP>();
template void Commande_OFF<Evenement::KEY_UP>();
template void Commande_ON<Evenement::KEY_DOWN>();
template void Commande_OFF<Evenement::KEY_DOWN>();
template void Commande_ON<Evenement::RESIZE>();
template void Commande_OFF<Evenement::RESIZE>();
template void Commande_ON<Evenement::MOVE>();
template void Commande_OFF<Evenement::MOVE>();

void Commande_ON_USER_EVENT() {
    std::string& label = Contexte.Parametre[1];
    label = Majuscules(Sans_Blancs(label));
    int32_t index;
    if (!Is_Label(label, index)) {
        Erreur_Execution(56);
        return;
    }
    Label_User_Event = index;
}

void Commande_OFF_USER_EVENT() {
    Label_User_Event = -1;
}
