// Arrays: every kind, their bookkeeping, index tests and reads, element addresses,
// and the removal of an array among others.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Tableaux = NoyauTest;

// 2 GiB: an address below it fits in a positive signed 32-bit integer.
constexpr uint64_t Limite = uint64_t(1) << 31;

int32_t Index(const std::string& nom) {
    int32_t index = -1;
    Cherche_Variable(nom, index);
    return index;
}

const Tableau_Variables& Entree(const std::string& nom) {
    // Only for a name that exists: an index left at -1 would become a huge size_t here.
    return Table_Variables[size_t(Index(nom))];
}

// The element as text, by the reader of the array's kind.
std::string Lit(const std::string& nom, int32_t i, int32_t j = 0, int32_t k = 0) {
    std::string texte;
    // The array types run integer, string, real for one, two, then three dimensions. So (type - 4)
    // % 3 gives the element and (type - 4) / 3 + 1 the dimensions: type 8 gives 1 (string) and 2
    // dimensions.
    switch (Type_Variable(nom)) {
    case 4: return std::to_string(Lit_Tableau_Entier1(nom, i));
    case 5: Lit_Tableau_Chaine1(nom, i, texte); return texte;
    case 6: return std::to_string(Lit_Tableau_Reel1(nom, i));
    case 7: return std::to_string(Lit_Tableau_Entier2(nom, i, j));
    case 8: Lit_Tableau_Chaine2(nom, i, j, texte); return texte;
    case 9: return std::to_string(Lit_Tableau_Reel2(nom, i, j));
    case 10: return std::to_string(Lit_Tableau_Entier3(nom, i, j, k));
    case 11: Lit_Tableau_Chaine3(nom, i, j, k, texte); return texte;
    case 12: return std::to_string(Lit_Tableau_Reel3(nom, i, j, k));
    }
    // Not an array: "?" matches none of the expected texts, so the comparison fails visibly.
    return "?";
}

// Writes the value 7 (or "7") by the writer of the array's element type.
void Ecrit_Sept(const std::string& nom, const int32_t* x) {
    // x must point to three indexes whatever the array's dimensions; the callers fill the unused
    // ones with 0.
    switch (Type_Element(Type_Variable(nom))) {
    case 0: Ecrit_Tableau_Entier(Index(nom), x, 7); break;
    case 1: Ecrit_Tableau_Chaine(Index(nom), x, "7"); break;
    default: Ecrit_Tableau_Reel(Index(nom), x, 7.0); break;
    }
}

size_t Nombre_Elements(const Tableau_Variables& v) {
    // An array should fill just one of the three vectors. Summing them also catches elements
    // allocated under a wrong type, since the total would then exceed the expected count.
    return v.Entiers.size() + v.Chaines.size() + v.Reels.size();
}

// Creates the array by the creator of its kind.
bool Cree(const char* nom, int32_t type, const int32_t* b) {
    // The bounds in b are highest indexes, not counts: {2, 3} makes 3 x 4 = 12 elements.
    switch (type) {
    case 4: return Cree_Tableau_Entier1(nom, b[0]);
    case 5: return Cree_Tableau_Chaine1(nom, b[0]);
    case 6: return Cree_Tableau_Reel1(nom, b[0]);
    case 7: return Cree_Tableau_Entier2(nom, b[0], b[1]);
    case 8: return Cree_Tableau_Chaine2(nom, b[0], b[1]);
    case 9: return Cree_Tableau_Reel2(nom, b[0], b[1]);
    case 10: return Cree_Tableau_Entier3(nom, b[0], b[1], b[2]);
    case 11: return Cree_Tableau_Chaine3(nom, b[0], b[1], b[2]);
    case 12: return Cree_Tableau_Reel3(nom, b[0], b[1], b[2]);
    }
    return false;
}

