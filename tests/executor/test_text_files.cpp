// Text files: slot numbers and modes, failed opens, writing, reading lines, line
// parts and character counts into variables of every kind.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "executor/dispatch/execute_ligne.h"
#include "executor/dispatch/families.h"
#include "kernel/arrays.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/text_limit.h"

namespace {

// Runs the text-file statements on real files in a test folder and compares three things: the
// bytes on disk, the slot tables and the variables read into. Table_Fichiers_Texte holds the mode
// and name of a slot and Fichiers_Texte its stream, both indexed by the file number a statement
// gives. A slot is opened, then read or written in its mode, then closed, and its state carries
// from one statement list to the next. Boucles, built on the same fixture, runs whole programs
// under two executors and holds both to the same output and error boxes.
class FichiersTexte : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        // The working folder belongs to the whole process, so it is kept here and put back by
        // TearDown; relative names such as in.txt then land in dossier_.
        dossier_initial_ = std::filesystem::current_path();
        std::filesystem::current_path(dossier_);
        for (const char* nom : {"A$", "B$"}) Cree_Variable_Chaine(nom);
        Cree_Variable_Entiere("A%");
        Cree_Variable_Reelle("X");
    }
    void TearDown() override {
        // ConversionEnNombre sets this global to a comma; resetting it here covers a test that
        // stops before its own reset.
        Separateur_Decimal = '.';
        std::filesystem::current_path(dossier_initial_);
        NoyauTest::TearDown();
    }

    static void Ecrit_Fichier(const char* nom, const std::string& contenu) {
        // The temporary stream closes at the end of this line, so the bytes are on disk before a
        // statement opens the file. Binary mode keeps CR and LF as given.
        std::ofstream(nom, std::ios::binary) << contenu;
    }
    std::string Chaine(const char* nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        return std::string(Table_Variables[size_t(i)].Chaine);
    }
    int32_t Entier(const char* nom) { return Valeur_Entiere(nom); }
    double Reel(const char* nom) { return *Lit_Variable_Reelle(nom); }
    // A free slot has no mode, no name and no stream. n indexes both tables directly, so it must
    // not exceed the capacity.
    static bool Libre(size_t n) {
        return Table_Fichiers_Texte[n].Mode.empty() && Table_Fichiers_Texte[n].Nom.empty() &&
               Fichiers_Texte[n] == nullptr;
    }

    std::filesystem::path dossier_initial_;
};

TEST_F(FichiersTexte, NumerosDesCommandesDOuverture) {
    // A number must round to at least 1 and stay under a ceiling that 100001 passes. Names are
    // compared with their letter case, and a name already open is refused under a second number.
    Execute_Etapes({
        {"FILE_OPEN_READ 0,\"a.txt\"", 78},
        {"FILE_OPEN_WRITE -1,\"a.txt\"", 78},
        {"FILE_OPEN_WRITE 2E9,\"a.txt\"", 78}, // no table of two billion slots
        {"FILE_OPEN_WRITE 100001,\"a.txt\"", 78},
        {"FILE_OPEN_WRITE \"x\",\"a.txt\"", 55},
        {"FILE_OPEN_WRITE 1,\"a\"+", 52},
        {"FILE_OPEN_WRITE 0.6,\"one.txt\"", 0}, // number 1
        {"FILE_OPEN_READ 1,\"one.txt\"", 122},  // slot in use
        {"FILE_OPEN_WRITE 2,\"one.txt\"", 122}, // name in use
        {"FILE_OPEN_WRITE 2,\"ONE.TXT\"", 0},   // another name
        {"FILE_OPEN_WRITE 3,\"\"", 122},        // closed slots hold the empty name
    });
    EXPECT_EQ(Contexte.Capacite_Fichiers_Texte, 5);
    EXPECT_EQ(Table_Fichiers_Texte.size(), 6u);
    EXPECT_EQ(Table_Fichiers_Texte[1].Mode, "W");
    EXPECT_EQ(Table_Fichiers_Texte[1].Nom, "one.txt");
    EXPECT_EQ(Table_Fichiers_Texte[2].Nom, "ONE.TXT");
}

