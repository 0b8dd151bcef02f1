// The structure passes: IF, FOR, WHILE, REPEAT and SELECT paired in their tables,
// the balance errors, the CASE values, and the WHILE re-entry after FNC calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/case_table.h"

namespace {

using Lignes = std::vector<std::string>;
using Indices = std::vector<std::vector<int32_t>>;

// Launches programs made of block statements and checks how their openings and endings were paired
// in the structure tables. Small readers copy a table into plain lists of indexes, so that one
// table-driven test can compare the IF, FOR, WHILE, REPEAT and SELECT entries alike. A second
// table holds unbalanced programs and bad CASE values with the messages they must give. The
// remaining tests look at default values, at large programs that need many entries, and at the
// statement a WHILE goes back to when its condition calls functions.
class TablesStructures : public LancementTest {};

// Entries are numbered from 1 in the order of the opening statements, and the copied indexes count
// prepared statements from 0. An IF without ELSE shows 0 in the middle.
Indices Entrees_IF() {
    Indices e;
    for (int32_t i = 1; i <= Nombre_IF; ++i)
        e.push_back({Table_IF[i].Ligne_IF, Table_IF[i].Ligne_ELSE, Table_IF[i].Ligne_END_IF});
    return e;
}

Indices Entrees_FOR() {
    Indices e;
    for (int32_t i = 1; i <= Nombre_FOR; ++i)
        e.push_back({Table_FOR[i].Ligne_FOR, Table_FOR[i].Ligne_NEXT});
    return e;
}

// The third number is the statement where a new turn begins; it equals the WHILE's own index when
// no call was moved in front of it.
Indices Entrees_WHILE() {
    Indices e;
    for (int32_t i = 1; i <= Nombre_WHILE; ++i)
        e.push_back({Table_WHILE[i].Ligne_WHILE, Table_WHILE[i].Ligne_END_WHILE,
                     Table_WHILE[i].Ligne_Reentree});
    return e;
}

Indices Entrees_REPEAT() {
    Indices e;
    for (int32_t i = 1; i <= Nombre_REPEAT; ++i)
        e.push_back({Table_REPEAT[i].Ligne_REPEAT, Table_REPEAT[i].Ligne_UNTIL});
    return e;
}

// Per SELECT: its index, its END_SELECT, then (line, value) of each CASE.
Indices Entrees_SELECT() {
    Indices e;
    // The CASE arrays are indexed by SELECT and then by CASE, both from 1, so each copied entry
    // grows by two numbers per CASE.
    for (int32_t s = 1; s <= Nombre_SELECT; ++s) {
        std::vector<int32_t> entree = {Table_SELECT[s].Ligne_SELECT,
                                       Table_SELECT[s].Ligne_END_SELECT};
        for (int32_t c = 1; c <= Table_SELECT[s].Nombre_CASE; ++c) {
            entree.push_back(Lignes_CASE[s][c]);
            entree.push_back(Valeurs_CASE[s][c]);
        }
        e.push_back(entree);
    }
    return e;
}

// The function pointer names the reader for the row, so one test body can serve all the
// structures.
struct Cas_Table {
    const char* nom;
    Lignes source;
    Indices (*entrees)();
    Indices attendu;
};

// In the nested SELECT row, {0, 7, 1, 3, 6, 4} reads as SELECT at 0, END_SELECT at 7, CASE 3 at 1
// and CASE +4 at 6. The inner SELECT also has a CASE 3, which is accepted because values need to
// differ only within one SELECT.
const Cas_Table cas_tables[] = {
    {"IF ELSE imbriques",
     {"IF A", "IF B", "ELSE", "END_IF", "ELSE", "END_IF"},
     Entrees_IF,
     {{0, 4, 5}, {1, 2, 3}}},
    // The ELSE count never passes the IF count: the inner IF makes room.
    {"deux ELSE au meme niveau: le second compte",
     {"IF A", "ELSE", "IF B", "END_IF", "ELSE", "END_IF"},
     Entrees_IF,
     {{0, 4, 5}, {2, 0, 3}}},
    {"casse et THEN dans une chaine",
     {"if a$ = \" THEN \"", "else", "End_If"},
     Entrees_IF,
     {{0, 1, 2}}},
    {"FOR imbriques",
     {"FOR I=1 TO 2", "FOR J=1 TO 2", "NEXT J", "NEXT I"},
     Entrees_FOR,
     {{0, 3}, {1, 2}}},
    {"NEXT avant FOR", {"NEXT I", "FOR I=1 TO 2"}, Entrees_FOR, {{1, 0}}},
    {"WHILE imbriques",
     {"WHILE A", "WHILE B", "END_WHILE", "END_WHILE"},
     Entrees_WHILE,
     {{0, 3, 0}, {1, 2, 1}}},
    {"REPEAT imbriques",
     {"REPEAT", "REPEAT", "UNTIL B", "UNTIL A"},
     Entrees_REPEAT,
     {{0, 3}, {1, 2}}},
    {"CASE des SELECT imbriques",
     {"SELECT X", "CASE 3", "SELECT Y", "CASE 3", "CASE -7", "END_SELECT", "CASE +4", "END_SELECT"},
     Entrees_SELECT,
     {{0, 7, 1, 3, 6, 4}, {2, 5, 3, 3, 4, -7}}},
    {"CASE avec deux blancs",
     {"SELECT X", "CASE  12", "END_SELECT"},
     Entrees_SELECT,
     {{0, 2, 1, 12}}},
};

CAS_NOMMES_PAR(Cas_Table, nom)
using StructuresAppariees = Table_Sur<TablesStructures, Cas_Table>;

TEST_P(StructuresAppariees, Entrees) {
    const Cas_Table& c = GetParam();
    Lance(c.source);
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(c.entrees(), c.attendu);
}

TABLE_DE_CAS(TablesStructures, StructuresAppariees, cas_tables);

TEST_F(TablesStructures, LesEntreesFORPartentDesValeursParDefaut) {
    // The header says TO 9 STEP 3, yet the entry must still hold an end value of 0 and a step of
    // 1: building the table only pairs the lines and does not evaluate the header.
    Lance({"FOR I=1 TO 9 STEP 3", "NEXT I"});
    ASSERT_EQ(Nombre_FOR, 1);
    EXPECT_EQ(Table_FOR[1].Nom_Variable, "");
    EXPECT_EQ(Table_FOR[1].Type_Variable, 0);
    EXPECT_EQ(Table_FOR[1].Valeur_Fin, 0.0);
    EXPECT_EQ(Table_FOR[1].Pas, 1.0);
}

// The boxes are a list because one fault can give two messages, as an open IF does: the line
// concerned first, then the count.
struct Cas_Erreur {
    const char* nom;
    Lignes source;
    Lignes boites;
};

const Cas_Erreur cas_erreurs[] = {
    {"ELSE sans IF",
     {"A=1", "ELSE", "IF B", "END_IF"},
     {"(210) ELSE without corresponding IF. Line : 2"}},
    {"END_IF avant IF",
     {"A=1: END_IF", "IF B", "END_IF"},
     {"(211) END_IF without corresponding IF. Line : 1"}},
    {"IF ouvert: la ligne du premier IF laisse ouvert",
     {"IF A", "END_IF", "IF B = 2", "IF C", "END_IF"},
     {"IF without corresponding END_IF. Line : 3\n\rIF B = 2", "(6) More IF than END_IF"}},
    {"second ELSE d'un seul IF",
     {"IF A", "ELSE", "ELSE", "END_IF"},
     {"(210) ELSE without corresponding IF. Line : 3"}},
    {"NEXT sans FOR", {"NEXT I"}, {"(9) More NEXT than FOR"}},
    {"NEXT sans variable ne compte pas", {"FOR I=1 TO 2", "NEXT"}, {"(10) More FOR than NEXT"}},
    {"END_WHILE sans WHILE", {"END_WHILE"}, {"(12) More END_WHILE than WHILE"}},
    {"WHILE ouvert", {"WHILE A"}, {"(13) More WHILE than END_WHILE"}},
    {"UNTIL sans REPEAT", {"UNTIL A"}, {"(16) More UNTIL than REPEAT"}},
    {"REPEAT ouvert", {"REPEAT"}, {"(17) More REPEAT than UNTIL"}},
    {"END_SELECT sans SELECT", {"END_SELECT"}, {"(18) More END_SELECT than SELECT"}},
    {"SELECT ouvert", {"SELECT X"}, {"(19) More SELECT than END_SELECT"}},
    {"CASE decimal", {"SELECT X", "CASE 1.5", "END_SELECT"}, {"(22) Error in Value after CASE"}},
    {"CASE nom", {"SELECT X", "CASE A", "END_SELECT"}, {"(22) Error in Value after CASE"}},
    {"CASE hors des 32 bits",
     {"SELECT X", "CASE 2147483648", "END_SELECT"},
     {"(22) Error in Value after CASE"}},
    {"deux CASE egaux",
     {"SELECT X", "CASE 3", "CASE 3", "END_SELECT"},
     {"(23) Two CASE with the Same value"}},
    // The outer SELECT's CASEs are checked before those of the inner one.
    {"SELECT exterieur d'abord",
     {"SELECT X", "CASE 3", "SELECT Y", "CASE A", "END_SELECT", "CASE 3", "END_SELECT"},
     {"(23) Two CASE with the Same value"}},
};

CAS_NOMMES_PAR(Cas_Erreur, nom)
using ErreurDeStructure = Table_Sur<TablesStructures, Cas_Erreur>;

TEST_P(ErreurDeStructure, ArreteLeProgramme) {
    Verifie_Arret(GetParam().source, GetParam().boites);
}

TABLE_DE_CAS(TablesStructures, ErreurDeStructure, cas_erreurs);

TEST_F(TablesStructures, IFOuvertEnFrancais) {
    // Language 2 gives both messages in French; the quoted statement keeps the letter case of the
    // source.
    Langue = 2;
    Lance({"if x", "y"});
    EXPECT_EQ(Boites(), (Lignes{"IF sans END_IF correspondant. Ligne : 1\n\rif x",
                                "(6) Plus de IF que de END_IF"}));
}

TEST_F(TablesStructures, REPEATSansUNTILGardeUnIndexNul) {
    Lance({"REPEAT", "REPEAT", "UNTIL A"});
    // The single UNTIL closes the inner REPEAT, so the outer entry is left with 0 as its ending.
    EXPECT_EQ(Entrees_REPEAT(), (Indices{{0, 0}, {1, 2}}));
    EXPECT_EQ(Boites(), Lignes{"(17) More REPEAT than UNTIL"});
}

TEST_F(TablesStructures, LesTablesGrandissent) {
    // The expected indexes below follow from this layout: 45 SELECT blocks of three statements
    // fill 0 to 134, ten REPEAT pairs 135 to 154, the IFs 155 to 199 and the END_IFs 200 to 244.
    // The last SELECT starts at 245.
    Lignes source;
    for (int i = 0; i < 45; ++i) {
        source.push_back("SELECT X");
        source.push_back("CASE " + std::to_string(i));
        source.push_back("END_SELECT");
    }
    for (int i = 0; i < 10; ++i) {
        source.push_back("REPEAT");
        source.push_back("UNTIL A");
    }
    for (int i = 0; i < 45; ++i) source.push_back("IF A");
    for (int i = 0; i < 45; ++i) source.push_back("END_IF");
    // One SELECT with more CASEs than the first limit.
    source.push_back("SELECT Y");
    for (int i = 0; i < 45; ++i) source.push_back("CASE " + std::to_string(100 + i));
    source.push_back("END_SELECT");
    Lance(source);
    ASSERT_TRUE(Boites().empty());

    ASSERT_EQ(Nombre_SELECT, 46);
    // Only enough room is required, so the step by which the capacity grows can change without
    // touching this test.
    EXPECT_GE(Contexte.Capacite_SELECT, 46);
    for (int32_t s = 1; s <= 45; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Table_SELECT[s].Ligne_SELECT, 3 * (s - 1));
        EXPECT_EQ(Table_SELECT[s].Ligne_END_SELECT, 3 * (s - 1) + 2);
        EXPECT_EQ(Valeurs_CASE[s][1], s - 1);
    }
    const Tableau_SELECT& grand = Table_SELECT[46];
    EXPECT_EQ(grand.Nombre_CASE, 45);
    EXPECT_GE(Contexte.Capacite_CASE, 45);
    // The last of the 45 CASE values is 100 + 44 = 144.
    EXPECT_EQ(Valeurs_CASE[46][45], 144);
    EXPECT_EQ(Lignes_CASE[46][45], grand.Ligne_END_SELECT - 1);
    EXPECT_EQ(Nombre_REPEAT, 10);

