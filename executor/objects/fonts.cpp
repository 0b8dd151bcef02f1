// Fonts of objects: the four style flags (FONT_BOLD, FONT_ITALIC, FONT_UNDERLINE,
// FONT_STRIKE and their _OFF forms), FONT_SIZE, FONT_NAME and FONT_COLOR, and the
// installed font names put in a list (FONT_NAMES_ADD, FONT_NAMES_LOAD).
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

// The kinds whose own font (or the font of their canvas) the commands change.
constexpr Genres Avec_Police = Genres_De(
    {BUTTON, EDIT,    MEMO,    COMBO,         ALPHA,     FORM,           LIST,  CHECK,
     OPTION, SPIN,    GRID,    CONTAINER,     MEMO_RICH, BUTTON_PICTURE, PANEL, CONTAINER_OPTION,
     TAB,    PICTURE, SCENE2D, CONTAINER_TAB, SYNEDIT,   CHART});
// Accepted, nothing changes.
constexpr Genres Sans_Effet = Genres_De({LIST_VIEW});

enum class Changement { Style, Taille, Couleur };

// The widget whose font changes for object n, or null when nothing changes.
QWidget* Police_De(int32_t n, Changement changement) {
    if (n != 0 && Parmi(Type_De(n), Sans_Effet)) return nullptr;
    if (changement == Changement::Taille && Type_De(n) == CONTAINER_TAB) return nullptr;
    return Widget_Objet(n);
}

template <typename F> void Change_Police(QWidget* w, F&& change) {
    if (!w) return;
    QFont police = w->font();
    change(police);
    w->setFont(police);
}

void Fixe_Couleur(QWidget& w, const QColor& couleur) {
    QPalette palette = w.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, couleur);
    w.setPalette(palette);
}

bool Accepte(int32_t n) {
    if (n == 0 || Parmi(Type_De(n), Avec_Police | Sans_Effet)) return true;
    Erreur_Execution(50);
    return false;
}

} // namespace

template <int Style, bool Actif> void Commande_FONT_STYLE() {
    int32_t n;
    if (!Objet_Seul(n, Avec_Police | Sans_Effet, true)) return;
    Change_Police(Police_De(n, Changement::Style), [](QFont& police) {
        switch (Style) {
        case 0: police.setBold(Actif); break;
        case 1: police.setItalic(Actif); break;
        case 2: police.setUnderline(Actif); break;
        default: police.setStrikeOut(Actif); break;
        }
    });
}

template void Commande_FONT_STYLE<0, true>();
template void Commande_FONT_STYLE<0, false>();
template void Commande_FONT_STYLE<1, true>();
template void Commande_FONT_STYLE<1, false>();
template void Commande_FONT_STYLE<2, true>();
template void Commande_FONT_STYLE<2, false>();
template void Commande_FONT_STYLE<3, true>();
template void Commande_FONT_STYLE<3, false>();

void Commande_FONT_SIZE() {
    int32_t n, taille;
    if (!Objet_Puis(n, Avec_Police | Sans_Effet, true, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], taille, [](double x) { return x >= 1; }, 73);
        }))
        return;
    Change_Police(Police_De(n, Changement::Taille),
                  [&](QFont& police) { police.setPointSize(taille); });
}

void Commande_FONT_NAME() {
    std::string nom;
    int32_t n;
    if (!Objet_Puis(n, Avec_Police | Sans_Effet, true,
                    [&] { return Argument_Texte(Contexte.Parametre[2], nom); }))
        return;
    Change_Police(Police_De(n, Changement::Taille),
                  [&](QFont& police) { police.setFamily(cp1252::Vers_QString(nom)); });
}

void Commande_FONT_COLOR() {
    const Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Argument_Objet(f.Parametre[1], n)) return;
    QColor couleur;
    if (!Couleur_Argument(couleur, 2)) return;
    if (!Accepte(n)) return;
    if (QWidget* w = Police_De(n, Changement::Couleur)) Fixe_Couleur(*w, couleur);
}

template <bool Remplace> void Commande_FONT_NAMES() {
    int32_t n;
    if (!Objet_Seul(n, Genres_De({MEMO, COMBO, LIST, DLIST}))) return;
    const QStringList noms = QFontDatabase::families();
    QObject* c = Table_Objets[size_t(n)].Composant;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
        if (Remplace) memo->clear();
        for (const QString& nom : noms) memo->appendPlainText(nom);
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
        if (Remplace) combo->clear();
        combo->addItems(noms);
    } else if (auto* liste = qobject_cast<QListWidget*>(c)) {
        if (Remplace) liste->clear();
        liste->addItems(noms);
    } else if (auto* dliste = dynamic_cast<Objet_DLIST*>(c)) {
        if (Remplace) dliste->textes.clear();
        for (const QString& nom : noms) dliste->textes.push_back(cp1252::Depuis_QString(nom));
    }
}

template void Commande_FONT_NAMES<false>();
template void Commande_FONT_NAMES<true>();
