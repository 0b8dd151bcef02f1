// The tree of objects: the command target, whether new objects show, moving an
// object into another container, deleting objects.
#include <QTabWidget>
#include <QWidget>
#include <initializer_list>
#include <span>

#include "executor/dispatch/commands.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/menus.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"

namespace {

bool Parmi(int32_t type, std::initializer_list<int32_t> types) {
    for (int32_t t : types)
        if (t == type) return true;
    return false;
}

int32_t Type_De(int32_t n) {
    return n == 0 ? 0 : Table_Objets[size_t(n)].Type_Objet;
}

// The fathers each kind accepts (0 stands for FORM0). The kinds without a
// window that PARENT accepts are left where they are.
struct Peres_Acceptes {
    std::span<const int32_t> types;
    bool deplace = true;
};

constexpr int32_t Peres_Controle[] = {0, FORM, CONTAINER, PANEL, TAB};
constexpr int32_t Peres_OPTION[] = {0, FORM, CONTAINER, PANEL, CONTAINER_OPTION, TAB};
constexpr int32_t Peres_SOUND[] = {0, FORM};
constexpr int32_t Peres_CONTAINER_TAB[] = {0, FORM, CONTAINER, PANEL};
constexpr int32_t Peres_TAB[] = {CONTAINER_TAB};
constexpr int32_t Peres_SUB_MENU[] = {MAIN_MENU, SUB_MENU, MAIN_MENU_POP};

Peres_Acceptes Peres(int32_t type) {
    switch (type) {
    case OPTION: return {Peres_OPTION};
    case SOUND: return {Peres_SOUND};
    case CONTAINER_TAB: return {Peres_CONTAINER_TAB};
    case TAB: return {Peres_TAB};
    case SUB_MENU: return {Peres_SUB_MENU, false};
    case TIMER:
    case MAIN_MENU_POP:
    case OPEN_DIALOG_PIC:
    case SAVE_DIALOG_PIC:
    case SERIAL:
    case IMAGE: return {{}, false};
    default: return {Peres_Controle};
    }
}

bool Parmi(int32_t type, std::span<const int32_t> types) {
    for (int32_t t : types)
        if (t == type) return true;
    return false;
}

// True when `m` is `n` or lies inside it.
bool Dans(int32_t m, int32_t n) {
    for (int guet = 0; m > 0 && guet <= Form1->Max_Objets + 1; ++guet) {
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
        onglets->addTab(w, QString());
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
    TForm1& f = *Form1;
    int32_t n;
    if (!Argument_Objet(f.Parametre[1], n)) return;
    if (n != 0 && !Parmi(Type_De(n), {FORM, CONTAINER, PANEL, TAB})) {
        Erreur_Execution(50);
        return;
    }
    f.Cible_COMMAND = n;
}

void Commande_CREATE_SHOW() {
    Creation_Visible = true;
}

void Commande_CREATE_HIDE() {
    Creation_Visible = false;
}

void Commande_PARENT() {
    TForm1& f = *Form1;
    int32_t n, m;
    if (!Argument_Objet(f.Parametre[1], n)) return;
    const int32_t type = Type_De(n);
    if (n == 0 || Parmi(type, {FORM, MAIN_MENU, OPEN_DIALOG, SAVE_DIALOG, DLIST})) {
        Erreur_Execution(50);
        return;
    }
    if (!Argument_Objet(f.Parametre[2], m)) return;
    if (n == m) {
        Erreur_Execution(88);
        return;
    }
    const Peres_Acceptes peres = Peres(type);
    if (peres.types.empty()) return;
    // A container cannot go into what it contains.
    if (!Parmi(Type_De(m), peres.types) || Dans(m, n)) {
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
    TForm1& f = *Form1;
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
