// Control structures on prepared programs whose structure tables the tests fill
// themselves: IF and the one-line IF, FOR and NEXT with every step rule, WHILE,
// REPEAT, SELECT and CASE, the EXIT_ commands, and the errors of each.
#include <QCoreApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/labels.h"
#include "kernel/reset.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

class Structures : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Nouveau_Cas();
    }

    // A fresh run for each case of a table: reset, no structure, no box.
    void Nouveau_Cas() {
        Init_Analyseur_De_Ligne();
        std::remove(journal_boites_.c_str());
        Nombre_IF = Nombre_FOR = Nombre_WHILE = Nombre_REPEAT = Nombre_SELECT = 0;
        for (const char* nom : {"I%", "J%", "N%", "M%"}) Cree_Variable_Entiere(nom);
        for (const char* nom : {"X", "Y"}) Cree_Variable_Reelle(nom);
        Cree_Variable_Chaine("S$");
        Cree_Tableau_Reel1("A", 20);
    }

    void Lance(const Lignes& programme, int32_t debut = 0) {
        Execute_Instructions(programme, debut);
    }

    static void IF(int32_t si, int32_t sinon, int32_t fin) {
        Table_IF[size_t(++Nombre_IF)] = {si, sinon, fin};
    }
    static void FOR(int32_t pour, int32_t suivant) {
        Table_FOR[size_t(++Nombre_FOR)] = {"", 0, pour, suivant, 0.0, 1.0};
    }
    static void WHILE(int32_t tant, int32_t fin, int32_t reentree) {
        Table_WHILE[size_t(++Nombre_WHILE)] = {tant, fin, reentree};
    }
    static void REPEAT(int32_t repete, int32_t jusque) {
        Table_REPEAT[size_t(++Nombre_REPEAT)] = {repete, jusque};
    }
    // A SELECT with its CASEs as (statement, value) pairs.
    static void SELECT(int32_t choix, int32_t fin, std::vector<std::pair<int32_t, int32_t>> cas) {
        const size_t e = size_t(++Nombre_SELECT);
        Table_SELECT[e] = {choix, fin, int32_t(cas.size())};
        for (size_t k = 0; k < cas.size(); ++k) {
            Lignes_CASE[e][k + 1] = cas[k].first;
            Valeurs_CASE[e][k + 1] = cas[k].second;
        }
    }

    static const Tableau_Variables& V(const char* nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        return Table_Variables[size_t(i)];
    }
    static int32_t Entier(const char* nom) { return V(nom).Entier; }
    static double Reel(const char* nom) { return V(nom).Reel; }
    static std::string Chaine(const char* nom) { return std::string(V(nom).Chaine); }
    // A(1) to A(N%): the values a loop body recorded.
    static std::vector<double> Releves() {
        const Tableau_Variables& a = V("A");
        std::vector<double> valeurs;
        for (int32_t i = 1; i <= Entier("N%"); ++i) {
            const int32_t indices[3] = {i, 0, 0};
            valeurs.push_back(a.Reels[Position_Element(a, indices)]);
        }
        return valeurs;
    }
};

// A loop whose body records each value of its variable in A(1), A(2)... and
// leaves after six turns.
TEST_F(Structures, ReglesDuPasDeFOR) {
    const struct {
        const char* pour;
        const char* variable;
        std::vector<double> valeurs;
        double finale;
    } cas[] = {
        {"FOR I% = 1 TO 0", "I%", {1}, 2},                  // entered once
        {"FOR X = 1 TO 2 STEP 0.5", "X", {1, 1.5, 2}, 2.5}, // a real step
        {"FOR I% = 10 TO 1 STEP -3", "I%", {10, 7, 4, 1}, -2},
        {"FOR I% = 1 TO 3 STEP 0.5", "I%", {1, 1, 1, 1, 1, 1}, 1}, // adds 0, rising
        {"FOR I% = 1 TO 3 STEP 1.5", "I%", {1, 3}, 5},             // adds 2
        {"FOR I% = 1 TO 3 STEP 0", "I%", {1}, 1},                  // below the end: ends
        {"FOR I% = 3 TO 3 STEP 0", "I%", {3, 3, 3, 3, 3, 3}, 3},   // never ends by itself
        {"FOR I% = 2.5 TO 4", "I%", {2, 3, 4}, 5},                 // the start rounded
        {"FOR X = 1 TO 0 STEP -0.25", "X", {1, 0.75, 0.5, 0.25, 0}, -0.25},
        {"FOR I% = -1 TO -3 STEP -1.5", "I%", {-1, -3}, -5},
        // Integer stores wrap: past the largest integer the loop goes on.
        {"FOR I% = 2147483646 TO 2147483647",
         "I%",
         {2147483646, 2147483647, -2147483648.0, -2147483647, -2147483646, -2147483645},
         -2147483645},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        FOR(0, 6);
        IF(3, 0, 5);
        const std::string v = c.variable;
        Lance({c.pour, "N% = N% + 1", "A(N%) = " + v, "IF N% >= 6", "EXIT_FOR", "END_IF",
               "NEXT " + v});
        EXPECT_EQ(Releves(), c.valeurs) << c.pour;
        EXPECT_EQ(v == "X" ? Reel("X") : Entier("I%"), c.finale) << c.pour;
        EXPECT_TRUE(Boites().empty()) << c.pour;
    }
}

