#include "controls/grid.h"

#include <QHeaderView>
#include <algorithm>

Objet_GRID::Objet_GRID(QWidget* pere) : QTableWidget(5, 5, pere) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(Largeur_Colonne);
    verticalHeader()->setDefaultSectionSize(Hauteur_Ligne);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // the program writes the cells
    Rafraichit();
}

QString Objet_GRID::Cellule(int ligne, int colonne) const {
    const auto i = cellules_.find({ligne, colonne});
    return i == cellules_.end() ? QString() : i->second;
}

void Objet_GRID::Ecrit(int ligne, int colonne, const QString& texte) {
    if (texte.isEmpty())
        cellules_.erase({ligne, colonne});
    else
        cellules_[{ligne, colonne}] = texte;
}

void Objet_GRID::Copie_Ligne(int source, int cible) {
    std::map<std::pair<int, int>, QString> copie;
    for (auto& [cle, texte] : cellules_)
        if (cle.first != cible) copie[cle] = texte;
    for (auto& [cle, texte] : cellules_)
        if (cle.first == source) copie[{cible, cle.second}] = texte;
    cellules_ = std::move(copie);
}

void Objet_GRID::Copie_Colonne(int source, int cible) {
    std::map<std::pair<int, int>, QString> copie;
    for (auto& [cle, texte] : cellules_)
        if (cle.second != cible) copie[cle] = texte;
    for (auto& [cle, texte] : cellules_)
        if (cle.second == source) copie[{cle.first, cible}] = texte;
    cellules_ = std::move(copie);
}

void Objet_GRID::Dimensionne(int lignes, int colonnes) {
    lignes = std::max(lignes, 1);
    colonnes = std::max(colonnes, 1);
    if (Lignes_Fixes >= lignes) Lignes_Fixes = lignes - 1;
    if (Colonnes_Fixes >= colonnes) Colonnes_Fixes = colonnes - 1;
    setRowCount(lignes);
    setColumnCount(colonnes);
    Rafraichit();
}

void Objet_GRID::Rafraichit() {
    for (int l = 0; l < rowCount(); ++l)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cellule = item(l, c);
            if (!cellule) setItem(l, c, cellule = new QTableWidgetItem);
            cellule->setText(Cellule(l, c));
            const bool fixe = l < Lignes_Fixes || c < Colonnes_Fixes;
            cellule->setBackground(fixe ? QBrush(Couleur_Fixe) : QBrush());
        }
}
