// Lists, marks and menus: the items of list-like objects (ITEM_ADD, ITEM_INSERT,
// ITEM_DELETE, ITEM_SELECT, CLEAR, SORT, SORT_ON, SORT_OFF), drop-down lists and
// pop-up menus (DROP_DOWN), checked states (MARK_ON, MARK_OFF) and the checked
// items of a menu (CHECKED_MENU). Items are counted from 1.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <algorithm>

#include "controls/led.h"
#include "controls/switch.h"
#include "controls/chart.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/event_handlers.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

const char* const Propriete_Triee = "Triee";

// Ascending order, letter case ignored, as the user's locale compares.
bool Avant(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
}

QObject* Composant(int32_t n) {
    return Table_Objets[size_t(n)].Composant;
}

// The sorted mode: a property of the component (a DLIST's own).
bool Triee(const QObject* c) {
    return c->property(Propriete_Triee).toBool();
}

// The place of a new item in sorted mode: after the items that come before it.
int Place_Triee(const Elements_Objet& e, const QString& texte) {
    int i = 0;
    while (i < e.Compte() && !Avant(texte, e.Texte(i))) ++i;
    return i;
}

bool Contient(const Elements_Objet& e, const QString& texte) {
    for (int i = 0; i < e.Compte(); ++i)
        if (e.Texte(i).compare(texte, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Trie(const Elements_Objet& e) {
    QStringList textes;
    for (int i = 0; i < e.Compte(); ++i) textes << e.Texte(i);
    std::stable_sort(textes.begin(), textes.end(), Avant);
    e.Vide();
    for (const QString& t : textes) e.Ajoute(t);
}

void Fixe_Triee(QObject* c, bool triee) {
    c->setProperty(Propriete_Triee, triee);
}

template <bool Marque> void Marque_Objet() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Marque)) return;
    QObject* c = Composant(n);
    switch (Type_De(n)) {
    case CHECK:
    case OPTION: {
        auto* bouton = static_cast<QAbstractButton*>(c);
        if (Marque && Type_De(n) == OPTION) bouton->setFocus();
        const bool avant = bouton->isChecked();
        if (!Marque && Type_De(n) == OPTION) {
            // An option of a group can be unchecked only outside its group's rule.
            bouton->setAutoExclusive(false);
            bouton->setChecked(false);
            bouton->setAutoExclusive(true);
        } else {
            bouton->setChecked(Marque);
        }
        // A check box that changes, an option that becomes checked: a click.
        const bool clic = Type_De(n) == CHECK ? avant != Marque : (Marque && !avant);
        if (clic) On_Click(n);
        break;
    }
    case SUB_MENU: {
        auto* item = static_cast<QAction*>(c);
        item->setCheckable(true);
        item->setChecked(Marque);
        break;
    }
    case LED1:
        if (Marque)
            static_cast<Objet_LED1*>(c)->Montre_Allumee();
        else
            static_cast<Objet_LED1*>(c)->Montre_Eteinte();
        break;
    case SWITCH1: static_cast<Objet_SWITCH1*>(c)->Fixe_Allume(Marque); break;
    case TAB: {
        auto* page = static_cast<QWidget*>(c);
        if (!Marque)
            page->hide();
        else if (QTabWidget* onglets = Onglets_De(page))
            onglets->setCurrentWidget(page);
        break;
    }
    default: break;
    }
}

} // namespace

void Commande_ITEM_ADD() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Operation::Ajoute_Element,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    QObject* c = Composant(n);
    if (Type_De(n) == HVIEWER || !c) return;
    if (Type_De(n) == CHART) return Ajoute_Point(*static_cast<Objet_CHART*>(c), texte);
    const Elements_Objet e(n);
    const QString t = cp1252::Vers_QString(texte);
    if (!Triee(c)) {
        e.Ajoute(t);
        return;
    }
    if (Type_De(n) == DLIST && Contient(e, t)) return;
    e.Insere(Place_Triee(e, t), t);
}

namespace {
// Item i (from 1) counted from 0; the lowest number stays the lowest.
int Rang(int32_t i) {
    return i == INT32_MIN ? i : i - 1;
}
} // namespace

void Commande_ITEM_INSERT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, i;
    std::string texte;
    if (!Objet_Puis(n, Operation::Elements, [&] {
            return Nombre(f.Parametre[2], i) && Argument_Texte(f.Parametre[3], texte);
        }))
        return;
    Elements_Objet(n).Insere(Rang(i), cp1252::Vers_QString(texte));
}

void Commande_ITEM_DELETE() {
    int32_t n, i;
    if (!Objet_Puis(n, Operation::Elements, [&] { return Nombre(Contexte.Parametre[2], i); }))
        return;
    Elements_Objet(n).Supprime(Rang(i));
}

void Commande_ITEM_SELECT() {
    Contexte_Interpreteur& f = Contexte;
    double x;
    int32_t n, i;
    if (!Argument_Numero_Objet(f.Parametre[1], x) ||
        !Nombre(f.Parametre[2], i, Erreur::Expression_Incorrecte) || !Objet_Existant(x, n))
        return;
    if (i < 0) {
        Erreur_Execution(Erreur::Valeur_Negative);
        return;
    }
    if (!Genre_Accepte(n, Operation::Choisit_Element)) return;
    const Elements_Objet e(n);
    // A MEMO_RICH's lines are not counted: beyond its last one nothing is selected.
    if (i > e.Compte()) {
        if (Type_De(n) != MEMO_RICH) Erreur_Execution(Erreur::Taille_Objet_Depassee);
        return;
    }
    e.Choisit(i - 1);
}

void Commande_CLEAR() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Vide)) return;
    Elements_Objet(n).Vide();
    if (Type_De(n) == CHART) static_cast<Objet_CHART*>(Composant(n))->Vide();
    if (Type_De(n) == COMBO) static_cast<QComboBox*>(Composant(n))->clearEditText();
}

template <int Mode> void Commande_Tri() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Tri)) return;
    if (Mode != 2) Trie(Elements_Objet(n)); // SORT and SORT_ON sort now
    Fixe_Triee(Composant(n), Mode == 1);    // only SORT_ON keeps the order
}

template void Commande_Tri<0>();
template void Commande_Tri<1>();
template void Commande_Tri<2>();

void Commande_DROP_DOWN() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Deroule)) return;
    if (Type_De(n) == COMBO)
        static_cast<QComboBox*>(Composant(n))->showPopup();
    else
        static_cast<QMenu*>(Composant(n))->popup(QPoint(0, 0));
}

void Commande_MARK_ON() {
    Marque_Objet<true>();
}

void Commande_MARK_OFF() {
    Marque_Objet<false>();
}

void Commande_CHECKED_MENU() {
    Contexte_Interpreteur& f = Contexte;
    double xm, xd;
    int32_t m, d;
    if (!Argument_Numero_Objet(f.Parametre[1], xm) || !Argument_Numero_Objet(f.Parametre[2], xd) ||
        !Objet_Existant(xm, m) || !Objet_Existant(xd, d))
        return;
    if (!Accepte(Operation::Menu_Coche, Type_De(m)) || Type_De(d) != DLIST) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return;
    }
    auto& textes = static_cast<Objet_DLIST*>(Composant(d))->textes;
    textes.clear();
    for (int32_t k = 1; k <= f.Max_Objets && size_t(k) < Table_Objets.size(); ++k) {
        const Tableau_Objets& e = Table_Objets[size_t(k)];
        if (e.Numero == k && e.Type_Objet == SUB_MENU && e.Parent == m &&
            static_cast<QAction*>(e.Composant)->isChecked())
            textes.push_back(std::to_string(k));
    }
}
