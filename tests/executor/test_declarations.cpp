// DIM, DIM_LOCAL and FREE in programs run by the real driver: the variables they
// leave in the store, and the errors they report.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>

#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

class Declarations : public NoyauTest {
  protected:
    // Runs a program; answers the boxes it showed.
    std::vector<std::string> Lance(const Lignes& lignes) {
        std::remove(journal_boites_.c_str());
        Programme(lignes);
        Lance_Programme();
        return Boites();
    }
    // The stored entry of that name (exact, no scope), or null.
    static const Tableau_Variables* Variable(const std::string& nom) {
        for (int32_t i = 1; i < Prochaine_Variable; ++i)
            if (Table_Variables[size_t(i)].Nom == nom) return &Table_Variables[size_t(i)];
        return nullptr;
    }
    // The extents of an entry's axes (0 beyond its dimensions).
    static std::array<int32_t, 3> Etendues(const Tableau_Variables& v) {
        const int t = Type_Element(v.Type);
        return {v.Taille[0][t], v.Taille[1][t], v.Taille[2][t]};
    }
};

TEST_F(Declarations, DIMDeclareScalairesEtTableaux) {
    ASSERT_EQ(Lance({"dim a, B$, C%(10), D(2, 3), E$(1,1,1), X(2.5), Y(3.5), Z%(-1), POWER(3), "
                     "F%(2,3                ,4), G$( 1 , 2 )"}),
              std::vector<std::string>{});
    struct Attendu {
        const char* nom;
        int32_t type;
        std::array<int32_t, 3> etendues;
    };
    for (const Attendu& a : {
             Attendu{"A", 3, {0, 0, 0}},
             {"B$", 2, {0, 0, 0}},
             {"C%", 4, {11, 0, 0}},
             {"D", 9, {3, 4, 0}},
             {"E$", 11, {2, 2, 2}},
             {"X", 6, {3, 0, 0}}, // 2.5 rounds to 2
             {"Y", 6, {5, 0, 0}}, // 3.5 rounds to 4
             {"Z%", 4, {0, 0, 0}},
             {"POWER", 6, {4, 0, 0}}, // only one-dimension integer and 2D real arrays are refused
             {"F%", 10, {3, 4, 5}},   // blanks around a bound are not part of it, however many
             {"G$", 8, {2, 3, 0}},
         }) {
        SCOPED_TRACE(a.nom);
        const Tableau_Variables* v = Variable(a.nom);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Type, a.type);
        EXPECT_EQ(Etendues(*v), a.etendues);
    }
}

