// Memory access and diagnostics: the bytes POKE, POKE16 and POKE32 write in both
// orders, the addresses they refuse, the trace file, the test boxes and the list of
// the program's variables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/arrays.h"
#include "kernel/trace.h"
#include "kernel/variables.h"
#include "tests/executor/command_test.h"
#include "tests/support/program_files.h"

namespace fs = std::filesystem;

namespace {

// The variables are made straight in the store, without running DIM, so that the tests can take
// the C++ address of a value and hand it to the POKE commands as a decimal number. Execute runs
// one statement and gives back its error code, which is compared with the one expected.
class Diagnostics : public CommandeTest {
  protected:
    void SetUp() override {
        CommandeTest::SetUp();
        Cree_Variable_Entiere("A%");
        Cree_Variable_Reelle("X");
        Cree_Variable_Chaine("S$");
        // The two lengths matter to the address tests: the characters of S$ lie outside the string
        // object, those of T$ fit in a short-string buffer, and both places must be accepted.
        Ecrit_Variable_Chaine(Index("S$"), "a text longer than any short-string buffer");
        Cree_Variable_Chaine("T$");
        Ecrit_Variable_Chaine(Index("T$"), "abc");
        // The 3 is the highest index, not the count: elements 0 to 3 exist, and the last one
        // starts 12 bytes in.
        Cree_Tableau_Entier1("V%", 3);
        Cree_Tableau_Chaine1("W$", 2);
        const int32_t un[] = {1};
        Ecrit_Tableau_Chaine(Index("W$"), un, "xyz");
    }
    void TearDown() override {
        // BoitesDeTest sets this global to a comma; without the reset, later tests would write
        // their numbers with it.
        Separateur_Decimal = '.';
        CommandeTest::TearDown();
    }

    // A missing name is recorded as a failure but does not stop the test.
    static int32_t Index(const char* nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        return i;
    }
    // Gives the table's own entry, not a copy, since its address is what POKE receives.
    static Tableau_Variables& Variable(const char* nom) {
        return Table_Variables[size_t(Index(nom))];
    }

    // COMMANDE address,value with the address of `p` plus `decalage`.
    static int Poke(const char* commande, const void* p, ptrdiff_t decalage, const char* valeur) {
        // The offset is added to an integer rather than to the pointer, so a case may aim outside
        // any object: a null base with -5 gives "POKE -5,999".
        const auto adresse = int64_t(reinterpret_cast<uintptr_t>(p)) + decalage;
        return Execute(std::string(commande) + " " + std::to_string(adresse) + "," + valeur);
    }

    // The four bytes of A%.
    static std::array<uint8_t, 4> Octets_A() {
        // Copies the bytes in memory order, the order in which the expected arrays are written.
        std::array<uint8_t, 4> octets;
        std::memcpy(octets.data(), &Variable("A%").Entier, 4);
        return octets;
    }
};

TEST_F(Diagnostics, OctetsEcritsDansLesDeuxOrdres) {
    // POKE_NORMAL puts the highest byte first: 258 is 1 * 256 + 2 and gives 1, 2, while
    // POKE_REVERSE gives 2, 1. Likewise 16909060 is 0x01020304. A single-byte POKE rounds 254.6 to
    // 255.
    const struct {
        const char* ordre;
        const char* commande;
        const char* valeur;
        std::array<uint8_t, 4> octets; // A% after the write, from 0xEE EE EE EE
    } cas[] = {
        {"POKE_NORMAL", "POKE", "7", {7, 0xEE, 0xEE, 0xEE}},
        {"POKE_NORMAL", "POKE", "254.6", {255, 0xEE, 0xEE, 0xEE}},
        {"POKE_NORMAL", "POKE16", "258", {1, 2, 0xEE, 0xEE}},
        {"POKE_REVERSE", "POKE16", "258", {2, 1, 0xEE, 0xEE}},
        {"POKE_NORMAL", "POKE32", "16909060", {1, 2, 3, 4}},
        {"POKE_REVERSE", "POKE32", "16909060", {4, 3, 2, 1}},
        {"POKE_NORMAL", "POKE32", "4294967295", {255, 255, 255, 255}},
        {"POKE_NORMAL", "POKE32", "2.5", {0, 0, 0, 2}}, // ties to even
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ordre) + " " + c.commande + " " + c.valeur);
        // Filled again for each case, so that a byte the command should not touch shows up as
        // something other than 0xEE.
        Variable("A%").Entier = int32_t(0xEEEEEEEE);
        // The byte order is a mode set by its own statement and kept for the next ones, so each
        // case sets it before writing.
        EXPECT_EQ(Execute(c.ordre), 0);
        EXPECT_EQ(Poke(c.commande, &Variable("A%").Entier, 0, c.valeur), 0);
        EXPECT_EQ(Octets_A(), c.octets);
    }
}

