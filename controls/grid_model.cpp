#include "controls/grid_model.h"

#include <QBrush>

namespace {

// The row (column) of a cell's key, and the key moved by `pas` along it.
int Rang(const std::pair<int, int>& cle, bool lignes) {
    return lignes ? cle.first : cle.second;
}
std::pair<int, int> Decale(std::pair<int, int> cle, bool lignes, int pas) {
    (lignes ? cle.first : cle.second) += pas;
    return cle;
}

} // namespace

int Modele_Grille::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lignes_;
}

int Modele_Grille::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colonnes_;
}

QVariant Modele_Grille::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Cellule(index.row(), index.column());
    if (role == Qt::BackgroundRole &&
        (index.row() < lignes_fixes_ || index.column() < colonnes_fixes_))
        return QBrush(couleur_fixe_);
    return {};
}

QString Modele_Grille::Cellule(int ligne, int colonne) const {
    const auto i = cellules_.find({ligne, colonne});
    return i == cellules_.end() ? QString() : i->second;
}

void Modele_Grille::Ecrit(int ligne, int colonne, const QString& texte) {
    if (texte.isEmpty())
        cellules_.erase({ligne, colonne});
    else
        cellules_[{ligne, colonne}] = texte;
    if (ligne < lignes_ && colonne < colonnes_) {
        const QModelIndex i = index(ligne, colonne);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

// Only the cells written are looked at: the area may be far larger than them.
void Modele_Grille::Efface(int64_t lignes, int64_t colonnes, int64_t depuis) {
    if (lignes <= 0 || colonnes <= 0) return;
    const int64_t premiere = depuis / colonnes, debut = depuis % colonnes;
    std::erase_if(cellules_, [&](const auto& cellule) {
        const auto [l, c] = cellule.first;
        return l < lignes && c < colonnes && (l > premiere || (l == premiere && c >= debut));
    });
    Change(Qt::DisplayRole);
}

void Modele_Grille::Supprime(bool lignes, int i) {
    const int n = lignes ? lignes_ : colonnes_;
    // The last one alone just goes; else rows i to n - 1 take rows i + 1 to n
    // (the first outside the grid keeps its texts too).
    if (i < n - 1) {
        Cellules copie;
        for (const auto& [cle, texte] : cellules_) {
            const int x = Rang(cle, lignes);
            if (x < i || x >= n) copie.emplace(cle, texte);
            if (x > i && x <= n) copie.emplace(Decale(cle, lignes, -1), texte);
        }
        cellules_ = std::move(copie);
        Change(Qt::DisplayRole);
    }
}

void Modele_Grille::Insere(bool lignes, int i) {
    const int n = lignes ? lignes_ : colonnes_, autre = lignes ? colonnes_ : lignes_;
    // Rows i + 1 to n take rows i to n - 1; row i empties within the grid.
    Cellules copie;
    for (const auto& [cle, texte] : cellules_) {
        const int x = Rang(cle, lignes);
        if (x >= i && x < n) copie.emplace(Decale(cle, lignes, 1), texte);
        if (x < i || x > n || (x == i && Rang(cle, !lignes) >= autre)) copie.emplace(cle, texte);
    }
    cellules_ = std::move(copie);
    Change(Qt::DisplayRole);
}

// Rows and columns come and go through the model's signals, so that the view's
// headers keep the sizes of the others.
void Modele_Grille::Dimensionne(int lignes, int colonnes) {
    Nombre(true, lignes);
    Nombre(false, colonnes);
}

void Modele_Grille::Nombre(bool lignes, int nouveau) {
    int& nombre = lignes ? lignes_ : colonnes_;
    if (nouveau > nombre) {
        lignes ? beginInsertRows({}, nombre, nouveau - 1)
               : beginInsertColumns({}, nombre, nouveau - 1);
        nombre = nouveau;
        lignes ? endInsertRows() : endInsertColumns();
    } else if (nouveau < nombre) {
        lignes ? beginRemoveRows({}, nouveau, nombre - 1)
               : beginRemoveColumns({}, nouveau, nombre - 1);
        nombre = nouveau;
        lignes ? endRemoveRows() : endRemoveColumns();
    }
}

void Modele_Grille::Fixes(int lignes, int colonnes, const QColor& couleur) {
    lignes_fixes_ = lignes;
    colonnes_fixes_ = colonnes;
    couleur_fixe_ = couleur;
    Change(Qt::BackgroundRole);
}

void Modele_Grille::Change(int role) {
    if (lignes_ > 0 && colonnes_ > 0)
        emit dataChanged(index(0, 0), index(lignes_ - 1, colonnes_ - 1), {role});
}