TEST_F(FichiersTexte, UnNumeroPlusGrandAgranditLesTables) {
    // Opening number 8 raises the capacity from 5 to 8 and no further, which is why 9 is still out
    // of range (78). The write to 9 does not grow the tables as an opening would.
    Execute_Etapes({
        {"FILE_OPEN_WRITE 1,\"one.txt\"", 0},
        {"FILE_OPEN_WRITE 8,\"eight.txt\"", 0},
        {"FILE_WRITE 8,\"8\"", 0},
        {"FILE_WRITE 9,\"9\"", 78},
        {"FILE_OPEN_WRITE 300,\"many.txt\"", 0},
        {"FILE_WRITELN 1,\"still open\"", 0}, // open files survive the growth
        {"FILE_CLOSE 1", 0},
        {"FILE_CLOSE 8", 0},
    });
    EXPECT_EQ(Contexte.Capacite_Fichiers_Texte, 300);
    EXPECT_EQ(Table_Fichiers_Texte.size(), 302u);
    EXPECT_EQ(Fichiers_Texte.size(), 302u);
    EXPECT_EQ(Lit_Fichier("one.txt"), "still open\r\n");
    EXPECT_EQ(Lit_Fichier("eight.txt"), "8");
}

TEST_F(FichiersTexte, UneOuvertureRefuseeLaisseLeNumeroLibre) {
    std::filesystem::create_directory("folder");
    // With the capacity at 5, number 7 needs growth. A missing file gives 93 for reading and also
    // for appending, which thus does not create it; a folder gives 93 for reading and 105 for the
    // modes that write.
    const Etape refus[] = {
        {"FILE_OPEN_READ 7,\"missing.txt\"", 93},
        {"FILE_OPEN_APPEND 7,\"missing.txt\"", 93},
        {"FILE_OPEN_WRITE 7,\"no/such/folder.txt\"", 105},
        {"FILE_OPEN_READ 7,\"folder\"", 93},
        {"FILE_OPEN_APPEND 7,\"folder\"", 105},
        {"FILE_OPEN_WRITE 7,\"folder\"", 105},
    };
    for (const Etape& e : refus) {
        EXPECT_EQ(Execute_Instruction(e.instruction), e.erreur) << e.instruction;
        // A failed opening must not grow the tables: the capacity stays 5, so closing 7 is out of
        // range (78) and not merely unopened (108).
        EXPECT_EQ(Contexte.Capacite_Fichiers_Texte, 5) << e.instruction;
        EXPECT_EQ(Execute_Instruction("FILE_CLOSE 7"), 78) << e.instruction;
    }
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"missing.txt\"", 93},
        {"FILE_OPEN_APPEND 2,\"missing.txt\"", 93},
    });
    EXPECT_TRUE(Libre(1));
    EXPECT_TRUE(Libre(2));
    Execute_Etapes({
        {"FILE_CLOSE 1", 108},
        {"FILE_WRITE 2,\"x\"", 109},
        {"FILE_OPEN_WRITE 1,\"missing.txt\"", 0}, // neither number nor name was taken
        {"FILE_CLOSE 1", 0},
    });
}

TEST_F(FichiersTexte, ChaqueCommandeVeutSonMode) {
    Ecrit_Fichier("in.txt", "line\r\n");
    // Refusals are told apart: 78 is a number out of range, 108 the closing of a free slot, 103 a
    // read and 109 a write on a slot that is free or in the other mode. 0.5 rounds to 0 and is out
    // of range, where 0.6 opens number 1.
    Execute_Etapes({
        {"FILE_CLOSE 1", 108},
        {"FILE_READ 1,A$", 103},
        {"FILE_WRITE 1,\"x\"", 109},
        {"FILE_CLOSE 0", 78},
        {"FILE_CLOSE 6", 78},
        {"FILE_CLOSE 0.5", 78},
        {"FILE_CLOSE \"1\"+", 55},
        {"FILE_OPEN_WRITE 1,\"out.txt\"", 0},
        {"FILE_READ 1,A$", 103},
        {"FILE_READLN 1,A$", 103},
        {"FILE_READBUF 1,A$,1", 103},
        {"FILE_OPEN_READ 2,\"in.txt\"", 0},
        {"FILE_WRITE 2,\"x\"", 109},
        {"FILE_WRITELN 2,\"x\"", 109},
        {"FILE_WRITEBUF 2,\"x\",1", 109},
        {"FILE_READLN 2,A$", 0},
        {"FILE_CLOSE 2", 0},
        {"FILE_CLOSE 2", 108},
        {"FILE_OPEN_APPEND 2,\"in.txt\"", 0},
        {"FILE_READ 2,A$", 103}, // appending is writing
    });
    EXPECT_EQ(Table_Fichiers_Texte[2].Mode, "W");
    EXPECT_EQ(Chaine("A$"), "line");
}