TEST_F(Diagnostics, ValeursEtAdressesRefuseesNEcriventRien) {
    Variable("A%").Entier = 0x11223344;
    const void* a = &Variable("A%").Entier;
    // The limits are tested before rounding, so -0.4 is refused although it would round to 0. Each
    // width has its own range error: 75, 220 and 221. A bad address wins over a bad value, which
    // is why "x" gives 79 at address 0 but 29 at the address of A%.
    const struct {
        const char* commande;
        const void* base;
        ptrdiff_t decalage;
        const char* valeur;
        int erreur;
    } cas[] = {
        {"POKE", a, 0, "256", 75},
        {"POKE", a, 0, "255.6", 75}, // tested unrounded
        {"POKE", a, 0, "-0.4", 75},
        {"POKE16", a, 0, "65536", 220},
        {"POKE32", a, 0, "4294967296", 221},
        {"POKE", a, 0, "\"x\"", 29},
        {"POKE", a, 0, "1+", 29},
        {"POKE", nullptr, 0, "1", 79},
        {"POKE", nullptr, -5, "999", 79}, // the address is tested first
        {"POKE", nullptr, 0, "\"x\"", 79},
        {"POKE16", a, 3, "1", 79}, // its second byte is past the integer
        {"POKE32", a, 1, "1", 79},
        {"POKE", nullptr, 123456, "1", 79},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Poke(c.commande, c.base, c.decalage, c.valeur), c.erreur)
            << c.commande << " +" << c.decalage << "," << c.valeur;
        // A% must be intact after each refusal, even when only part of the write would fall
        // outside it, as with POKE16 at offset 3.
        EXPECT_EQ(Variable("A%").Entier, 0x11223344) << c.commande << " " << c.valeur;
    }
    Execute({{"POKE 0.4,1", 79}, {"POKE NOPE,1", 29}, {"POKE 1", 24}});
}

// Only the values that the address functions hand out may be written: not the
// cells that hold them, names, or storage that no longer holds a value.
TEST_F(Diagnostics, SeulesLesValeursSontInscriptibles) {
    // References, so that the checks after the loop read the very storage that was poked.
    Tableau_Variables& x = Variable("X");
    Tableau_Variables& s = Variable("S$");
    Tableau_Variables& t = Variable("T$");
    Tableau_Variables& v = Variable("V%");
    Tableau_Variables& w = Variable("W$");
    int32_t pile = 0;
    // A write is accepted only if its whole width stays inside one value. Four bytes at offset 4
    // end exactly at the eighth byte of a real; at offset 5 they would pass it.
    const struct {
        const char* quoi;
        const char* commande;
        const void* base;
        ptrdiff_t decalage;
        int erreur;
    } cas[] = {
        {"a real's last four bytes", "POKE32", &x.Reel, 4, 0},
        {"past a real", "POKE32", &x.Reel, 5, 79},
        {"a long text's characters", "POKE16", s.Chaine.data(), 0, 0},
        {"a long text's last character", "POKE", s.Chaine.data(), ptrdiff_t(s.Chaine.size()) - 1,
         0},
        {"a text's ending zero", "POKE", s.Chaine.data(), ptrdiff_t(s.Chaine.size()), 79},
        {"a short text's characters", "POKE", t.Chaine.data(), 2, 0},
        {"the cell of a text", "POKE", &s.Chaine, 0, 79},
        {"a name", "POKE", &s.Nom, 0, 79},
        {"an integer array's last element", "POKE32", v.Entiers.data(), 12, 0},
        {"past an integer array", "POKE32", v.Entiers.data(), 13, 79},
        {"a string element's characters", "POKE", w.Chaines[1].data(), 0, 0},
        {"the cell of a string element", "POKE", w.Chaines.data(), 0, 79},
        {"the table's unused entry 0", "POKE", Table_Variables.data(), 0, 79},
        {"the stack", "POKE", &pile, 0, 79},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Poke(c.commande, c.base, c.decalage, "65"), c.erreur) << c.quoi;
    // 65 is 'A'. POKE16 writes it high byte first as 0, 65 over "a ", which leaves a zero, 'A' and
    // the old 't'. The explicit length 3 is needed because the expected text begins with a zero.
    EXPECT_EQ(std::string(s.Chaine.data(), 3), std::string("\0At", 3));
    EXPECT_EQ(s.Chaine.back(), 'A');
    EXPECT_EQ(std::string(t.Chaine), "abA");
    // The bytes written are 0, 0, 0, 65; read back as a little-endian integer, the last one is the
    // highest.
    EXPECT_EQ(v.Entiers[3], 65 << 24);
    EXPECT_EQ(std::string(w.Chaines[1]), "Ayz");
}

