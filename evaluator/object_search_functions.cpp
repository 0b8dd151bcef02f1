// Functions of a text and an object: FIND and REPLACE search a memo's text from
// a position, letter case ignored (a to z), and select what they found or put
// in its place; TEXT_WIDTH and TEXT_HEIGHT measure a text in an object's font.
#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "platform/codepage.h"
#include "platform/strings.h"

namespace {

inline constexpr Detail Position_Minimale = {
    "Position must be greater than or equal to 1",
    "La position doit \xEAtre sup\xE9rieure ou \xE9gale \xE0 1"};

// Object n within the registry and created; false with the detail set.
bool Objet_Existe(const Appel& a, int32_t n) {
    if (!Dans_Registre(n))
        a.Echec(Objet_Hors_Limites[0], Objet_Hors_Limites[1]);
    else if (n != 0 && Objet_Inexistant(n))
        a.Echec(Objet_Non_Cree[0], Objet_Non_Cree[1]);
    else
        return true;
    return false;
}

QTextCursor Curseur(QObject* c) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) return memo->textCursor();
    return static_cast<QTextEdit*>(c)->textCursor();
}

void Pose_Curseur(QObject* c, const QTextCursor& curseur) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
        memo->setTextCursor(curseur);
    else
        static_cast<QTextEdit*>(c)->setTextCursor(curseur);
}

template <bool Remplace> void Cherche(const Appel& a) {
    const int k = Remplace ? 3 : 2; // the object's argument
    int32_t n, p;
    if (!a.Lit_Entier(k, n) || !a.Lit_Entier(k + 1, p) || !Objet_Existe(a, n)) return;
    if (p < 1) {
        a.Echec(Position_Minimale[0], Position_Minimale[1]);
        return;
    }
    if (n == 0 || !Parmi(Type_De(n), Genres_De({MEMO, MEMO_RICH, SYNEDIT}))) {
        a.Echec(Genre_Non_Servi[0], Genre_Non_Servi[1]);
        return;
    }
    QObject* c = Table_Objets[size_t(n)].Composant;
    auto* w = static_cast<QWidget*>(c);
    QTextDocument* document = qobject_cast<QPlainTextEdit*>(c)
                                  ? static_cast<QPlainTextEdit*>(c)->document()
                                  : static_cast<QTextEdit*>(c)->document();
    const std::string texte = Majuscules(cp1252::Depuis_QString(document->toPlainText()));
    const std::string cherche = Majuscules(a.Texte(1));
    const size_t f = cherche.empty() || size_t(p) > texte.size()
                         ? std::string::npos
                         : texte.find(cherche, size_t(p) - 1);
    if (f == std::string::npos) {
        a.Resultat(Nombre(-1));
        return;
    }
    if (!w->isEnabled() || !w->isVisible()) { // the control cannot take the focus
        a.Echec("", "");
        return;
    }
    w->setFocus();
    QTextCursor curseur = Curseur(c);
    curseur.setPosition(int(f));
    curseur.setPosition(int(f + cherche.size()), QTextCursor::KeepAnchor);
    size_t longueur = cherche.size();
    if (Remplace) {
        const QString remplacement = cp1252::Vers_QString(a.Texte(2));
        curseur.insertText(remplacement);
        curseur.setPosition(int(f));
        curseur.setPosition(int(f) + int(remplacement.size()), QTextCursor::KeepAnchor);
        longueur = size_t(remplacement.size());
    }
    Pose_Curseur(c, curseur);
    a.Resultat(Nombre(int64_t(f + longueur)));
}

template <bool Largeur> void Mesure(const Appel& a) {
    int32_t n;
    if (!a.Lit_Entier(2, n) || !Objet_Existe(a, n)) return;
    if (n != 0 && !Parmi(Type_De(n), Genres_De({COMBO, ALPHA, FORM, LIST, PICTURE, GRID}))) {
        a.Echec(Genre_Non_Servi[0], Genre_Non_Servi[1]);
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