TEST_F(FichiersTexte, Ecriture) {
    // FILE_WRITEBUF writes exactly the count given: "abc",5 gets two spaces, "abcdef",3 is cut to
    // "abc", and "xy",1.4 gives "x". The count is tested before it is rounded, so 0.9 is refused
    // although it would round to 1. Refused statements add nothing to the file.
    Execute_Etapes({
        {"FILE_OPEN_WRITE 1,\"out.txt\"", 0},
        {"FILE_WRITE 1,\"a\"", 0},
        {"FILE_WRITELN 1,\"b\"", 0},
        {"FILE_WRITEBUF 1,\"abc\",5", 0},
        {"FILE_WRITEBUF 1,\"abcdef\",3", 0},
        {"FILE_WRITEBUF 1,\"xy\",1.4", 0}, // 1 or more before rounding
        {"FILE_WRITEBUF 1,\"abc\",0", 79},
        {"FILE_WRITEBUF 1,\"abc\",0.9", 79},
        {"FILE_WRITEBUF 1,\"abc\",-3", 79},
        {"FILE_WRITEBUF 1,\"abc\",\"c\"", 29},
        {"FILE_WRITEBUF 1,\"abc\"+,2", 52},
        {"FILE_WRITE 1,\"a\"+", 52},
        {"FILE_CLOSE 1", 0},
    });
    EXPECT_EQ(Lit_Fichier("out.txt"), "ab\r\nabc  abcx");
    Execute_Etapes({
        {"FILE_OPEN_WRITE 1,\"out.txt\"", 0}, // emptied
        {"FILE_WRITELN 1,\"new\"", 0},
        {"FILE_CLOSE 1", 0},
        {"FILE_OPEN_APPEND 1,\"out.txt\"", 0},
        {"FILE_WRITELN 1,\"more\"", 0},
        {"FILE_CLOSE 1", 0},
    });
    EXPECT_EQ(Lit_Fichier("out.txt"), "new\r\nmore\r\n");
}

TEST_F(FichiersTexte, WriteEtWritebufSontSurLeDisqueAussitot) {
    Execute_Etapes({{"FILE_OPEN_WRITE 1,\"out.txt\"", 0}, {"FILE_WRITE 1,\"a\"", 0}});
    // The file is read while slot 1 is still open, so FILE_WRITE must have sent its text out
    // without waiting for FILE_CLOSE.
    EXPECT_EQ(Lit_Fichier("out.txt"), "a");
    Execute_Instruction("FILE_WRITEBUF 1,\"b\",3");
    EXPECT_EQ(Lit_Fichier("out.txt"), "ab  ");
}

TEST_F(FichiersTexte, UneEcritureRefuseeEstSignalee) {
    // /dev/full opens normally but fails when bytes are written out, as a full disk does.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // FILE_WRITE and FILE_WRITEBUF write out at once and so report 105 themselves. FILE_WRITELN
    // leaves its text in the buffer and succeeds, so the failure shows at FILE_CLOSE, which must
    // still free the slot.
    Execute_Etapes({
        {"FILE_OPEN_WRITE 1,\"/dev/full\"", 0},
        {"FILE_WRITE 1,\"x\"", 105},
        {"FILE_WRITEBUF 1,\"x\",3", 105},
        {"FILE_WRITELN 1,\"kept in the buffer\"", 0},
        {"FILE_CLOSE 1", 105}, // the buffer cannot be written out
        {"FILE_CLOSE 1", 108}, // but the number is free
    });
    EXPECT_TRUE(Libre(1));
}

TEST_F(FichiersTexte, LectureDesLignes) {
    Ecrit_Fichier("in.txt", "12\r\nabc\nlone\rcr\r\nlast");
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READ 1,A%", 0},
        {"FILE_READ 1,A$", 0}, // in front of the line end: nothing left
    });
    EXPECT_EQ(Entier("A%"), 12);
    EXPECT_EQ(Chaine("A$"), "");
    const struct {
        const char* instruction;
        const char* texte; // what A$ then holds
    } lectures[] = {
        {"FILE_READLN 1,A$", ""},       // the empty rest of the first line
        {"FILE_READLN 1,A$", "abc"},    // a line ended by LF
        {"FILE_READ 1,A$", "lone\rcr"}, // a CR alone ends no line
        {"FILE_READLN 1,A$", ""},       // and the rest of it is empty
        {"FILE_READ 1,A$", "last"},     // the end of the file ends the last line
        {"FILE_READLN 1,A$", ""},       // nothing is left
        {"FILE_READ 1,A$", ""},         // at the end of the file
    };
    for (const auto& l : lectures) {
        // The "?" proves that a read giving an empty text did set the variable.
        Execute_Instruction("A$ = \"?\"");
        EXPECT_EQ(Execute_Instruction(l.instruction), 0) << l.instruction;
        EXPECT_EQ(Chaine("A$"), l.texte) << l.instruction;
    }
}