// The body may change the variable: NEXT adds the step to what it finds, and the
// end and step are those of the FOR's last run.
TEST_F(Structures, NEXTPartDeLaValeurCourante) {
    FOR(1, 4);
    Lance({"J% = 3", "FOR I% = 1 TO J%", "N% = N% + 1", "I% = I% + 1", "NEXT I%"});
    EXPECT_EQ(Entier("N%"), 2); // 1 and 3 ran
    EXPECT_EQ(Entier("I%"), 5);
}

TEST_F(Structures, BouclesImbriqueesEtEXIT_FOR) {
    FOR(0, 8);
    FOR(1, 6);
    IF(2, 0, 4);
    Lance({"FOR I% = 1 TO 3", "FOR J% = 1 TO 3", "IF J% = 2", "EXIT_FOR", "END_IF", "N% = N% + 1",
           "NEXT J%", "M% = M% + 1", "NEXT I%"});
    EXPECT_EQ(Entier("N%"), 3); // the inner loop is left at J% = 2 each time
    EXPECT_EQ(Entier("M%"), 3); // the outer one runs on
    EXPECT_EQ(Entier("J%"), 2);
    EXPECT_EQ(Entier("I%"), 4);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Structures, WHILEEtREPEAT) {
    WHILE(0, 2, 0);
    REPEAT(3, 5);
    REPEAT(6, 8);
    Lance({"WHILE I% < 3", "I% = I% + 1", "END_WHILE", "REPEAT", "N% = N% + 1", "UNTIL N% = 4",
           "REPEAT", "M% = M% + 1", "UNTIL 1 = 1"});
    EXPECT_EQ(Entier("I%"), 3);
    EXPECT_EQ(Entier("N%"), 4);
    EXPECT_EQ(Entier("M%"), 1); // the body runs at least once

    // A REPEAT may be the first statement.
    Nouveau_Cas();
    REPEAT(0, 2);
    Lance({"REPEAT", "N% = N% + 1", "UNTIL N% = 3"});
    EXPECT_EQ(Entier("N%"), 3);

    // A false condition skips the body; END_WHILE goes back to the re-entry
    // statement (the calls hoisted before a WHILE run again each turn).
    Nouveau_Cas();
    WHILE(1, 3, 0);
    WHILE(4, 6, 4);
    Lance({"N% = N% + 1", "WHILE I% < 2", "I% = I% + 1", "END_WHILE", "WHILE 1 = 2", "M% = 5",
           "END_WHILE"});
    EXPECT_EQ(Entier("N%"), 3);
    EXPECT_EQ(Entier("M%"), 0);
    EXPECT_TRUE(Boites().empty());
}

// An event taken while WHILE or UNTIL serve messages runs its handler first, which
// returns where the loop goes on (here: after END_WHILE, back to REPEAT).
TEST_F(Structures, EvenementPendantLaConditionDUneBoucle) {
    const struct {
        Lignes programme; // the handler at 6
        void (*tables)();
        int32_t n, m;
    } cas[] = {
        {{"N% = N% + 1", "WHILE 1 = 2", "N% = 99", "END_WHILE", "M% = M% + 1", "END",
          "H:", "I% = I% + 1", "RETURN"},
         [] { WHILE(1, 3, 1); },
         1,
         1},
        {{"REPEAT", "N% = N% + 1", "UNTIL I% = 1 OR N% = 3", "M% = M% + 1", "END", "END",
          "H:", "I% = I% + 1", "RETURN"},
         [] { REPEAT(0, 2); },
         2,
         1},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        c.tables();
        Insere_Label("H", 6);
        Contexte.Programme_Prepare = c.programme; // the queued event reads the label's line
        QMetaObject::invokeMethod(
            qApp, [] { Prend_Label_Evenement(6); }, Qt::QueuedConnection);
        Lance(c.programme);
        EXPECT_EQ(Entier("I%"), 1) << c.programme[1]; // the handler ran, once
        EXPECT_EQ(Profondeur_Retours, 0) << c.programme[1];
        EXPECT_EQ(Entier("N%"), c.n) << c.programme[1];
        EXPECT_EQ(Entier("M%"), c.m) << c.programme[1];
        EXPECT_TRUE(Boites().empty()) << c.programme[1];
    }
}

