// Spreadsheet automation as programs use it: workbooks created, written by
// reference and by row and column, read back, saved, reopened and closed in a
// real spreadsheet application; the errors of the commands and reads in their
// order, in both languages. No office process may outlive a test.
#include <csignal>
#include <cstdlib>
#include <thread>

#include "tests/programs/program_test.h"
#include "tests/support/program_files.h"

namespace {

bool Tableur_Installe() {
    return std::system("test -x /usr/lib/libreoffice/program/soffice") == 0;
}

// The office processes started by this test's interpreters: their profile lives
// under the test's own folder ("[o]" keeps the shell's own command line out).
// They may take a moment to go on a loaded machine.
bool Processus_Restants(const std::string& dossier) {
    const std::string commande = "pgrep -f -- '" + dossier + "/.*[o]ffice-' >/dev/null";
    for (int essai = 0; essai < 50; ++essai) {
        if (std::system(commande.c_str()) != 0) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

class Tableur : public ProgrammeTest {
  protected:
    void SetUp() override {
        if (!Tableur_Installe()) GTEST_SKIP() << "no spreadsheet application installed";
        ProgrammeTest::SetUp();
    }
    // The program, then out.txt; the office processes gone once it ended.
    std::string Sortie(const Lignes& programme, const Lignes& notifications = {}) {
        EXPECT_EQ(Execute(Joint(programme), 180s), notifications);
        EXPECT_FALSE(Processus_Restants(dossier_));
        return Lit_Fichier(dossier_ + "/out.txt");
    }
};

TEST_F(Tableur, ClasseursEcritsLusEnregistresRouverts) {
    const std::string sortie = Sortie({
        "FILE_OPEN_WRITE 1,\"out.txt\"",
        "EXCEL_START",
        "EXCEL_FILE_NEW 1",
        "EXCEL_WRITE \"A1\",\"12.5\"",
        "EXCEL_WRITE \"A2\",\"29\"",
        "EXCEL_WRITE_FORMULA \"B1\",\"=A1*2+A2\"",
        "EXCEL_WRITE_FORMULA \"C1\",\"=IF(A1>1,1,0)\"",
        "EXCEL_WRITE_MATRIX 3,1,\"hello\"",
        "EXCEL_WRITE_MATRIX_FORMULA 2.5,2,\"=SUM(A1:A2)\"",
        "EXCEL_SHEET_TARGET_IS 2",
        "EXCEL_WRITE \"C4\",\"sheet two\"",
        "EXCEL_FILE_NEW 2",
        "EXCEL_WRITE \"A1\",\"second book\"",
        "EXCEL_FILE_TARGET_IS 1",
        "FILE_WRITELN 1,EXCEL_READ$(\"B1\")",
        "FILE_WRITELN 1,EXCEL_READ_FORMULA$(\"B1\")",
        "FILE_WRITELN 1,EXCEL_READ$(\"C1\")",
        "FILE_WRITELN 1,EXCEL_READ_MATRIX$(3,1)",
        "FILE_WRITELN 1,EXCEL_READ$(\"B2\")+\"/\"+EXCEL_READ_MATRIX_FORMULA$(2,2)",
        "FILE_WRITELN 1,\"[\"+EXCEL_READ$(\"C4\")+\"]\"",
        "EXCEL_SHEET_TARGET_IS 2",
        "FILE_WRITELN 1,EXCEL_READ$(\"C4\")",
        "EXCEL_FILE_SAVE 1,\"book.xlsx\"",
        "EXCEL_FILE_SAVE 1,\"book.ods\"",
        "EXCEL_FILE_CLOSE 1",
        "EXCEL_FILE_TARGET_IS 2",
        "FILE_WRITELN 1,\"[\"+EXCEL_READ_MATRIX$(1,1)+\"]\"",
        "EXCEL_SHEET_TARGET_IS 1",
        "FILE_WRITELN 1,EXCEL_READ_MATRIX$(1,1)",
        "EXCEL_FILE_OPEN 3,\"book.xlsx\"",
        "FILE_WRITELN 1,EXCEL_READ$(\"B1\")+\" \"+EXCEL_READ_FORMULA$(\"B1\")",
        "EXCEL_SHEET_TARGET_IS 2",
        "FILE_WRITELN 1,EXCEL_READ$(\"C4\")",
        "EXCEL_FILE_OPEN 4,\"book.ods\"",
        "FILE_WRITELN 1,EXCEL_READ$(\"A3\")+\" \"+EXCEL_READ_FORMULA$(\"B1\")",
        "EXCEL_STOP",
        "EXCEL_START",
        "EXCEL_FILE_NEW 1",
        "EXCEL_WRITE \"A1\",\"7\"",
        "FILE_WRITELN 1,EXCEL_READ$(\"A1\")",
        "EXCEL_STOP",
        "FILE_CLOSE 1",
        "TERMINATE",
    });
    // 2.5 rounds to row 2; workbook 2 is read on the sheet kept from workbook 1.
    EXPECT_EQ(sortie, "54\r\n=A1*2+A2\r\n1\r\nhello\r\n41.5/=SUM(A1:A2)\r\n[]\r\nsheet two\r\n"
                      "[]\r\nsecond book\r\n54 =A1*2+A2\r\nsheet two\r\nhello =A1*2+A2\r\n7\r\n");
}

// Each failure diverted to FAIL, which writes its number and goes on with the next
// step; the application started once.
TEST_F(Tableur, ErreursDansLeurOrdre) {
    Lignes programme = {
        "DIM P%",
        "LABEL FAIL, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14",
        "FILE_OPEN_WRITE 1,\"out.txt\"",
        "EXCEL_START", // before the diversion: a start that fails ends the program
        "ON_ERROR_GOTO FAIL",
        "P% = 1",
        "EXCEL_START",
        "S1:",
        "P% = 2",
        "EXCEL_WRITE \"A1\",\"x\"",
        "S2:",
        "P% = 3",
        "EXCEL_FILE_TARGET_IS 1",
        "S3:",
        "P% = 4",
        "EXCEL_FILE_NEW 3",
        "EXCEL_FILE_NEW 3",
        "S4:",
        "P% = 5",
        "EXCEL_FILE_TARGET_IS 4",
        "S5:",
        "P% = 6",
        "EXCEL_FILE_TARGET_IS 2",
        "S6:",
        "P% = 7",
        "EXCEL_FILE_CLOSE 2",
        "S7:",
        "P% = 8",
        "EXCEL_FILE_SAVE 2,\"x.xlsx\"",
        "S8:",
        "P% = 9",
        "EXCEL_FILE_NEW \"a\"",
        "S9:",
        "P% = 10",
        "EXCEL_WRITE_MATRIX \"r\",1,\"x\"",
        "S10:",
        "P% = 11",
        "EXCEL_WRITE \"not a cell\",\"x\"",
        "S11:",
        "P% = 12",
        "EXCEL_SHEET_TARGET_IS 9",
        "S12:",
        "P% = 13",
        "EXCEL_FILE_OPEN 5,\"missing.xlsx\"",
        "S13:",
        "P% = 14",
        "EXCEL_FILE_NEW 0",
        "S14:",
        // The sheet refused is not the current one: sheet 1 is still written.
        "EXCEL_WRITE \"A1\",\"kept\"",
        "FILE_WRITELN 1,EXCEL_READ$(\"A1\")",
        "EXCEL_STOP",
        "FILE_CLOSE 1",
        "TERMINATE",
        "FAIL:",
        "FILE_WRITE 1,STR$(ERROR_NUMBER)+\" \"",
    };
    for (int p = 1; p <= 14; ++p)
        programme.push_back("IF P% = " + std::to_string(p) + " THEN GOTO S" + std::to_string(p));
    EXPECT_EQ(Sortie(programme), "110 112 108 122 78 108 93 112 55 29 111 111 93 78 kept\r\n");
}

// The application ends with the interpreter: after an error and after TERMINATE
// without EXCEL_STOP; the workbooks saved before are on disk.
TEST_F(Tableur, FinDuProgrammeArreteLApplication) {
    Sortie({"EXCEL_START", "EXCEL_FILE_NEW 1", "EXCEL_WRITE \"A1\",\"1\"",
            "EXCEL_FILE_SAVE 1,\"a.csv\"", "FOO"},
           {"5/(32) Illegal statement"});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/a.csv"), "1\n");
    Nouvel_Editeur();
    Sortie({"EXCEL_START", "EXCEL_FILE_NEW 2", "TERMINATE"});
}

// An interpreter killed while the application runs takes it along, and leaves
// no process holding the pipes of whoever reads the program's output.
TEST_F(Tableur, UnInterpreteTueNeLaissePasLApplication) {
    const std::string exe = Autonome(Joint({"EXCEL_START", "FILE_OPEN_WRITE 1,\"started.txt\"",
                                            "FILE_CLOSE 1", "WHILE 1 = 1", "END_WHILE"}));
    const std::string pid = dossier_ + "/pid";
    ASSERT_EQ(std::system(("cd '" + dossier_ + "' && { '" + exe +
                           "' >/dev/null 2>&1 & echo $! > '" + pid + "'; }")
                              .c_str()),
              0);
    bool lance = false;
    for (int essai = 0; essai < 1200 && !lance; ++essai) {
        lance = std::system(("test -f '" + dossier_ + "/started.txt'").c_str()) == 0;
        if (!lance) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(lance);
    std::system(("kill -9 $(cat '" + pid + "')").c_str());
    EXPECT_FALSE(Processus_Restants(dossier_));
}

} // namespace

// Without a started application: every command's first check and the reads'
// details, in English and in French. No office process is needed for them.
namespace {

class TableurAbsent : public ProgrammeFichiers {};

TEST_P(TableurAbsent, Programme) {
    Verifie_Fichiers();
}

const Cas_Fichiers cas_absent[] = {
    {"arret", {}, {"EXCEL_STOP"}, {"1/(107) Excel not running"}, {}},
    {"nouveau", {}, {"EXCEL_FILE_NEW 1"}, {"1/(107) Excel not running"}, {}},
    {"ecriture", {}, {"EXCEL_WRITE \"A1\",\"x\""}, {"1/(107) Excel not running"}, {}},
    {"feuille", {}, {"EXCEL_SHEET_TARGET_IS 2"}, {"1/(107) Excel not running"}, {}},
    {"matrice", {}, {"EXCEL_WRITE_MATRIX 1,1,\"x\""}, {"1/(107) Excel not running"}, {}},
    {"lecture",
     {},
     {"DIM A$", "A$ = EXCEL_READ$(\"A1\")"},
     {"2/(52) Not correct string expression : Excel not running"},
     {}},
    {"lecture en francais",
     {},
     {"ERROR_FRENCH", "DIM A$", "A$ = EXCEL_READ_MATRIX_FORMULA$(1,1)"},
     {"3/(52) Expression string incorrecte : Excel non d\xE9marr\xE9"},
     {}},
    {"position qui n'est pas entiere",
     {},
     {"DIM A$", "A$ = EXCEL_READ_MATRIX$(1.5,1)"},
     {"2/(52) Not correct string expression : Whole number expected"},
     {}},
    {"arret en francais",
     {},
     {"ERROR_FRENCH", "EXCEL_STOP"},
     {"2/(107) Excel n'est pas lanc\xE9"},
     {}},
};

TABLE_DE_CAS(SansApplication, TableurAbsent, cas_absent);

} // namespace
