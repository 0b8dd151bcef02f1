/*
 * Brings component events to the program's handlers. An event function records its data, then
 * Recoit_Evenement looks up the attached label and Prend_Label_Evenement takes it: a running
 * program has its counter diverted after a return index is pushed, a stopped one gets a queue
 * entry that Execute_Evenements runs. Programme_Arrete chooses between the two paths, and
 * Vidage_File_Evenements keeps the queue from being run twice at once. Data must be recorded
 * before the label is taken, because the handler may run inside that call.
 */
#include "kernel/event_handlers.h"

#include "kernel/components.h"
#include "kernel/editor_link.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/tables.h"

std::vector<int32_t> Pile_Retours;
int32_t Profondeur_Retours = 0;
Liste_Textes File_Evenements;
int32_t Nombre_Evenements = 0;
bool Vidage_File_Evenements = false;
int32_t Label_User_Event = -1;
int32_t User_Event_WParam = 0, User_Event_LParam = 0;
int32_t Dernier_Click = -1, Dernier_Double_Click = -1, Dernier_Change = -1, Dernier_Activate = -1,
        Dernier_Show = -1, Dernier_Key_Up = -1, Dernier_Key_Down = -1, Dernier_Mouse_Move = 0,
        Dernier_Mouse_Up = 0, Dernier_Mouse_Down = 0, Dernier_Move = 0, Dernier_Resize = 0;

bool Empile_Retour(int32_t index) {
    // Depth 999 is accepted; the push that would make 1000 is refused before anything changes.
    if (Profondeur_Retours + 1 > Profondeur_Maximale) {
        Erreur_Structure(Structure::Trop_Imbrications);
        return false;
    }
    ++Profondeur_Retours;
    if (Profondeur_Retours >= Contexte.Taille_Pile_Retours) {
        Contexte.Taille_Pile_Retours = Profondeur_Retours;
        // Entry 0 is unused, so depth d needs at least d + 1 elements: reaching depth 10 with a
        // recorded size of 10 resizes to 12, and index 10 is valid.
        Pile_Retours.resize(size_t(Profondeur_Retours) + 2);
    }
    Pile_Retours[size_t(Profondeur_Retours)] = index;
    return true;
}

int32_t Boucles_En_Cours = 0;

bool Prend_Label_Evenement(int32_t label) {
    if (Application_Terminee) return false; // the application ends: dropped
    if (!Programme_Arrete) {
        // The program is not marked as stopped, yet no loop is there to follow a changed counter.
        if (Boucles_En_Cours == 0) return false;
        // An event that cannot be taken stops the program, even when ON_ERROR_GOTO
        // diverted the error.
        if (!Empile_Retour(Contexte.Numero_Ligne)) {
            Programme_Arrete = true;
            return false;
        }
        Contexte.Instruction_Coupee = false;
        Contexte.Numero_Ligne = label;
        return true;
    }
    const auto& programme = Contexte.Programme_Prepare;
    const size_t suivante = size_t(label) + 1;
    // For label 12 the pair is "13" and the text of statement 13. A label on the last statement
    // gets an empty text, which keeps the queue in pairs.
    File_Evenements.push_back(std::to_string(label + 1));
    File_Evenements.push_back(suivante < programme.size() ? programme[suivante] : std::string());
    if (++Nombre_Evenements > Profondeur_Maximale) {
        Erreur_Structure(Structure::Trop_Imbrications);
        Programme_Arrete = true;
        return false;
    }
    // While the queue is being run, the new pair is left to the loop already at work.
    if (!Vidage_File_Evenements) Execute_Evenements();
    return true;
}

// `champ` selects which label of the entry is read, so one function serves the different events.
// An index outside the table or a label of -1 ends it with nothing stored.
bool Recoit_Evenement(int32_t n, int32_t Tableau_Objets::*champ, int32_t* dernier) {
    if (n < 0 || size_t(n) >= Table_Objets.size()) return false;
    const int32_t label = Table_Objets[size_t(n)].*champ;
    if (label == -1) return false;
    // Stored before the label is taken, since a queued handler can run before the next call
    // returns and must find its object's number.
    if (dernier) *dernier = n;
    return Prend_Label_Evenement(label);
}

