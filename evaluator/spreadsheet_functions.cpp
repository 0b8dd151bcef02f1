// Reads of a cell of the current sheet of the current workbook: EXCEL_READ$ and
// EXCEL_READ_FORMULA$ by reference (W(T), text results), EXCEL_READ_MATRIX$ and
// EXCEL_READ_MATRIX_FORMULA$ by row and column (W(N,N)). A read the application
// refuses fails without a detail.
#include "evaluator/calls.h"
#include "kernel/spreadsheet_state.h"
#include "platform/codepage.h"
#include "platform/spreadsheet/spreadsheet.h"

namespace {

void Lit_Cellule(const Appel& a, const Cellule& cellule, bool formule) {
    if (!Excel_Actif) return a.Echec(Detail::Tableur_Absent);
    if (!Excel_Classeur_Ouvert) return a.Echec(Detail::Aucun_Classeur);
    std::string texte;
    if (!Tableur::Instance().Lit(Classeur_Courant(), Excel_Numero_Feuille, cellule, formule, texte))
        return a.Echec(Detail::Vide);
    a.Resultat(cp1252::Depuis_Utf8(texte));
}

template <bool Formule> void Par_Reference(const Appel& a) {
    Lit_Cellule(a, {cp1252::Vers_Utf8(a.Texte(1)), 0, 0}, Formule);
}

template <bool Formule> void Par_Position(const Appel& a) {
    int32_t ligne, colonne;
    if (!a.Lit_Entier(1, ligne) || !a.Lit_Entier(2, colonne)) return;
    Lit_Cellule(a, {{}, ligne, colonne}, Formule);
}

const Fonction_Integree Par_References[] = {
    {"EXCEL_READ$", Par_Reference<false>},
    {"EXCEL_READ_FORMULA$", Par_Reference<true>},
};
const Fonction_Integree Par_Positions[] = {
    {"EXCEL_READ_MATRIX$", Par_Position<false>},
    {"EXCEL_READ_MATRIX_FORMULA$", Par_Position<true>},
};

} // namespace

extern const Fonctions Fonctions_Lectures_Tableur{Par_References}; // W(T), text results
extern const Fonctions Fonctions_Cellules_Tableur{Par_Positions};  // W(N,N)
