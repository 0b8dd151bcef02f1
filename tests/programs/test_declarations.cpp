// Declarations and DATA reading in real programs: what READ, RESTORE and
// RESTORE_LABEL give, written to a file, and the errors of DIM, DIM_LOCAL and FREE
// as the editor receives them.
#include "tests/programs/program_test.h"

#include <cstdio>

#include "tests/support/program_files.h"

namespace {

// Each row runs as one small program, and its written lines or its error notification are compared
// with what the row expects.
class Declarations : public ProgrammeTest {
  protected:
    using Cas = Cas_Sortie;
    // A row gives its name, the main lines, the expected output lines, the lines placed after the
    // main part, then the expected notifications; trailing fields may be left out. Expected line
    // numbers count one line ahead of the row's own, so an error in its first line is reported as
    // 2.
    void Verifie(const std::vector<Cas>& cas) { Verifie_Sorties(cas); }
};

// DATA items are gathered from the whole program, so a READ may come before the DATA line that
// feeds it. Halves round to the even number in an integer variable: 2.5 gives 2 and 3.5 gives 4.
TEST_F(Declarations, LectureDesDATA) {
    // After RESTORE_LABEL L2, a plain RESTORE goes back to the first item of L2, so the third
    // value is 20 and not the 1 of the earlier DATA line. The comma ending "DATA 1," adds no empty
    // item: the second READ is out of data. READ takes one variable, so "A, B" is looked up as a
    // single undeclared name.
    Verifie({
        {"dans l'ordre du programme, RESTORE au debut",
         {"DIM A, B%, S$, T$(1)", "DATA 1, 2.5", "READ A", "READ B%", "READ S$", "READ T$(1)",
          "FILE_WRITELN 1, A", "FILE_WRITELN 1, B%", "FILE_WRITELN 1, S$", "FILE_WRITELN 1, T$(1)",
          "RESTORE", "READ A", "FILE_WRITELN 1, A", "DATA \"A,B\", Word"},
         {"1", "2", "A,B", "Word", "1"}},
        {"expressions et arrondi",
         {"DIM X%, Y%, Z", "READ X%", "READ Y%", "READ Z", "FILE_WRITELN 1, X%",
          "FILE_WRITELN 1, Y%", "FILE_WRITELN 1, Z"},
         {"4", "6", "0.25"},
         {"DATA 3.5, 2*3, 1/4"}},
        {"RESTORE_LABEL puis RESTORE",
         {"DIM A", "LABEL L2", "RESTORE_LABEL L2", "READ A", "FILE_WRITELN 1, A", "READ A",
          "FILE_WRITELN 1, A", "RESTORE", "READ A", "FILE_WRITELN 1, A", "DATA 1"},
         {"20", "30", "20"},
         {"L2:", "DATA 20", "DATA 30"}},
        {"sans DATA", {"DIM A", "READ A"}, {}, {}, {"3/(59) No DATA found"}},
        {"fin des donnees", {"DIM A", "READ A", "READ A"}, {}, {"DATA 1,"}, {"4/(60) Out of data"}},
        {"une variable seulement",
         {"DIM A, B", "READ A, B"},
         {},
         {"DATA 1, 2"},
         {"3/(28) Not defined variable (DIM)"}},
        {"mot lu dans un nombre",
         {"DIM A", "READ A"},
         {},
         {"DATA WORD"},
         {"3/(29) Not correct arithmetic expression : "}},
    });
}

// A local hides the global of its name during the call and starts again at zero: with the global X
// at 7, X + N% writes 1, 2 and 3, not 8, 9 and 10. A global declared inside a SUB outlives the
// call, so G must be freed before the next call declares it again.
TEST_F(Declarations, ErreursDeDeclaration) {
    // The SUB and FNC rows call the same lines several times to show that nothing about a name is
    // kept from one call to the next. F% gives 2, then 4 + 6 = 10 on the first turn, and 4, then 8
    // + 6 = 14 on the second. X is a scalar in one call and an array in the next, so the line that
    // wrote 11 must then fail. FREE T(1) releases the whole array, not one element, which lets DIM
    // T(5) follow.
    Verifie({
        {"tableaux et scalaires",
         {"DIM A, B$, C%(10), D(2,3), E$(1,1,1)", "C%(10) = 3", "D(2,3) = 1.5", "E$(1,1,1) = \"e\"",
          "FILE_WRITELN 1, C%(10) + D(2,3)", "FILE_WRITELN 1, E$(1,1,1)"},
         {"4.5", "e"}},
        {"trop de dimensions",
         {"DIM A(1,2,3,4)"},
         {},
         {},
         {"2/(36) Too many dimensions in array variable"}},
        {"taille incorrecte", {"DIM A()"}, {}, {}, {"2/(38) Not correct array size"}},
        {"borne sous -1", {"DIM A(-2)"}, {}, {}, {"2/(38) Not correct array size"}},
        {"blanc avant la parenthese", {"DIM A (5)"}, {}, {}, {"2/(27) Illegal variable name"}},
        {"item vide apres un item declare", {"DIM A,,B"}, {}, {}, {"2/(27) Illegal variable name"}},
        {"deja declare", {"DIM A, A"}, {}, {}, {"2/(35) Name already defined"}},
        {"nom de fonction", {"DIM POWER(3,3)"}, {}, {}, {"2/(37) Used name is a function name"}},
        {"DIM_LOCAL hors procedure",
         {"DIM_LOCAL A"},
         {},
         {},
         {"2/(153) DIM_LOCAL without SUB or FNC"}},
        {"DIM_LOCAL d'un parametre",
         {"P(1)"},
         {},
         {"SUB P(N%)", "DIM_LOCAL N%", "END_SUB"},
         {"6/(35) Name already defined"}},
        {"locale et globale du meme nom",
         {"DIM X", "X = 7", "P(2)", "FILE_WRITELN 1, X"},
         {"2", "7"},
         {"SUB P(N%)", "DIM_LOCAL X", "X = N%", "FILE_WRITELN 1, X", "END_SUB"}},
        {"locale refaite a chaque appel, globale intacte entre les appels",
         {"DIM X, I%", "X = 7", "FOR I% = 1 TO 3", "P(I%)", "FILE_WRITELN 1, X", "NEXT I%"},
         {"1", "7", "2", "7", "3", "7"},
         {"SUB P(N%)", "DIM_LOCAL X", "X = X + N%", "FILE_WRITELN 1, X", "END_SUB"}},
        {"resultats de FNC appelee de plusieurs endroits",
         {"DIM X%, Y%, I%", "FOR I% = 1 TO 2", "X% = F%(I%)", "Y% = F%(X%) + F%(3)",
          "FILE_WRITELN 1, X%", "FILE_WRITELN 1, Y%", "NEXT I%"},
         {"2", "10", "4", "14"},
         {"FNC F%(A%)", "RESULT A% * 2", "END_FNC"}},
        {"locale scalaire ou tableau du meme nom, d'un appel a l'autre",
         {"DIM I%", "FOR I% = 1 TO 4", "P(I%)", "NEXT I%"},
         {"10", "2", "30", "4"},
         {"SUB P(N%)", "IF N% = 2 OR N% = 4", "DIM_LOCAL X(3)", "X(3) = N%", "FILE_WRITELN 1, X(3)",
          "ELSE", "DIM_LOCAL X", "X = N% * 10", "FILE_WRITELN 1, X", "END_IF", "END_SUB"}},
        {"la meme ligne lit une locale scalaire puis un tableau du meme nom",
         {"DIM I%", "FOR I% = 1 TO 2", "P(I%)", "NEXT I%"},
         {"11"},
         {"SUB P(N%)", "IF N% = 2", "DIM_LOCAL X(3)", "ELSE", "DIM_LOCAL X", "X = 10", "END_IF",
          "FILE_WRITELN 1, X + 1", "END_SUB"},
         {"15/(52) Not correct string expression : "}},
        {"globale declaree apres une locale, qui disparait avant elle",
         {"DIM I%", "FOR I% = 1 TO 2", "P(I%)", "FILE_WRITELN 1, G", "FREE G", "NEXT I%"},
         {"101", "102"},
         {"SUB P(N%)", "DIM_LOCAL L", "L = N%", "DIM G", "G = L + 100", "END_SUB"}},
        {"FREE puis DIM",
         {"DIM A", "A = 3", "FREE A", "DIM A", "FILE_WRITELN 1, A", "DIM T(2)", "FREE T(1)",
          "DIM T(5)", "T(5) = 1", "FILE_WRITELN 1, T(5)"},
         {"0", "1"}},
        {"FREE d'une variable non declaree",
         {"FREE A"},
         {},
         {},
         {"2/(28) Not defined variable (DIM)"}},
    });
}

} // namespace
