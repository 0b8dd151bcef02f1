/*
 * Creates arrays, tests their indexes, and reads and writes their elements, each array being an
 * entry of the variable table with its elements in one flat block. The kind number gives both the
 * axis count and the element type, and so which of the three blocks is used. Cree_Tableau prepares
 * a complete entry apart before putting it in the table. Reads find the array by name through
 * Element, which raises the index detail on failure; writes take a table index through Place,
 * which fails silently. Both sides locate an element with Position_Element, so its layout must
 * stay the same for all.
 */
#include "kernel/arrays.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>
#include <stdexcept>

#include "kernel/errors.h"

namespace {

// The element count of `d` axes of these extents, Trop when it overflows.
constexpr size_t Trop = std::numeric_limits<size_t>::max();

// The division tests for overflow before the product is made. An extent of 0 skips that test,
// which would divide by zero, and gives a count of 0.
size_t Nombre_Elements(const int64_t* etendues, int d) {
    size_t n = 1;
    for (int a = 0; a < d; ++a) {
        const size_t e = size_t(etendues[a]);
        if (e != 0 && n > Trop / e) return Trop;
        n *= e;
    }
    return n;
}

// Where the block would begin on each axis: after the extents of every array of
// the same element type declared before (bookkeeping; each array owns its block).
void Debuts(Tableau_Variables& v, int d, int t) {
    for (int a = 0; a < d; ++a) {
        int64_t somme = 1;
        // Used entries run from 1 to Prochaine_Variable - 1. With earlier extents of 10 and 5 on
        // this axis, the sum is 1 + 10 + 5 = 16.
        for (int32_t i = 1; i < Prochaine_Variable; ++i)
            somme += Table_Variables[size_t(i)].Taille[a][t];
        // The sum is kept in 64 bits and capped, so it cannot wrap to a negative start.
        v.Debut[a][t] = int32_t(std::min<int64_t>(somme, std::numeric_limits<int32_t>::max()));
    }
}

void Depassement() {
    Echec(Detail::Depassement_Indice);
}

// The entry under that name with `n` axes (and of that kind, when one is given),
// its indexes within bounds; else the index-overflow detail and null.
Tableau_Variables* Element(std::string_view nom, int n, const int32_t* indices, int32_t type = 0) {
    int32_t index = 0;
    if (Cherche_Variable(nom, index)) {
        Tableau_Variables& v = Table_Variables[size_t(index)];
        // The axis count is compared here because Indices_Dans_Bornes accepts index 0 on an entry
        // with another count, such as a scalar, which has no element to return.
        if (Dimensions(v.Type) == n && (type == 0 || v.Type == type) &&
            Indices_Dans_Bornes(v, n, indices))
            return &v;
    }
    Depassement();
    return nullptr;
}

// `type` must be an integer array kind (4, 7 or 10): it supplies the axis count, and Entiers is
// the block read.
int32_t Lit_Entier(std::string_view nom, int32_t type, const int32_t* indices) {
    const Tableau_Variables* v = Element(nom, Dimensions(type), indices, type);
    return v ? v->Entiers[Position_Element(*v, indices)] : 0;
}

double Lit_Reel(std::string_view nom, int32_t type, const int32_t* indices) {
    const Tableau_Variables* v = Element(nom, Dimensions(type), indices, type);
    return v ? v->Reels[Position_Element(*v, indices)] : 0.0;
}

// The text is emptied first, so a failed read leaves no earlier content in it.
void Lit_Chaine(std::string_view nom, int32_t type, const int32_t* indices, std::string& texte) {
    texte.clear();
    if (const Tableau_Variables* v = Element(nom, Dimensions(type), indices, type)) {
        const Texte_Bas& element = v->Chaines[Position_Element(*v, indices)];
        texte.assign(element.data(), element.size());
    }
}

// The element a write goes to; null when the entry has no such element.
template <typename T>
T* Place(int32_t index, const int32_t* indices, Vecteur_Bas<T> Tableau_Variables::*bloc) {
    // Raises no error, unlike Element: the write is simply dropped by the caller.
    if (index <= 0 || index >= Prochaine_Variable) return nullptr;
    Tableau_Variables& v = Table_Variables[size_t(index)];
    if (!Est_Tableau(v.Type)) return nullptr;
    Vecteur_Bas<T>& elements = v.*bloc;
    const size_t p = Position_Element(v, indices);
    // Guards the end of the block, not each axis. With extents 3 and 4, indexes (0, 5) give place
    // 5, inside the 12 elements but belonging to (1, 1); callers must have tested the indexes.
    return p < elements.size() ? &elements[p] : nullptr;
}

} // namespace

