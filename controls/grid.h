// A grid of texts (GRID) with its fixed rows and columns and default cell
// sizes. The texts are kept by row and column (from 0) whatever the size shown:
// a cell outside the grid shows its text once the grid grows to include it.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <cstdint>
#include <map>
#include <utility>

class Objet_GRID : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int Colonnes_Fixes MEMBER Colonnes_Fixes)
    Q_PROPERTY(int Lignes_Fixes MEMBER Lignes_Fixes)
    Q_PROPERTY(int Largeur_Colonne MEMBER Largeur_Colonne)
    Q_PROPERTY(int Hauteur_Ligne MEMBER Hauteur_Ligne)
    Q_PROPERTY(QColor Couleur_Fixe MEMBER Couleur_Fixe)
  public:
    explicit Objet_GRID(QWidget* pere);
    int32_t Colonnes_Fixes = 1, Lignes_Fixes = 1;
    int32_t Largeur_Colonne = 64, Hauteur_Ligne = 24;
    QColor Couleur_Fixe{0xF0, 0xF0, 0xF0};

    QString Cellule(int ligne, int colonne) const;
    void Ecrit(int ligne, int colonne, const QString& texte);
    // Row (column) `cible` takes the texts of row (column) `source`.
    void Copie_Ligne(int source, int cible);
    void Copie_Colonne(int source, int cible);
    // The numbers of rows and columns, at least 1; the fixed ones stay below them.
    void Dimensionne(int lignes, int colonnes);
    // Shows the texts of the cells and the colour of the fixed ones.
    void Rafraichit();

  private:
    std::map<std::pair<int, int>, QString> cellules_;
};