TEST_F(FichiersTexte, ReadLaisseLaFinDeLigneEntiere) {
    // FILE_READ takes neither the CR nor the LF, while FILE_READBUF counts them as characters.
    // After "ab", three characters are CR, LF and c; FILE_READ then gives d, and the next two are
    // LF and e.
    Ecrit_Fichier("in.txt", "ab\r\ncd\nef");
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READ 1,A$", 0},
        {"FILE_READBUF 1,B$,3", 0},
    });
    EXPECT_EQ(Chaine("A$"), "ab");
    EXPECT_EQ(Chaine("B$"), "\r\nc");
    Execute_Etapes({{"FILE_READ 1,A$", 0}, {"FILE_READBUF 1,B$,2", 0}});
    EXPECT_EQ(Chaine("A$"), "d");
    EXPECT_EQ(Chaine("B$"), "\ne");
}

// Lines longer than the stream's buffer (4 KiB or 64 KiB), and a CR LF split
// across each of those buffer ends; the same past a limit inside such a line.
TEST_F(FichiersTexte, DesLignesPlusLonguesQueLeTamponDuFichier) {
    // The first CR is at offset 4095 and its LF at 4096. The second line starts at 4097 and has
    // 61438 characters, so its CR is at 65535 and its LF at 65536. The two pairs thus straddle 4
    // KiB and 64 KiB.
    const std::string a(4095, 'a'), b(65535 - 4097, 'b'), x(70000, 'x'), fin(511, 'y');
    Ecrit_Fichier("in.txt", a + "\r\n" + b + "\r\n" + x + "\n" + fin);
    Execute_Etapes({{"FILE_OPEN_READ 1,\"in.txt\"", 0}, {"FILE_READLN 1,A$", 0}});
    EXPECT_EQ(Chaine("A$"), a);
    Execute_Etapes({{"FILE_READLN 1,A$", 0}, {"FILE_READ 1,B$", 0}});
    EXPECT_EQ(Chaine("A$"), b);
    EXPECT_EQ(Chaine("B$"), x);
    Execute_Etapes({{"FILE_READLN 1,B$", 0}, {"FILE_READLN 1,A$", 0}, {"A% = FILE_EOF(1)", 0}});
    EXPECT_EQ(Chaine("B$"), "");
    EXPECT_EQ(Chaine("A$"), fin);
    EXPECT_EQ(Entier("A%"), 1);
    Execute_Etapes({{"FILE_CLOSE 1", 0}});

    // 66000 lets the first two lines through (4095 and 61438 characters) and refuses the third,
    // which has 70000.
    const Limite_Texte_Reduite limite(66000);
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READLN 1,A$", 0},
        {"FILE_READLN 1,A$", 0},
    });
    EXPECT_EQ(Execute_Instruction("FILE_READLN 1,A$"), 29);
    EXPECT_EQ(Chaine("A$"), b);
    Execute_Etapes({{"FILE_READLN 1,A$", 0}}); // the rest of the long line
    // The refused read took 66002 characters, the limit plus two, leaving 3998 for this one.
    EXPECT_EQ(Chaine("A$"), std::string(70000 - 66002, 'x'));
    Execute_Etapes({{"FILE_READLN 1,A$", 0}});
    EXPECT_EQ(Chaine("A$"), fin);
}

// A line or a count past the longest text is refused with error 29 "Error in
// function": the variable keeps its value and the next line reads as before.
TEST_F(FichiersTexte, UnTexteTropLongEstRefuse) {
    const Limite_Texte_Reduite limite(4);
    // With a limit of 4, a line read takes up to 6 characters, room for four and a CR LF. "abcde"
    // and its LF fill the 6, so that refused line is used up whole; of "abcdefgh" the refused read
    // takes six and leaves "gh".
    Ecrit_Fichier("in.txt", "abcd\r\nabcde\nab\r\nabcdefgh");
    Execute_Etapes({{"FILE_OPEN_READ 1,\"in.txt\"", 0}, {"FILE_READLN 1,A$", 0}});
    EXPECT_EQ(Chaine("A$"), "abcd"); // just at the limit, its CR LF apart
    EXPECT_EQ(Execute_Instruction("FILE_READLN 1,A$"), 29);
    EXPECT_EQ(Type_Erreur, "Not correct arithmetic expression : Error in function");
    EXPECT_EQ(Chaine("A$"), "abcd");
    Execute_Etapes({
        {"FILE_READLN 1,A$", 0},
        {"A$ = FILE_READLN$(1)", 52}, // the last line, with no line end
        {"FILE_READBUF 1,B$,5", 29},
        {"FILE_READBUF 1,B$,4", 0},
    });
    EXPECT_EQ(Chaine("A$"), "ab");
    EXPECT_EQ(Chaine("B$"), "gh\x1A\x1A"); // the long line was read no further
}