bool Cree_Tableau(std::string_view nom, int32_t type, int32_t b1, int32_t b2, int32_t b3) {
    assert(Est_Tableau(type));
    if (!Est_Tableau(type)) return false;
    const int d = Dimensions(type), t = Type_Element(type);
    const int32_t bornes[3] = {b1, b2, b3};
    int64_t etendues[3] = {0, 0, 0};
    // Filled outside the table, so that running out of memory for the elements leaves the table
    // untouched.
    Tableau_Variables v;
    for (int a = 0; a < d; ++a) {
        assert(bornes[a] >= -1);
        // Computed in 64 bits: a bound of 2147483647 gives 2147483648, which the next test refuses
        // instead of wrapping. A bound of -1 gives an axis of extent 0. Lower bounds are raised to
        // -1 where asserts are disabled.
        etendues[a] = int64_t(std::max(bornes[a], -1)) + 1;
        if (etendues[a] > std::numeric_limits<int32_t>::max()) return false;
        v.Taille[a][t] = int32_t(etendues[a]);
    }
    Debuts(v, d, t);
    try {
        const size_t n = Nombre_Elements(etendues, d);
        if (n == Trop) return false;
        // Only the block of the element type is sized; reading or writing through another one
        // would find no elements.
        switch (t) {
        case 0: v.Entiers.resize(n); break;
        case 1: v.Chaines.resize(n); break;
        default: v.Reels.resize(n); break;
        }
        // The entry is made by the scalar creation, then becomes the array.
        Cree_Variable_Reelle(nom);
    } catch (const std::bad_alloc&) {
        // The element block failed to allocate, or the creation of the entry did.
        return false;
    } catch (const std::length_error&) {
        // resize throws this when the count is beyond what the container can ever hold, even if
        // the count fits in size_t.
        return false;
    }
    // The entry just made is the last one. The reference is taken after the creation, which may
    // move the table's storage.
    Tableau_Variables& entree = Table_Variables[size_t(Prochaine_Variable) - 1];
    // The name must be saved into `v` before `v` replaces the entry, or the assignment would lose
    // it.
    v.Nom = std::move(entree.Nom);
    v.Type = type;
    entree = std::move(v);
    // Called once the entry has its final name, kind and elements.
    Derniere_Entree_Changee();
    return true;
}

// Kinds follow 4 + 3 * (axes - 1) + element type, with 0 for integer, 1 for text and 2 for real: a
// text array of three axes is 4 + 6 + 1 = 11.
bool Cree_Tableau_Entier1(std::string_view nom, int32_t b1) {
    return Cree_Tableau(nom, 4, b1);
}
bool Cree_Tableau_Chaine1(std::string_view nom, int32_t b1) {
    return Cree_Tableau(nom, 5, b1);
}
bool Cree_Tableau_Reel1(std::string_view nom, int32_t b1) {
    return Cree_Tableau(nom, 6, b1);
}
bool Cree_Tableau_Entier2(std::string_view nom, int32_t b1, int32_t b2) {
    return Cree_Tableau(nom, 7, b1, b2);
}
bool Cree_Tableau_Chaine2(std::string_view nom, int32_t b1, int32_t b2) {
    return Cree_Tableau(nom, 8, b1, b2);
}
bool Cree_Tableau_Reel2(std::string_view nom, int32_t b1, int32_t b2) {
    return Cree_Tableau(nom, 9, b1, b2);
}
bool Cree_Tableau_Entier3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3) {
    return Cree_Tableau(nom, 10, b1, b2, b3);
}
bool Cree_Tableau_Chaine3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3) {
    return Cree_Tableau(nom, 11, b1, b2, b3);
}
bool Cree_Tableau_Reel3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3) {
    return Cree_Tableau(nom, 12, b1, b2, b3);
}

bool Indices_Dans_Bornes(const Tableau_Variables& v, int n, const int32_t* indices) {
    if (Dimensions(v.Type) != n) {
        for (int a = 0; a < n; ++a)
            if (indices[a] != 0) return false;
        return true;
    }
    const int t = Type_Element(v.Type);
    // Extents are stored per axis and per element type, so the column `t` must match the entry's
    // kind.
    for (int a = 0; a < n; ++a)
        if (indices[a] < 0 || indices[a] >= v.Taille[a][t]) return false;
    return true;
}

// The last index varies fastest. With extents 2, 3 and 4, indexes (1, 2, 3) give (1 * 3 + 2) * 4 +
// 3 = 23, the last of 24 elements. The first extent plays no part.
size_t Position_Element(const Tableau_Variables& v, const int32_t* indices) {
    const int t = Type_Element(v.Type);
    size_t p = size_t(indices[0]);
    for (int a = 1; a < Dimensions(v.Type); ++a)
        p = p * size_t(v.Taille[a][t]) + size_t(indices[a]);
    return p;
}