namespace {

Tableau_Objets* Entree(int32_t n) {
    return (n >= 0 && size_t(n) < Table_Objets.size()) ? &Table_Objets[size_t(n)] : nullptr;
}

} // namespace

// The click is recorded in the entry even with no label attached, whereas Dernier_Click changes
// only with one.
void On_Click(int32_t n) {
    if (Tableau_Objets* e = Entree(n)) e->Clique = 1;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_CLICK, &Dernier_Click);
}

void On_Double_Click(int32_t n) {
    if (Tableau_Objets* e = Entree(n)) e->Double_Clique = 1;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_DOUBLE_CLICK, &Dernier_Double_Click);
}

void On_Mouse_Move(int32_t n, int32_t x, int32_t y) {
    if (Tableau_Objets* e = Entree(n)) {
        e->Souris_X = x;
        e->Souris_Y = y;
    }
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_MOUSE_MOVE, &Dernier_Mouse_Move);
}

// Each button has its own flag and position, so a right press leaves the left button's data
// untouched. The flag is only raised here.
void On_Mouse_Down(int32_t n, bool droit, int32_t x, int32_t y) {
    if (Tableau_Objets* e = Entree(n)) {
        (droit ? e->Droit_Appuye : e->Gauche_Appuye) = 1;
        (droit ? e->X_Droit_Appuye : e->X_Gauche_Appuye) = x;
        (droit ? e->Y_Droit_Appuye : e->Y_Gauche_Appuye) = y;
    }
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_MOUSE_DOWN, &Dernier_Mouse_Down);
}

void On_Mouse_Up(int32_t n, bool droit, int32_t x, int32_t y) {
    if (Tableau_Objets* e = Entree(n)) {
        (droit ? e->Droit_Relache : e->Gauche_Relache) = 1;
        (droit ? e->X_Droit_Relache : e->X_Gauche_Relache) = x;
        (droit ? e->Y_Droit_Relache : e->Y_Gauche_Relache) = y;
    }
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_MOUSE_UP, &Dernier_Mouse_Up);
}

void On_Change(int32_t n) {
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_CHANGE, &Dernier_Change);
}

void On_Receive(int32_t n, int32_t octets) {
    if (Tableau_Objets* e = Entree(n)) e->Octets_Recus = octets;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_RECEIVE, nullptr);
}

void On_Timer(const QObject* minuteur) {
    const auto& minuteurs = Instances_Objets[TIMER];
    // The slot position is passed on as the object number, so the search starts at 1 and a timer
    // found in no slot is ignored. Returning after the match avoids reading the slots again once a
    // handler may have run.
    for (size_t n = 1; n < minuteurs.size(); ++n)
        if (minuteurs[n] == minuteur) {
            Recoit_Evenement(int32_t(n), &Tableau_Objets::Label_ON_TIMER, nullptr);
            return;
        }
}

void On_Close(int32_t n) {
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_CLOSE, nullptr);
}

void On_Activate(int32_t n) {
    // Set here and not through `dernier`, which is stored only when a label is attached.
    Dernier_Activate = n;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_ACTIVATE, nullptr);
}

void On_Show(int32_t n) {
    Dernier_Show = n;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_SHOW, nullptr);
}

void On_Resize(int32_t n) {
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_RESIZE, &Dernier_Resize);
}

// Later tests override earlier ones, so the order sets the result. Shift and Ctrl pass through 1
// and 3 and end at 5; Ctrl with the left button ends at 4; all three modifiers end at 6.
int32_t Combinaison_Touches(bool shift, bool alt, bool ctrl, bool bouton_gauche) {
    int32_t c = 0;
    if (shift) c = 1;
    if (alt) c = 2;
    if (ctrl) c = 3;
    if (bouton_gauche) c = 4;
    if (shift && alt) c = 4;
    if (shift && ctrl) c = 5;
    if (alt && ctrl) c = 6;
    return c;
}