// Each item is declared before the next is read: those before a failing one stay.
TEST_F(Declarations, ErreursDansLOrdreDesItems) {
    struct Cas {
        Lignes programme;
        const char* boite; // "" for none
        Lignes declarees, absentes;
    };
    const Cas cas[] = {
        {{"DIM A(1,2,3,4)"}, "(36) Too many dimensions in array variable. Line : 1", {}, {"A"}},
        {{"DIM A()"}, "(38) Not correct array size. Line : 1", {}, {"A"}},
        {{"DIM A(Q)"}, "(38) Not correct array size. Line : 1", {}, {"A"}},
        // A bound below -1 would give an axis of fewer than no elements.
        {{"DIM B, A%(-2)"}, "(38) Not correct array size. Line : 1", {"B"}, {"A%"}},
        {{"DIM A%(2, -2)"}, "(38) Not correct array size. Line : 1", {}, {"A%"}},
        {{"DIM A (5)"}, "(27) Illegal variable name. Line : 1", {}, {"A"}},
        {{"DIM A(3"}, "(27) Illegal variable name. Line : 1", {}, {"A"}},
        {{"DIM A3)"}, "(27) Illegal variable name. Line : 1", {}, {"A"}},
        {{"DIM A,,B"}, "(27) Illegal variable name. Line : 1", {"A"}, {"B"}},
        {{"DIM A,"}, "", {"A"}, {}},
        {{"DIM A, A, B"}, "(35) Name already defined. Line : 1", {"A"}, {"B"}},
        {{"DIM PI"}, "(35) Name already defined. Line : 1", {}, {}},
        {{"DIM X(1)", "DIM X(1,1,1,1)"}, "(35) Name already defined. Line : 2", {"X"}, {}},
        {{"DIM POWER(3,3)"}, "(37) Used name is a function name. Line : 1", {}, {"POWER"}},
        {{"DIM A%(2000000000, 2000000000)"},
         "(39) Allowed capacity of array is exceeded. Line : 1",
         {},
         {"A%"}},
        {{"DIM_LOCAL K%"}, "(153) DIM_LOCAL without SUB or FNC. Line : 1", {}, {"K%"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.programme.back());
        const std::string boite = c.boite;
        EXPECT_EQ(Lance(c.programme),
                  boite.empty() ? std::vector<std::string>{} : std::vector<std::string>{boite});
        for (const std::string& nom : c.declarees) EXPECT_NE(Variable(nom), nullptr) << nom;
        for (const std::string& nom : c.absentes) EXPECT_EQ(Variable(nom), nullptr) << nom;
    }
}

// A statement run again finds its list parsed already, with the store as it is now.
TEST_F(Declarations, UneListeReexecuteeSuitLEtatDuMagasin) {
    EXPECT_EQ(Lance({"DIM I%", "FOR I% = 1 TO 2", "DIM A(I%), B", "FREE A", "FREE B", "NEXT I%",
                     "DIM A(I%)"}),
              std::vector<std::string>{});
    ASSERT_NE(Variable("A"), nullptr);
    EXPECT_EQ(Etendues(*Variable("A"))[0], 4);
}

TEST_F(Declarations, DIMLOCALDansLesProcedures) {
    struct Cas {
        const char* nom;
        Lignes programme;
        std::vector<std::string> boites;
        int32_t t; // T% after the run
    };
    const Cas cas[] = {
        // The local hides the global inside the call and goes at its end.
        {"locale masquant une globale",
         {"DIM X, T%", "X = 7", "P(2)", "T% = T% + X", "END", "SUB P(N%)", "DIM_LOCAL X, A%(3)",
          "X = N%", "A%(3) = N%", "T% = X * 10 + A%(3)", "END_SUB"},
         {},
         29},
        {"deux appels declarent deux fois",
         {"DIM T%", "P(1)", "P(2)", "END", "SUB P(N%)", "DIM_LOCAL K%", "K% = N%", "T% = T% + K%",
          "END_SUB"},
         {},
         3},
        {"une locale d'une FNC",
         {"DIM T%", "T% = F%(4)", "END", "FNC F%(N%)", "DIM_LOCAL K%", "K% = N% + 1", "RESULT K%",
          "END_FNC"},
         {},
         5},
        {"le parametre est deja une locale",
         {"DIM T%", "P(1)", "END", "SUB P(N%)", "DIM_LOCAL N%", "END_SUB"},
         {"(35) Name already defined. Line : 5"},
         0},
        // Only a parameter removed by FREE leaves its name to the parameter test.
        {"parametre libere",
         {"DIM T%", "P(1)", "END", "SUB P(N%)", "FREE N%", "DIM_LOCAL N%", "END_SUB"},
         {"(154) Variable already declared as parameter. Line : 6"},
         0},
        {"DIM dans une SUB refuse le nom d'une locale",
         {"DIM T%", "P(1)", "END", "SUB P(N%)", "DIM_LOCAL K", "DIM K", "END_SUB"},
         {"(35) Name already defined. Line : 6"},
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Lance(c.programme), c.boites);
        EXPECT_EQ(Valeur_Entiere("T%"), c.t);
        EXPECT_EQ(Variable("P!K%"), nullptr);
        EXPECT_EQ(Variable("P!X"), nullptr);
    }
}

TEST_F(Declarations, FREE) {
    struct Cas {
        Lignes programme;
        const char* boite;
    };
    const Cas erreurs[] = {
        {{"FREE A"}, "(28) Not defined variable (DIM). Line : 1"},
        {{"DIM A", "FREE A(1)"}, "(28) Not defined variable (DIM). Line : 2"},
        {{"DIM T(3)", "FREE T(4)"}, "(28) Not defined variable (DIM). Line : 2"},
        {{"DIM A, B", "FREE A, B"}, "(28) Not defined variable (DIM). Line : 2"},
        // The system variables stay: their count and places are fixed.
        {{"FREE PI"}, "(28) Not defined variable (DIM). Line : 1"},
    };
    for (const Cas& c : erreurs) {
        SCOPED_TRACE(c.programme.back());
        EXPECT_EQ(Lance(c.programme), std::vector<std::string>{c.boite});
    }
    // The whole array goes whatever index is written; the others keep their values.
    ASSERT_EQ(Lance({"DIM A, T%(3), B$(2), C", "T%(1) = 4", "B$(2) = \"b\"", "C = 3", "FREE A",
                     "FREE T%(1)", "DIM A$, T%(1)", "A$ = \"new\""}),
              std::vector<std::string>{});
    EXPECT_EQ(Variable("A"), nullptr);
    EXPECT_EQ(Variable("A$")->Chaine, "new");
    EXPECT_EQ(Etendues(*Variable("T%"))[0], 2);
    EXPECT_EQ(Variable("T%")->Entiers[1], 0);
    EXPECT_EQ(Variable("B$")->Chaines[2], "b");
    EXPECT_EQ(Variable("C")->Reel, 3.0);
}

} // namespace
