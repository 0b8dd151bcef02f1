// Run-time services, settings and diagnostics as programs use them: what the
// settings change and which of them outlive a run, programs started and waited
// for, message and test boxes, the trace file, the variable list and the refused
// memory writes.
#include "tests/programs/program_test.h"

#include <filesystem>
#include <thread>

#include "tests/support/program_files.h"

namespace {

// Holds what the table cases and the longer tests share. Each program gets its own interpreter
// through Execute_Seul; only the test of settings kept between runs uses Execute directly, so that
// two programs meet the same one.
class ProgrammesServices : public ProgrammeTest {
  protected:
    // A fresh interpreter for each program.
    Lignes Execute_Seul(const Lignes& programme) {
        // Without the restart, a language or decimal separator set by an earlier program would
        // still hold and change the texts the next one is compared with.
        EXPECT_TRUE(Nouvel_Editeur());
        return Execute(Joint(programme));
    }

    // The texts of the trace lines, after their date and time.
    static Lignes Textes_Trace(const std::string& contenu) {
        Lignes textes;
        // The search starts at the bar, so a dash or star in the date is not taken for the start
        // of the text. When no mark is found, min turns npos into the line's length and substr
        // gives an empty text instead of throwing.
        for (const std::string& ligne : Lignes_CRLF(contenu))
            textes.push_back(
                ligne.substr(std::min(ligne.find_first_of("*-", ligne.find('|')), ligne.size())));
        return textes;
    }
};

struct Cas {
    const char* nom;
    Lignes programme;
    Lignes notifications;
    std::string sortie; // out.txt after the run
};
CAS_NOMMES_PAR(Cas, nom)

using ProgrammeService = Table_Sur<ProgrammesServices, Cas>;

// Both results are checked for each case: a program that should fail must also leave out.txt as
// expected, which is empty for those that write nothing.
TEST_P(ProgrammeService, Programme) {
    const Cas& c = GetParam();
    EXPECT_EQ(Execute_Seul(c.programme), c.notifications);
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), c.sortie);
}

const Cas cas[] = {
    {"angles et separateur",
     {"FILE_OPEN_WRITE 1,\"out.txt\"", "DEGREES", "FILE_WRITELN 1,SIN(90)", "RADIANS",
      "FILE_WRITELN 1,SIN(0)", "SEPARATOR_IS_COMMA", "FILE_WRITELN 1,3/2", "SEPARATOR_IS_POINT",
      "FILE_WRITELN 1,1/4", "FILE_CLOSE 1", "TERMINATE"},
     {},
     "1\r\n0\r\n1,5\r\n0.25\r\n"},
    {"message en francais",
     {"ERROR_FRENCH", "WAIT 0"},
     {"2/(57) La valeur de WAIT doit \xEAtre comprise entre 1 et 30000"},
     ""},
    {"attente d'un programme",
     {"EXECUTE_WAIT \"sleep|0.2\"", "EXECUTE_WAIT \"touch|out.txt\"", "WAIT 10", "PAUSE 10",
      "FILE_OPEN_APPEND 1,\"out.txt\"", "FILE_WRITELN 1,\"made\"", "FILE_CLOSE 1", "TERMINATE"},
     {},
     "made\r\n"},
    {"programme introuvable",
     {"EXECUTE \"no_such_program_of_quillmark\"", "EXECUTE_WAIT \"no_such_program_of_quillmark\""},
     {"2/(97) Impossible to execute"},
     ""},
    {"ecriture hors des valeurs",
     {"DIM A%", "POKE 123456,1"},
     {"2/(79) Zero or negative value"},
     ""},
    {"valeur trop grande", {"POKE16 1,65536"}, {"1/(220) Value must be between 0 and 65535"}, ""},
    {"TRACE_OFF sans trace", {"TRACE_OFF"}, {"1/(147) TRACE not running"}, ""},
};

TABLE_DE_CAS(ProgrammesServices, ProgrammeService, cas);