TEST_F(Tableaux, ChaqueSorte) {
    // Bounds left out of b are zero, so all three can be passed to any kind. The empty real reads
    // "0.000000" because std::to_string prints six decimals.
    const struct {
        const char* nom;
        int32_t type;
        int32_t b[3];
        const char* vide;
    } cas[] = {
        {"A%", 4, {4}, "0"},        {"B$", 5, {3}, ""},        {"C", 6, {2}, "0.000000"},
        {"D%", 7, {2, 3}, "0"},     {"E$", 8, {3, 1}, ""},     {"F", 9, {1, 4}, "0.000000"},
        {"G%", 10, {1, 2, 3}, "0"}, {"H$", 11, {3, 2, 1}, ""}, {"K", 12, {2, 2, 2}, "0.000000"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Cree(c.nom, c.type, c.b));
        const Tableau_Variables& v = Entree(c.nom);
        EXPECT_EQ(v.Type, c.type);
        const int d = Dimensions(c.type), t = Type_Element(c.type);
        size_t n = 1;
        for (int a = 0; a < 3; ++a)
            for (int e = 0; e < 3; ++e) {
                // Taille is indexed by dimension, then element type. For "D%" with bounds {2, 3}
                // and integer elements, Taille[0][0] is 3, Taille[1][0] is 4, the other seven are
                // 0, and n ends at 12.
                const int32_t attendu = (a < d && e == t) ? c.b[a] + 1 : 0;
                EXPECT_EQ(v.Taille[a][e], attendu) << a << " " << e;
                if (a < d && e == t) n *= size_t(attendu);
            }
        EXPECT_EQ(Nombre_Elements(v), n);
        EXPECT_EQ(Lit(c.nom, 0, 0, 0), c.vide);
        EXPECT_EQ(Lit(c.nom, c.b[0], c.b[1], c.b[2]), c.vide);
        Ecrit_Sept(c.nom, c.b);
        // A prefix test, because a real reads back as "7.000000" where integers and strings give
        // "7".
        EXPECT_TRUE(Lit(c.nom, c.b[0], c.b[1], c.b[2]).starts_with("7"));
        // The write went to the last element; the first must still be empty, which shows that the
        // two don't share a place.
        EXPECT_EQ(Lit(c.nom, 0, 0, 0), c.vide);
        EXPECT_FALSE(Erreur_Expression);
    }
}

TEST_F(Tableaux, ChaqueElementADeuxEtTroisDimensionsASaPlace) {
    Cree_Tableau_Entier3("T%", 1, 2, 3);
    Cree_Tableau_Reel2("M", 2, 4);
    for (int32_t i = 0; i <= 1; ++i)
        for (int32_t j = 0; j <= 2; ++j)
            for (int32_t k = 0; k <= 3; ++k) {
                const int32_t x[3] = {i, j, k};
                // Each cell gets its own value, such as 123 for (1, 2, 3). All cells are written
                // before any is read, so two index sets that landed on one place would show as an
                // overwritten value.
                Ecrit_Tableau_Entier(Index("T%"), x, i * 100 + j * 10 + k);
            }
    for (int32_t i = 0; i <= 2; ++i)
        for (int32_t j = 0; j <= 4; ++j) {
            const int32_t x[3] = {i, j, 0};
            Ecrit_Tableau_Reel(Index("M"), x, i + j / 10.0);
        }
    for (int32_t i = 0; i <= 1; ++i)
        for (int32_t j = 0; j <= 2; ++j)
            for (int32_t k = 0; k <= 3; ++k)
                EXPECT_EQ(Lit_Tableau_Entier3("T%", i, j, k), i * 100 + j * 10 + k);
    for (int32_t i = 0; i <= 2; ++i)
        for (int32_t j = 0; j <= 4; ++j)
            EXPECT_DOUBLE_EQ(Lit_Tableau_Reel2("M", i, j), i + j / 10.0);
}