    ASSERT_EQ(Nombre_IF, 45);
    // The first IF is the outermost and takes the last END_IF, at 244; the forty-fifth is the
    // innermost and takes the first one, at 200.
    EXPECT_EQ(Table_IF[1].Ligne_END_IF, 135 + 20 + 89);
    EXPECT_EQ(Table_IF[45].Ligne_END_IF, 135 + 20 + 45);
}

// The hidden variables of FNC calls: F(n, F§k) statements are hoisted in front of
// the WHILE, and every turn of the loop must run them again.
struct Cas_Reentree {
    const char* nom;
    Lignes avant; // statements before the WHILE
    std::string condition;
    int32_t appels; // call statements hoisted for the WHILE
};

// In the F§10 row, ten earlier statements use up the numbers 0 to 9, so the call of the WHILE gets
// 10. A search that accepted F§1 as the start of F§10 would move the re-entry back to an earlier
// statement's call. In the last row, F§0 exists as well, but inside quotes it is only text and
// must not count.
const Cas_Reentree cas_reentree[] = {
    {"un appel et PI", {}, "WHILE F(X) > PI", 1},
    {"deux appels", {}, "WHILE F(1) + G(2) > 0", 2},
    {"appel dans un appel", {}, "WHILE F(G(1)) > 0", 2},
    // F§1 exists (the second statement's call) but the WHILE names F§10 only.
    {"F\xA7"
     "10 n'est pas F\xA7"
     "1",
     {"A = F(0)", "A = F(1)", "A = F(2)", "A = F(3)", "A = F(4)", "A = F(5)", "A = F(6)",
      "A = F(7)", "A = F(8)", "A = F(9)"},
     "WHILE F(10) > 0",
     1},
    {"nom dans une chaine",
     {"A = F(0)"},
     "WHILE F(1) > LEN(\"F\xA7"
     "0\")",
     1},
};