TEST_F(FichiersTexte, ConversionEnNombre) {
    // An integer takes no fraction and nothing beyond its range; a real accepts spaces around it
    // and just the decimal separator in force. Every refusal is 48 and leaves the 1 set before.
    const struct {
        const char* ligne;
        const char* variable;
        int erreur;
        double valeur; // the value read, or the one kept on error
        char separateur = '.';
    } cas[] = {
        {"42", "A%", 0, 42},          {"-7", "A%", 0, -7},         {"3.5", "A%", 48, 1},
        {"99999999999", "A%", 48, 1}, {"", "A%", 48, 1},           {"abc", "A%", 48, 1},
        {"2.5", "X", 0, 2.5},         {" -1.25E2 ", "X", 0, -125}, {"1E999", "X", 48, 1},
        {"2,5", "X", 48, 1},          {"2,5", "X", 0, 2.5, ','},   {"2.5", "X", 48, 1, ','},
    };
    for (const auto& c : cas) {
        // Each case opens slot 1 and does not close it, so it relies on this reset to free the
        // slot as well as the variables, which are declared again below.
        Init_Analyseur_De_Ligne();
        Cree_Variable_Entiere("A%");
        Cree_Variable_Reelle("X");
        Execute_Instruction("A% = 1");
        Execute_Instruction("X = 1");
        Separateur_Decimal = c.separateur;
        Ecrit_Fichier("in.txt", std::string(c.ligne) + "\r\nnext\r\n");
        Execute_Instruction("FILE_OPEN_READ 1,\"in.txt\"");
        EXPECT_EQ(Execute_Instruction(std::string("FILE_READLN 1,") + c.variable), c.erreur)
            << c.ligne;
        // The second character tells the two names apart: it is % in A% and the closing null in X.
        const double lu = c.variable[1] == '%' ? Entier("A%") : Reel("X");
        EXPECT_EQ(lu, c.valeur) << c.ligne;
        Cree_Variable_Chaine("A$");
        EXPECT_EQ(Execute_Instruction("FILE_READLN 1,A$"), 0);
        EXPECT_EQ(Chaine("A$"), "next") << c.ligne << ": the line was read before the refusal";
        Separateur_Decimal = '.';
    }
}

TEST_F(FichiersTexte, ReadSurUnNombreIncorrectRestePlaceSurLaLigne) {
    Ecrit_Fichier("in.txt", "3.5\r\nabc\r\n");
    // The refused FILE_READ has used up "3.5" but not its line end, so FILE_READLN finds the empty
    // rest of that line and abc comes next.
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READ 1,A%", 48},
        {"FILE_READLN 1,A$", 0},
    });
    EXPECT_EQ(Chaine("A$"), "");
    Execute_Instruction("FILE_READLN 1,A$");
    EXPECT_EQ(Chaine("A$"), "abc");
}

TEST_F(FichiersTexte, LectureDansLesElementsDeTableaux) {
    // The sizes given are the last valid indexes, and 0 is valid too, as R(1,0,1) with bounds of 1
    // shows.
    Cree_Tableau_Chaine1("T$", 3);
    Cree_Tableau_Entier2("M%", 2, 2);
    Cree_Tableau_Reel3("R", 1, 1, 1);
    Ecrit_Fichier("in.txt", "text\r\n5\r\n0.5\r\n");
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READLN 1,T$(2)", 0},
        {"FILE_READLN 1,M%(1,2)", 0},
        {"FILE_READLN 1,R(1,0,1)", 0},
    });
    std::string t;
    Lit_Tableau_Chaine1("T$", 2, t);
    EXPECT_EQ(t, "text");
    EXPECT_EQ(Lit_Tableau_Entier2("M%", 1, 2), 5);
    EXPECT_EQ(Lit_Tableau_Reel3("R", 1, 0, 1), 0.5);
}

