// Statement recognition, argument forms and the statements without keyword:
// assignments and label lines.
#include <gtest/gtest.h>
#include <new>
#include <utility>
#include <vector>

#include "executor/dispatch/execute_ligne.h"
#include "executor/dispatch/keywords.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/labels.h"
#include "kernel/variables.h"
#include "platform/low_memory.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

// Runs statements one at a time on the kernel fixture. A failure shows up in one of two ways: as a
// message in Boites() that also stops the program, or, when ON ERROR is active, as a number left
// in Numero_Erreur.
class Instructions : public NoyauTest {
  protected:
    // Runs one statement as the run loop would, at source line 3.
    void Execute(const std::string& instruction) {
        // The statement has index 0 in the program but source line "3", so an error message must
        // end in "Line : 3" and not give the index.
        Contexte.Programme_Prepare = {instruction};
        Contexte.Numeros_Lignes_Source = {"3"};
        Contexte.Numero_Ligne = 0;
        Contexte.Derniere_Ligne = 0;
        Contexte.Ligne_Courante = instruction;
        // An error leaves this flag true, so it is cleared on each call; otherwise a test
        // expecting a stop could pass on the previous statement's failure.
        Programme_Arrete = false;
        Execute_Ligne();
    }
    int32_t Index(const char* nom) {
        int32_t i = -1;
        Cherche_Variable(nom, i);
        return i;
    }
};

// MESSAGE_SEND shows how arguments are cut. A comma inside parentheses does not separate, so
// 1,(2,3),4 makes three arguments and gives error 24. The fourth argument takes the rest of the
// line, "d,e", and blanks around an argument are kept.
TEST_F(Instructions, ReconnaissanceEtFormesDArguments) {
    const struct {
        const char* instruction;
        int erreur;        // 0 none
        Lignes parametres; // Parametre[1..] after the statement
    } cas[] = {
        {"end_if", 0, {}},
        {"END_IF x", 32, {}}, // the keyword alone takes no text
        {"GOTO", 32, {}},     // GOTO needs its label
        {"REM a:b", 0, {}},
        {"data 1,2", 0, {}},
        {"MESSAGE_SEND 1,2,3,4", 0, {"1", "2", "3", "4"}},
        {"MESSAGE_SEND 1,(2,3),4", 24, {}},
        {"MESSAGE_SEND  a , b,c,d,e", 0, {" a ", " b", "c", "d,e"}},
        {"SPECIAL", 0, {}},
        {"FOR I 1 TO 2", 25, {}},
        {"FOR I=1 TOO 2", 26, {}},
        {"ENDX", 32, {}},
    };
    for (const auto& c : cas) {
        Texte_Erreur_Expression.clear();
        Numero_Erreur = 0;
        On_Error_Actif = true; // diverted, so that the number can be read
        Ligne_On_Error = 0;
        Execute(c.instruction);
        EXPECT_EQ(Numero_Erreur, c.erreur) << c.instruction;
        // Only the listed parameters are compared, so a case with an empty list checks the error
        // number alone.
        for (size_t i = 0; i < c.parametres.size(); ++i)
            EXPECT_EQ(Contexte.Parametre[i + 1], c.parametres[i]) << c.instruction << " " << i + 1;
        On_Error_Actif = false;
    }
}

// The current line is put in capitals even between quotes, while the parameters keep the letters
// as typed. The length is 12 for the keyword, 1 for the space, 3 for the quoted letter and 6 for
// ",B,C,D", which makes 22.
TEST_F(Instructions, LeStatementEstMisEnMajuscules) {
    Execute("message_send \"a\",b,c,d");
    EXPECT_EQ(Contexte.Ligne_Courante, "MESSAGE_SEND \"A\",B,C,D");
    EXPECT_EQ(Contexte.Parametre[1], "\"a\"");
    EXPECT_EQ(Contexte.Longueur_Ligne, 22);
}