TEST_F(Tableaux, TestsDIndices) {
    Cree_Tableau_Entier1("A%", 10);
    Cree_Tableau_Reel2("M", 3, 4);
    Cree_Tableau_Chaine3("S$", 1, 1, 1);
    // A highest index of -1 gives zero elements, so even index 0 is refused.
    Cree_Tableau_Reel1("VIDE", -1);
    Cree_Variable_Reelle("X");
    // n selects the one, two or three index test. These tests are looser than the readers about
    // the dimension count: "A%" passes with (0, 0) but not with (1, 0), and the plain variable "X"
    // passes with index 0 only. The "a%" row shows that case doesn't matter in a name.
    const struct {
        const char* nom;
        int n;
        int32_t i, j, k;
        bool correct;
    } cas[] = {
        {"A%", 1, 0, 0, 0, true},    {"a%", 1, 10, 0, 0, true},   {"A%", 1, 11, 0, 0, false},
        {"A%", 1, -1, 0, 0, false},  {"M", 2, 3, 4, 0, true},     {"M", 2, 4, 0, 0, false},
        {"M", 2, 0, 5, 0, false},    {"M", 2, 0, -1, 0, false},   {"S$", 3, 1, 1, 1, true},
        {"S$", 3, 1, 1, 2, false},   {"X", 1, 0, 0, 0, true},     {"X", 1, 1, 0, 0, false},
        {"A%", 2, 0, 0, 0, true},    {"A%", 2, 1, 0, 0, false},   {"M", 1, 0, 0, 0, true},
        {"VIDE", 1, 0, 0, 0, false}, {"NOPE", 1, 0, 0, 0, false},
    };
    for (const auto& c : cas) {
        const bool correct = c.n == 1   ? Indice_Correct1(c.nom, c.i)
                             : c.n == 2 ? Indices_Corrects2(c.nom, c.i, c.j)
                                        : Indices_Corrects3(c.nom, c.i, c.j, c.k);
        EXPECT_EQ(correct, c.correct)
            << c.nom << " " << c.n << ": " << c.i << "," << c.j << "," << c.k;
    }
    EXPECT_EQ(Nombre_Elements(Entree("VIDE")), 0u);
}

TEST_F(Tableaux, UneLectureHorsBornesDonneLeDetailDansLaLangue) {
    Cree_Tableau_Chaine1("S$", 2);
    Cree_Tableau_Reel1("R", 2);
    Ecrit_Tableau_Chaine(Index("S$"), std::array<int32_t, 3>{2, 0, 0}.data(), "x");
    // Filled beforehand, so that the empty result proves the failed read clears the caller's text.
    std::string texte = "reste";
    Lit_Tableau_Chaine1("S$", 3, texte);
    EXPECT_EQ(texte, "");
    EXPECT_TRUE(Erreur_Expression);
    EXPECT_EQ(Texte_Erreur_Expression, "Index overflow");

    const struct {
        const char* quoi;
        std::function<void()> lecture;
    } cas[] = {
        {"negative", [] { EXPECT_EQ(Lit_Tableau_Reel1("R", -1), 0.0); }},
        {"other element type", [] { EXPECT_EQ(Lit_Tableau_Entier1("R", 0), 0); }},
        {"other dimension count", [] { EXPECT_EQ(Lit_Tableau_Reel2("R", 0, 0), 0.0); }},
        {"unknown", [] { EXPECT_EQ(Lit_Tableau_Reel1("NOPE", 0), 0.0); }},
    };
    // SetUp chose language 1, hence the English text above; from here the same failure must read
    // in French, with \xE9 as the single code page 1252 byte.
    Langue = 2;
    for (const auto& c : cas) {
        // Cleared for each case, so that the flag and text can only come from the read under test.
        Erreur_Expression = false;
        Texte_Erreur_Expression.clear();
        c.lecture();
        EXPECT_TRUE(Erreur_Expression) << c.quoi;
        EXPECT_EQ(Texte_Erreur_Expression, "D\xE9passement d'indice") << c.quoi;
    }
    // A valid read must leave the flag down, so it is lowered by hand first.
    Erreur_Expression = false;
    Lit_Tableau_Chaine1("S$", 2, texte);
    EXPECT_EQ(texte, "x");
    EXPECT_FALSE(Erreur_Expression);
}

