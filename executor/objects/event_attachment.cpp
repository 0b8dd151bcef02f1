// Event attachment: the label an object's event runs (ON_x N,L and OFF_x N), and
// the user event that any program sends to FORM0 (ON_USER_EVENT L). The handlers
// that take the labels are the kernel's (kernel/event_handlers.h); the components' own
// event wiring comes with the objects.
#include <QWidget>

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

using O = Operation;

// One object event (in the order of enum Evenement): its label field, the operations of its ON_
// and OFF_ commands (TIMER and RECEIVE have no OFF_), and the component events ON_ wires (0: none,
// the creation wired them).
struct Evenement_Objet {
    int32_t Tableau_Objets::*champ;
    Operation on, off;
    uint32_t branche = 0;
};

const Evenement_Objet Evenements_Objets[] = {
    /* CLICK */ {&Tableau_Objets::Label_ON_CLICK, O::Clic, O::Clic},
    /* DOUBLE_CLICK */ {&Tableau_Objets::Label_ON_DOUBLE_CLICK, O::Double_Clic, O::Clic},
    /* CLOSE */ {&Tableau_Objets::Label_ON_CLOSE, O::Fenetre, O::Fenetre},
    /* CHANGE */
    {&Tableau_Objets::Label_ON_CHANGE, O::Changement, O::Fin_Changement, Sur_Changement},
    /* TIMER */ {&Tableau_Objets::Label_ON_TIMER, O::Minuteur, O::Minuteur},
    /* ACTIVATE */ {&Tableau_Objets::Label_ON_ACTIVATE, O::Fenetre, O::Fenetre},
    /* SHOW */ {&Tableau_Objets::Label_ON_SHOW, O::Affichage, O::Fenetre},
    /* MOUSE_MOVE */ {&Tableau_Objets::Label_ON_MOUSE_MOVE, O::Souris, O::Souris, Sur_Deplacement},
    /* MOUSE_UP */ {&Tableau_Objets::Label_ON_MOUSE_UP, O::Souris, O::Souris, Sur_Relache},
    /* MOUSE_DOWN */ {&Tableau_Objets::Label_ON_MOUSE_DOWN, O::Souris, O::Souris, Sur_Appui},
    /* KEY_UP */ {&Tableau_Objets::Label_ON_KEY_UP, O::Touche, O::Touche, Sur_Touche_Haut},
    /* KEY_DOWN */ {&Tableau_Objets::Label_ON_KEY_DOWN, O::Touche, O::Touche, Sur_Touche_Bas},
    /* RESIZE */ {&Tableau_Objets::Label_ON_RESIZE, O::Fenetre, O::Fenetre},
    /* MOVE */ {&Tableau_Objets::Label_ON_MOVE, O::Fenetre, O::Fenetre},
    /* RECEIVE */ {&Tableau_Objets::Label_ON_RECEIVE, O::Port_Serie, O::Port_Serie},
};

} // namespace

template <Evenement E> void Commande_ON() {
    Contexte_Interpreteur& f = Contexte;
    const Evenement_Objet& ev = Evenements_Objets[size_t(E)];
    int32_t n, index;
    // The label is checked before the object exists.
    if (!Objet_Puis(n, ev.on, [&] {
            std::string& label = f.Parametre[2];
            label = Majuscules(Sans_Blancs(label));
            if (Is_Label(label, index)) return true;
            Erreur_Execution(Erreur::Label_Illegal);
            return false;
        }))
        return;
    Tableau_Objets& e = Table_Objets[size_t(n)];
    e.*ev.champ = index;
    // FORM0's handlers are in place since the reset.
    if (ev.branche && n != 0)
        if (auto* w = qobject_cast<QWidget*>(e.Composant)) Branche(w, e.Type_Objet, ev.branche);
}

template <Evenement E> void Commande_OFF() {
    const Evenement_Objet& ev = Evenements_Objets[size_t(E)];
    int32_t n;
    if (Objet_Seul(n, ev.off)) Table_Objets[size_t(n)].*ev.champ = -1;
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
        Erreur_Execution(Erreur::Label_Illegal);
        return;
    }
    Label_User_Event = index;
}

void Commande_OFF_USER_EVENT() {
    Label_User_Event = -1;
}
