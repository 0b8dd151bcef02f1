// Texts read from objects: CAPTION$, TEXT$, SELECT_READ$, ITEM_INDEX$,
// SERIAL_READ$ and FILE_NAME$ of W(N), ITEM_READ$ of W(N,N), GRID_READ$ of
// W(N,N,N). The object number is a whole number, checked as every object
// function checks it; texts come back in code page 1252.
#include <QFileDialog>
#include <QSerialPort>
#include <QTableWidget>

#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

std::string Texte(const QString& t) {
    return cp1252::Depuis_QString(t);
}

// Lines joined by CR LF, as a text of the language.
std::string Lignes(QString t) {
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Texte(t);
}

// The object of argument 1 (a whole number) for a function of `operation`.
std::optional<Objet_Lu> Objet(const Appel& a, Operation operation) {
    int32_t n;
    if (!a.Lit_Entier(1, n)) return std::nullopt;
    return Controle_Objet(a, n, operation);
}

void Caption(const Appel& a) {
    const auto o = Objet(a, Operation::Lit_Legende);
    if (!o) return;
    const Legende_Genre* legende = Descripteur(o->type).legende;
    a.Resultat(Texte(legende && o->composant ? legende->lit(o->composant) : QString()));
}

// The whole text of an edit-like object, or its selected text.
template <bool Selection> void Texte_Edition(const Appel& a) {
    const auto o = Objet(a, Operation::Lit_Texte);
    if (!o) return;
    const Edition_Genre* e = Descripteur(o->type).edition;
    QObject* c = o->composant;
    if (!e || !c)
        a.Resultat(std::string_view());
    else if (e->ligne || e->source) // a source editor's lines end with CR LF already
        a.Resultat(Texte(Selection ? e->Selection(c) : e->Texte(c)));
    else
        a.Resultat(Lignes(Selection ? e->Selection(c) : e->Texte(c)));
}

// No item selected gives an empty text.
void Item_Index(const Appel& a) {
    const auto o = Objet(a, Operation::Element_Choisi);
    if (!o) return;
    const Elements_Objet elements(o->n);
    a.Resultat(Texte(elements.Texte(elements.Choisi())));
}

void Serial_Read(const Appel& a) {
    const auto o = Objet(a, Operation::Port_Serie);
    if (!o) return;
    auto* port = qobject_cast<QSerialPort*>(o->composant);
    const QByteArray octets = port ? port->read(o->entree->Octets_Recus) : QByteArray();
    a.Resultat(std::string_view(octets.constData(), size_t(octets.size())));
}

// The dialog is shown until the user closes it; "_" when cancelled.
void File_Name(const Appel& a) {
    const auto o = Objet(a, Operation::Dialogue);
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
        a.Echec(Detail::Valeur_Negative_Ou_Nulle);
        return;
    }
    const auto o = Controle_Objet(a, n, Operation::Elements);
    if (!o) return;
    a.Resultat(cp1252::Depuis_QString(Elements_Objet(o->n).Texte(l - 1)));
}

// The cell at row R and column C (from 1); outside the grid, an empty text.
void Grid_Read(const Appel& a) {
    int32_t n, r, col;
    if (!a.Lit_Entier(1, n) || !a.Lit_Entier(2, r) || !a.Lit_Entier(3, col)) return;
    if (r < 0 || col < 0) {
        a.Echec(Detail::Valeur_Negative);
        return;
    }
    const auto o = Controle_Objet(a, n, Operation::Lit_Grille);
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