TEST_F(Tableaux, LesDebutsSuiventLesEtenduesDesTableauxPrecedents) {
    Cree_Tableau_Entier2("M%", 3, 4);
    Cree_Tableau_Entier1("B%", 2);
    // Debut counts from 1 and adds up the extents of earlier arrays of the same element type,
    // dimension by dimension. "M%" has 3 + 1 = 4 places in the first dimension, so "B%" starts at
    // 1 + 4 = 5.
    EXPECT_EQ(Entree("M%").Debut[0][0], 1);
    EXPECT_EQ(Entree("B%").Debut[0][0], 5);
    Cree_Tableau_Reel2("P", 1, 1);
    Cree_Tableau_Reel2("Q", 1, 1);
    // "P" takes two places in each dimension, so "Q" starts at 1 + 2 = 3 in both.
    EXPECT_EQ(Entree("Q").Debut[0][2], 3);
    EXPECT_EQ(Entree("Q").Debut[1][2], 3);
    EXPECT_EQ(Entree("Q").Debut[0][0], 0); // only its own element type
}

TEST_F(Tableaux, RetirerUnTableauDuMilieuGardeLesAutres) {
    Cree_Tableau_Entier1("A%", 9);
    Cree_Tableau_Entier1("B%", 9);
    Cree_Tableau_Entier2("C%", 3, 3);
    Cree_Tableau_Chaine1("S$", 4);
    for (int32_t i = 0; i <= 9; ++i) {
        // y spreads the ten values over ten different cells of the 4 x 4 array: i = 9 goes to (1,
        // 2).
        const int32_t x[3] = {i, 0, 0}, y[3] = {i % 4, i / 4, 0};
        Ecrit_Tableau_Entier(Index("A%"), x, 100 + i);
        Ecrit_Tableau_Entier(Index("B%"), x, 200 + i);
        Ecrit_Tableau_Entier(Index("C%"), y, 300 + i);
        // "S$" has only five elements. Twenty characters exceed the 15 that libstdc++ stores
        // inside the string object, so there the texts own heap memory that must survive the
        // removal.
        if (i <= 4) Ecrit_Tableau_Chaine(Index("S$"), x, std::string(20, char('a' + i)));
    }
    const int32_t zero[3] = {0, 0, 0};
    // Taken before the removal: the table entries may be rearranged, but the elements of "C%" must
    // not move, or an address already handed out would go stale.
    void* avant = Adresse_Element("C%", 2, zero);
    Libere_Variable(Index("B%"));
    EXPECT_FALSE(Variable_Existe("B%"));
    EXPECT_EQ(Adresse_Element("C%", 2, zero), avant);
    // The same size as the removed "B%". If it were given that memory again, it must still read as
    // zeros and not as the old 200 + i.
    Cree_Tableau_Entier1("D%", 9);
    for (int32_t i = 0; i <= 9; ++i) {
        // Arrays are reached by name at each access, because removing an entry may change the
        // index of those after it.
        EXPECT_EQ(Lit_Tableau_Entier1("A%", i), 100 + i);
        EXPECT_EQ(Lit_Tableau_Entier2("C%", i % 4, i / 4), 300 + i);
        EXPECT_EQ(Lit_Tableau_Entier1("D%", i), 0);
    }
    std::string texte;
    for (int32_t i = 0; i <= 4; ++i) {
        Lit_Tableau_Chaine1("S$", i, texte);
        EXPECT_EQ(texte, std::string(20, char('a' + i)));
    }
}

