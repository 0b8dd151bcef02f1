/*
 * Joins the view to its model: the view holds the fixed counts and sizes, the model holds the
 * texts and its own copy of the fixed counts. Inserting and deleting move the texts first, then
 * resize.
 */
#include "controls/grid.h"

#include <algorithm>

Objet_GRID::Objet_GRID(QWidget* pere) : QTableView(pere) {
    setModel(&modele_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(Largeur_Colonne);
    verticalHeader()->setDefaultSectionSize(Hauteur_Ligne);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // the program writes the cells
    // The model starts with no fixed cells; this hands it the defaults of one row and one column.
    Rafraichit();
}

void Objet_GRID::Supprime(bool lignes, int i) {
    // Must precede the resize, as the model works from the old count: of 5 rows, deleting row 1
    // moves rows 2 to 5 into 1 to 4.
    modele_.Supprime(lignes, i);
    lignes ? Dimensionne(rowCount() - 1, columnCount())
           : Dimensionne(rowCount(), columnCount() - 1);
}

void Objet_GRID::Insere(bool lignes, int i) {
    // Also before the resize: of 5 rows, inserting at 1 puts the last text in row 5, which shows
    // once the grid grows.
    modele_.Insere(lignes, i);
    lignes ? Dimensionne(rowCount() + 1, columnCount())
           : Dimensionne(rowCount(), columnCount() + 1);
}

void Objet_GRID::Dimensionne(int lignes, int colonnes) {
    lignes = std::max(lignes, 1);
    colonnes = std::max(colonnes, 1);
    // Runs after the minimum of 1 is applied, so a request for 0 rows leaves 0 fixed rows, not -1.
    if (Lignes_Fixes >= lignes) Lignes_Fixes = lignes - 1;
    if (Colonnes_Fixes >= colonnes) Colonnes_Fixes = colonnes - 1;
    modele_.Dimensionne(lignes, colonnes);
    Rafraichit();
}

void Objet_GRID::Rafraichit() {
    // The properties write the members directly, so a new value reaches the model only through
    // this call.
    modele_.Fixes(Lignes_Fixes, Colonnes_Fixes, Couleur_Fixe);
}
