// Text, conversion and text-argument functions in running programs: results
// written to a file, and failures as the editor receives them.
#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

namespace {

// Runs programs that call text, conversion, lookup and address functions, and checks the messages
// the editor receives and, where a case asks for it, the text written to out.txt. Each row becomes
// a separate parameterised test, named from the words of its own text, so the names must stay
// distinct once turned into test names.
struct Cas {
    const char* nom;
    Lignes programme;
    Lignes notifications;
    const char* sortie; // out.txt after the run; nullptr: not checked
};
// Has to follow the struct in the same namespace, because the name generator and the failure
// printer find the functions it defines through the type of the case.
CAS_NOMMES_PAR(Cas, nom)

using FonctionsTexte = Table_Sur<ProgrammeTest, Cas>;

TEST_P(FonctionsTexte, Programme) {
    const Cas& c = GetParam();
    EXPECT_EQ(Execute(Joint(c.programme)), c.notifications);
    // Tests the pointer, not the text: an empty string would still be compared with the file.
    if (c.sortie) {
        EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), c.sortie);
    }
}

// Several lines pack results into decimal digits: INSTR gives 3 and INSTR_LAST 4, so 3+4*10 is 43;
// INSTR_RIGHT counts from the right end, giving 2+4*10, or 42. LEN counts the untrimmed text,
// 2+4+2 = 8. In "adresses", neighbouring T% elements lie 4 apart, so 7+4 is 11, and the byte after
// the start of "AB" is 66, the code of B.
const Cas cas[] = {
    {"textes",
     {
         "DIM A$",
         "LABEL HERE",
         "HERE:",
         "A$ = \"  caf\xE9  \"",
         "FILE_OPEN_WRITE 1,\"out.txt\"",
         "FILE_WRITELN 1,\"[\"+UPPER$(TRIM$(A$))+\"]\"+STR$(LEN(A$))",
         "FILE_WRITELN 1,MID$(\"abcdef\",2,3)+LEFT$(\"xyz\",1)+RIGHT$(\"xyz\",1)+STRING$(3,\"-\")",
         "FILE_WRITELN 1,INSERT$(\"ac\",\"b\",2)+REVERSE$(\"fed\")+CHR$(ASC(\"A\")+1)",
         "FILE_WRITELN 1,INSTR(\"hello\",\"l\")+INSTR_LAST(\"hello\",\"l\")*10",
         "FILE_WRITELN 1,INSTR_RIGHT(\"hello\",\"l\")+INSTR_POS(\"hello\",\"l\",4)*10",
         "FILE_WRITELN 1,HEX$(0-1)+\" \"+STR$(HEX(\"ff\"))+\" \"+STR$(VAL(\"1e3\")/3)",
         "FILE_WRITELN 1,LABEL(\"here\")+VARIABLE(\"a$\")*10+VARIABLE(\"B$\")*100",
         "FILE_WRITELN "
         "1,FILE_EXTRACT_PATH$(\"C:\\DATA\\A.TXT\")+FILE_EXTRACT_EXTENSION$(\"x.bas\")",
         "FILE_WRITELN 1,DIR_EXISTS(\".\")+FILE_EXISTS(\"out.txt\")*10+FILE_EXISTS(\"no\")*100",
         "FILE_WRITELN 1,HANDLE_FORM(\"QUILLMARK V 1 beta 1\")-HANDLE_APPLICATION",
         "FILE_WRITELN 1,DISK_EXISTS(\" c \")",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     "[CAF\xC9]8\r\nbcdxz---\r\nabcdefB\r\n43\r\n42\r\nFFFFFFFF 255 333.333333333333\r\n"
     "11\r\nC:\\DATA\\.bas\r\n11\r\n0\r\n1\r\n"},
    {"adresses",
     {
         "DIM V%, T%(3), S$",
         "V% = 5",
         "T%(2) = 7",
         "S$ = \"AB\"",
         "FILE_OPEN_WRITE 1,\"out.txt\"",
         "FILE_WRITELN 1,PEEK(ADR(V%))",
         "FILE_WRITELN 1,PEEK(ADR1(T%,2))+ADR1(T%,3)-ADR1(T%,2)",
         "FILE_WRITELN 1,PEEK(ADR(S$)+1)",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     "5\r\n11\r\n66\r\n"},
    {"un argument qui n'est pas entier",
     {"FILE_OPEN_WRITE 1,\"out.txt\"", "FILE_WRITELN 1,LEFT$(\"abc\",1.5)"},
     {"2/(52) Not correct string expression : Whole number expected"},
     nullptr},
    {"position nulle",
     {"DIM N%", "N% = INSTR_POS(\"abc\",\"b\",0)"},
     {"2/(29) Not correct arithmetic expression : Function call with negative or zero value"},
     nullptr},
    {"chiffres hexadecimaux incorrects",
     {"DIM N%", "N% = HEX(\"12G\")"},
     {"2/(29) Not correct arithmetic expression : Error in function"},
     nullptr},
    {"texte plus long que le plus long",
     {"DIM A$", "A$ = STRING$(2147483647,\"a\")"},
     {"2/(52) Not correct string expression : Error in function"},
     nullptr},
    {"adresse d'un tableau",
     {"DIM T%(2), N%", "N% = ADR(T%)"},
     {"2/(29) Not correct arithmetic expression : Error in function"},
     nullptr},
};

TABLE_DE_CAS(Programmes, FonctionsTexte, cas);

} // namespace