TEST_F(Diagnostics, UneVariableLibereeNEstPlusInscriptible) {
    Cree_Variable_Entiere("LAST%");
    const void* valeur = &Variable("LAST%").Entier;
    // Shows that the address is accepted while the variable lives, so the 79 below can only come
    // from its release.
    EXPECT_EQ(Poke("POKE", valeur, 0, "1"), 0);
    Libere_Variable(Index("LAST%"));
    EXPECT_EQ(Poke("POKE", valeur, 0, "1"), 79);
}

TEST_F(Diagnostics, Trace) {
    // Only what happens between the accepted TRACE_ON and its TRACE_OFF reaches t.txt. The refused
    // second TRACE_ON neither creates u.txt nor ends the running trace, but its error 146 is
    // logged, which makes three lines in all.
    Execute({
        {"TRACE_OFF", 147},
        {"TRACE_ON 1+", 52},
        {"TRACE_ON \"t.txt\"", 0},
        {"TRACE_ON \"u.txt\"", 146},
        {"TRACE_OFF", 0},
        {"TRACE_OFF", 147},
        // A file that cannot be created leaves the trace off.
        {"TRACE_ON \"no/such/folder/t.txt\"", 0},
        {"TRACE_OFF", 147},
    });
    EXPECT_FALSE(Trace_Active);
    EXPECT_EQ(Fichier_Trace, nullptr);
    EXPECT_FALSE(fs::exists("u.txt"));
    const std::vector<std::string> lignes = Lignes_CRLF(Lit_Fichier("t.txt"));
    ASSERT_EQ(lignes.size(), 3u);
    const std::string debut = Date_Courte() + "|";
    // The literal is split after \xB0 because a hexadecimal escape takes in every hex digit that
    // follows, here 146.
    const char* fins[] = {"*** TRACE ON ***",
                          "*** ERROR n\xB0"
                          "146: TRACE already running",
                          "*** TRACE OFF ***"};
    for (size_t i = 0; i < lignes.size(); ++i) {
        // Searching backwards from position 0 can match only at the start. Whatever stands between
        // the date and the ending is left unchecked.
        EXPECT_EQ(lignes[i].rfind(debut, 0), 0u) << lignes[i];
        EXPECT_TRUE(lignes[i].ends_with(fins[i])) << lignes[i];
    }
}

TEST_F(Diagnostics, BoitesDeTest) {
    // TESTIII rounds ties to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. TESTSSS takes a
    // numeric expression too and shows its result as text. A statement that fails in any argument
    // shows no box.
    Execute({
        {"TESTIII 2.5,3.5,-2.5", 0},
        {"TESTRRR 1/3,1E20,2.50", 0},
        {"TESTSSS \"A\",\"b\"+\"c\", 1+1", 0},
        {"TESTIII 1,\"x\",2", 29},
        {"TESTRRR 1,2,3+", 29},
        {"TESTSSS \"a\",1+,\"c\"", 52},
        {"TESTIII 1,2", 24},
    });
    // The separator changes only what is shown: the statement below still writes -0.25 with a
    // point.
    Separateur_Decimal = ',';
    EXPECT_EQ(Execute("TESTRRR 1/2,-0.25,1E-5"), 0);
    // Four boxes, one for each statement that succeeded.
    EXPECT_EQ(Boites(), (std::vector<std::string>{
                            "TESTIII\n\rP1=2\n\rP2=4\n\rP3=-2",
                            "TESTRRR\n\rP1=0.333333333333333\n\rP2=1E20\n\rP3=2.5",
                            "TESTSSS\n\rP1=A\n\rP2=bc\n\rP3=2",
                            "TESTRRR\n\rP1=0,5\n\rP2=-0,25\n\rP3=1E-5",
                        }));
}

TEST_F(Diagnostics, FILE_VARIABLESEcritLesVariablesDuProgramme) {
    Cree_Variable_Entiere("SUB1!P%");
    // This name is missing from the expected list although its variable is never freed. The
    // literal is split so that the 1 is not read as part of the hexadecimal escape.
    Cree_Variable_Reelle("F\xA7"
                         "1");
    Cree_Variable_Chaine("LAST$");
    Libere_Variable(Index("X"));
    Libere_Variable(Index("LAST$")); // its entry stays behind the last one
    Execute({
        {"FILE_VARIABLES \"vars.txt\"", 0},
        {"FILE_VARIABLES 1+", 52},
        {"FILE_VARIABLES \"no/such/folder/v.txt\"", 0},
    });
    // Names come in table order, a scoped one with its prefix. X, freed in the middle, leaves no
    // blank line.
    EXPECT_EQ(Lit_Fichier("vars.txt"), "A%\r\nS$\r\nT$\r\nV%\r\nW$\r\nSUB1!P%\r\n");
}

} // namespace
