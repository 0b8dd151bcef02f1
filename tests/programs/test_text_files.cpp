// Text files as programs use them: files written and read in the program's
// folder, and the errors of the ten commands as the editor receives them.
#include "tests/programs/program_test.h"

#include <fstream>

#include "tests/support/program_files.h"

namespace {

// Runs small programs that open, write, read and close text files, then compares both the messages
// sent to the editor and the bytes left on disk. Each table row holds the files to prepare, the
// program, the expected messages and the expected files, and one shared routine takes a row
// through those stages in that order. The rows of a table run one after another inside a single
// test, so each begins by asking for a new editor.
struct Fichier {
    const char* nom;
    std::string contenu;
};

struct Cas {
    const char* nom;
    std::vector<Fichier> avant; // files in the folder before the run
    Lignes programme;
    // Compared as a complete list, in order; an empty list means the run must report nothing. In
    // each entry the number before the slash is the program line: "3/(32) Illegal statement" comes
    // from FOO, the third line.
    Lignes notifications;
    // Only the files listed here are compared, so an empty list checks nothing on disk, not even
    // that a file is absent.
    std::vector<Fichier> apres; // files the run leaves
};

class FichiersTexte : public ProgrammeTest {
  protected:
    void Verifie(const Cas& c) {
        SCOPED_TRACE(c.nom);
        // A failed ASSERT leaves only this function: the calling loop still goes on to the next
        // case.
        ASSERT_TRUE(Nouvel_Editeur());
        // Binary mode keeps "\r\n" and a lone "\n" exactly as the case spells them. Each temporary
        // stream closes at the end of its statement, so the contents are on disk before the
        // program starts.
        for (const Fichier& f : c.avant)
            std::ofstream(dossier_ + "/" + f.nom, std::ios::binary) << f.contenu;
        EXPECT_EQ(Execute(Joint(c.programme)), c.notifications);
        for (const Fichier& f : c.apres) EXPECT_EQ(Lit_Fichier(dossier_ + "/" + f.nom), f.contenu);
    }
};

// FILE_WRITEBUF gives exactly the count asked for: "abc",5 is padded to "abc  " and "abcdef",3 is
// cut to "abc". In "lecture", FILE_READ takes 12 and leaves its line end, so A$ and B$ are both
// empty and "[]" is written; a lone "\n" also ends a line, and FILE_READBUF fills the two
// characters missing after "x" with 0x1A.
const Cas cas_reussis[] = {
    {"ecriture",
     {},
     {
         "FILE_OPEN_WRITE 1,\"out.txt\"",
         "FILE_WRITE 1,\"a\"",
         "FILE_WRITELN 1,\"b\"",
         "FILE_WRITEBUF 1,\"abc\",5",
         "FILE_WRITEBUF 1,\"abcdef\",3",
         "FILE_CLOSE 1",
         "FILE_OPEN_APPEND 1,\"out.txt\"",
         "FILE_WRITELN 1,\"+\"",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"out.txt", "ab\r\nabc  abc+\r\n"}}},
    {"lecture",
     {{"in.txt", "12\r\nabc\nx"}},
     {
         "DIM A%, A$, B$",
         "FILE_OPEN_READ 1,\"in.txt\"",
         "FILE_OPEN_WRITE 2,\"out.txt\"",
         "FILE_READ 1,A%",
         "FILE_READ 1,A$",
         "FILE_READLN 1,B$",
         "FILE_WRITELN 2,A%+1",
         "FILE_WRITELN 2,\"[\"+A$+B$+\"]\"",
         "FILE_READLN 1,A$",
         "FILE_WRITELN 2,A$",
         "FILE_READBUF 1,A$,3",
         "FILE_WRITELN 2,A$",
         "FILE_CLOSE 2",
         "TERMINATE",
     },
     {},
     {{"out.txt", "13\r\n[]\r\nabc\r\nx\x1a\x1a\r\n"}}},
    {"un numero plus grand agrandit les tables",
     {},
     {
         "FILE_OPEN_WRITE 1,\"one.txt\"",
         "FILE_OPEN_WRITE 12,\"twelve.txt\"",
         "FILE_WRITELN 12,\"12\"",
         "FILE_WRITELN 1,\"1\"",
         "FILE_CLOSE 12",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"one.txt", "1\r\n"}, {"twelve.txt", "12\r\n"}}},
    {"un numero refuse reste libre",
     {},
     {
         "DIM E%",
         "LABEL REFUSED",
         "ON_ERROR_GOTO REFUSED",
         "FILE_OPEN_APPEND 1,\"missing.txt\"",
         "TERMINATE",
         "REFUSED:",
         "E% = ERROR_NUMBER",
         "OFF_ERROR_GOTO",
         "FILE_OPEN_WRITE 1,\"missing.txt\"",
         "FILE_WRITELN 1,E%",
         "FILE_CLOSE 1",
         "TERMINATE",
     },
     {},
     {{"missing.txt", "93\r\n"}}},
    {"les lignes en tampon sont ecrites a la fin",
     {},
     {
         "FILE_OPEN_WRITE 1,\"out.txt\"",
         "FILE_WRITELN 1,\"buffered\"",
         "FOO",
     },
     {"3/(32) Illegal statement"},
     {{"out.txt", "buffered\r\n"}}},
};

