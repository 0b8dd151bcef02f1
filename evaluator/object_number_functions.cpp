// Functions of an object and numbers: the sizes of a grid's columns and rows,
// the cell under a point (GRID_ONE_COLUMN_WIDTH, GRID_ONE_ROW_HEIGHT,
// GRID_X_TO_COLUMN, GRID_Y_TO_ROW), and the colour of a canvas pixel
// (COLOR_PIXEL_RED, COLOR_PIXEL_GREEN, COLOR_PIXEL_BLUE).
#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"

namespace {

// Object n (rounded) created, then the other rounded numbers not below 0.
template <size_t K> bool Objet_Et_Positifs(const Appel& a, int32_t& n, std::array<int32_t, K>& v) {
    if (!a.Lit_Arrondi(1, n)) return false;
    for (size_t i = 0; i < K; ++i)
        if (!a.Lit_Arrondi(int(i) + 2, v[i])) return false;
    if (!Dans_Registre(n)) {
        a.Echec(Detail::Objet_Hors_Limites);
        return false;
    }
    if (n != 0 && Objet_Inexistant(n)) {
        a.Echec(Detail::Objet_Non_Cree);
        return false;
    }
    for (int32_t x : v)
        if (x < 0) {
            a.Echec(Detail::Valeur_Negative);
            return false;
        }
    return true;
}

bool Refuse(const Appel& a) {
    a.Echec(Detail::Genre_Non_Servi);
    return false;
}

Objet_GRID* Grille(const Appel& a, int32_t n) {
    if (!Accepte(Operation::Grille, Type_De(n))) {
        Refuse(a);
        return nullptr;
    }
    return dynamic_cast<Objet_GRID*>(Table_Objets[size_t(n)].Composant);
}

// A column or row beyond the last has the grid's default size.
template <bool Colonne> void Taille_Grille(const Appel& a) {
    int32_t n;
    std::array<int32_t, 1> v;
    if (!Objet_Et_Positifs(a, n, v)) return;
    Objet_GRID* g = Grille(a, n);
    if (!g) return;
    const int i = v[0] - 1, nombre = Colonne ? g->columnCount() : g->rowCount();
    int taille = Colonne ? g->Largeur_Colonne : g->Hauteur_Ligne;
    if (i >= 0 && i < nombre) taille = Colonne ? g->columnWidth(i) : g->rowHeight(i);
    a.Resultat(Nombre(taille));
}

// The cell under the point: its number, 0 for none.
template <bool Colonne> void Cellule_Sous(const Appel& a) {
    int32_t n;
    std::array<int32_t, 1> v;
    if (!Objet_Et_Positifs(a, n, v)) return;
    Objet_GRID* g = Grille(a, n);
    if (!g) return;
    const int i = Colonne ? g->columnAt(v[0]) : g->rowAt(v[0]);
    a.Resultat(Nombre(i + 1));
}

template <int Decalage> void Pixel(const Appel& a) {
    int32_t n;
    std::array<int32_t, 2> v;
    if (!Objet_Et_Positifs(a, n, v)) return;
    if (!Accepte(Operation::Pixel, Type_De(n))) {
        Refuse(a);
        return;
    }
    const QImage& image = Surface_Objet(n)->Canevas();
    const QRgb rgb = image.valid(v[0], v[1]) ? image.pixel(v[0], v[1]) : 0;
    const int rouge = qRed(rgb), vert = qGreen(rgb), bleu = qBlue(rgb);
    a.Resultat(Nombre(Decalage == 0 ? rouge : Decalage == 8 ? vert : bleu));
}

const Fonction_Integree Objet_Et_Nombre[] = {
    {"GRID_ONE_COLUMN_WIDTH", Taille_Grille<true>},
    {"GRID_ONE_ROW_HEIGHT", Taille_Grille<false>},
    {"GRID_X_TO_COLUMN", Cellule_Sous<true>},
    {"GRID_Y_TO_ROW", Cellule_Sous<false>},
};
const Fonction_Integree Objet_Et_Point[] = {
    {"COLOR_PIXEL_RED", Pixel<0>},
    {"COLOR_PIXEL_GREEN", Pixel<8>},
    {"COLOR_PIXEL_BLUE", Pixel<16>},
};

} // namespace

extern const Fonctions Fonctions_Objet_Nombre{Objet_Et_Nombre};
extern const Fonctions Fonctions_Objet_Point{Objet_Et_Point};
