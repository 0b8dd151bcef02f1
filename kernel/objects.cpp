/*
 * Keeps the registry of the program's objects, from creation to deletion. Table_Objets is indexed
 * by object number, and an entry is live when its Numero equals its index. Agrandit_Pour_Objet
 * makes room for a number, then Nouvel_Objet fills the entry; Supprime_Objet undoes this, taking
 * dependents along. Entry 0 is FORM0, and the deletion loops start at 1 to spare it.
 */
#include "kernel/objects.h"
#include "kernel/objects3d.h"

#include <QCoreApplication>
#include <QWidget>

#include "controls/kind_operations.h"
#include "kernel/components.h"
#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/event_sink.h"
#include "kernel/host_window.h"
#include "kernel/sprites.h"

std::vector<Tableau_Objets> Table_Objets;
std::array<std::vector<QObject*>, Nombre_Types_Objets + 1> Instances_Objets;
std::array<int32_t, 50> Comptes_Objets{};
int32_t Nombre_Objets = 0;
bool Creation_Visible = true;

void Vide_Entree_Objet(Tableau_Objets& e) {
    e = Tableau_Objets{};
    // 0 would mean FORM0 as parent, and for the labels below the program's first statement, so -1
    // stands for none.
    e.Parent = -1;
    for (int32_t* label :
         {&e.Label_ON_CLICK, &e.Label_ON_DOUBLE_CLICK, &e.Label_ON_CLOSE, &e.Label_ON_CHANGE,
          &e.Label_ON_TIMER, &e.Label_ON_ACTIVATE, &e.Label_ON_SHOW, &e.Label_ON_MOUSE_MOVE,
          &e.Label_ON_MOUSE_UP, &e.Label_ON_MOUSE_DOWN, &e.Label_ON_KEY_UP, &e.Label_ON_KEY_DOWN,
          &e.Label_ON_RECEIVE, &e.Label_ON_RESIZE, &e.Label_ON_MOVE})
        *label = -1;
}

void Init_Objets() {
    // Entries are reset without destroying their components, so live objects have to be deleted
    // beforehand.
    for (auto& entree : Table_Objets) Vide_Entree_Objet(entree);
    if (!Table_Objets.empty()) Table_Objets[0].Composant = Form1;
    Comptes_Objets.fill(0);
    Nombre_Objets = 0;
    Creation_Visible = true;
    Contexte.Cible_COMMAND = Contexte.Cible_2D = Contexte.Cible_3D = Contexte.Cible_SPRITE = 0;
}

bool Objet_Inexistant(int32_t n) {
    return Table_Objets[size_t(n)].Numero != n;
}

void Agrandit_Pour_Objet(int32_t n, int32_t k) {
    Contexte_Interpreteur& f = Contexte;
    auto& capacite = f.Capacites_Objets[size_t(k)];
    if (capacite < n) {
        capacite = n;
        // One more than n, because numbers serve directly as indexes: object 12 needs 13 slots.
        // Resizing can move the entries, so references into these vectors do not survive this
        // call.
        Instances_Objets[size_t(k)].resize(size_t(n) + 1, nullptr);
    }
    if (f.Max_Objets < n) {
        f.Max_Objets = n;
        Table_Objets.resize(size_t(n) + 1);
    }
}

void Nouvel_Objet(int32_t n, int32_t k) {
    Contexte_Interpreteur& f = Contexte;
    if (++Nombre_Objets > f.Max_Objets) {
        const bool anglais = Langue == textes::Anglais;
        Message_Erreur(anglais ? "(1) More OBJECTS than Allowed Number"
                               : "(1) Plus d' OBJETS que le Nombre Autoris\xE9",
                       f.Ligne_Courante);
        Programme_Arrete = true;
    } else {
        Tableau_Objets& e = Table_Objets[size_t(n)];
        // Parent and component may already be in the entry, so they are carried across the reset.
        const int32_t parent = e.Parent;
        QObject* composant = e.Composant;
        Vide_Entree_Objet(e);
        e.Numero = n;
        e.Type_Objet = k;
        e.Parent = parent;
        e.Composant = composant;
    }
    QCoreApplication::processEvents();
}