TEST_F(ProgrammesServices, BoitesDeMessageEtDeTest) {
    EXPECT_EQ(Execute_Seul({"APPLICATION_TITLE \"Tests\"", "MESSAGE \"Hello \" + \"you\"",
                            "TESTIII 1.5,2,3", "TESTSSS \"A\",\"B\",\"C\"", "TERMINATE"}),
              Lignes{});
    // TESTIII takes whole numbers, so 1.5 arrives as 2, while TESTSSS shows its texts unchanged.
    EXPECT_EQ(Boites(), (Lignes{"Hello you", "TESTIII\n\rP1=2\n\rP2=2\n\rP3=3",
                                "TESTSSS\n\rP1=A\n\rP2=B\n\rP3=C"}));
}

TEST_F(ProgrammesServices, TraceDUnProgramme) {
    EXPECT_EQ(Execute_Seul({"DIM A%", "TRACE_ON \"t.txt\"", "A% = 1", "TRACE_OFF", "A% = 2",
                            "TRACE_ON \"u.txt\"", "TRACE_ON \"v.txt\""}),
              Lignes{"7/(146) TRACE already running"});
    EXPECT_EQ(Textes_Trace(Lit_Fichier(dossier_ + "/t.txt")),
              (Lignes{"*** TRACE ON ***", "->line=3", "->line=4", "*** TRACE OFF ***"}));
    // The error closes the running trace with its own ending. The literal is split after \xB0
    // because the digits of 146 would otherwise be read as part of the hex escape.
    EXPECT_EQ(Textes_Trace(Lit_Fichier(dossier_ + "/u.txt")),
              (Lignes{"*** TRACE ON ***", "->line=7",
                      "*** ERROR n\xB0"
                      "146: TRACE already running",
                      "*** ERROR TRACE OFF ***"}));
    // The refused TRACE_ON must not even create its file.
    EXPECT_FALSE(std::filesystem::exists(dossier_ + "/v.txt"));
}

TEST_F(ProgrammesServices, VariablesDuProgramme) {
    EXPECT_EQ(Execute_Seul({"DIM A%, B$(2), X", "X = F(2)", "S(1)", "TERMINATE", "FNC F(N)",
                            "RESULT N * 2", "END_FNC", "SUB S(P%)", "DIM_LOCAL L",
                            "FILE_VARIABLES \"vars.txt\"", "END_SUB"}),
              Lignes{});
    // The parameters come first, under their procedure's name, then the globals in declaration
    // order. S!L is last because DIM_LOCAL adds it only when S runs.
    EXPECT_EQ(Lit_Fichier(dossier_ + "/vars.txt"), "F!N\r\nS!P%\r\nA%\r\nB$\r\nX\r\nS!L\r\n");
}

// The language and the decimal separator outlive a run; the angle unit does not.
TEST_F(ProgrammesServices, ReglagesGardesDUnProgrammeAuSuivant) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(
        Joint({"ERROR_FRENCH", "SEPARATOR_IS_COMMA", "DEGREES", "FILE_OPEN_WRITE 1,\"first.txt\"",
               "FILE_CLOSE 1", "END"})));
    const std::string premier = dossier_ + "/first.txt";
    // Waits at most 100 times 50 ms, about five seconds, for the sign that the first program has
    // run.
    for (int essai = 0; essai < 100 && !std::filesystem::exists(premier); ++essai)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(std::filesystem::exists(premier));
    std::this_thread::sleep_for(200ms); // the first run returns after its END
    // The closing TRACE_OFF fails on purpose: its message shows the language still in force.
    // SIN(1) gives 0,841..., the sine of one radian, so DEGREES was dropped while the comma
    // stayed.
    EXPECT_EQ(Execute(Joint({"FILE_OPEN_WRITE 1,\"out.txt\"", "FILE_WRITELN 1,SIN(1)",
                             "FILE_WRITELN 1,1/2", "FILE_CLOSE 1", "TRACE_OFF"})),
              Lignes{"5/(147) TRACE n'est pas en cours"});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "0,841470984807897\r\n0,5\r\n");
}

} // namespace