TEST_F(FichiersTexte, UneVariableRefuseeNeLitRien) {
    Cree_Tableau_Chaine1("T$", 3);
    Ecrit_Fichier("in.txt", "first\r\nsecond\r\n");
    // The variable is resolved before the file is touched: after five refusals FILE_READLN still
    // gets the first line. T$(4) is past the bound of 3, and A$(1) indexes a plain variable.
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READ 1,NOPE$", 28},
        {"FILE_READLN 1,T$(4)", 28},
        {"FILE_READLN 1,T$", 28}, // an array needs its indexes
        {"FILE_READLN 1,A$(1)", 28},
        {"FILE_READBUF 1,1A$,2", 28},
        {"FILE_READLN 1,A$", 0},
    });
    EXPECT_EQ(Chaine("A$"), "first");
    // A name declared after a refusal is found by the same statement.
    Cree_Variable_Chaine("NOPE$");
    EXPECT_EQ(Execute_Instruction("FILE_READ 1,NOPE$"), 0);
    EXPECT_EQ(Chaine("NOPE$"), "second");
}

TEST_F(FichiersTexte, Readbuf) {
    Cree_Tableau_Chaine1("T$", 2);
    Cree_Tableau_Chaine2("U$", 2, 2);
    Cree_Tableau_Chaine3("V$", 1, 1, 1);
    Cree_Tableau_Entier1("I%", 2);
    Ecrit_Fichier("in.txt", "ab\r\n");
    // FILE_READBUF fills strings, in plain variables and in arrays of one or two dimensions;
    // numbers and the three-dimensional V$ give 117. The refusals read nothing, so T$(1) gets a,
    // U$(2,1) gets b, and A$ gets CR, LF and three characters of code 26 to make up 5.
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"in.txt\"", 0},
        {"FILE_READBUF 1,A%,3", 117},
        {"FILE_READBUF 1,X,3", 117},
        {"FILE_READBUF 1,I%(1),3", 117},
        {"FILE_READBUF 1,V$(1,1,1),3", 117},
        {"FILE_READBUF 1,A$,0", 79},
        {"FILE_READBUF 1,A$,0.2", 79},
        {"FILE_READBUF 1,A$,\"2\"+", 29},
        {"FILE_READBUF 1,T$(1),1", 0},
        {"FILE_READBUF 1,U$(2,1),1", 0},
        {"FILE_READBUF 1,A$,5", 0}, // past the end: code 26
    });
    std::string t, u;
    Lit_Tableau_Chaine1("T$", 1, t);
    Lit_Tableau_Chaine2("U$", 2, 1, u);
    EXPECT_EQ(t, "a");
    EXPECT_EQ(u, "b");
    EXPECT_EQ(Chaine("A$"), "\r\n\x1a\x1a\x1a");
}

// Opening succeeds and the read itself fails, so 63 has to come from the read; the slot stays open
// and closes normally.
TEST_F(FichiersTexte, UneLectureRefuseeEstSignalee) {
    // Reading the start of the process's own memory fails on a mapped-out page.
    Execute_Etapes({
        {"FILE_OPEN_READ 1,\"/proc/self/mem\"", 0},
        {"FILE_READLN 1,A$", 63},
        {"FILE_READBUF 1,A$,4", 63},
        {"FILE_CLOSE 1", 0},
    });
}

TEST_F(FichiersTexte, LesNomsDeFichiersSontEnCp1252) {
    Execute_Etapes({
        {"FILE_OPEN_WRITE 1,\"caf\xe9.txt\"", 0},
        {"FILE_WRITELN 1,\"\xe9t\xe9\"", 0},
        {"FILE_CLOSE 1", 0},
    });
    // The name is converted to UTF-8 for the disk, E9 becoming C3 A9, while the text written keeps
    // its single CP1252 bytes.
    EXPECT_EQ(Lit_Fichier("caf\xc3\xa9.txt"), "\xe9t\xe9\r\n");
}

TEST_F(FichiersTexte, LesErreursParviennentAuProgramme) {
    Programme({"FILE_OPEN_READ 1,\"missing.txt\""});
    Lance_Programme();
    EXPECT_EQ(Boites(),
              std::vector<std::string>{"(93) FILE does not exist (not created). Line : 1"});
}

// Programs whose reads, writes and WHILE loops run again: from their second run on
// the statements run on their analysis. Each gives the same file and the same
// boxes as when every statement takes the usual way; an error stops the run (or
// goes to its label) at once either way.
struct Cas_Boucle {
    // An empty boites means no error box, which also holds when ON_ERROR_GOTO catches the error.
    const char* nom;
    std::vector<std::string> programme; // writes out.txt
    const char* fichier;
    std::vector<std::string> boites;
};
// Many faults below come on the second turn: I% * 5 - 4 gives 1, then 6, past the capacity of 5,
// and 1 / (2 - I%) divides by zero at I% = 2. In the fixed-width case the counts 4, 5 and 6 write
// 15 characters; read by fours, the last field has three and one code 26.
CAS_NOMMES_PAR(Cas_Boucle, nom)

