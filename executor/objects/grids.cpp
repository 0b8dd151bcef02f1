// Grids: their shape (rows, columns, fixed ones, sizes, the colour of the fixed
// cells, user sizing), their cells (GRID_WRITE, GRID_CLEAR), rows and columns
// deleted or inserted, and grid files (GRID_SAVE, GRID_LOAD): the numbers of
// rows and columns, then one cell text a line, row by row.
#include <QHeaderView>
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

enum class Mesure_Grille { Lignes, Colonnes, Hauteur, Largeur };

} // namespace

template <int M> void Commande_GRID_Mesure() {
    int32_t n, v;
    if (!Grille_Et_Valeur(n, v)) return;
    Objet_GRID& g = Grille(n);
    switch (Mesure_Grille(M)) {
    case Mesure_Grille::Lignes: g.Dimensionne(v, g.columnCount()); break;
    case Mesure_Grille::Colonnes: g.Dimensionne(g.rowCount(), v); break;
    case Mesure_Grille::Hauteur:
        g.Hauteur_Ligne = v;
        g.verticalHeader()->setDefaultSectionSize(v);
        for (int l = 0; l < g.rowCount(); ++l) g.setRowHeight(l, v);
        break;
    case Mesure_Grille::Largeur:
        g.Largeur_Colonne = v;
        g.horizontalHeader()->setDefaultSectionSize(v);
        for (int c = 0; c < g.columnCount(); ++c) g.setColumnWidth(c, v);
        break;
    }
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
    if (Lignes)
        g.setRowHeight(i - 1, v);
    else
        g.setColumnWidth(i - 1, v);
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
    // The last one takes the first outside the grid; the last one alone just goes.
    if (r < nombre)
        for (int i = r - 1; i < nombre; ++i)
            Lignes ? g.Copie_Ligne(i + 1, i) : g.Copie_Colonne(i + 1, i);
    Lignes ? g.Dimensionne(nombre - 1, g.columnCount()) : g.Dimensionne(g.rowCount(), nombre - 1);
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
    for (int i = nombre; i >= r; --i) Lignes ? g.Copie_Ligne(i - 1, i) : g.Copie_Colonne(i - 1, i);
    const int autre = Lignes ? g.columnCount() : g.rowCount();
    for (int k = 0; k < autre; ++k) Lignes ? g.Ecrit(r - 1, k, {}) : g.Ecrit(k, r - 1, {});
    Lignes ? g.Dimensionne(nombre + 1, g.columnCount()) : g.Dimensionne(g.rowCount(), nombre + 1);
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
    Objet_GRID& g = Grille(n);
    g.Ecrit(r - 1, c - 1, cp1252::Vers_QString(texte));
    g.Rafraichit();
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
    Objet_GRID& g = Grille(n);
    for (int l = 0; l < r; ++l)
        for (int k = 0; k < c; ++k) g.Ecrit(l, k, {});
    g.Rafraichit();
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
    size_t i = 2;
    for (long l = 0; l < r; ++l)
        for (long k = 0; k < c; ++k, ++i)
            g.Ecrit(int(l), int(k),
                    i < lignes.size() ? cp1252::Vers_QString(lignes[i]) : QString());
    g.Rafraichit();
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