CAS_NOMMES_PAR(Cas_Reentree, nom)
using ReentreeDuWHILE = Table_Sur<TablesStructures, Cas_Reentree>;

TEST_P(ReentreeDuWHILE, RefaitSesAppels) {
    const Cas_Reentree& c = GetParam();
    Lignes source = c.avant;
    // The functions stand after END, so the calls moved in front of the WHILE are the only
    // statements between the earlier ones and the loop.
    source.insert(source.end(),
                  {c.condition, "END_WHILE", "END", "FNC F(A)", "END_FNC", "FNC G(A)", "END_FNC"});
    Lance(source);
    ASSERT_TRUE(Boites().empty());
    ASSERT_EQ(Nombre_WHILE, 1);
    const Tableau_WHILE& w = Table_WHILE[1];
    EXPECT_EQ(Contexte.Programme_Prepare[size_t(w.Ligne_WHILE)].substr(0, 6), "WHILE ");
    // The re-entry is the first call belonging to the WHILE, so the distance is the number of
    // calls. With F(1) + G(2) and nothing before, the calls are at 0 and 1, the WHILE is at 2 and
    // the re-entry at 0, giving 2.
    EXPECT_EQ(w.Ligne_WHILE - w.Ligne_Reentree, c.appels);
}

TABLE_DE_CAS(TablesStructures, ReentreeDuWHILE, cas_reentree);

} // namespace