const Cas_Boucle cas_boucles[] = {
    {"lines written then read back into every kind of variable",
     {"DIM I%, N%, L$, A%, X, T$(3)",
      "FILE_OPEN_WRITE 1,\"in.txt\"",
      "FOR I% = 1 TO 3",
      "FILE_WRITELN 1, STR$(I% * 2)",
      "FILE_WRITE 1, \"a, \" + CHR$(34) + \"b\"",
      "FILE_WRITELN 1, \"\"",
      "FILE_WRITELN 1, STR$(I% / 4)",
      "NEXT I%",
      "FILE_CLOSE 1",
      "FILE_OPEN_READ 1,\"in.txt\"",
      "FILE_OPEN_WRITE 2,\"out.txt\"",
      "WHILE FILE_EOF(1) = 0",
      "N% = N% + 1",
      "FILE_READ 1, A%",
      "FILE_READLN 1, L$",
      "FILE_READLN 1, T$(N%)",
      "FILE_READLN 1, X",
      "FILE_WRITELN 2, STR$(A% + X) + \"|\" + T$(N%) + \"|\" + L$",
      "END_WHILE",
      "FILE_WRITELN 2, STR$(N%)"},
     "2.25|a, \"b|\r\n4.5|a, \"b|\r\n6.75|a, \"b|\r\n3\r\n",
     {}},
    {"a numeric condition and fixed-width fields",
     {"DIM I%, L$", "FILE_OPEN_WRITE 1,\"in.txt\"", "WHILE I% < 3", "I% = I% + 1",
      "FILE_WRITEBUF 1, \"abcd\", I% + 3", "END_WHILE", "FILE_CLOSE 1",
      "FILE_OPEN_READ 1,\"in.txt\"", "FILE_OPEN_WRITE 2,\"out.txt\"", "WHILE FILE_EOF(1) = 0",
      "FILE_READBUF 1, L$, 4", "FILE_WRITE 2, \"[\" + L$ + \"]\"", "END_WHILE"},
     "[abcd][abcd][ abc][d  \x1a]",
     {}},
    {"a file number out of range on the second turn",
     {"DIM I%", "FILE_OPEN_WRITE 1,\"out.txt\"", "FOR I% = 1 TO 3",
      "FILE_WRITELN I% * 5 - 4, \"x\"", "FILE_WRITELN 1, \"after \" + STR$(I%)", "NEXT I%"},
     "x\r\nafter 1\r\n",
     {"(78) FILE number out of range. Line : 4"}},
    {"a file number that is no number on the second turn",
     {"DIM I%", "FILE_OPEN_WRITE 1,\"out.txt\"", "FOR I% = 1 TO 3",
      "FILE_WRITELN I% / (2 - I%), \"x\"", "NEXT I%"},
     "x\r\n",
     {"(55) Not correct expression in FILE number : Error when dividing. Line : 4"}},
    {"a text that is no text on the second turn",
     {"DIM I%", "FILE_OPEN_WRITE 1,\"out.txt\"", "FOR I% = 1 TO 3",
      "FILE_WRITELN 1, \"x\" + STR$(1 / (2 - I%))", "FILE_WRITELN 1, \"after\"", "NEXT I%"},
     "x1\r\nafter\r\n",
     {"(52) Not correct string expression : Error when dividing. Line : 4"}},
    {"a slot of the other mode on the second turn",
     {"DIM I%, L$", "FILE_OPEN_WRITE 1,\"out.txt\"", "FILE_OPEN_WRITE 2,\"two.txt\"",
      "FILE_WRITELN 2, \"l\"", "FILE_CLOSE 2", "FILE_OPEN_READ 2,\"two.txt\"", "FOR I% = 1 TO 2",
      "FILE_READLN 3 - I%, L$", "FILE_WRITELN I%, \"after \" + L$", "NEXT I%"},
     "after l\r\n",
     {"(103) FILE number not used for reading. Line : 8"}},
    {"a number read where the line holds none",
     {"DIM I%, A%", "FILE_OPEN_WRITE 1,\"in.txt\"", "FILE_WRITELN 1, \"12\"",
      "FILE_WRITELN 1, \"abc\"", "FILE_CLOSE 1", "FILE_OPEN_READ 1,\"in.txt\"",
      "FILE_OPEN_WRITE 2,\"out.txt\"", "WHILE FILE_EOF(1) = 0", "FILE_READLN 1, A%",
      "FILE_WRITELN 2, STR$(A%)", "END_WHILE"},
     "12\r\n",
     {"(48) Not correct expression. Line : 9"}},
    {"a count below 1 goes to the error label",
     {"LABEL E", "DIM I%", "ON_ERROR_GOTO E", "FILE_OPEN_WRITE 1,\"out.txt\"", "FOR I% = 1 TO 2",
      "FILE_WRITEBUF 1, \"ab\", 2 - I%", "FILE_WRITE 1, \"|\"", "NEXT I%", "END",
      "E:", "FILE_WRITELN 1, \"error \" + STR$(ERROR_NUMBER) + \" at \" + STR$(I%)"},
     "a|error 79 at 2\r\n",
     {}},
    {"a REPEAT loop reading up to the end of the file",
     {"DIM N%, L$", "FILE_OPEN_WRITE 1,\"in.txt\"", "REPEAT", "N% = N% + 1",
      "FILE_WRITELN 1, \"line \" + STR$(N%)", "UNTIL N% >= 3", "FILE_CLOSE 1",
      "FILE_OPEN_READ 1,\"in.txt\"", "FILE_OPEN_WRITE 2,\"out.txt\"", "REPEAT", "FILE_READLN 1, L$",
      "FILE_WRITE 2, L$ + \";\"", "UNTIL FILE_EOF(1) = 1"},
     "line 1;line 2;line 3;",
     {}},
    {"an UNTIL condition that fails on the second turn",
     {"DIM I%", "FILE_OPEN_WRITE 1,\"out.txt\"", "REPEAT", "I% = I% + 1",
      "FILE_WRITELN 1, STR$(I%)", "UNTIL 1 / (2 - I%) < 0", "FILE_WRITELN 1, \"after\""},
     "1\r\n2\r\n",
     {"(33) Not correct logical expression : Error when dividing. Line : 6"}},
    {"a condition that fails on the second turn",
     {"DIM I%", "FILE_OPEN_WRITE 1,\"out.txt\"", "WHILE 1 / (1 - I%) >= 0", "I% = I% + 1",
      "FILE_WRITELN 1, STR$(I%)", "END_WHILE", "FILE_WRITELN 1, \"after\""},
     "1\r\n",
     {"(33) Not correct logical expression : Error when dividing. Line : 3"}},
};

