// Control structures, jumps, procedures and the ends of a run, in real programs:
// what they write to a file, and the notifications the editor receives.
#include "tests/programs/program_test.h"

#include <fstream>
#include <thread>

#include "tests/support/program_files.h"

namespace {

// Most tests here are tables handed to Verifie. A case gives its name, its program, the lines
// expected in out.txt, then, where needed, lines placed after the program's end (subroutines,
// procedures, error handlers) and the notifications expected. The tests about how a run ends drive
// the interpreter themselves, because they need several files, boxes or programs.
class Structures : public ProgrammeTest {
  protected:
    using Cas = Cas_Sortie;
    void Verifie(const std::vector<Cas>& cas) { Verifie_Sorties(cas); }
    // Starts again with a new interpreter and no out.txt left from the previous run. The result of
    // remove is ignored, as the file may not exist. The assertion leaves only this helper: a
    // caller goes on after a failure.
    void Redemarre() {
        ASSERT_TRUE(Nouvel_Editeur());
        std::remove((dossier_ + "/out.txt").c_str());
    }
    void Ecrit(const std::string& nom, const Lignes& lignes) {
        // Binary mode keeps the line ends exactly as Joint made them. The stream is a temporary,
        // so the file is written out and closed by the end of the statement, before a program can
        // load it.
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << Joint(lignes);
    }
};

TEST_F(Structures, BouclesFOR) {
    // The end is tested at NEXT, so 1 TO 0 still runs once. The variable is left one step past the
    // end: 10 TO 1 STEP -3 writes 10, 7, 4, 1 and leaves -2. With a whole-number variable the step
    // is rounded, so 1.5 counts as 2 and gives 1, 3, then 5. A step of exactly 0 stops after one
    // pass even below the end. In the nested case EXIT_FOR leaves only the inner loop, with J% at
    // 2; I% ends at 3, hence 3 * 10 + 2 = 32.
    Verifie({
        {"entree une fois",
         {"DIM I%", "FOR I% = 1 TO 0", "FILE_WRITELN 1, I%", "NEXT I%", "FILE_WRITELN 1, I%"},
         {"1", "2"}},
        {"pas reel",
         {"DIM X", "FOR X = 1 TO 2 STEP 0.5", "FILE_WRITELN 1, X", "NEXT X", "FILE_WRITELN 1, X"},
         {"1", "1.5", "2", "2.5"}},
        {"pas negatif",
         {"DIM I%", "FOR I% = 10 TO 1 STEP -3", "FILE_WRITELN 1, I%", "NEXT I%",
          "FILE_WRITELN 1, I%"},
         {"10", "7", "4", "1", "-2"}},
        {"pas entier arrondi",
         {"DIM I%", "FOR I% = 1 TO 3 STEP 1.5", "FILE_WRITELN 1, I%", "NEXT I%",
          "FILE_WRITELN 1, I%"},
         {"1", "3", "5"}},
        // The sign is the unrounded step's: 0.5 rises, adds 0, and never ends.
        {"pas arrondi a zero",
         {"DIM I%, N%", "FOR I% = 1 TO 3 STEP 0.5", "N% = N% + 1", "IF N% = 3 THEN EXIT_FOR",
          "FILE_WRITELN 1, I%", "NEXT I%", "FILE_WRITELN 1, N%"},
         {"1", "1", "3"}},
        {"pas nul sous la fin",
         {"DIM I%", "FOR I% = 1 TO 3 STEP 0", "FILE_WRITELN 1, I%", "NEXT I%",
          "FILE_WRITELN 1, \"end\""},
         {"1", "end"}},
        {"boucles imbriquees",
         {"DIM I%, J%", "FOR I% = 1 TO 2", "FOR J% = 1 TO 3", "IF J% = 2 THEN EXIT_FOR",
          "FILE_WRITELN 1, I% * 10 + J%", "NEXT J%", "NEXT I%", "FILE_WRITELN 1, I% * 10 + J%"},
         {"11", "21", "32"}},
        {"NEXT d'une autre boucle",
         {"DIM I%, J%", "FOR I% = 1 TO 2", "FILE_WRITELN 1, I%", "NEXT J%"},
         {"1"},
         {},
         {"5/(58) Loop FOR/NEXT : error in the structure"}},
        {"EXIT_FOR hors boucle", {"EXIT_FOR"}, {}, {}, {"2/(94) No loop FOR / NEXT"}},
    });
}

TEST_F(Structures, WHILEEtREPEAT) {
    // WHILE tests before its body, so "never" is not written; REPEAT tests after it. EXIT_WHILE
    // leaves at 3 before the write, and that 3 appears only once, from the line after the loops.
    // The second REPEAT starts from 2 and can only end by its EXIT_REPEAT, at 4. A number such as
    // 1 + 1 is no condition: it is refused with 33 instead of counting as true.
    Verifie({
        {"WHILE",
         {"DIM I%", "WHILE I% < 5", "I% = I% + 1", "IF I% = 3 THEN EXIT_WHILE",
          "FILE_WRITELN 1, I%", "END_WHILE", "WHILE 1 = 2", "FILE_WRITELN 1, \"never\"",
          "END_WHILE", "FILE_WRITELN 1, I%"},
         {"1", "2", "3"}},
        {"REPEAT",
         {"DIM I%", "REPEAT", "I% = I% + 1", "FILE_WRITELN 1, I%", "UNTIL I% >= 2", "REPEAT",
          "IF I% = 4 THEN EXIT_REPEAT", "I% = I% + 1", "UNTIL 1 = 2", "FILE_WRITELN 1, I%"},
         {"1", "2", "4"}},
        {"condition incorrecte",
         {"WHILE 1 + 1", "END_WHILE"},
         {},
         {},
         {"2/(33) Not correct logical expression : "}},
    });
}

// A statement run many times is run on what its first runs worked out: the
// values, the rounding and the errors must stay those of a first run, also when
// an error comes only after many rounds.
TEST_F(Structures, InstructionsRepeteesCommeAuPremierTour) {
    // Common ending of the error handlers: the error number and the round it came in, then, after
    // the case's own value, the close and the stop.
    const Lignes fin_erreur = {"FILE_WRITELN 1, ERROR_NUMBER", "FILE_WRITELN 1, I%", "FILE_CLOSE 1",
                               "TERMINATE"};
    // Builds the handler that follows a program: its label, the first two common lines, the line
    // writing the case's value, then the rest. Such a case therefore expects three lines. For the
    // division by zero they are 29, 5 and 25: 12/4 + 12/3 + 12/2 + 12/1 is 25, and the failing
    // fifth round must leave S unchanged.
    const auto apres = [&](const char* label, const char* valeur) {
        Lignes l{label, fin_erreur[0], fin_erreur[1], valeur};
        // The case's value has to be written before FILE_CLOSE, so the common lines are split
        // after the second.
        l.insert(l.end(), fin_erreur.begin() + 2, fin_erreur.end());
        return l;
    };
    // Halves round to the even number: 2.5 gives 2, 7.5 gives 8, 12.5 gives 12. A bad index gives
    // 30 when assigning and 29 when reading in an arithmetic expression. The last case depends on
    // results kept to 15 significant digits: at I% = 6, W would be 1000000000000001 but becomes
    // 1000000000000000, so D is 10 and not 11. S is then 50.25 + 10 = 60.25 when R(5) fails. In
    // "RETURN sans GOSUB" the program runs on into S after the loop, adding 5 once more: 15 + 5 =
    // 20.
    Verifie({
        {"division par zero au cinquieme tour",
         {"DIM I%, S", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 1 TO 8", "S = S + 12 / (5 - I%)",
          "NEXT I%"},
         {"29", "5", "25"},
         apres("E:", "FILE_WRITELN 1, S")},
        {"indice hors limites au septieme tour",
         {"DIM I%, A%(5)", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 0 TO 9", "A%(I%) = I% * 2",
          "NEXT I%"},
         {"30", "6", "10"},
         apres("E:", "FILE_WRITELN 1, A%(5)")},
        {"depassement au neuvieme tour",
         {"DIM I%, R", "LABEL E", "ON_ERROR_GOTO E", "R = 1E300", "FOR I% = 1 TO 20", "R = R * 10",
          "NEXT I%"},
         {"29", "9", "1E308"},
         apres("E:", "FILE_WRITELN 1, R")},
        {"arrondis a chaque tour",
         {"DIM I%, X%, Y", "FOR I% = 1 TO 5", "X% = I% * 2.5", "Y = I% / 3 + 0.1",
          "FILE_WRITELN 1, X%", "FILE_WRITELN 1, Y", "NEXT I%"},
         {"2", "0.433333333333333", "5", "0.766666666666667", "8", "1.1", "10", "1.43333333333333",
          "12", "1.76666666666667"}},
        {"RETURN sans GOSUB apres cinq tours",
         {"DIM I%, N%", "LABEL S", "LABEL E", "ON_ERROR_GOTO E", "WHILE I% < 5", "I% = I% + 1",
          "GOSUB S", "END_WHILE", "S:", "N% = N% + I%", "RETURN"},
         {"83", "5", "20"},
         apres("E:", "FILE_WRITELN 1, N%")},
        {"textes a chaque tour",
         {"DIM I%, S$, T$", "S$ = \"abcdef\"", "FOR I% = 1 TO 4",
          "T$ = MID$(S$, I%, 2) + STR$(I% * 1.5)", "S$ = S$ + CHR$(64 + I%)",
          "FILE_WRITELN 1, T$ + \"|\" + S$", "NEXT I%"},
         {"ab1.5|abcdefA", "bc3|abcdefAB", "cd4.5|abcdefABC", "de6|abcdefABCD"}},
        {"position nulle au cinquieme tour",
         {"DIM I%, T$", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 1 TO 8",
          "T$ = T$ + MID$(\"abcd\", 5 - I%, 1)", "NEXT I%"},
         {"52", "5", "dcba"},
         apres("E:", "FILE_WRITELN 1, T$")},
        {"elements de textes, indice hors limites au cinquieme tour",
         {"DIM I%, A$(4)", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 1 TO 8",
          "A$(I%) = STRING$(I%, \"x\") + CHR$(64 + I%)", "NEXT I%"},
         {"30", "5", "xxxxD"},
         apres("E:", "FILE_WRITELN 1, A$(4)")},
        {"recherche dans une somme, position nulle au quatrieme tour",
         {"DIM I%, N%, T$", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 1 TO 6",
          "T$ = MID$(\"abxyabxy\", I%, 4)",
          "N% = N% + INSTR(T$, \"xy\") + INSTR_POS(T$, \"y\", 4 - I%)", "NEXT I%"},
         {"29", "4", "15"},
         apres("E:", "FILE_WRITELN 1, N%")},
        {"conditions sur des elements et ELSE",
         {"DIM J%, N%, B%(10)", "FOR J% = 0 TO 10", "B%(J%) = (J% * 7) - (J% * J%)", "NEXT J%",
          "FOR J% = 0 TO 9", "IF B%(J%) > B%(J% + 1) AND B%(J%) <> 6", "N% = N% + 1", "ELSE",
          "N% = N% + 100", "END_IF", "NEXT J%", "FILE_WRITELN 1, N%"},
         {"505"}},
        {"elements lus hors des bornes au cinquieme tour",
         {"DIM I%, S, R(3), M%(2, 2)", "LABEL E", "ON_ERROR_GOTO E", "R(0) = 1.5", "R(1) = 2",
          "R(2) = 3", "M%(1, 2) = 7", "FOR I% = 0 TO 6", "S = S + R(I%) * 2 + M%(1, 2)",
          "NEXT I%"},
         {"29", "4", "41"},
         apres("E:", "FILE_WRITELN 1, S")},
        {"variables, constantes et elements simples jusqu'aux bornes",
         {"DIM I%, S, W, D, X, A%(9), R(4)", "LABEL E", "ON_ERROR_GOTO E", "R(2) = 0.25",
          "R(3) = 3", "A%(5) = 7", "FOR I% = 1 TO 9", "W = I% + 999999999999995",
          "D = W - 999999999999990", "S = S + D", "X = R(I% - 1)", "S = S + X + A%(1 + I%)",
          "NEXT I%"},
         {"29", "6", "60.25"},
         apres("E:", "FILE_WRITELN 1, S")},
    });
}

TEST_F(Structures, IFEtSELECT) {
    // SELECT rounds its value, halves to even, so 2.5 takes CASE 2. When no CASE matches, as with
    // 9, the run goes on after END_SELECT without an error. Keywords and variable names may be in
    // either case, but quoted text must keep its own.
    Verifie({
        {"IF et ELSE",
         {"DIM A%", "A% = 2", "IF A% = 1", "FILE_WRITELN 1, \"no\"", "ELSE",
          "FILE_WRITELN 1, \"else\"", "END_IF", "IF A% = 2", "FILE_WRITELN 1, \"then\"", "ELSE",
          "FILE_WRITELN 1, \"no\"", "END_IF"},
         {"else", "then"}},
        {"IF sur une ligne",
         {"DIM A%", "A% = 2", "IF A% = 2 THEN FILE_WRITELN 1, \"One Line\"",
          "IF A% = 3 THEN FILE_WRITELN 1, \"no\"", "if a% = 2 then file_writeln 1, \"Case Kept\""},
         {"One Line", "Case Kept"}},
        {"SELECT",
         {"DIM X", "X = 2.5", "SELECT X", "CASE 1", "FILE_WRITELN 1, \"one\"", "CASE 2",
          "FILE_WRITELN 1, \"two\"", "CASE 3", "FILE_WRITELN 1, \"three\"", "END_SELECT",
          "SELECT 9", "CASE 1", "FILE_WRITELN 1, \"none\"", "END_SELECT",
          "FILE_WRITELN 1, \"end\""},
         {"two", "end"}},
    });
}

TEST_F(Structures, SautsEtLabels) {
    // A label must be declared by LABEL as well as written. Without the declaration the error
    // falls on the GOTO; when it is written twice, the error falls on the LABEL line, before the
    // second copy is ever reached. Too deep a nesting is reported with line -1 and not with the
    // line of the GOSUB.
    Verifie({
        {"GOTO, GOSUB et RETURN",
         {"LABEL A, SOUS", "GOSUB SOUS", "GOTO A", "FILE_WRITELN 1, \"skipped\"",
          "A:", "FILE_WRITELN 1, \"at A\"", "GOSUB SOUS"},
         {"in SOUS", "at A", "in SOUS"},
         {"SOUS:", "FILE_WRITELN 1, \"in SOUS\"", "RETURN"}},
        {"label non declare", {"GOTO A", "A:"}, {}, {}, {"2/(56) Not a legal label"}},
        {"label ecrit deux fois",
         {"LABEL A", "A:"},
         {},
         {"A:"},
         {"2/(149) LABEL found several times"}},
        {"RETURN sans GOSUB", {"RETURN"}, {}, {}, {"2/(83) RETURN without GOSUB"}},
        {"mille GOSUB imbriques",
         {"LABEL S", "S:", "GOSUB S"},
         {},
         {},
         {"-1/(27) Too much nested GOSUB or EVENTS (more than 1000)"}},
    });
}

TEST_F(Structures, ProceduresEtFonctions) {
    // In the first case T% is a global that P adds to: 6 after P(3), then 8 after P(1), since K%
    // starts afresh. DOUBLE%(3) + DOUBLE%(DOUBLE%(1)) is 6 + 4 = 10. The value 16777217 is 2^24 +
    // 1, which a 32-bit float cannot hold, so a result passing through one would come back
    // changed. The recursion literal is split after \xA7 because the following 1 would be read as
    // part of the escape. A SUB line reached by running into it, without a call, is an illegal
    // statement.
    Verifie({
        // A local is removed at the end of each call, so that the next call can
        // declare it again; the parameters keep their values.
        {"SUB et locales",
         {"DIM T%", "P(3, \"ab\")", "FILE_WRITELN 1, T%", "P(1, \"c\")", "FILE_WRITELN 1, T%"},
         {"ab!", "6", "c!", "8"},
         {"SUB P(N%, S$)", "DIM_LOCAL K%", "K% = N% * 2", "T% = T% + K%",
          "FILE_WRITELN 1, S$ + \"!\"", "END_SUB"}},
        {"FNC dans les expressions",
         {"DIM A%, B, I%", "A% = DOUBLE%(3) + DOUBLE%(DOUBLE%(1))", "FILE_WRITELN 1, A%",
          "B = HALF(5)", "FILE_WRITELN 1, B", "FILE_WRITELN 1, NAME$(\"x\")",
          "FILE_WRITELN 1, BIG%()", "WHILE DOUBLE%(I%) < 6", "I% = I% + 1", "END_WHILE",
          "FILE_WRITELN 1, I%"},
         {"10", "2.5", "<x>", "16777217", "3"},
         {"FNC DOUBLE%(N%)", "RESULT N% * 2", "END_FNC", "FNC HALF(X)", "RESULT X / 2", "END_FNC",
          "FNC NAME$(S$)", "RESULT \"<\" + S$ + \">\"", "END_FNC", "FNC BIG%()", "RESULT 16777217",
          "END_FNC"}},
        // A function that calls itself overwrites its parameter and the name of its
        // result variable: every RESULT goes to the innermost call's, the first
        // call's result stays 0.
        {"recursion",
         {"FILE_WRITELN 1, F%(3)", "FILE_WRITELN 1, F%\xA7"
                                   "1"},
         {"0", "0"},
         {"FNC F%(N%)", "IF N% > 0 THEN RESULT N% + F%(N% - 1)", "END_FNC"}},
        {"EXIT_SUB",
         {"P()", "FILE_WRITELN 1, \"back\""},
         {"in", "back"},
         {"SUB P()", "FILE_WRITELN 1, \"in\"", "EXIT_SUB", "FILE_WRITELN 1, \"no\"", "END_SUB"}},
        {"trop peu d'arguments",
         {"P(1)"},
         {},
         {"SUB P(A, B)", "END_SUB"},
         {"2/(156) Not correct parameter number in SUB call"}},
        {"mille et un appels",
         {"P()"},
         {},
         {"SUB P()", "P()", "END_SUB"},
         {"-1/(27) Too much nested GOSUB or EVENTS (more than 1000)"}},
        {"RESULT hors fonction", {"RESULT 1"}, {}, {}, {"2/(219) RESULT found outside a function"}},
        {"procedure atteinte en courant",
         {"FILE_CLOSE 1", "SUB P()", "END_SUB"},
         {},
         {},
         {"3/(32) Illegal statement"}},
    });
}

// Calls made again and again run on their analysis from their third turn on:
// every turn must give what the first one gives, and a turn that cannot run so
// (an error, a text argument) what the usual way gives.
TEST_F(Structures, AppelsRepetesCommeAuPremierTour) {
    // Each loop lasts at least four turns, so it covers both the first turns and the later ones. A
    // whole-number parameter rounds its argument: N(7.5, 0.75) is 8 * 10 + 0.75 = 80.75. In
    // "locales et EXIT_FNC" the third and fourth calls leave early with K% at 9 and 12, so the 6
    // of the second call is read again. "appels dans des conditions" adds 100 for I% = 1, then 5
    // and 6; halves of exactly 1 and 2 meet neither test, giving 111. INV adds 4 + 6 + 12 = 22
    // before dividing by 0.
    Verifie({
        {"arguments de chaque genre",
         {"DIM I%, X", "FOR I% = 1 TO 5", "X = I% + 0.5", "FILE_WRITELN 1, N(I% * 2.5, I% / 4)",
          "FILE_WRITELN 1, N(X, X)", "FILE_WRITELN 1, T$(I%, \"ab\") + U$(T$(1, \"c\"))",
          "NEXT I%"},
         {"20.25", "21.5", "ab!c!", "50.5", "22.5", "ab!c!", "80.75", "43.5", "ab!c!", "101",
          "44.5", "ab!c!", "121.25", "65.5", "ab!c!"},
         {"FNC N(A%, B)", "RESULT A% * 10 + B", "END_FNC", "FNC T$(K%, S$)", "RESULT S$ + \"!\"",
          "END_FNC", "FNC U$(S$)", "RESULT S$", "END_FNC"}},
        {"appels imbriques",
         {"DIM I%", "FOR I% = 1 TO 5", "FILE_WRITELN 1, SQ%(SQ%(I%) + 1)", "NEXT I%"},
         {"4", "25", "100", "289", "676"},
         {"FNC SQ%(A%)", "RESULT A% * A%", "END_FNC"}},
        // Two functions of names of two lengths, one of them called from two places
        // that name two result variables, in turn.
        {"deux fonctions et deux appels par tour",
         {"DIM I%, X%, Y%", "FOR I% = 1 TO 4", "X% = F%(I%) + GG%(I%)", "Y% = F%(X%)",
          "FILE_WRITELN 1, X%", "FILE_WRITELN 1, Y%", "NEXT I%"},
         {"12", "13", "23", "24", "34", "35", "45", "46"},
         {"FNC F%(A%)", "RESULT A% + 1", "END_FNC", "FNC GG%(A%)", "RESULT A% * 10", "END_FNC"}},
        // The inner calls rename the result variable: the outer one's stays 0.
        {"recursion",
         {"DIM I%, T%, X%", "FOR I% = 1 TO 5", "T% = 0", "FILE_WRITELN 1, SUM%(I%)",
          "FILE_WRITELN 1, T%", "NEXT I%"},
         {"0", "1", "0", "3", "0", "6", "0", "10", "0", "15"},
         {"FNC SUM%(N%)", "IF N% > 0", "T% = T% + N%", "X% = SUM%(N% - 1)", "END_IF", "RESULT T%",
          "END_FNC"}},
        {"appels dans des conditions",
         {"DIM I%, N%", "FOR I% = 1 TO 6", "IF HALF(I%) > 2", "N% = N% + I%", "END_IF",
          "IF HALF(I%) < 1 THEN N% = N% + 100", "NEXT I%", "FILE_WRITELN 1, N%"},
         {"111"},
         {"FNC HALF(X)", "RESULT X / 2", "END_FNC"}},
        {"SUB appelee d'une FNC",
         {"DIM I%, W", "FOR I% = 1 TO 4", "FILE_WRITELN 1, F(I%)", "NEXT I%", "FILE_WRITELN 1, W"},
         {"4", "7", "10", "13", "9"},
         {"FNC F(A)", "P(A * 2)", "RESULT A + W", "END_FNC", "SUB P(B)", "W = B + 1", "END_SUB"}},
        // EXIT_FNC before RESULT leaves the call's result variable as it was.
        {"locales et EXIT_FNC",
         {"DIM I%", "FOR I% = 1 TO 4", "FILE_WRITELN 1, L%(I%)", "NEXT I%"},
         {"3", "6", "6", "6"},
         {"FNC L%(A%)", "DIM_LOCAL K%", "K% = A% * 3", "IF K% > 6 THEN EXIT_FNC", "RESULT K%",
          "END_FNC"}},
        {"erreur dans la fonction au quatrieme tour",
         {"DIM I%, S", "LABEL E", "ON_ERROR_GOTO E", "FOR I% = 1 TO 8", "S = S + INV(4 - I%)",
          "NEXT I%"},
         {"29", "4", "22"},
         {"E:", "FILE_WRITELN 1, ERROR_NUMBER", "FILE_WRITELN 1, I%", "FILE_WRITELN 1, S",
          "FILE_CLOSE 1", "TERMINATE", "FNC INV(X)", "RESULT 12 / X", "END_FNC"}},
        // Each argument is written before the next is evaluated: the second one
        // reads the new N% and fails at the sixth call, the first one written
        // once, from the parameter's value before the call.
        {"erreur au second argument",
         {"DIM T%", "LABEL E", "ON_ERROR_GOTO E", "R(1, 0)", "FILE_WRITELN 1, \"no\""},
         {"29", "6", "15"},
         {"E:", "FILE_WRITELN 1, ERROR_NUMBER", "FILE_WRITELN 1, N%", "FILE_WRITELN 1, T%",
          "FILE_CLOSE 1", "TERMINATE", "SUB R(N%, D)", "T% = T% + N%", "IF N% < 9",
          "R(N% + 1, 12 / (6 - N%))", "END_IF", "END_SUB"}},
    });
}

TEST_F(Structures, ON_ERROR_GOTO) {
    Verifie({
        {"erreur detournee",
         {"DIM X", "LABEL E, SUITE", "ON_ERROR_GOTO E", "X = 1 / 0", "FILE_WRITELN 1, \"not here\"",
          "SUITE:", "OFF_ERROR_GOTO", "FILE_WRITELN 1, ERROR_NUMBER"},
         {"29", "5", "Not correct arithmetic expression : Error when dividing", "0"},
         {"E:", "FILE_WRITELN 1, ERROR_NUMBER", "FILE_WRITELN 1, ERROR_LINE",
          "FILE_WRITELN 1, ERROR_TYPE$", "GOTO SUITE"}},
        // The 1001st nested call is refused with a structure error, which has no line.
        {"erreur de structure detournee",
         {"LABEL E", "ON_ERROR_GOTO E", "P()"},
         {"27", "-1"},
         {"SUB P()", "P()", "END_SUB", "E:", "FILE_WRITELN 1, ERROR_NUMBER",
          "FILE_WRITELN 1, ERROR_LINE", "FILE_CLOSE 1", "TERMINATE"}},
    });
}

// STOP asks; a logged box is answered Yes and the program goes on.
TEST_F(Structures, STOPDemandeEtContinue) {
    // Both letters must reach the file: "a" alone would mean that STOP ended the program.
    EXPECT_EQ(Execute(Joint({"FILE_OPEN_WRITE 1, \"out.txt\"", "FILE_WRITELN 1, \"a\"", "STOP",
                             "FILE_WRITELN 1, \"b\"", "FILE_CLOSE 1", "TERMINATE"})),
              Lignes{});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "a\r\nb\r\n");
    // The box gives the line of STOP itself, counted from 1 in the program sent.
    EXPECT_EQ(Boites(), Lignes{"STOP at line 3. Continue or Not ?"});
}