TEST_F(Instructions, Affectations) {
    Cree_Variable_Entiere("I%");
    Cree_Variable_Chaine("S$");
    Cree_Variable_Reelle("X");
    Cree_Tableau_Entier1("A%", 10);
    Cree_Tableau_Chaine2("M$", 2, 2);
    // A real stored in an integer is rounded with ties to even: 2.5 gives 2, and 3.5 below gives
    // 4.
    Execute("i% = 2.5");
    EXPECT_EQ(Table_Variables[size_t(Index("I%"))].Entier, 2);
    Execute("I% = 3.5");
    EXPECT_EQ(Table_Variables[size_t(Index("I%"))].Entier, 4);
    // 4294967301 is 2^32 + 5, so 5 remains.
    Execute("I% = 4294967301");
    EXPECT_EQ(Table_Variables[size_t(Index("I%"))].Entier, 5); // the low 32 bits
    // The first equals sign ends the target; the one between quotes belongs to the text.
    Execute("s$ = \"a=b\" + \"C\"");
    EXPECT_EQ(std::string(Table_Variables[size_t(Index("S$"))].Chaine), "a=bC");
    Execute("X = 1/4");
    EXPECT_EQ(Table_Variables[size_t(Index("X"))].Reel, 0.25);
    Execute("A%(1+1) = 7");
    // Position_Element is given three indices whatever the array's dimensions; the unused ones are
    // 0 here.
    const int32_t deux[3] = {2, 0, 0};
    EXPECT_EQ(Table_Variables[size_t(Index("A%"))]
                  .Entiers[Position_Element(Table_Variables[size_t(Index("A%"))], deux)],
              7);
    Execute("M$(1, 2) = \"z\"");
    const Tableau_Variables& m = Table_Variables[size_t(Index("M$"))];
    const int32_t un_deux[3] = {1, 2, 0};
    EXPECT_EQ(std::string(m.Chaines[Position_Element(m, un_deux)]), "z");
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Instructions, ErreursDAffectation) {
    Cree_Variable_Entiere("I%");
    Cree_Variable_Reelle("X");
    Cree_Tableau_Reel1("B", 10);
    Cree_Tableau_Reel2("M", 3, 3);
    const struct {
        const char* instruction;
        const char* boite;
    } cas[] = {
        {"Y = 1", "(28) Not defined variable (DIM). Line : 3"},
        {"I% = \"a\"", "(29) Not correct arithmetic expression : . Line : 3"},
        {"B(11) = 1", "(30) Array index overflow or underflow. Line : 3"},
        {"M(1) = 1", "(31) Not correct expression in variable index of array. Line : 3"},
        {"1X = 1", "(32) Illegal statement. Line : 3"},
        {"X(1) = 5", "(32) Illegal statement. Line : 3"},
        {"B = 5", "(32) Illegal statement. Line : 3"},
        {"B2(1) = 5", "(28) Not defined variable (DIM). Line : 3"},
        {"(1) = 5", "(27) Illegal variable name. Line : 3"},
        {"X = 1/0", "(29) Not correct arithmetic expression : Error when dividing. Line : 3"},
    };
    // Boxes add up over the whole loop, so the full list is compared once at the end, in the order
    // of the cases.
    Lignes attendues;
    for (const auto& c : cas) {
        Execute(c.instruction);
        EXPECT_TRUE(Programme_Arrete) << c.instruction;
        attendues.push_back(c.boite);
    }
    EXPECT_EQ(Boites(), attendues);
}

// Memory refused to a statement (here the low region that holds the values is
// full) is its run-time error, reported as any other.
TEST_F(Instructions, LaMemoireRefuseeEstUneErreurDExecution) {
    Cree_Variable_Chaine("A$");
    // The region filled with blocks of every size from 512 MiB down, none touched.
    std::vector<std::pair<void*, size_t>> blocs;
    // Takes blocks of one size until the allocator throws, keeping each block with its size
    // because Libere needs both.
    const auto remplit = [&blocs](size_t taille) {
        try {
            for (;;) blocs.emplace_back(memoire_basse::Alloue(taille), taille);
        } catch (const std::bad_alloc&) {
        }
    };
    // Halving the size fills the gaps that larger blocks could not use, down to 4096 bytes, so the
    // 100000-character string finds no room.
    for (size_t taille = size_t(1) << 29; taille >= 4096; taille /= 2) remplit(taille);
    Execute("A$ = STRING$(100000,\"a\")");
    // The region is given back before the checks, so that they and the fixture's cleanup do not
    // run with it full.
    for (const auto& [bloc, taille] : blocs) memoire_basse::Libere(bloc, taille);
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_EQ(Boites(),
              Lignes{"(29) Not correct arithmetic expression : Error in function. Line : 3"});
}

TEST_F(Instructions, LignesDeLabel) {
    Execute("START:");
    EXPECT_EQ(Boites(), Lignes{"(32) Illegal statement. Line : 3"});
    Contexte.Programme_Prepare = {"START:"};
    Insere_Label("START", 0);
    // The label was declared as START, so this also shows that a label line is matched whatever
    // its case.
    Execute("start:");
    EXPECT_EQ(Boites().size(), 1u); // a declared label's line does nothing
}

} // namespace
