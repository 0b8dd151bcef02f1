// Object creation: KEYWORD N makes object N of the keyword's kind inside the
// command target. One sequence for every kind; the kinds differ only by their
// row of the table of kinds (controls/kinds.cpp: component, size, events wired
// at creation, place).
#include <QCoreApplication>
#include <QSerialPort>
#include <cmath>

#include "controls/kind_operations.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/creation.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/objects.h"

namespace {

// What the interpreter does on the signal of a component without window: a
// timer's tick runs ON_TIMER, what a port receives goes to ON_RECEIVE.
std::function<void()> Reaction(int32_t type, QObject* c) {
    if (type == TIMER) return [c] { Form1->Protege([c] { On_Timer(c); }); };
    return [c] {
        Form1->Protege([c] {
            const int32_t n = Numero_Objet(c);
            if (n > 0) On_Receive(n, int32_t(static_cast<QSerialPort*>(c)->bytesAvailable()));
        });
    };
}

} // namespace

int32_t Cree_Objet(const Descripteur_Genre& g) {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Numero_Nouvel_Objet(g.type, n)) return 0;
    const int32_t cible = f.Cible_COMMAND;
    QWidget* pere = Conteneur(cible);
    const int32_t numero_pere = pere == Form1 ? 0 : cible;
    switch (g.place) {
    case Place_Genre::Sans_Fenetre: {
        // No father: the entry says so even where the registry's growth made it.
        // A component with a signal is FORM0's, and numbered for its events.
        QObject* c = g.fabrique(g.signal ? Form1 : nullptr);
        Lie_Composant(n, g.type, c, -1, g.signal != nullptr);
        if (g.signal) g.signal(c, Reaction(g.type, c));
        Nouvel_Objet(n, g.type);
        return n;
    }
    case Place_Genre::Dialogue:
        Lie_Composant(n, g.type, g.fabrique(pere), numero_pere);
        Nouvel_Objet(n, g.type);
        return n;
    case Place_Genre::Invisible: {
        auto* w = static_cast<QWidget*>(g.fabrique(pere));
        Lie_Composant(n, g.type, w, numero_pere);
        w->hide();
        Nouvel_Objet(n, g.type);
        return n;
    }
    case Place_Genre::Controle:
    case Place_Genre::Fenetre: break;
    }
    auto* w = static_cast<QWidget*>(g.fabrique(pere));
    Lie_Composant(n, g.type, w, numero_pere);
    // The control under the mouse takes its events, wired or not.
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->move(0, 0);
    if (g.largeur) w->resize(g.largeur, g.hauteur);
    if (g.place == Place_Genre::Fenetre) {
        // A form is registered as soon as it has its size, then gets its events.
        Nouvel_Objet(n, g.type);
        Branche(w, g.type, g.evenements);
        QCoreApplication::processEvents();
        w->setVisible(Creation_Visible);
        // A form's size is its outer size, frame included.
        const QSize cadre = w->frameGeometry().size() - w->size();
        if (!cadre.isEmpty()) w->resize(QSize(g.largeur, g.hauteur) - cadre);
        return n;
    }
    Branche(w, g.type, g.evenements);
    QCoreApplication::processEvents();
    // A page shows nothing until it belongs to a CONTAINER_TAB.
    w->setVisible(g.type != TAB && Creation_Visible);
    Nouvel_Objet(n, g.type);
    if (g.type == BUTTON_PICTURE) {
        // A 25 x 25 glyph to draw on.
        auto* bouton = static_cast<Objet_BUTTON_PICTURE*>(w);
        bouton->setIconSize(QSize(25, 25));
        bouton->Montre();
        QCoreApplication::processEvents();
    }
    return n;
}

bool Numero_Nouvel_Objet(int32_t type, int32_t& n) {
    double x;
    if (!Argument_Nombre(Contexte.Parametre[1], x, Erreur::Expression_Objet)) return false;
    const double arrondi = std::nearbyint(x);
    if (!(arrondi > 0 && arrondi <= 9999)) {
        Erreur_Execution(Erreur::Objet_Hors_Limites);
        return false;
    }
    n = int32_t(arrondi);
    Agrandit_Pour_Objet(n, type);
    if (!Objet_Inexistant(n)) {
        Erreur_Execution(Erreur::Objet_Deja_Defini);
        return false;
    }
    return true;
}

QWidget* Conteneur(int32_t cible) {
    if (cible <= 0 || size_t(cible) >= Table_Objets.size() || Objet_Inexistant(cible)) return Form1;
    if (!Accepte(Operation::Cible_Commande, Type_De(cible))) return Form1;
    QWidget* w = Widget_Objet(cible);
    return w ? w : Form1;
}

void Lie_Composant(int32_t n, int32_t type, QObject* composant, int32_t pere, bool numerote) {
    ++Comptes_Objets[size_t(type)];
    Instances_Objets[size_t(type)][size_t(n)] = composant;
    Tableau_Objets& e = Table_Objets[size_t(n)];
    e.Parent = pere;
    e.Composant = composant;
    if (numerote) Pose_Numero(composant, n);
}