// END stops the program and leaves the interpreter waiting: the next program runs.
TEST_F(Structures, ENDLaisseLInterpreteAttendre) {
    ASSERT_TRUE(Demarre_Editeur());
    // Sent without Execute, because the test must look at the interpreter between the two
    // programs.
    ASSERT_TRUE(editeur_->Envoie_Programme(
        Joint({"FILE_OPEN_WRITE 1, \"end.txt\"", "FILE_WRITELN 1, \"before\"", "FILE_CLOSE 1",
               "END", "FILE_OPEN_WRITE 1, \"after.txt\""})));
    // Waits for content and not just for the file, since the file exists before its line is
    // written; gives up after about five seconds.
    for (int i = 0; i < 100 && Lit_Fichier(dossier_ + "/end.txt").empty(); ++i)
        std::this_thread::sleep_for(50ms);
    // Leaves a program that wrongly ran past END the time to create after.txt; without this pause
    // the check below could pass too early.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Lit_Fichier(dossier_ + "/end.txt"), "before\r\n");
    // Checked before the next program is sent, to show that the interpreter outlived END.
    EXPECT_TRUE(editeur_->En_Cours());
    EXPECT_FALSE(std::ifstream(dossier_ + "/after.txt").good());
    EXPECT_EQ(Execute(Joint({"FILE_OPEN_WRITE 1, \"next.txt\"", "FILE_WRITELN 1, \"next\"",
                             "FILE_CLOSE 1", "TERMINATE"})),
              Lignes{});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/next.txt"), "next\r\n");
}