namespace {

// Deletes (or, for the items of a SUB_MENU, detaches) the objects whose parent
// is n, in increasing number order.
void Supprime_Enfants(int32_t n, bool menus_seulement, bool detacher) {
    const int32_t max = Contexte.Max_Objets;
    for (int32_t i = 1; i <= max && size_t(i) < Table_Objets.size(); ++i) {
        Tableau_Objets& e = Table_Objets[size_t(i)];
        // Skips the object itself, free entries and objects with another parent. Deleting a child
        // can delete its own children in turn, and the loop then finds those entries free.
        if (i == n || e.Numero != i || e.Parent != n) continue;
        if (menus_seulement && e.Type_Objet != SUB_MENU) continue;
        if (detacher)
            e.Parent = -1;
        else
            Supprime_Objet(i);
    }
}

void Libere_Composant(QObject* composant, int32_t type) {
    if (!composant) return;
    // The component lives on until the event loop destroys it; the -1 makes the event side ignore
    // it in the meantime.
    Pose_Numero(composant, -1);
    if (const Etat_Genre* etat = Descripteur(type).etat) etat->arrete(composant);
    composant->deleteLater();
}

void Retire_Des_Cibles(int32_t n) {
    Contexte_Interpreteur& f = Contexte;
    // The 3D target keeps naming a deleted scene: the 3D commands refuse it.
    for (int32_t* cible : {&f.Cible_COMMAND, &f.Cible_2D, &f.Cible_SPRITE})
        if (*cible == n) *cible = 0;
    if (f.Cible_PRINT == n) {
        f.Cible_PRINT = 0;
        f.Type_Cible_PRINT = 7;
    }
    if (f.Source_INPUT == n) {
        f.Source_INPUT = 0;
        f.Type_Source_INPUT = 0;
    }
}

} // namespace

void Supprime_Objet(int32_t n) {
    Tableau_Objets& e = Table_Objets[size_t(n)];
    const int32_t type = e.Type_Objet;
    // Type 0 marks a free entry, so deleting an object twice does nothing the second time.
    if (type == 0 || type == 45) return;
    // Dependents go first, while the entry still holds the type and number by which they are
    // found. A container takes all its children, a main menu its SUB_MENU entries, while a
    // SUB_MENU only detaches its own.
    if (Accepte(Operation::Conteneur, type))
        Supprime_Enfants(n, false, false);
    else if (type == MAIN_MENU || type == MAIN_MENU_POP)
        Supprime_Enfants(n, true, false);
    else if (type == SUB_MENU)
        Supprime_Enfants(n, true, true);
    else if (type == SCENE2D && Nombre_Sprites > 0)
        Supprime_Sprites_Scene(n); // no sprite names a freed box
    else if (type == SCENE3D)
        Supprime_Objets_3D_Scene(n);
    Libere_Composant(e.Composant, type);
    auto& instances = Instances_Objets[size_t(type)];
    // The list of a kind may be shorter than n.
    if (size_t(n) < instances.size()) instances[size_t(n)] = nullptr;
    --Comptes_Objets[size_t(type)];
    e.Type_Objet = 0;
    e.Numero = 0;
    e.Parent = -1;
    e.Composant = nullptr;
    --Nombre_Objets;
    // Commands aimed at the deleted object fall back to 0, so they do not reach a free entry.
    Retire_Des_Cibles(n);
}

void Supprime_Tous_Objets() {
    const int32_t max = Contexte.Max_Objets;
    // Children already deleted with their container fail this test and are passed over.
    for (int32_t n = 1; n <= max && size_t(n) < Table_Objets.size(); ++n)
        if (Table_Objets[size_t(n)].Numero == n) Supprime_Objet(n);
}