uint64_t Adresse(const int32_t* x, const char* nom, int n = 1) {
    // As a number, so that addresses can be subtracted and compared with the limit; a null address
    // becomes 0.
    return reinterpret_cast<uintptr_t>(Adresse_Element(nom, n, x));
}

TEST_F(Tableaux, LesAdressesDesElementsSontEnMemoireBasse) {
    Cree_Tableau_Entier1("I%", 5);
    Cree_Tableau_Reel1("R", 5);
    Cree_Tableau_Reel2("M", 2, 2);
    Cree_Tableau_Chaine1("S$", 2);
    const int32_t deux[3] = {2, 0, 0}, trois[3] = {3, 0, 0}, m[3] = {1, 1, 0}, m2[3] = {1, 2, 0};
    EXPECT_EQ(Adresse(trois, "I%") - Adresse(deux, "I%"), 4u);
    EXPECT_EQ(Adresse(trois, "R") - Adresse(deux, "R"), 8u);
    // (1, 1) and (1, 2) are one real apart, so the last index varies fastest.
    EXPECT_EQ(Adresse(m2, "M", 2) - Adresse(m, "M", 2), 8u);
    EXPECT_EQ(Adresse_Element("S$", 1, deux), nullptr); // empty text
    Ecrit_Tableau_Chaine(Index("S$"), deux, "texte");
    // The length is given explicitly, so the check doesn't depend on a terminating zero after the
    // text.
    EXPECT_EQ(std::string(static_cast<char*>(Adresse_Element("S$", 1, deux)), 5), "texte");
    const struct {
        const char* nom;
        int n;
        const int32_t* x;
        size_t octets;
    } cas[] = {{"I%", 1, trois, 4}, {"R", 1, trois, 8}, {"M", 2, m2, 8}, {"S$", 1, deux, 5}};
    for (const auto& c : cas) {
        const uint64_t a = Adresse(c.x, c.nom, c.n);
        // The end of the element is tested, not just its start: an element that began below the
        // limit could still run past it.
        EXPECT_LE(a + c.octets, Limite) << c.nom;
        EXPECT_TRUE(memoire_basse::Adresse_Valide(a, c.octets)) << c.nom;
    }
    EXPECT_FALSE(Erreur_Expression);

    // The bound of "I%" is 5, so 6 is the first index outside.
    const int32_t hors[3] = {6, 0, 0};
    EXPECT_EQ(Adresse_Element("I%", 1, hors), nullptr);
    EXPECT_TRUE(Erreur_Expression);
    EXPECT_EQ(Texte_Erreur_Expression, "Index overflow");
    Erreur_Expression = false;
    EXPECT_EQ(Adresse_Element("I%", 2, deux), nullptr); // another dimension count
    EXPECT_TRUE(Erreur_Expression);

    // Kept as a number and not read through afterwards: once the array is released, the range must
    // no longer count as valid.
    const uint64_t liberee = Adresse(trois, "R");
    Libere_Variable(Index("R"));
    EXPECT_FALSE(memoire_basse::Adresse_Valide(liberee, 8));
}

TEST_F(Tableaux, UnTableauTropGrandNEstPasCree) {
    // A refused creation must leave no table entry, so the next free index stays the same.
    const int32_t avant = Prochaine_Variable;
    // 100001 cubed is about 10^15 elements, far beyond 2 GiB. In the next case the bound plus one
    // is 2^31, which no longer fits in an int32_t.
    EXPECT_FALSE(Cree_Tableau_Reel3("ENORME", 100000, 100000, 100000));
    EXPECT_FALSE(Cree_Tableau_Entier1("LONG%", 2147483647));
    EXPECT_EQ(Prochaine_Variable, avant);
    EXPECT_FALSE(Variable_Existe("ENORME"));
    // 1000 reals: after two refusals, an ordinary array can still be created.
    EXPECT_TRUE(Cree_Tableau_Reel3("PETIT", 9, 9, 9));
}

} // namespace
