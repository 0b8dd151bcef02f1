// Functions of a text and an object: FIND and REPLACE search a memo's text from
// a position, letter case ignored (a to z), and select what they found or put
// in its place; TEXT_WIDTH and TEXT_HEIGHT measure a text in an object's font.
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

#include "controls/synedit.h"
#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "platform/codepage.h"
#include "platform/strings.h"

namespace {

// Object n within the registry and created; false with the detail set.
bool Objet_Existe(const Appel& a, int32_t n) {
    if (!Dans_Registre(n))
        a.Echec(Detail::Objet_Hors_Limites);
    else if (n != 0 && Objet_Inexistant(n))
        a.Echec(Detail::Objet_Non_Cree);
    else
        return true;
    return false;
}

template <bool Remplace> void Cherche(const Appel& a) {
    const int k = Remplace ? 3 : 2; // the object's argument
    int32_t n, p;
    if (!a.Lit_Entier(k, n) || !a.Lit_Entier(k + 1, p) || !Objet_Existe(a, n)) return;
    if (p < 1) {
        a.Echec(Detail::Position_Minimale);
        return;
    }
    if (!Accepte(Operation::Texte_Multiligne, Type_De(n))) {
        a.Echec(Detail::Genre_Non_Servi);
        return;
    }
    QObject* c = Table_Objets[size_t(n)].Composant;
    auto* w = static_cast<QWidget*>(c);
    const Edition_Genre& edition = *Descripteur(Type_De(n)).edition;
    const std::string texte = Majuscules(cp1252::Depuis_QString(edition.Texte(c)));
    const std::string cherche = Majuscules(a.Texte(1));
    const size_t f = cherche.empty() || size_t(p) > texte.size()
                         ? std::string::npos
                         : texte.find(cherche, size_t(p) - 1);
    if (f == std::string::npos) {
        a.Resultat(Nombre(-1));
        return;
    }
    if (!w->isEnabled() || !w->isVisible()) { // the control cannot take the focus
        a.Echec(Detail::Vide);
        return;
    }
    w->setFocus();
    // Positions as the control counts them (a memo's line end is two characters).
    edition.Selectionne(c, int(f), int(cherche.size()));
    int longueur = int(cherche.size());
    if (Remplace) {
        edition.Remplace(c, cp1252::Vers_QString(a.Texte(2)));
        longueur = edition.Debut_Selection(c) - int(f); // the caret stands after it
        edition.Selectionne(c, int(f), longueur);
    }
    a.Resultat(Nombre(int64_t(f) + longueur));
}

template <bool Largeur> void Mesure(const Appel& a) {
    int32_t n;
    if (!a.Lit_Entier(2, n) || !Objet_Existe(a, n)) return;
    if (!Accepte(Operation::Canevas, Type_De(n))) {
        a.Echec(Detail::Genre_Non_Servi);
        return;
    }
    const QWidget* w = Widget_Objet(n);
    const QFontMetrics mesures(w->font());
    const QString t = cp1252::Vers_QString(a.Texte(1));
    a.Resultat(Nombre(Largeur ? mesures.horizontalAdvance(t) : mesures.height()));
}

const Fonction_Integree Texte_Objet[] = {{"TEXT_WIDTH", Mesure<true>},
                                         {"TEXT_HEIGHT", Mesure<false>}};
const Fonction_Integree Texte_Objet_Position[] = {{"FIND", Cherche<false>}};
const Fonction_Integree Deux_Textes_Objet_Position[] = {{"REPLACE", Cherche<true>}};

} // namespace

extern const Fonctions Fonctions_Mesures_Texte{Texte_Objet};
extern const Fonctions Fonctions_Recherche_Objet{Texte_Objet_Position};
extern const Fonctions Fonctions_Remplacement_Objet{Deux_Textes_Objet_Position};