// CHAIN writes out the files the program left open and runs the file's program,
// stand-alone from then on: its errors go to boxes.
TEST_F(Structures, CHAIN) {
    // The last line is wrong on purpose, to show where the errors of a chained program go.
    Ecrit("suite.bas", {"FILE_OPEN_WRITE 1, \"chained.txt\"", "FILE_WRITELN 1, \"chained\"",
                        "FILE_CLOSE 1", "FOO"});
    // CHAIN is given the name without its extension and still finds suite.bas. No notification is
    // expected although FOO fails, and the line after CHAIN must not run.
    EXPECT_EQ(Execute(Joint({"FILE_OPEN_WRITE 1, \"main.txt\"", "FILE_WRITELN 1, \"main\"",
                             "CHAIN \"suite\"", "FILE_WRITELN 1, \"never\""})),
              Lignes{});
    // main.txt is never closed by its program, so its content proves that CHAIN wrote it out.
    EXPECT_EQ(Lit_Fichier(dossier_ + "/main.txt"), "main\r\n");
    EXPECT_EQ(Lit_Fichier(dossier_ + "/chained.txt"), "chained\r\n");
    // The line is counted in the chained file, where FOO is the fourth.
    EXPECT_EQ(Boites(), Lignes{"(32) Illegal statement. Line : 4"});

    // The chained program ran cut off from the editor, so the next check needs a new interpreter
    // that reports to it.
    Redemarre();
    // When the file cannot be loaded the program is still the editor's own, so the error comes as
    // a notification, on the line of CHAIN.
    EXPECT_EQ(Execute("CHAIN \"missing.Bas\""), Lignes{"1/(99) Impossible to load the FILE"});
}

} // namespace