class Boucles : public Table_Sur<FichiersTexte, Cas_Boucle> {
  protected:
    void TearDown() override {
        // The executor is global, so the normal one is put back for the tests that follow.
        Pose_Executeur(Executeur_Instructions);
        Table_Sur::TearDown();
    }
    // Runs the program with or without statements run on their analysis.
    void Verifie(bool rapide) {
        const Cas_Boucle& c = GetParam();
        Pose_Executeur(rapide ? Executeur_Instructions
                              : Executeur{Execute_Ligne, Reinitialise_Familles});
        // Opening with trunc empties the log of boxes, and out.txt is removed next, so an earlier
        // result cannot pass for this run's.
        std::ofstream(journal_boites_, std::ios::trunc);
        std::filesystem::remove("out.txt");
        Programme(c.programme);
        Lance_Programme();
        EXPECT_EQ(Lit_Fichier("out.txt"), c.fichier);
        EXPECT_EQ(Boites(), c.boites);
    }
};

// Both tests use the same expected values, so a difference between the two ways makes one of them
// fail.
TEST_P(Boucles, SurLAnalyse) {
    Verifie(true);
}

TEST_P(Boucles, ParLaVoieUsuelle) {
    Verifie(false);
}

TABLE_DE_CAS(Programmes, Boucles, cas_boucles);

// The application ended while a WHILE on its analysis pumps messages: the run
// stops after that statement, as after the usual way, and nothing more runs.
TEST_F(FichiersTexte, UneFinPendantUneBoucleLArreteAussitot) {
    Programme({"DIM N%", "WHILE N% < 2000000", "N% = N% + 1", "END_WHILE", "N% = -1"});
    // Must be set before Lance_Programme, which does not return until the run stops; the timer
    // then fires while the loop pumps messages.
    QTimer::singleShot(20, [] { Termine_Application(); });
    Lance_Programme();
    // This flag is global and is cleared so that later tests do not find the application ended.
    Application_Terminee = false;
    // Above 1 shows that the loop was running when the end came and that the final N% = -1 did not
    // run; below 2000000 shows that the loop was cut short.
    EXPECT_GT(Entier("N%"), 1);
    EXPECT_LT(Entier("N%"), 2000000);
}

} // namespace
