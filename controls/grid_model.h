// The cells of a GRID as a table model: the numbers of rows and columns shown,
// and the texts kept by row and column (from 0) whatever that size, so a large
// grid costs only the cells written; the fixed cells have their own colour.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <cstdint>
#include <map>
#include <utility>

class Modele_Grille : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    QString Cellule(int ligne, int colonne) const;
    void Ecrit(int ligne, int colonne, const QString& texte);
    // Empties the cells of the rows below `lignes` and the columns below
    // `colonnes`, from the `depuis`-th of them counted row by row.
    void Efface(int64_t lignes, int64_t colonnes, int64_t depuis = 0);
    // The texts as row (column) i goes: the ones after it up to the first
    // outside the grid move up (left) by one. The caller then shrinks the grid.
    void Supprime(bool lignes, int i);
    // The texts as an empty row (column) i comes in: the ones from i to the
    // last move down (right) by one. The caller then grows the grid.
    void Insere(bool lignes, int i);
    void Dimensionne(int lignes, int colonnes);
    // The fixed rows and columns and their colour.
    void Fixes(int lignes, int colonnes, const QColor& couleur);

  private:
    // The view redraws every cell shown, for `role`.
    void Change(int role);
    // The number of rows (columns) becomes `nouveau`.
    void Nombre(bool lignes, int nouveau);

    using Cellules = std::map<std::pair<int, int>, QString>;
    int lignes_ = 5, colonnes_ = 5;
    int lignes_fixes_ = 0, colonnes_fixes_ = 0;
    QColor couleur_fixe_;
    Cellules cellules_;
};
