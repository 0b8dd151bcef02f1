// Binary files and the file functions as programs use them: bytes written and read
// back in the program's folder, and the errors the editor receives.
#include "tests/programs/program_test.h"

#include <cctype>
#include <fstream>

#include "tests/support/program_files.h"

namespace {

// Name and contents of a file in the program's folder.
using Fichiers = std::vector<std::pair<const char*, std::string>>;

// One program in a folder of its own: the files there before the run, the
// notifications the editor receives, and the files the run leaves.
struct Cas {
    // Becomes part of the test's name through Nom_Du_Cas, so it must stay distinct within its
    // table once the other characters are underscores.
    const char* nom;
    // Raw bytes, written before the interpreter starts. A string built from a plain literal stops
    // at its first zero byte, so contents with zeros need an explicit length.
    Fichiers avant;
    // Sent as it stands with no line added, so line numbers in the notifications count from the
    // first entry here.
    Lignes programme;
    // Each has the form line/(error number) text: "3/(32) Illegal statement" comes from the third
    // line. An empty list demands a run without any.
    Lignes notifications;
    // Compared byte for byte. Files not listed are not looked at.
    Fichiers apres;
};

class FichiersBinaires : public ProgrammeTest, public testing::WithParamInterface<Cas> {};

TEST_P(FichiersBinaires, Programme) {
    const Cas& c = GetParam();
    for (const auto& [nom, contenu] : c.avant)
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << contenu;
    // Not a fatal check, so the files are still compared when the notifications differ.
    EXPECT_EQ(Execute(Joint(c.programme)), c.notifications);
    for (const auto& [nom, contenu] : c.apres)
        EXPECT_EQ(Lit_Fichier(dossier_ + "/" + nom), contenu) << nom;
}

// The case's name with its blanks and quotes as underscores, as test names want.
std::string Nom_Du_Cas(const testing::TestParamInfo<Cas>& info) {
    std::string nom = info.param.nom;
    // GoogleTest takes only letters, digits and underscores here: "memoire d'une variable" becomes
    // memoire_d_une_variable. The cast matters because isalnum is undefined for negative char
    // values.
    for (char& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nom;
}

// In the first case 65, then 0A FF, then T%(1) to T%(3) make six bytes: 41 0A FF 02 03 04. From
// position 3 only three bytes remain, so reading four gives 02030400, filled with a zero. From
// position 1 the block read puts 10 in T%(0) and 3 in T%(3), hence 10003; the first two bytes add
// up to 65 + 10 = 75. In the memory case 258 is stored as bytes 2 and 1, so PEEK16 gives 2 * 256 +
// 1 = 513 until PEEK_REVERSE turns the order.
const Cas cas_reussis[] = {
    {"ecriture puis relecture",
     {},
     {
         "DIM T%(3), H$, A%",
         "T%(0) = 1 : T%(1) = 2 : T%(2) = 3 : T%(3) = 4",
         "FILEBIN_OPEN_WRITE 1,\"data.bin\"",
         "FILEBIN_WRITE 1,65",
         "FILEBIN_HEXA_WRITE 1,2,\"0aff\"",
         "FILEBIN_BLOCK_WRITE 1,3,T%(1)",
         "FILEBIN_CLOSE 1",
         "FILEBIN_OPEN_READ 1,\"data.bin\"",
         "FILE_OPEN_WRITE 2,\"out.txt\"",
         "FILE_WRITELN 2,FILEBIN_SIZE(1)",
         "FILEBIN_READ 1,A%",
         "FILE_WRITELN 2,A%",
         "FILE_WRITELN 2,FILEBIN_HEXA_READ$(1,2)",
         "FILE_WRITELN 2,FILEBIN_POS(1)",
         "FILEBIN_HEXA_READ 1,4,H$",
         "FILE_WRITELN 2,H$",
         "FILEBIN_POSITION 1,1",
         "FILEBIN_BLOCK_READ 1,4,T%(0)",
         "FILE_WRITELN 2,T%(0)*1000+T%(3)",
         "FILEBIN_POSITION 1,0",
         "FILE_WRITELN 2,FILEBIN_READ(1)+FILEBIN_READ(1)",
         "FILE_CLOSE 2",
         "FILEBIN_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"data.bin", std::string("A\x0a\xff\x02\x03\x04")},
      {"out.txt", "6\r\n65\r\n0AFF\r\n3\r\n02030400\r\n10003\r\n75\r\n"}}},
    {"une ecriture garde les octets suivants",
     {{"ten.bin", "0123456789"}},
     {
         "FILEBIN_OPEN_WRITE 1,\"ten.bin\"",
         "FILEBIN_HEXA_WRITE 1,3,\"414243\"",
         "FILEBIN_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"ten.bin", "ABC3456789"}}},
    {"lecture d'un fichier texte jusqu'a sa fin",
     {{"in.txt", "one\r\ntwo\nthree"}},
     {
         "FILE_OPEN_READ 1,\"in.txt\"",
         "FILE_OPEN_WRITE 2,\"out.txt\"",
         "FILE_WRITELN 2,\"[\"+FILE_READ$(1)+\"]\"",
         "WHILE FILE_EOF(1) = 0",
         "  FILE_WRITELN 2,FILE_READLN$(1)",
         "END_WHILE",
         "FILE_CLOSE 2",
         "TERMINATE",
     },
     {},
     {{"out.txt", "[one]\r\n\r\ntwo\r\nthree\r\n"}}},
    {"un numero plus grand agrandit les tables",
     {},
     {
         "FILEBIN_OPEN_WRITE 1,\"one.bin\"",
         "FILEBIN_OPEN_WRITE 12,\"twelve.bin\"",
         "FILEBIN_WRITE 12,49",
         "FILEBIN_WRITE 1,50",
         "FILEBIN_CLOSE 12",
         "FILEBIN_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"one.bin", "2"}, {"twelve.bin", "1"}}},
    {"memoire d'une variable",
     {},
     {
         "DIM A%",
         "A% = 258",
         "FILE_OPEN_WRITE 1,\"out.txt\"",
         "FILE_WRITELN 1,PEEK(ADR(A%))",
         "FILE_WRITELN 1,PEEK16(ADR(A%))",
         "PEEK_REVERSE",
         "FILE_WRITELN 1,PEEK16(ADR(A%))",
         "FILE_WRITELN 1,PEEK32(ADR(A%))",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"out.txt", "2\r\n513\r\n258\r\n258\r\n"}}},
    {"un fichier ouvert a la fin du programme est ferme",
     {},
     {
         "FILEBIN_OPEN_WRITE 1,\"out.bin\"",
         "FILEBIN_HEXA_WRITE 1,2,\"4142\"",
         "FOO",
     },
     {"3/(32) Illegal statement"},
     {{"out.bin", "AB"}}},
};

// The prefix keeps the two tables apart in test names and filters, so one name may occur in both.
INSTANTIATE_TEST_SUITE_P(Reussis, FichiersBinaires, testing::ValuesIn(cas_reussis), Nom_Du_Cas);

// Each program stops at its last line, whose number opens the notification, so no TERMINATE is
// needed. T%(10) has elements 0 to 10, eleven in all, and a block of 12 is refused for the array
// even though the file holds three bytes. "0aF" has three digits where two bytes need four, and
// 255.6 is refused although its whole part would fit.
const Cas cas_erreurs[] = {
    {"ouverture d'un fichier absent",
     {},
     {"FILEBIN_OPEN_READ 1,\"missing.bin\""},
     {"1/(93) FILE does not exist (not created)"},
     {}},
    {"meme fichier sous deux numeros",
     {},
     {"FILEBIN_OPEN_WRITE 1,\"a.bin\"", "FILEBIN_OPEN_READ 2,\"a.bin\""},
     {"2/(122) FILE already used"},
     {}},
    {"tableau trop petit",
     {{"in.bin", "abc"}},
     {"DIM T%(10)", "FILEBIN_OPEN_READ 1,\"in.bin\"", "FILEBIN_BLOCK_READ 1,12,T%(0)"},
     {"3/(30) Array index overflow or underflow"},
     {}},
    {"texte hexadecimal trop court",
     {},
     {"FILEBIN_OPEN_WRITE 1,\"a.bin\"", "FILEBIN_HEXA_WRITE 1,2,\"0aF\""},
     {"2/(38) Not correct array size"},
     {}},
    {"octet hors limites",
     {},
     {"FILEBIN_OPEN_WRITE 1,\"a.bin\"", "FILEBIN_WRITE 1,255.6"},
     {"2/(75) Value must be between 0 and 255"},
     {}},
    {"fonction sur un numero jamais ouvert",
     {},
     {"DIM A", "A = FILEBIN_POS(1)"},
     {"2/(29) Not correct arithmetic expression : FILE number not defined"},
     {}},
    {"adresse hors de la memoire de l'interpreteur",
     {},
     {"DIM A", "A = PEEK(4096)"},
     {"2/(29) Not correct arithmetic expression : Error in function"},
     {}},
    {"fonction texte sur un fichier en ecriture",
     {},
     {"DIM A$", "FILE_OPEN_WRITE 1,\"a.txt\"", "A$ = FILE_READ$(1)"},
     {"3/(52) Not correct string expression : FILE number not used for reading"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Erreurs, FichiersBinaires, testing::ValuesIn(cas_erreurs), Nom_Du_Cas);

} // namespace
