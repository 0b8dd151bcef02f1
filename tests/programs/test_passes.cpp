// The passes before a run, as the editor sees them: a structure error reaches it
// and ends the interpreter before any statement runs; FNC calls taken out of
// expressions give the values of the calls.
#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

namespace {

class Passes : public ProgrammeTest {};

// Each program would write a file if it ran.
using ErreurDeStructure = Table_Sur<ProgrammeTest, Cas_Programme>;

TEST_P(ErreurDeStructure, ArreteAvantLeRun) {
    const Cas_Programme& c = GetParam();
    EXPECT_EQ(Execute(c.programme), c.notifications);
    EXPECT_FALSE(editeur_->En_Cours());
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(Lit_Fichier(dossier_ + "/ran.txt"), "");
}

const Cas_Programme cas_erreurs[] = {
    {"IF laisse ouvert",
     "A = 1\r\nIF A = 1\r\nFILE_OPEN_WRITE 1, \"ran.txt\"\r\nTERMINATE",
     {"2/IF without corresponding END_IF", "-1/(6) More IF than END_IF"}},
    {"END_IF avant IF",
     "FILE_OPEN_WRITE 1, \"ran.txt\"\r\nEND_IF\r\nIF A = 1\r\nEND_IF\r\nTERMINATE",
     {"2/(211) END_IF without corresponding IF"}},
    {"ELSE sans IF",
     "FILE_OPEN_WRITE 1, \"ran.txt\" : ELSE\r\nTERMINATE",
     {"1/(210) ELSE without corresponding IF"}},
    {"NEXT sans variable",
     "FOR I = 1 TO 2\r\nFILE_OPEN_WRITE 1, \"ran.txt\"\r\nNEXT\r\nTERMINATE",
     {"-1/(10) More FOR than NEXT"}},
    {"CASE non entier",
     "SELECT 1\r\nCASE 1.5\r\nEND_SELECT\r\nFILE_OPEN_WRITE 1, \"ran.txt\"\r\nTERMINATE",
     {"-1/(22) Error in Value after CASE"}},
    {"SUB sans parentheses",
     "FILE_OPEN_WRITE 1, \"ran.txt\"\r\nTERMINATE\r\nSUB P\r\nEND_SUB",
     {"3/(155) Not correct SUB parameter"}},
    {"FNC sans END_FNC",
     "FILE_OPEN_WRITE 1, \"ran.txt\"\r\nTERMINATE\r\nFNC F(X)",
     {"-1/(32) END_FNC not found"}},
};

TABLE_DE_CAS(Passes, ErreurDeStructure, cas_erreurs);

// Call statements hoisted out of the expressions: every call's value, and a
// WHILE whose condition calls a function inside a function's arguments runs the
// calls again at every turn.
TEST_F(Passes, LesAppelsDeFNCDonnentLeurValeur) {
    const Lignes programme = {
        "DIM I, A",
        "A = F(2) + F(G(3))",
        "WHILE F(G(I)) < 4 AND I < 10",
        "I = I + 1",
        "END_WHILE",
        "FILE_OPEN_WRITE 1, \"out.txt\"",
        "IF A = 8",
        "FILE_WRITELN 1, \"sum\"",
        "END_IF",
        "IF I = 2",
        "FILE_WRITELN 1, \"loop\"",
        "END_IF",
        "FILE_CLOSE 1",
        "TERMINATE",
        "FNC F(X)",
        "RESULT X",
        "END_FNC",
        "FNC G(X)",
        "RESULT X * 2",
        "END_FNC",
    };
    EXPECT_EQ(Execute(Joint(programme)), Lignes{});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "sum\r\nloop\r\n");
}

} // namespace
