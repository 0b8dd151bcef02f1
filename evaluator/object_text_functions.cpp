// Texts read from objects: CAPTION$, TEXT$, SELECT_READ$, ITEM_INDEX$,
// SERIAL_READ$ and FILE_NAME$ of W(N), ITEM_READ$ of W(N,N), GRID_READ$ of
// W(N,N,N). The object number is a whole number, checked as every object
// function checks it; texts come back in code page 1252.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSerialPort>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>

#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

constexpr Genres Editables = Genres_De({EDIT, MEMO, COMBO, SPIN, MEMO_RICH, SYNEDIT});

std::string Texte(const QString& t) {
    return cp1252::Depuis_QString(t);
}

// Lines joined by CR LF, as a text of the language.
std::string Lignes(QString t) {
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Texte(t);
}

// The object of argument 1 (a whole number) for a function serving `s`.
std::optional<Objet_Lu> Objet(const Appel& a, Service s) {
    int32_t n;
    if (!a.Lit_Entier(1, n)) return std::nullopt;
    return Controle_Objet(a, n, s);
}

void Caption(const Appel& a) {
    const auto o = Objet(a, {Genres_De({BUTTON, ALPHA, FORM, CHECK, OPTION, SUB_MENU, CONTAINER,
                                        BUTTON_PICTURE, PANEL, CONTAINER_OPTION, TAB}),
                             true});
    if (!o) return;
    QObject* c = o->composant;
    QString t;
    if (auto* item = qobject_cast<QAction*>(c))
        t = item->text();
    else if (auto* bouton = qobject_cast<QAbstractButton*>(c))
        t = bouton->text();
    else if (auto* etiquette = qobject_cast<QLabel*>(c))
        t = etiquette->text();
    else if (auto* groupe = qobject_cast<QGroupBox*>(c))
        t = groupe->title();
    else if (auto* panneau = dynamic_cast<Objet_PANEL*>(c))
        t = panneau->Legende();
    else if (auto* w = qobject_cast<QWidget*>(c))
        t = w->windowTitle();
    a.Resultat(Texte(t));
}

// The whole text of an edit-like object, or its selected text.
template <bool Selection> void Texte_Edition(const Appel& a) {
    const auto o = Objet(a, {Editables, false});
    if (!o) return;
    QObject* c = o->composant;
    auto selection = [](const QTextCursor& curseur) { return curseur.selectedText(); };
    if (QLineEdit* ligne = Ligne_Edition(c))
        a.Resultat(Texte(Selection ? ligne->selectedText() : ligne->text()));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
        a.Resultat(Lignes(Selection ? selection(memo->textCursor()) : memo->toPlainText()));
    else if (auto* riche = qobject_cast<QTextEdit*>(c))
        a.Resultat(Lignes(Selection ? selection(riche->textCursor()) : riche->toPlainText()));
    else
        a.Resultat(std::string_view());
}

// No item selected gives an empty text.
void Item_Index(const Appel& a) {
    const auto o = Objet(a, {Genres_De({COMBO, LIST}), false});
    if (!o) return;
    QString t;
    if (auto* combo = qobject_cast<QComboBox*>(o->composant))
        t = combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
    else if (auto* liste = qobject_cast<QListWidget*>(o->composant))
        t = liste->currentItem() ? liste->currentItem()->text() : QString();
    a.Resultat(Texte(t));
}

void Serial_Read(const Appel& a) {
    const auto o = Objet(a, {Genres_De({SERIAL}), false});
    if (!o) return;
    auto* port = qobject_cast<QSerialPort*>(o->composant);
    const QByteArray octets = port ? port->read(o->entree->Octets_Recus) : QByteArray();
    a.Resultat(std::string_view(octets.constData(), size_t(octets.size())));
}

// The dialog is shown until the user closes it; "_" when cancelled.
void File_Name(const Appel& a) {
    const auto o =
        Objet(a, {Genres_De({OPEN_DIALOG, SAVE_DIALOG, OPEN_DIALOG_PIC, SAVE_DIALOG_PIC}), false});
    if (!o) return;
    auto* dialogue = qobject_cast<QFileDialog*>(o->composant);
    if (!dialogue || dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty()) {
        a.Resultat("_");
        return;
    }
    a.Resultat(cp1252::Depuis_QString(dialogue->selectedFiles().first()));
}

// Line or item L (from 1); beyond the last one, an empty text.
void Item_Read(const Appel& a) {
    int32_t n, l;
    if (!a.Lit_Entier(1, n) || !a.Lit_Entier(2, l)) return;
    if (l < 1) {
        a.Echec(Valeur_Negative_Ou_Nulle[0], Valeur_Negative_Ou_Nulle[1]);
        return;
    }
    const auto o =
        Controle_Objet(a, n, {Genres_De({MEMO, COMBO, LIST, MEMO_RICH, DLIST, SYNEDIT}), false});
    if (!o) return;
    a.Resultat(cp1252::Depuis_QString(Elements_Objet(o->composant).Texte(l - 1)));
}

// The cell at row R and column C (from 1); outside the grid, an empty text.
void Grid_Read(const Appel& a) {
    int32_t n, r, col;
    if (!a.Lit_Entier(1, n) || !a.Lit_Entier(2, r) || !a.Lit_Entier(3, col)) return;
    if (r < 0 || col < 0) {
        a.Echec(Valeur_Negative[0], Valeur_Negative[1]);
        return;
    }
    const auto o = Controle_Objet(a, n, {Genres_De({GRID, DRAW_GRID}), false});
    if (!o) return;
    auto* grille = dynamic_cast<Objet_GRID*>(o->composant);
    a.Resultat(grille && r >= 1 && col >= 1 ? Texte(grille->Cellule(r - 1, col - 1))
                                            : std::string());
}

const Fonction_Integree Un_Objet[] = {
    {"CAPTION$", Caption},
    {"TEXT$", Texte_Edition<false>},
    {"SELECT_READ$", Texte_Edition<true>},
    {"ITEM_INDEX$", Item_Index},
    {"SERIAL_READ$", Serial_Read},
    {"FILE_NAME$", File_Name},
};
const Fonction_Integree Objet_Et_Nombre[] = {{"ITEM_READ$", Item_Read}};
const Fonction_Integree Objet_Et_Deux_Nombres[] = {{"GRID_READ$", Grid_Read}};

} // namespace

extern const Fonctions Fonctions_Textes_Objets{Un_Objet};
extern const Fonctions Fonctions_Textes_Objets_Nombre{Objet_Et_Nombre};
extern const Fonctions Fonctions_Textes_Objets_Deux_Nombres{Objet_Et_Deux_Nombres};
