// A grid of texts (GRID) with its fixed rows and columns and default cell
// sizes: a table view over its own model, which keeps the texts by row and
// column (from 0) whatever the size shown, so a cell outside the grid shows its
// text once the grid grows to include it, and a large grid costs only the
// cells written.
#pragma once

#include <QColor>
#include <QHeaderView>
#include <QString>
#include <QTableView>
#include <cstdint>

#include "controls/grid_model.h"

class Objet_GRID : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int Colonnes_Fixes MEMBER Colonnes_Fixes)
    Q_PROPERTY(int Lignes_Fixes MEMBER Lignes_Fixes)
    Q_PROPERTY(int Largeur_Colonne MEMBER Largeur_Colonne)
    Q_PROPERTY(int Hauteur_Ligne MEMBER Hauteur_Ligne)
    Q_PROPERTY(QColor Couleur_Fixe MEMBER Couleur_Fixe)
  public:
    // The most rows (columns) of a grid; their heights (widths) together also
    // stay within Longueur_Maximum pixels, what the view's headers can count.
    static constexpr int64_t Nombre_Maximum = 1'000'000;
    static constexpr int64_t Longueur_Maximum = INT32_MAX;

    explicit Objet_GRID(QWidget* pere);
    int32_t Colonnes_Fixes = 1, Lignes_Fixes = 1;
    int32_t Largeur_Colonne = 64, Hauteur_Ligne = 24;
    QColor Couleur_Fixe{0xF0, 0xF0, 0xF0};

    int rowCount() const { return modele_.rowCount(); }
    int columnCount() const { return modele_.columnCount(); }
    // The header of the rows (columns): their sizes.
    QHeaderView* Entete(bool lignes) const {
        return lignes ? verticalHeader() : horizontalHeader();
    }

    QString Cellule(int ligne, int colonne) const { return modele_.Cellule(ligne, colonne); }
    void Ecrit(int ligne, int colonne, const QString& texte) {
        modele_.Ecrit(ligne, colonne, texte);
    }
    // Empties rows 1 to `lignes` in columns 1 to `colonnes`, from the cell
    // `depuis` (from 0) counted row by row.
    void Efface(int64_t lignes, int64_t colonnes, int64_t depuis = 0) {
        modele_.Efface(lignes, colonnes, depuis);
    }
    // Row (column) i (from 0) goes, the ones after it move up (left) by one.
    void Supprime(bool lignes, int i);
    // An empty row (column) i (from 0) comes in, the ones from it move down (right).
    void Insere(bool lignes, int i);
    // The numbers of rows and columns, at least 1; the fixed ones stay below them.
    void Dimensionne(int lignes, int colonnes);
    // Shows the colour of the fixed cells.
    void Rafraichit();

  private:
    Modele_Grille modele_;
};
