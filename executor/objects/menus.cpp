// Menus: MAIN_MENU (a form's menu bar), MAIN_MENU_POP (a pop-up menu, FORM0's
// on a right click) and SUB_MENU items, which PARENT hangs under them.
#include "executor/objects/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "executor/objects/creation.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/objects.h"

namespace {

// The form a menu is made for: FORM0 or the FORM that is the command target;
// null after error `erreur`.
QWidget* Forme_Cible(Erreur erreur) {
    const int32_t t = Contexte.Cible_COMMAND;
    if (t == 0) return Form1;
    if (Objet_Inexistant(t) || Type_De(t) != FORM) {
        Erreur_Execution(erreur);
        return nullptr;
    }
    return Widget_Objet(t);
}

// A form holds one menu bar and one pop-up menu.
bool Menu_Deja_La(int32_t type, int32_t pere) {
    for (int32_t i = 0; i <= Contexte.Max_Objets && size_t(i) < Table_Objets.size(); ++i) {
        const Tableau_Objets& e = Table_Objets[size_t(i)];
        if (e.Numero == i && e.Type_Objet == type && e.Parent == pere) return true;
    }
    return false;
}

// The form's menu bar sits above its client area, kept there by a layout that
// places nothing else.
void Pose_Barre(QWidget& forme, QMenuBar* barre) {
    if (!forme.layout()) {
        auto* disposition = new QVBoxLayout(&forme);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addStretch();
    }
    if (!forme.layout()->menuBar())
        forme.layout()->setMenuBar(barre);
    else
        barre->hide();
}

template <int32_t Type> void Cree_Menu() {
    int32_t n;
    if (!Numero_Nouvel_Objet(Type, n)) return;
    QWidget* forme = Forme_Cible(Erreur::Cible_Commandes_Refusee);
    if (!forme) return;
    const int32_t t = Contexte.Cible_COMMAND;
    if (Menu_Deja_La(Type, t)) {
        Erreur_Execution(Erreur::Un_Seul_Menu_Principal);
        return;
    }
    QObject* menu;
    if constexpr (Type == MAIN_MENU) {
        auto* barre = new QMenuBar(forme);
        Pose_Barre(*forme, barre);
        menu = barre;
    } else {
        auto* surgissant = new QMenu(forme);
        if (t == 0) {
            Form1->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(
                Form1, &QWidget::customContextMenuRequested, surgissant,
                [surgissant](const QPoint& p) { surgissant->popup(Form1->mapToGlobal(p)); });
        }
        menu = surgissant;
    }
    Lie_Composant(n, Type, menu, t);
    Nouvel_Objet(n, Type);
}

// What item n hangs in now: a menu bar, a pop-up menu or an item's own menu.
QWidget* Liste_De(int32_t m) {
    QObject* c = Table_Objets[size_t(m)].Composant;
    if (Type_De(m) == SUB_MENU) {
        auto* action = static_cast<QAction*>(c);
        if (!action->menu()) {
            auto* sous_menu = new QMenu;
            action->setMenu(sous_menu);
            QObject::connect(action, &QObject::destroyed, sous_menu, &QObject::deleteLater);
        }
        return action->menu();
    }
    return qobject_cast<QWidget*>(c); // a menu bar, a pop-up menu, a window
}

} // namespace

void Attache_Sous_Menu(int32_t n, int32_t m) {
    auto* item = qobject_cast<QAction*>(Table_Objets[size_t(n)].Composant);
    if (!item) return;
    const int32_t ancien = Table_Objets[size_t(n)].Parent;
    if (ancien > 0 && !Objet_Inexistant(ancien))
        if (QWidget* liste = Liste_De(ancien)) liste->removeAction(item);
    if (QWidget* liste = Liste_De(m)) liste->addAction(item);
}

void Commande_MAIN_MENU() {
    Cree_Menu<MAIN_MENU>();
}

void Commande_MAIN_MENU_POP() {
    Cree_Menu<MAIN_MENU_POP>();
}

void Commande_SUB_MENU() {
    int32_t n;
    if (!Numero_Nouvel_Objet(SUB_MENU, n)) return;
    QWidget* forme = Forme_Cible(Erreur::Genre_Refuse);
    if (!forme) return;
    auto* item = new QAction(forme);
    Lie_Composant(n, SUB_MENU, item, Contexte.Cible_COMMAND);
    QObject::connect(item, &QAction::triggered, item, [item] {
        Form1->Protege([item] {
            const int32_t numero = Numero_Objet(item);
            if (numero > 0) On_Click(numero);
        });
    });
    QCoreApplication::processEvents();
    if (!Creation_Visible) item->setVisible(false);
    Nouvel_Objet(n, SUB_MENU);
}