TEST_F(FichiersTexte, ProgrammesQuiEcriventEtLisent) {
    for (const Cas& c : cas_reussis) Verifie(c);
}

// These programs need no TERMINATE, since the expected error stops them. Earlier lines must
// succeed for the line number to match: with number 8 open, writing to 8 works and writing to 9
// gives "3/(78)", while "a.txt" keeps its "x". A free number within the tables gives 108 instead.
const Cas cas_erreurs[] = {
    {"ouverture d'un fichier absent",
     {},
     {"FILE_OPEN_READ 1,\"missing.txt\""},
     {"1/(93) FILE does not exist (not created)"},
     {}},
    {"ajout a un fichier absent",
     {},
     {"FILE_OPEN_APPEND 1,\"missing.txt\""},
     {"1/(93) FILE does not exist (not created)"},
     {}},
    {"fichier impossible a creer",
     {},
     {"FILE_OPEN_WRITE 1,\"no/folder/x.txt\""},
     {"1/(105) Impossible to save to the FILE"},
     {}},
    {"numero enorme",
     {},
     {"FILE_OPEN_WRITE 2E9,\"x.txt\""},
     {"1/(78) FILE number out of range"},
     {}},
    {"numero au-dela des tables",
     {},
     {"FILE_OPEN_WRITE 8,\"a.txt\"", "FILE_WRITE 8,\"x\"", "FILE_WRITE 9,\"x\""},
     {"3/(78) FILE number out of range"},
     {{"a.txt", "x"}}},
    {"numero qui n'est pas un nombre",
     {},
     {"FILE_CLOSE \"x\""},
     {"1/(55) Not correct expression in FILE number : "},
     {}},
    {"meme nom sous deux numeros",
     {},
     {"FILE_OPEN_WRITE 1,\"a.txt\"", "FILE_OPEN_WRITE 2,\"a.txt\""},
     {"2/(122) FILE already used"},
     {}},
    {"fermeture d'un numero libre", {}, {"FILE_CLOSE 1"}, {"1/(108) FILE number not defined"}, {}},
    {"lecture d'un fichier en ecriture",
     {},
     {"DIM A$", "FILE_OPEN_WRITE 1,\"a.txt\"", "FILE_READLN 1,A$"},
     {"3/(103) FILE number not used for reading"},
     {}},
    {"ecriture d'un fichier en lecture",
     {{"in.txt", "x"}},
     {"FILE_OPEN_READ 1,\"in.txt\"", "FILE_WRITELN 1,\"x\""},
     {"2/(109) FILE number not used for writing"},
     {{"in.txt", "x"}}},
    {"compte nul",
     {},
     {"FILE_OPEN_WRITE 1,\"a.txt\"", "FILE_WRITEBUF 1,\"x\",0"},
     {"2/(79) Zero or negative value"},
     {}},
    {"variable non declaree",
     {{"in.txt", "x"}},
     {"FILE_OPEN_READ 1,\"in.txt\"", "FILE_READ 1,NOPE$"},
     {"2/(28) Not defined variable (DIM)"},
     {}},
    {"nombre incorrect",
     {{"in.txt", "3.5\r\n"}},
     {"DIM A%", "FILE_OPEN_READ 1,\"in.txt\"", "FILE_READ 1,A%"},
     {"3/(48) Not correct expression"},
     {}},
    {"readbuf dans un entier",
     {{"in.txt", "abc"}},
     {"DIM A%", "FILE_OPEN_READ 1,\"in.txt\"", "FILE_READBUF 1,A%,3"},
     {"3/(117) Only chain variable can be used"},
     {}},
};

TEST_F(FichiersTexte, ErreursRecuesParLEditeur) {
    for (const Cas& c : cas_erreurs) Verifie(c);
}

} // namespace