TEST_F(Structures, EXIT_WHILEEtEXIT_REPEAT) {
    WHILE(0, 5, 0);
    IF(2, 0, 4);
    REPEAT(6, 11);
    IF(8, 0, 10);
    Lance({"WHILE 1 = 1", "I% = I% + 1", "IF I% = 3", "EXIT_WHILE", "END_IF", "END_WHILE", "REPEAT",
           "N% = N% + 1", "IF N% = 2", "EXIT_REPEAT", "END_IF", "UNTIL 1 = 2", "M% = 1"});
    EXPECT_EQ(Entier("I%"), 3);
    EXPECT_EQ(Entier("N%"), 2);
    EXPECT_EQ(Entier("M%"), 1);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Structures, IFBlocEtELSE) {
    const struct {
        const char* condition;
        int32_t attendu;
    } cas[] = {{"IF I% = 0", 1}, {"IF I% = 1", 2}, {"if (i% < 1) and (1 = 1)", 1}};
    for (const auto& c : cas) {
        Nouveau_Cas();
        IF(0, 2, 4);
        Lance({c.condition, "N% = 1", "ELSE", "N% = 2", "END_IF"});
        EXPECT_EQ(Entier("N%"), c.attendu) << c.condition;
    }
    Nouveau_Cas();
    IF(0, 0, 2);
    Lance({"IF 1 = 2", "N% = 1", "END_IF", "M% = 1"});
    EXPECT_EQ(Entier("N%"), 0);
    EXPECT_EQ(Entier("M%"), 1);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Structures, IFSurUneLigne) {
    const struct {
        const char* instruction;
        const char* s; // S$ afterwards
        const char* boite;
    } cas[] = {
        {"IF 1 = 1 THEN S$ = \"Abc\"", "Abc", nullptr}, // the THEN part keeps its letters
        {"IF 1 = 2 THEN S$ = \"Abc\"", "", nullptr},
        {"IF S$ = \" THEN \" THEN S$ = \"x\"", "", nullptr}, // the quoted THEN is not the one
        {"IF S$ = \"\" THEN S$ = \" THEN \"", " THEN ", nullptr},
        {"IF 1 = 1 THEN IF 1 = 1 THEN S$ = \"x\"", "", nullptr},        // no third run of the line
        {"IF 1 = 1 THEN  END", "", "(32) Illegal statement. Line : 1"}, // " END" is no keyword
        {"IF 1 = \"a\" THEN S$ = \"x\"", "", "(33) Not correct logical expression : "},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        Lance({c.instruction});
        EXPECT_EQ(Chaine("S$"), c.s) << c.instruction;
        if (c.boite) {
            ASSERT_EQ(Boites().size(), 1u) << c.instruction;
            EXPECT_EQ(Boites()[0].rfind(c.boite, 0), 0u) << Boites()[0];
        } else {
            EXPECT_TRUE(Boites().empty()) << c.instruction;
        }
    }
}

TEST_F(Structures, SELECTEtCASE) {
    const struct {
        const char* valeur;
        const char* s;
    } cas[] = {{"1", "one"}, {"2.5", "two"}, {"7", ""}, {"-0.4", ""}};
    for (const auto& c : cas) {
        Nouveau_Cas();
        SELECT(1, 6, {{2, 1}, {4, 2}});
        Lance({std::string("X = ") + c.valeur, "SELECT X", "CASE 1", "S$ = S$ + \"one\"", "CASE 2",
               "S$ = S$ + \"two\"", "END_SELECT", "N% = 1"});
        EXPECT_EQ(Chaine("S$"), c.s) << c.valeur;
        EXPECT_EQ(Entier("N%"), 1) << c.valeur;
        EXPECT_TRUE(Boites().empty()) << c.valeur;
    }
}

