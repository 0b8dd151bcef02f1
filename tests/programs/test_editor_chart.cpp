// The source editor and the chart in running programs: what a SYNEDIT holds,
// searched, replaced, saved and loaded; the points ITEM_ADD gives a CHART and
// the error of a point that is no number.
#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

namespace {

class EditeurGraphique : public ProgrammeTest {};

TEST_F(EditeurGraphique, UnSYNEDITDansUnProgramme) {
    Verifie_Sorties({
        {"texte recherche et fichiers",
         {"DIM P, N$", "N$ = CHR$(13)+CHR$(10)", "SYNEDIT 3",
          "TEXT 3,\"PRINT \"+CHR$(34)+\"a\"+CHR$(34)+N$+\"' note\"+N$+\"GOTO a\"",
          "FILE_WRITELN 1,STR$(COUNT(3))+\" \"+ITEM_READ$(3,3)", "P = FIND(\"goto\",3,1)",
          "FILE_WRITELN 1,STR$(P)+\" \"+SELECT_READ$(3)+\" \"+STR$(CARET_POSITION(3))",
          "P = REPLACE(\"A\",\"b\",3,P)", "FILE_WRITELN 1,STR$(P)+\" \"+STR$(CARET_Y_POSITION(3))",
          "FILE_SAVE 3,\"saved.bas\"", "SYNEDIT 4", "FILE_LOAD 4,\"saved.bas\"",
          "FILE_WRITELN 1,TEXT$(4)", "CLEAR 4", "FILE_WRITELN 1,STR$(COUNT(4))"},
         {"3 GOTO a", "23 GOTO 19", "25 3", "PRINT \"a\"", "' note", "GOTO b", "0"}},
    });
    EXPECT_EQ(Lit_Fichier(dossier_ + "/saved.bas"), "PRINT \"a\"\r\n' note\r\nGOTO b\r\n");
}

TEST_F(EditeurGraphique, UnPointQuiNEstPasUnNombre) {
    Verifie_Sorties({
        {"deux nombres ou rien",
         {"CHART 2", "ITEM_ADD 2,\"1.5,2\"", "ITEM_ADD 2,\"1.5\"", "CHART_POINT 2",
          "ITEM_ADD 2,\"3,4\"", "CLEAR 2", "FILE_WRITELN 1,\"ok\""},
         {"ok"}},
        {"une partie qui n'est pas un nombre",
         {"CHART 2", "ITEM_ADD 2,\"abc,2\"", "FILE_WRITELN 1,\"not reached\""},
         {},
         {},
         {"3/(29) Not correct arithmetic expression : abc"}},
        {"une serie d'un objet qui n'est pas un graphique",
         {"EDIT 2", "CHART_LINE 2"},
         {},
         {},
         {"3/(50) Not successful command for this kind of OBJECT"}},
    });
}

} // namespace
