// The tree of objects: the command target, whether new objects show, moving an
// object into another container, deleting objects.
#include <QTabWidget>
#include <QWidget>

#include "executor/dispatch/conventions.h"
#include "executor/objects/menus.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"

namespace {

// The fathers each kind accepts: FORM0 or not, and kinds. The kinds without a
// window that PARENT accepts are left where they are.
struct Peres_Acceptes {
    bool form0;
    Genres genres;
    bool deplace = true;
    bool Accepte(int32_t m) const { return m == 0 ? form0 : Parmi(Type_De(m), genres); }
};

Peres_Acceptes Peres(int32_t type) {
    switch (type) {
    case OPTION: return {true, Genres_De({FORM, CONTAINER, PANEL, CONTAINER_OPTION, TAB})};
    case SOUND: return {true, Genres_De({FORM})};
    case CONTAINER_TAB: return {true, Genres_De({FORM, CONTAINER, PANEL})};
    case TAB: return {false, Genres_De({CONTAINER_TAB})};
    case SUB_MENU: return {false, Genres_De({MAIN_MENU, SUB_MENU, MAIN_MENU_POP}), false};
    case TIMER:
    case MAIN_MENU_POP:
    case OPEN_DIALOG_PIC:
    case SAVE_DIALOG_PIC:
    case SERIAL:
    case IMAGE: return {false, 0, false};
    default: return {true, Cibles_Commande};
    }
}

// True when `m` is `n` or lies inside it.
bool Dans(int32_t m, int32_t n) {
    for (int guet = 0; m > 0 && guet <= Contexte.Max_Objets + 1; ++guet) {
        if (m == n) return true;
        m = Table_Objets[size_t(m)].Parent;
    }
    return false;
}

void Deplace_Widget(int32_t n, int32_t m) {
    QWidget* w = Widget_Objet(n);
    QWidget* pere = Widget_Objet(m);
    if (!w || !pere) return;
    if (Type_De(n) == TAB) {
        auto* onglets = static_cast<QTabWidget*>(pere);
        onglets->addTab(w, w->windowTitle()); // the caption CAPTION gave it
        return;
    }
    const QPoint position = w->pos();
    const bool cache = w->isHidden();
    w->setParent(pere);
    w->move(position);
    w->setVisible(!cache);
}

} // namespace

void Commande_COMMAND_TARGET_IS() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (Objet_Seul(n, Cibles_Commande, true)) f.Cible_COMMAND = n;
}

void Commande_CREATE_SHOW() {
    Creation_Visible = true;
}

void Commande_CREATE_HIDE() {
    Creation_Visible = false;
}

void Commande_PARENT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, m;
    if (!Argument_Objet(f.Parametre[1], n)) return;
    const int32_t type = Type_De(n);
    if (n == 0 || Parmi(type, Genres_De({FORM, MAIN_MENU, OPEN_DIALOG, SAVE_DIALOG, DLIST}))) {
        Erreur_Execution(50);
        return;
    }
    if (!Argument_Objet(f.Parametre[2], m)) return;
    if (n == m) {
        Erreur_Execution(88);
        return;
    }
    const Peres_Acceptes peres = Peres(type);
    if (!peres.form0 && !peres.genres) return;
    // A container cannot go into what it contains.
    if (!peres.Accepte(m) || Dans(m, n)) {
        Erreur_Execution(89);
        return;
    }
    if (type == SUB_MENU)
        Attache_Sous_Menu(n, m);
    else if (peres.deplace)
        Deplace_Widget(n, m);
    Table_Objets[size_t(n)].Parent = m;
}

void Commande_DELETE() {
    Contexte_Interpreteur& f = Contexte;
    double x;
    if (!Argument_Numero_Objet(f.Parametre[1], x)) return;
    const int32_t n = Arrondi_Commande(x);
    if (n == 0) {
        Erreur_Execution(84);
        return;
    }
    if (Objet_Inexistant(n)) {
        Erreur_Execution(51);
        return;
    }
    const std::pair<int32_t, int> cibles[] = {
        {f.Cible_2D, 85}, {f.Cible_COMMAND, 86}, {f.Cible_PRINT, 87}};
    for (const auto& [cible, erreur] : cibles)
        if (n == cible) {
            Erreur_Execution(erreur);
            return;
        }
    Supprime_Objet(n);
}

void Commande_DELETE_ALL() {
    Supprime_Tous_Objets();
}