// Each statement alone, with the tables the case gives; the error it reports.
TEST_F(Structures, Erreurs) {
    const struct {
        Lignes programme;
        void (*tables)();
        const char* boite;
        int32_t debut = 0;
    } cas[] = {
        {{"IF 1 = 2", "END_IF"}, [] {}, "(34) No corresponding END_IF found. Line : 1"},
        {{"IF 1 = 2", "END_IF"},
         [] { IF(0, 0, 0); },
         "(34) No corresponding END_IF found. Line : 1"},
        {{"IF 1 = 1", "ELSE"}, [] {}, "(65) No Corresponding END_IF found. Line : 2"},
        {{"FOR Z = 1 TO 2", "NEXT Z"},
         [] { FOR(0, 1); },
         "(28) Not defined variable (DIM). Line : 1"},
        {{"FOR S$ = 1 TO 2", "NEXT S$"},
         [] { FOR(0, 1); },
         "(41) Loop FOR/NEXT : variable must be simple integer or simple real. Line : 1"},
        {{"FOR A = 1 TO 2", "NEXT A"},
         [] { FOR(0, 1); },
         "(41) Loop FOR/NEXT : variable must be simple integer or simple real. Line : 1"},
        {{"FOR I% = \"a\" TO 2", "NEXT I%"},
         [] { FOR(0, 1); },
         "(42) Loop FOR/NEXT : not correct START expression : "},
        {{"FOR I% = 1 TO 2", "NEXT I%"},
         [] {},
         "(42) Loop FOR/NEXT : not correct START expression : "},
        {{"FOR I% = 1 TO 1/0", "NEXT I%"},
         [] { FOR(0, 1); },
         "(44) Loop FOR/NEXT : not correct END expression : Error when dividing. Line : 1"},
        {{"FOR I% = 1 TO 2 STEP Q", "NEXT I%"},
         [] { FOR(0, 1); },
         "(45) Loop FOR/NEXT : not correct STEP expression : "},
        {{"FOR I% = 1 TO 2", "NEXT J%"},
         [] { FOR(0, 1); },
         "(58) Loop FOR/NEXT : error in the structure. Line : 2"},
        {{"FOR I% = 1 TO 2", "NEXT Z"},
         [] { FOR(0, 1); },
         "(28) Not defined variable (DIM). Line : 2"},
        // A NEXT reached before its FOR has run in this run.
        {{"FOR I% = 1 TO 2", "NEXT I%"},
         [] { FOR(0, 1); },
         "(58) Loop FOR/NEXT : error in the structure. Line : 2",
         1},
        {{"EXIT_FOR"}, [] {}, "(94) No loop FOR / NEXT. Line : 1"},
        {{"FOR I% = 1 TO 2", "NEXT I%", "EXIT_FOR"},
         [] { FOR(0, 1); },
         "(94) No loop FOR / NEXT. Line : 3"},
        {{"WHILE 1 = 2", "END_WHILE"}, [] {}, "(66) No Corresponding END_WHILE found. Line : 1"},
        // A closer that the pass did not find (index 0) is no closer.
        {{"WHILE 1 = 2", "END_WHILE"},
         [] { WHILE(0, 0, 0); },
         "(66) No Corresponding END_WHILE found. Line : 1"},
        {{"END_WHILE"}, [] {}, "(106) No corresponding WHILE found. Line : 1"},
        {{"END_WHILE", "WHILE 1 = 2"},
         [] { WHILE(1, 0, 1); },
         "(106) No corresponding WHILE found. Line : 1"},
        {{"EXIT_WHILE"}, [] {}, "(95) No loop WHILE / END_WHILE. Line : 1"},
        {{"WHILE 1 + 1", "END_WHILE"},
         [] { WHILE(0, 1, 0); },
         "(33) Not correct logical expression : "},
        {{"REPEAT", "UNTIL 1 = 2"}, [] {}, "(67) No Corresponding REPEAT found. Line : 2"},
        {{"EXIT_REPEAT"}, [] {}, "(96) No loop REPEAT / UNTIL. Line : 1"},
        {{"SELECT 1", "END_SELECT"},
         [] {},
         "(64) Error in SELECT / END_SELECT structure. Line : 1"},
        {{"SELECT 1", "END_SELECT"},
         [] { SELECT(0, 0, {}); },
         "(64) Error in SELECT / END_SELECT structure. Line : 1"},
        {{"SELECT \"a\"", "END_SELECT"},
         [] { SELECT(0, 1, {}); },
         "(29) Not correct arithmetic expression : "},
        {{"CASE 1"}, [] {}, "(64) Error in SELECT / END_SELECT structure. Line : 1"},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        c.tables();
        Lance(c.programme, c.debut);
        ASSERT_EQ(Boites().size(), 1u) << c.boite;
        EXPECT_EQ(Boites()[0].rfind(c.boite, 0), 0u) << Boites()[0];
        EXPECT_TRUE(Programme_Arrete) << c.boite;
    }
}

// The value written by FOR's start stays when a later part of the same FOR fails.
TEST_F(Structures, LeDebutResteEcritApresUneErreur) {
    FOR(0, 1);
    Lance({"FOR I% = 7 TO \"a\"", "NEXT I%"});
    EXPECT_EQ(Entier("I%"), 7);
}

} // namespace