void On_Key_Down(int32_t n, uint16_t code, int32_t special) {
    // Kept in the context and not in the object's entry: the latest key replaces the previous one,
    // whichever object it came from, label or not.
    Contexte.Code_KEY_DOWN = code;
    Contexte.Special_KEY_DOWN = special;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_KEY_DOWN, &Dernier_Key_Down);
}

void On_Key_Up(int32_t n, uint16_t code, int32_t special) {
    Contexte.Code_KEY_UP = code;
    Contexte.Special_KEY_UP = special;
    Recoit_Evenement(n, &Tableau_Objets::Label_ON_KEY_UP, &Dernier_Key_Up);
}

void Execute_Evenements() {
    // With nothing queued, only the waiting state is restored: not draining, program stopped,
    // count at zero.
    if (File_Evenements.empty()) {
        Vidage_File_Evenements = false;
        Contexte.Evenement_En_Cours = false;
        Programme_Arrete = true;
        Nombre_Evenements = 0;
        return;
    }
    if (Vidage_File_Evenements) return;
    // The queue is tested again after each run, so pairs added in the meantime are run too, in
    // order of arrival.
    while (!File_Evenements.empty()) {
        Vidage_File_Evenements = true;
        Contexte.Evenement_En_Cours = true;
        // Lowered for the length of the run, so an event arriving meanwhile is diverted into the
        // running code and not queued.
        Programme_Arrete = false;
        Contexte.Numero_Ligne = std::stoi(File_Evenements.front());
        Contexte.Ligne_Courante = File_Evenements[1];
        // Removed once both parts are copied and before the run, so the handler never finds its
        // own pair in the queue and NUMBER_EVENTS counts only those still waiting.
        File_Evenements.erase(File_Evenements.begin(), File_Evenements.begin() + 2);
        --Nombre_Evenements;
        Execute_Programme();
    }
    Vidage_File_Evenements = false;
    Contexte.Evenement_En_Cours = false;
    Programme_Arrete = true;
}

void Init_Evenements() {
    // A zero depth is enough to empty the stack: the old entries stay in the vector and are
    // overwritten by later pushes.
    Profondeur_Retours = 0;
    Profondeur_Appels_SUB = Profondeur_Appels_FNC = 0;
    Vidage_File_Evenements = false;
    Nombre_Evenements = 0;
    Dernier_Click = Dernier_Double_Click = Dernier_Change = Dernier_Key_Up = Dernier_Key_Down =
        Dernier_Activate = Dernier_Show = -1;
    Label_User_Event = -1;
}

bool Fermeture_FORM0() {
    // With no events attached there is no handler to ask: the libraries are released and the close
    // goes on.
    if (!Form1->Evenements_Attaches()) {
        Libere_Libraries();
        return true;
    }
    // The label is taken first, so for a waiting program the ON_CLOSE handler can set
    // Fermeture_Inactive before it is read. With no label taken, the close is not refused.
    const bool refusee = Recoit_Evenement(0, &Tableau_Objets::Label_ON_CLOSE, nullptr) &&
                         Contexte.Fermeture_Inactive;
    if (!Contexte.Mode_Autonome) Send_To_Editor("-2/Close");
    return !refusee;
}

// Takes no label: it only raises a flag. With 3 and 7 under test, both (3, 7) and (7, 3) match;
// other pairs leave the flag as it is.
void On_Collision(int32_t etiquette1, int32_t etiquette2) {
    Contexte_Interpreteur& f = Contexte;
    if ((etiquette1 == f.Collision_Objet1 && etiquette2 == f.Collision_Objet2) ||
        (etiquette1 == f.Collision_Objet2 && etiquette2 == f.Collision_Objet1))
        f.Collision_Detectee = 1;
}
