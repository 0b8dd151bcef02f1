// The tree of objects: the command target, whether new objects show, moving an
// object into another container, deleting objects.
#include <QTabWidget>
#include <QWidget>
#include <optional>

#include "executor/dispatch/conventions.h"
#include "executor/objects/menus.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"

namespace {

// The fathers each kind accepts (the kinds serving an operation) and whether
// its widget moves into its new father; none for the kinds without a window
// that PARENT leaves where they are.
struct Peres_Acceptes {
    Operation peres;
    bool deplace = true;
};

std::optional<Peres_Acceptes> Peres(int32_t type) {
    switch (type) {
    case OPTION: return Peres_Acceptes{Operation::Pere_OPTION};
    case SOUND: return Peres_Acceptes{Operation::Fenetre};
    case CONTAINER_TAB: return Peres_Acceptes{Operation::Pere_CONTAINER_TAB};
    case TAB: return Peres_Acceptes{Operation::Pere_TAB};
    case SUB_MENU: return Peres_Acceptes{Operation::Pere_SUB_MENU, false};
    case TIMER:
    case MAIN_MENU_POP:
    case OPEN_DIALOG_PIC:
    case SAVE_DIALOG_PIC:
    case SERIAL:
    case IMAGE: return std::nullopt;
    default: return Peres_Acceptes{Operation::Cible_Commande};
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
    if (Objet_Seul(n, Operation::Cible_Commande)) f.Cible_COMMAND = n;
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
    if (!Genre_Accepte(n, Operation::Deplace)) return;
    if (!Argument_Objet(f.Parametre[2], m)) return;
    if (n == m) {
        Erreur_Execution(Erreur::Pere_De_Lui_Meme);
        return;
    }
    const std::optional<Peres_Acceptes> peres = Peres(type);
    if (!peres) return;
    // A container cannot go into what it contains.
    if (!Accepte(peres->peres, Type_De(m)) || Dans(m, n)) {
        Erreur_Execution(Erreur::Liaison_Impossible);
        return;
    }
    if (type == SUB_MENU)
        Attache_Sous_Menu(n, m);
    else if (peres->deplace)
        Deplace_Widget(n, m);
    Table_Objets[size_t(n)].Parent = m;
}

void Commande_DELETE() {
    Contexte_Interpreteur& f = Contexte;
    double x;
    if (!Argument_Numero_Objet(f.Parametre[1], x)) return;
    const int32_t n = Arrondi_Commande(x);
    if (n == 0) {
        Erreur_Execution(Erreur::FORM0_Indelebile);
        return;
    }
    if (Objet_Inexistant(n)) {
        Erreur_Execution(Erreur::Objet_Inexistant);
        return;
    }
    const std::pair<int32_t, Erreur> cibles[] = {
        {f.Cible_2D, Erreur::Cible_2D_Indelebile},
        {f.Cible_COMMAND, Erreur::Cible_COMMAND_Indelebile},
        {f.Cible_PRINT, Erreur::Cible_PRINT_Indelebile}};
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
