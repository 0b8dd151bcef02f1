// Grids: their shape (rows, columns, fixed ones, sizes, the colour of the fixed
// cells, user sizing), their cells (GRID_WRITE, GRID_CLEAR), rows and columns
// deleted or inserted, and grid files (GRID_SAVE, GRID_LOAD): the numbers of
// rows and columns, then one cell text a line, row by row.
#include <QHeaderView>
#include <algorithm>
#include <cstdint>
#include <fstream>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"
#include "platform/codepage.h"
#include "platform/strings.h"

namespace {

Objet_GRID& Grille(int32_t n) {
    return *static_cast<Objet_GRID*>(Table_Objets[size_t(n)].Composant);
}

const auto Positif = [](double x) { return x > 0; };
const auto Au_Moins_Un = [](double x) { return x >= 1; };

// Object N (46, 47), value V of Parametre[2] (29, above 0: 79), N existing (51), a GRID (50).
bool Grille_Et_Valeur(int32_t& n, int32_t& v) {
    return Objet_Puis(n, Operation::Grille, [&] {
        return Nombre_Verifie(Contexte.Parametre[2], v, Positif, Erreur::Valeur_Nulle_Ou_Negative);
    });
}

// A GRID N checked first (46, 47, 51), then `arguments`, then its kind (50).
template <typename F> bool Grille_Puis(int32_t& n, F&& arguments) {
    return Argument_Objet(Contexte.Parametre[1], n) && arguments() &&
           Genre_Accepte(n, Operation::Grille);
}

// Rows (columns) becoming `nombre`, of `longueur` pixels together: beyond the
// grid's bounds, error 206.
bool Dans_Bornes(int64_t nombre, int64_t longueur) {
    if (nombre <= Objet_GRID::Nombre_Maximum && longueur <= Objet_GRID::Longueur_Maximum)
        return true;
    Erreur_Execution(Erreur::Taille_Objet_Depassee);
    return false;
}

// The grid's rows (columns) becoming `nombre`, the new ones at the default size.
bool Nombre_Possible(const Objet_GRID& g, bool lignes, int64_t nombre) {
    const QHeaderView* entete = g.Entete(lignes);
    const int64_t nouvelles = std::max<int64_t>(nombre - entete->count(), 0);
    return Dans_Bornes(nombre, entete->length() + nouvelles * entete->defaultSectionSize());
}

enum class Mesure_Grille { Lignes, Colonnes, Hauteur, Largeur };

} // namespace

template <int M> void Commande_GRID_Mesure() {
    int32_t n, v;
    if (!Grille_Et_Valeur(n, v)) return;
    Objet_GRID& g = Grille(n);
    const Mesure_Grille m = Mesure_Grille(M);
    const bool lignes = m == Mesure_Grille::Lignes || m == Mesure_Grille::Hauteur;
    if (m == Mesure_Grille::Lignes || m == Mesure_Grille::Colonnes) {
        if (!Nombre_Possible(g, lignes, v)) return;
        lignes ? g.Dimensionne(v, g.columnCount()) : g.Dimensionne(g.rowCount(), v);
        return;
    }
    QHeaderView* entete = g.Entete(lignes);
    if (!Dans_Bornes(entete->count(), int64_t(entete->count()) * v)) return;
    (lignes ? g.Hauteur_Ligne : g.Largeur_Colonne) = v;
    // The default size goes to every row (column), even below the user's minimum.
    entete->setMinimumSectionSize(std::min(entete->minimumSectionSize(), v));
    entete->setDefaultSectionSize(v);
}

template void Commande_GRID_Mesure<0>();
template void Commande_GRID_Mesure<1>();
template void Commande_GRID_Mesure<2>();
template void Commande_GRID_Mesure<3>();

template <bool Lignes> void Commande_GRID_FIXED() {
    int32_t n, f;
    if (!Objet_Puis(n, Operation::Grille, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], f, [](double x) { return x >= 0; },
                Erreur::Nombre_Fixes_Negatif);
        }))
        return;
    Objet_GRID& g = Grille(n);
    if (f >= (Lignes ? g.rowCount() : g.columnCount())) {
        Erreur_Execution(Erreur::GRID_Toute_Fixe);
        return;
    }
    (Lignes ? g.Lignes_Fixes : g.Colonnes_Fixes) = f;
    g.Rafraichit();
}

template void Commande_GRID_FIXED<true>();
template void Commande_GRID_FIXED<false>();

