// Fonts of objects: the four style flags (FONT_BOLD, FONT_ITALIC, FONT_UNDERLINE,
// FONT_STRIKE and their _OFF forms), FONT_SIZE, FONT_NAME and FONT_COLOR, and the
// installed font names put in a list (FONT_NAMES_ADD, FONT_NAMES_LOAD).
#include <QChart>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "controls/chart.h"
#include "controls/synedit.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

enum class Changement { Style, Taille, Couleur };

// The part of a SYNEDIT that the command changes: the SYNEDIT_TARGET_IS_ part;
// 0 when that part has nothing to change (a colouring part has no size or name).
int Partie_Source(Changement changement) {
    const int partie = Objets.Partie_SYNEDIT;
    if (partie == Objet_SYNEDIT::Marge || partie == Objet_SYNEDIT::Editeur) return partie;
    const bool colorant = partie == Objet_SYNEDIT::Mots_Cles || partie == Objet_SYNEDIT::Chaines ||
                          partie == Objet_SYNEDIT::Commentaires;
    return colorant && changement != Changement::Taille ? partie : 0;
}

// The widget whose font (or the font of its canvas) changes for object n, or
// null when nothing changes: a LIST_VIEW is accepted and keeps its font.
QWidget* Police_De(int32_t n, Changement changement) {
    if (Type_De(n) == LIST_VIEW) return nullptr;
    if (changement == Changement::Taille && Type_De(n) == CONTAINER_TAB) return nullptr;
    if (Type_De(n) == SYNEDIT && Partie_Source(changement) == 0) return nullptr;
    return Widget_Objet(n);
}

// A SYNEDIT's part and a CHART's title keep fonts of their own.
template <typename F> void Change_Police(QWidget* w, F&& change) {
    if (!w) return;
    if (auto* source = qobject_cast<Objet_SYNEDIT*>(w)) {
        const int partie = Objets.Partie_SYNEDIT;
        QFont police = source->Police(partie);
        change(police);
        source->Fixe_Police(partie, police);
        return;
    }
    if (auto* graphique = qobject_cast<Objet_CHART*>(w)) {
        QFont police = graphique->chart()->titleFont();
        change(police);
        graphique->chart()->setTitleFont(police);
        return;
    }
    QFont police = w->font();
    change(police);
    w->setFont(police);
}

void Fixe_Couleur(QWidget& w, const QColor& couleur) {
    if (auto* source = qobject_cast<Objet_SYNEDIT*>(&w)) {
        source->Fixe_Couleur_Police(Objets.Partie_SYNEDIT, couleur);
        return;
    }
    if (auto* graphique = qobject_cast<Objet_CHART*>(&w)) {
        graphique->chart()->setTitleBrush(couleur);
        return;
    }
    QPalette palette = w.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, couleur);
    w.setPalette(palette);
}

} // namespace

template <int Style, bool Actif> void Commande_FONT_STYLE() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Police)) return;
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
    if (!Objet_Puis(n, Operation::Police, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], taille, [](double x) { return x >= 1; },
                Erreur::Inferieure_A_1);
        }))
        return;
    Change_Police(Police_De(n, Changement::Taille),
                  [&](QFont& police) { police.setPointSize(taille); });
}

void Commande_FONT_NAME() {
    std::string nom;
    int32_t n;
    if (!Objet_Puis(n, Operation::Police,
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
    if (!Genre_Accepte(n, Operation::Police)) return;
    if (QWidget* w = Police_De(n, Changement::Couleur)) Fixe_Couleur(*w, couleur);
}

template <bool Remplace> void Commande_FONT_NAMES() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Noms_Polices)) return;
    const QStringList noms = QFontDatabase::families();
    if (Type_De(n) == MEMO) {
        // A memo takes each name as a paragraph of its own.
        auto* memo = static_cast<QPlainTextEdit*>(Table_Objets[size_t(n)].Composant);
        if (Remplace) memo->clear();
        for (const QString& nom : noms) memo->appendPlainText(nom);
        return;
    }
    const Elements_Objet elements(n);
    if (Remplace) elements.Vide();
    for (const QString& nom : noms) elements.Ajoute(nom);
}

template void Commande_FONT_NAMES<false>();
template void Commande_FONT_NAMES<true>();