namespace {
// Unlike Element, answers false without raising the detail, and lets zero indexes pass on an entry
// with another axis count.
bool Indices_Corrects(std::string_view nom, int n, const int32_t* indices) {
    int32_t index = 0;
    return Cherche_Variable(nom, index) &&
           Indices_Dans_Bornes(Table_Variables[size_t(index)], n, indices);
}
} // namespace

// The unused places are filled with 0; the count passed along decides how many are examined.
bool Indice_Correct1(std::string_view nom, int32_t i) {
    const int32_t x[3] = {i, 0, 0};
    return Indices_Corrects(nom, 1, x);
}
bool Indices_Corrects2(std::string_view nom, int32_t i, int32_t j) {
    const int32_t x[3] = {i, j, 0};
    return Indices_Corrects(nom, 2, x);
}
bool Indices_Corrects3(std::string_view nom, int32_t i, int32_t j, int32_t k) {
    const int32_t x[3] = {i, j, k};
    return Indices_Corrects(nom, 3, x);
}

// The kind must match exactly: an array of another element type under this name is reported like
// an index out of bounds.
int32_t Lit_Tableau_Entier1(std::string_view nom, int32_t i) {
    const int32_t x[3] = {i, 0, 0};
    return Lit_Entier(nom, 4, x);
}
double Lit_Tableau_Reel1(std::string_view nom, int32_t i) {
    const int32_t x[3] = {i, 0, 0};
    return Lit_Reel(nom, 6, x);
}
void Lit_Tableau_Chaine1(std::string_view nom, int32_t i, std::string& texte) {
    const int32_t x[3] = {i, 0, 0};
    Lit_Chaine(nom, 5, x, texte);
}
int32_t Lit_Tableau_Entier2(std::string_view nom, int32_t i, int32_t j) {
    const int32_t x[3] = {i, j, 0};
    return Lit_Entier(nom, 7, x);
}
double Lit_Tableau_Reel2(std::string_view nom, int32_t i, int32_t j) {
    const int32_t x[3] = {i, j, 0};
    return Lit_Reel(nom, 9, x);
}
void Lit_Tableau_Chaine2(std::string_view nom, int32_t i, int32_t j, std::string& texte) {
    const int32_t x[3] = {i, j, 0};
    Lit_Chaine(nom, 8, x, texte);
}
int32_t Lit_Tableau_Entier3(std::string_view nom, int32_t i, int32_t j, int32_t k) {
    const int32_t x[3] = {i, j, k};
    return Lit_Entier(nom, 10, x);
}
double Lit_Tableau_Reel3(std::string_view nom, int32_t i, int32_t j, int32_t k) {
    const int32_t x[3] = {i, j, k};
    return Lit_Reel(nom, 12, x);
}
void Lit_Tableau_Chaine3(std::string_view nom, int32_t i, int32_t j, int32_t k,
                         std::string& texte) {
    const int32_t x[3] = {i, j, k};
    Lit_Chaine(nom, 11, x, texte);
}

// The element type comes from the entry, as no kind is passed to Element. The address stays usable
// only while the array's block, or the text element itself, is not reallocated.
void* Adresse_Element(std::string_view nom, int n, const int32_t* indices) {
    Tableau_Variables* v = Element(nom, n, indices);
    if (!v) return nullptr;
    const size_t p = Position_Element(*v, indices);
    switch (Type_Element(v->Type)) {
    case 0: return &v->Entiers[p];
    // Null here means an empty text and raises no detail, so null alone does not tell a caller
    // that an index was bad.
    case 1: return v->Chaines[p].empty() ? nullptr : v->Chaines[p].data();
    default: return &v->Reels[p];
    }
}

// An index that names no integer array changes nothing and reports nothing.
void Ecrit_Tableau_Entier(int32_t index, const int32_t* indices, int32_t valeur) {
    if (int32_t* e = Place(index, indices, &Tableau_Variables::Entiers)) *e = valeur;
}

void Ecrit_Tableau_Chaine(int32_t index, const int32_t* indices, std::string_view valeur) {
    if (Texte_Bas* e = Place(index, indices, &Tableau_Variables::Chaines))
        e->assign(valeur.data(), valeur.size());
}

// On an array of another element type the Reels block is empty, so Place answers null and nothing
// is written.
void Ecrit_Tableau_Reel(int32_t index, const int32_t* indices, double valeur) {
    if (double* e = Place(index, indices, &Tableau_Variables::Reels)) *e = valeur;
}