template <bool Lignes> void Commande_GRID_ONE_SIZE() {
    int32_t n, i, v;
    if (!Objet_Puis(n, Operation::Grille, [&] {
            return Nombre_Verifie(Contexte.Parametre[2], i, Positif,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Nombre_Verifie(Contexte.Parametre[3], v, Positif,
                                  Erreur::Valeur_Nulle_Ou_Negative);
        }))
        return;
    Objet_GRID& g = Grille(n);
    QHeaderView* entete = g.Entete(Lignes);
    const int64_t avant = i >= 1 && i <= entete->count() ? entete->sectionSize(i - 1) : v;
    if (!Dans_Bornes(entete->count(), entete->length() - avant + v)) return;
    entete->resizeSection(i - 1, v);
}

template void Commande_GRID_ONE_SIZE<true>();
template void Commande_GRID_ONE_SIZE<false>();

// Row (column) R goes, the ones after it move up (left) by one.
template <bool Lignes> void Commande_GRID_DELETE() {
    int32_t n, r;
    if (!Grille_Et_Valeur(n, r)) return;
    Objet_GRID& g = Grille(n);
    const int nombre = Lignes ? g.rowCount() : g.columnCount();
    if (r > nombre) {
        Erreur_Execution(Erreur::Au_Dela_Taille_Objet);
        return;
    }
    g.Supprime(Lignes, r - 1);
}

template void Commande_GRID_DELETE<true>();
template void Commande_GRID_DELETE<false>();

// An empty row (column) R comes in, the ones from R on move down (right).
template <bool Lignes> void Commande_GRID_INSERT() {
    int32_t n, r;
    if (!Grille_Et_Valeur(n, r)) return;
    Objet_GRID& g = Grille(n);
    const int nombre = Lignes ? g.rowCount() : g.columnCount();
    if (r > nombre + 1) {
        Erreur_Execution(Erreur::Insertion_Impossible);
        return;
    }
    if (!Nombre_Possible(g, Lignes, int64_t(nombre) + 1)) return;
    g.Insere(Lignes, r - 1);
}

template void Commande_GRID_INSERT<true>();
template void Commande_GRID_INSERT<false>();

void Commande_GRID_WRITE() {
    const Contexte_Interpreteur& f = Contexte;
    int32_t n, r, c;
    std::string texte;
    if (!Grille_Puis(n, [&] {
            return Nombre_Verifie(f.Parametre[2], r, Au_Moins_Un,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Nombre_Verifie(f.Parametre[3], c, Au_Moins_Un,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Argument_Texte(f.Parametre[4], texte);
        }))
        return;
    Grille(n).Ecrit(r - 1, c - 1, cp1252::Vers_QString(texte));
}

void Commande_GRID_CLEAR() {
    const Contexte_Interpreteur& f = Contexte;
    int32_t n, r, c;
    if (!Grille_Puis(n, [&] {
            return Nombre_Verifie(f.Parametre[2], r, Au_Moins_Un,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Nombre_Verifie(f.Parametre[3], c, Au_Moins_Un, Erreur::Valeur_Nulle_Ou_Negative);
        }))
        return;
    Grille(n).Efface(r, c);
}

void Commande_GRID_SAVE() {
    const Contexte_Interpreteur& f = Contexte;
    int32_t n, r, c;
    std::string fichier;
    if (!Grille_Puis(n, [&] {
            return Nombre_Verifie(f.Parametre[2], r, Au_Moins_Un,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Nombre_Verifie(f.Parametre[3], c, Au_Moins_Un,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Argument_Texte(f.Parametre[4], fichier);
        }))
        return;
    const Objet_GRID& g = Grille(n);
    std::ofstream sortie(cp1252::Chemin(fichier), std::ios::binary | std::ios::trunc);
    sortie << r << "\r\n" << c << "\r\n";
    for (int l = 0; l < r; ++l)
        for (int k = 0; k < c; ++k) sortie << cp1252::Depuis_QString(g.Cellule(l, k)) << "\r\n";
}

// A file that cannot be read, or whose numbers are not whole numbers, loads nothing.
void Commande_GRID_LOAD() {
    std::string fichier;
    int32_t n;
    if (!Objet_Puis(n, Operation::Grille,
                    [&] { return Argument_Texte(Contexte.Parametre[2], fichier); }))
        return;
    std::ifstream entree(cp1252::Chemin(fichier), std::ios::binary);
    if (!entree) return;
    const std::string contenu((std::istreambuf_iterator<char>(entree)),
                              std::istreambuf_iterator<char>());
    const std::vector<std::string> lignes = Decoupe_Lignes(contenu);
    if (lignes.size() < 2) return;
    char* fin = nullptr;
    const long r = std::strtol(lignes[0].c_str(), &fin, 10);
    if (*fin) return;
    const long c = std::strtol(lignes[1].c_str(), &fin, 10);
    if (*fin || r < 0 || c < 0) return;
    Objet_GRID& g = Grille(n);
    // The cells the file holds, then the ones it lacks emptied: the work goes
    // with the size of the file, not with the R times C it tells.
    int64_t i = 0;
    if (c > 0)
        for (; i / c < r && size_t(i) + 2 < lignes.size(); ++i)
            g.Ecrit(int(i / c), int(i % c), cp1252::Vers_QString(lignes[size_t(i) + 2]));
    g.Efface(r, c, i);
}

void Commande_GRID_FIXED_COLOR() {
    int32_t n;
    QColor couleur;
    if (!Grille_Puis(n, [&] { return Couleur_Argument(couleur, 2); })) return;
    Objet_GRID& g = Grille(n);
    g.Couleur_Fixe = couleur;
    g.Rafraichit();
}

template <bool Lignes, bool Permis> void Commande_GRID_SIZING() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Grille)) return;
    QHeaderView* entete = Lignes ? Grille(n).verticalHeader() : Grille(n).horizontalHeader();
    entete->setSectionResizeMode(Permis ? QHeaderView::Interactive : QHeaderView::Fixed);
}

template void Commande_GRID_SIZING<true, true>();
template void Commande_GRID_SIZING<true, false>();
template void Commande_GRID_SIZING<false, true>();
template void Commande_GRID_SIZING<false, false>();
