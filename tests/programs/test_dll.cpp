// Calls into shared libraries in real programs: DLL_CALL0 to DLL_CALL6 on the
// library of DLL_ON, LIBRARY with COMMAND and FUNCTION declarations, declared
// commands as statements and declared functions inside expressions; the C
// library and the tests' own library (dll_fixture.c) are called.
#include "tests/programs/program_test.h"

#include <string>
#include <thread>

#include "tests/support/program_files.h"

namespace {

// The path is spliced between quotes into the LIBRARY and DLL_ON lines of the programs.
const std::string Fixture = DLL_FIXTURE;

// The tests' library as LIBRARY 1, with the functions that give back what its
// procedures received.
Lignes Declare_Fixture() {
    // These six lines come first in every program built on them, so the program's own lines start
    // at 7. A line added here shifts the expected line numbers of the error cases.
    return {"LIBRARY 1, \"" + Fixture + "\"",
            "FUNCTION \"LASTI\", \"qm_last_int\", 1, \"\", \"CDECL\"",
            "FUNCTION \"LASTR\", \"qm_last_real_x1000\", 1, \"\", \"CDECL\"",
            "FUNCTION \"LASTL\", \"qm_last_text_length\", 1, \"\", \"CDECL\"",
            "FUNCTION \"LASTC\", \"qm_last_text_char\", 1, \"I\", \"CDECL\"",
            "FUNCTION \"CALLS\", \"qm_calls\", 1, \"\", \"CDECL\""};
}

// The lines of `debut`, then those of `corps`.
Lignes Puis(Lignes debut, const Lignes& corps) {
    // The first list is taken by value, so a list of declarations shared by several cases stays
    // unchanged.
    debut.insert(debut.end(), corps.begin(), corps.end());
    return debut;
}

// Used where a case must read back what a procedure received, since a COMMAND gives no result of
// its own.
Lignes Avec_Fixture(const Lignes& corps) {
    return Puis(Declare_Fixture(), corps);
}

// The error programs are sent as written, with no line added in front, so their expected line
// numbers start at 1, unlike those of the output cases.
class Bibliotheques : public ProgrammeTest {
  protected:
    // Each program and the one notification it gives.
    struct Cas_Erreur {
        const char* nom;
        Lignes programme;
        // The text is the line number, a slash, the error number in brackets, then the message,
        // with any detail after a colon.
        const char* notification;
    };
    // A failed start leaves this helper at once and skips the remaining rows, while a wrong
    // notification only marks its own row and the loop goes on.
    void Verifie_Erreurs(const std::vector<Cas_Erreur>& cas) {
        for (const Cas_Erreur& c : cas) {
            // The row's name is added to any failure below, which would otherwise point at the
            // same source line for all rows.
            SCOPED_TRACE(c.nom);
            // Each row gets a new editor, so a library loaded or a name declared by one row cannot
            // change the result of the next.
            ASSERT_TRUE(Nouvel_Editeur());
            // The whole list is compared, so a second notification fails the row as much as a
            // missing one.
            EXPECT_EQ(Execute(Joint(c.programme)), Lignes{c.notification});
        }
    }
};

// Results come back as signed 32-bit numbers: -1294967296 has the same bits as 3000000000
// unsigned, and all bits set give -1.
TEST_F(Bibliotheques, DLL_CALL) {
    // DLL_OFF has to come before the second DLL_ON, which is otherwise refused with error 138.
    // Text is passed to strlen by its address, through ADR. The arguments 1 to 6 come back as the
    // digits of 654321, so a lost or misplaced one would show.
    Verifie_Sorties({
        {"bibliotheque C et bibliotheque des tests",
         {"DIM R, S$", "DLL_ON \"libc.so.6\"", "R = DLL_CALL1(\"abs\", 0-7)", "FILE_WRITELN 1, R",
          "R = DLL_CALL1(\"toupper\", 97)", "FILE_WRITELN 1, R", "S$ = \"hello\"",
          "R = DLL_CALL1(\"strlen\", ADR(S$))", "FILE_WRITELN 1, R", "DLL_OFF",
          "DLL_ON \"" + Fixture + "\"", "R = DLL_CALL2(\"qm_sub\", 10, 3)", "FILE_WRITELN 1, R",
          "R = DLL_CALL6(\"qm_six\", 1, 2, 3, 4, 5, 6)", "FILE_WRITELN 1, R",
          "R = DLL_CALL0(\"qm_big\")", "FILE_WRITELN 1, R", "R = DLL_CALL0(\"qm_all_ones\")",
          "FILE_WRITELN 1, R"},
         {"7", "65", "5", "7", "654321", "-1294967296", "-1"}},
    });
}

// The value is known only once the interpreter runs, so the program is written out in full here
// instead of being a row of a table. It also shows that the library is called inside the
// interpreter's own process.
TEST_F(Bibliotheques, DLL_CALLDonneLeNumeroDuProcessus) {
    ASSERT_TRUE(Demarre_Editeur());
    EXPECT_EQ(Execute(Joint({"FILE_OPEN_WRITE 1, \"out.txt\"", "DIM R", "DLL_ON \"libc.so.6\"",
                             "R = DLL_CALL0(\"getpid\")", "FILE_WRITELN 1, R", "FILE_CLOSE 1",
                             "TERMINATE"})),
              Lignes{});
    // FILE_WRITELN ends its line with CR LF, and the number must be written without blanks or
    // decimals to match.
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), std::to_string(editeur_->Pid()) + "\r\n");
}

// Arguments are converted before the library is looked at: 2.5 is reported as not whole even
// though no DLL is loaded. Unlike the integer parameters of a declared FUNCTION, DLL_CALL does not
// round.
TEST_F(Bibliotheques, EchecsDeDLL_ONEtDLL_CALL) {
    // French messages are expected in single-byte Latin-1, hence the \xE9 escapes. The literal is
    // cut after the last \xE9 because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and the final "e" is one. ERROR_FRENCH is a line of the program, so it moves the
    // expected line number by one.
    Verifie_Erreurs({
        {"avant DLL_ON",
         {"DIM R", "R = DLL_CALL0(\"getpid\")"},
         "2/(29) Not correct arithmetic expression : No DLL loaded"},
        {"en francais",
         {"DIM R", "ERROR_FRENCH", "R = DLL_CALL0(\"getpid\")"},
         "3/(29) Expression arithm\xE9tique incorrecte : Pas de DLL charg\xE9"
         "e"},
        {"argument converti avant la bibliotheque",
         {"DIM R", "R = DLL_CALL1(\"abs\", 2.5)"},
         "2/(29) Not correct arithmetic expression : Whole number expected"},
        {"apres DLL_OFF",
         {"DIM R", "DLL_ON \"libc.so.6\"", "DLL_OFF", "R = DLL_CALL1(\"abs\", 1)"},
         "4/(29) Not correct arithmetic expression : No DLL loaded"},
        {"la casse du nom compte",
         {"DIM R", "DLL_ON \"libc.so.6\"", "R = DLL_CALL1(\"ABS\", 1)"},
         "3/(29) Not correct arithmetic expression : Error in function"},
        {"une donnee n'est pas une fonction",
         {"DIM R", "DLL_ON \"" + Fixture + "\"", "R = DLL_CALL0(\"qm_data\")"},
         "3/(29) Not correct arithmetic expression : Error in function"},
        {"DLL_ON deux fois",
         {"DLL_ON \"libc.so.6\"", "DLL_ON \"libc.so.6\""},
         "2/(138) A DLL is already used"},
        {"DLL_OFF sans DLL_ON", {"DLL_OFF"}, "1/(137) No DLL in use"},
        {"bibliotheque absente",
         {"DLL_ON \"no-such-library.so\""},
         "1/(136) Impossible to load DLL"},
        {"bibliotheque absente en francais",
         {"ERROR_FRENCH", "DLL_ON \"no-such-library.so\""},
         "2/(136) Impossible de charger la DLL"},
        {"nom qui n'est pas un texte", {"DLL_ON 1 +"}, "1/(52) Not correct string expression : "},
    });
}

// LIBRARY only records a name; the file is opened at the first call that needs it, which is why
// names of files that do not exist are accepted here.
TEST_F(Bibliotheques, Declarations) {
    // Slot 120 is filled before slot 0, so the table has to grow without losing either. An unused
    // slot and a number far past the table both read as "_".
    Verifie_Sorties({
        {"LIBRARY$ et la table qui grandit",
         {"LIBRARY 120, \"one.so\"", "LIBRARY 0, \"zero.so\"", "FILE_WRITELN 1, LIBRARY$(120)",
          "FILE_WRITELN 1, LIBRARY$(0)", "FILE_WRITELN 1, LIBRARY$(3)",
          "FILE_WRITELN 1, LIBRARY$(5000)"},
         {"one.so", "zero.so", "_", "_"}},
    });
    // The checks have an order: seven letters give 182 even with an unknown convention and no
    // LIBRARY 1, and a number of 10001 is refused before the library is looked for. Names are
    // compared without regard to case, so "p" repeats "P". A repeated FUNCTION gives the same
    // message as a repeated COMMAND.
    Verifie_Erreurs({
        {"LIBRARY deja definie",
         {"LIBRARY 1, \"a.so\"", "LIBRARY 1, \"b.so\""},
         "2/(178) LIBRARY already defined"},
        {"LIBRARY 10001", {"LIBRARY 10001, \"a.so\""}, "1/(177) LIBRARY number out of range"},
        {"LIBRARY negative", {"LIBRARY 0-1, \"a.so\""}, "1/(177) LIBRARY number out of range"},
        {"COMMAND d'une LIBRARY inconnue",
         {"COMMAND \"P\", \"p\", 3, \"I\", \"CDECL\""},
         "1/(179) LIBRARY number is unknown"},
        {"en francais",
         {"ERROR_FRENCH", "FUNCTION \"P\", \"p\", 3, \"I\", \"CDECL\""},
         "2/(179) Num\xE9ro de LIBRARY inconnu"},
        {"convention inconnue",
         {"LIBRARY 1, \"a.so\"", "COMMAND \"P\", \"p\", 1, \"I\", \"PASCAL\""},
         "2/(184) Error in calling convention"},
        {"sept lettres",
         {"LIBRARY 1, \"a.so\"", "COMMAND \"P\", \"p\", 1, \"IIIIIII\", \"CDECL\""},
         "2/(182) Too many parameters"},
        {"COMMAND declaree deux fois",
         {"LIBRARY 1, \"a.so\"", "COMMAND \"P\", \"p\", 1, \"I\", \"CDECL\"",
          "COMMAND \"p\", \"q\", 1, \"\", \"STDCALL\""},
         "3/(180) COMMAND already declared"},
        {"FUNCTION declaree deux fois",
         {"LIBRARY 1, \"a.so\"", "FUNCTION \"F\", \"p\", 1, \"I\", \"CDECL\"",
          "FUNCTION \"F\", \"q\", 1, \"\", \"CDECL\""},
         "3/(180) COMMAND already declared"},
        {"COMMAND numero 10001",
         {"COMMAND \"P\", \"p\", 10001, \"I\", \"CDECL\""},
         "1/(181) COMMAND number out of range"},
        {"FUNCTION numero 10001",
         {"FUNCTION \"P\", \"p\", 10001, \"I\", \"CDECL\""},
         "1/(185) FUNCTION number out of range"},
        {"numero qui n'est pas un nombre",
         {"COMMAND \"P\", \"p\", \"x\", \"I\", \"CDECL\""},
         "1/(48) Not correct expression"},
        {"lettres verifiees avant la convention",
         {"COMMAND \"P\", \"p\", 1, \"IIIIIII\", \"PASCAL\""},
         "1/(182) Too many parameters"},
    });
}

TEST_F(Bibliotheques, CommandesDeclarees) {
    // The command name and the convention are accepted in either case. SCRIBBLE receives a copy of
    // the text, so S$ still holds "keep" afterwards.
    Verifie_Sorties({
        {"entier, reel et texte, six arguments, copie du texte",
         Avec_Fixture({"DIM S$", "COMMAND \"STORE\", \"qm_store\", 1, \"IRS\", \"cdecl\"",
                       "COMMAND \"STORE6\", \"qm_store6\", 1, \"SIIIIR\", \"STDCALL\"",
                       "COMMAND \"SCRIBBLE\", \"qm_scribble\", 1, \"S\", \"CDECL\"",
                       "COMMAND \"TICK\", \"qm_tick\", 1, \"\", \"CDECL\"",
                       "store 2.5, 1.25, \"ab\" + \"c\"", "FILE_WRITELN 1, LASTI()",
                       "FILE_WRITELN 1, LASTR()", "FILE_WRITELN 1, LASTL()",
                       "FILE_WRITELN 1, LASTC(0)", "STORE6 \"s\", 1, 2, 3, 4, 0.5",
                       "FILE_WRITELN 1, LASTR()", "S$ = \"keep\"", "SCRIBBLE S$",
                       "FILE_WRITELN 1, S$", "FILE_WRITELN 1, LASTL()", "TICK A=1",
                       "FILE_WRITELN 1, CALLS()"}),
         {"2", "1250", "3", "97", "32500", "keep", "4", "3"}},
    });
    const Lignes declare = Avec_Fixture({"COMMAND \"STORE\", \"qm_store\", 1, \"IRS\", \"CDECL\""});
    const auto avec = [&declare](const Lignes& corps) { return Puis(declare, corps); };
    Verifie_Erreurs({
        {"trop peu d'arguments", avec({"STORE 1, 2"}),
         "8/(24) Not correct expression : error in parameter number"},
        {"argument evalue par sa lettre", avec({"STORE 1, \"a\", \"b\""}),
         "8/(29) Not correct arithmetic expression : "},
        {"lettres en minuscules",
         avec({"COMMAND \"LOW\", \"qm_tick\", 1, \"i\", \"CDECL\"", "LOW 1"}),
         "9/(181) COMMAND number out of range"},
        {"entree absente apres les arguments",
         avec({"COMMAND \"NOPE\", \"qm_nope\", 1, \"I\", \"CDECL\"", "NOPE 1/0", "NOPE 1"}),
         "9/(29) Not correct arithmetic expression : Error when dividing"},
        {"entree absente", avec({"COMMAND \"NOPE\", \"qm_nope\", 1, \"I\", \"CDECL\"", "NOPE 1"}),
         "9/(183) Command or function not found in library"},
        {"bibliotheque absente",
         {"LIBRARY 2, \"no-such-library.so\"", "COMMAND \"GONE\", \"x\", 2, \"\", \"CDECL\"",
          "GONE"},
         "3/(136) Impossible to load DLL"},
        {"affectation d'un element", avec({"STORE A(1)=2, 3, \"x\""}),
         "8/(27) Illegal variable name"},
        {"autre premier mot", avec({"STORES 1, 2, \"x\""}), "8/(32) Illegal statement"},
    });
}

// Declared functions are called like built-in ones, nested or mixed with operators: MYSUB(1,2) +
// MYSUB(10,1) * 2 is -1 + 18 = 17, and MYSUB(2.5,3.5) rounds to 2 - 4 = -2.
TEST_F(Bibliotheques, FonctionsDeclarees) {
    // In the ON_ERROR_GOTO case the handler writes 7, the line of the call and not that of the
    // LIBRARY, since loading fails there. The handler closes the file and ends the program itself
    // because it does not go back to the main lines.
    Verifie_Sorties({
        {"dans les expressions",
         {"DIM X", "LIBRARY 0, \"" + Fixture + "\"",
          "FUNCTION \"MySub\", \"qm_sub\", 0, \"II\", \"STDCALL\"",
          "FUNCTION \"SIX\", \"qm_six\", 0, \"IIIIII\", \"CDECL\"",
          "FUNCTION \"BIG\", \"qm_big\", 0, \"\", \"CDECL\"", "FILE_WRITELN 1, MYSUB(3,4)",
          "FILE_WRITELN 1, mysub(2.5,3.5)", "FILE_WRITELN 1, ABS(MYSUB(1,5))",
          "FILE_WRITELN 1, MYSUB(1,2) + MYSUB(10,1) * 2", "FILE_WRITELN 1, MYSUB(MYSUB(9,1),3)",
          "FILE_WRITELN 1, SIX(1,2,3,4,5,6)", "FILE_WRITELN 1, BIG()", "X = MYSUB(7,2) + 0.5",
          "FILE_WRITELN 1, X", "IF MYSUB(2,1) = 1 THEN FILE_WRITELN 1, 1",
          "LIBRARY 3, \"libc.so.6\"", "FUNCTION \"UPPER\", \"toupper\", 3, \"I\", \"CDECL\"",
          "FILE_WRITELN 1, UPPER(98) - UPPER(65)"},
         {"-1", "-2", "4", "17", "5", "654321", "-1294967296", "5.5", "1", "1"}},
        {"numero et ligne sous ON_ERROR_GOTO",
         {"DIM X", "LABEL E", "ON_ERROR_GOTO E", "LIBRARY 2, \"no-such-library.so\"",
          "FUNCTION \"GONE\", \"x\", 2, \"I\", \"CDECL\"", "X = GONE(1)"},
         {"136", "7"},
         {"E:", "FILE_WRITELN 1, ERROR_NUMBER", "FILE_WRITELN 1, ERROR_LINE", "FILE_CLOSE 1",
          "TERMINATE"}},
    });
    const Lignes declare = {"DIM X", "LIBRARY 1, \"" + Fixture + "\"",
                            "FUNCTION \"MYSUB\", \"qm_sub\", 1, \"II\", \"CDECL\""};
    const auto avec = [&declare](const Lignes& corps) { return Puis(declare, corps); };
    // The first failed call stops the expression: GONE(1) + GONE(2) gives one notification, not
    // two. A missing argument is an arithmetic error, 29, where a COMMAND gives 24.
    Verifie_Erreurs({
        {"bibliotheque absente, une seule erreur",
         {"DIM X", "LIBRARY 2, \"no-such-library.so\"",
          "FUNCTION \"GONE\", \"x\", 2, \"I\", \"CDECL\"", "X = GONE(1) + GONE(2)"},
         "4/(136) Impossible to load DLL"},
        {"entree absente",
         avec({"FUNCTION \"NOPE\", \"qm_nope\", 1, \"\", \"CDECL\"", "X = NOPE()"}),
         "5/(183) Command or function not found in library"},
        {"entree absente en francais",
         avec({"ERROR_FRENCH", "FUNCTION \"NOPE\", \"qm_nope\", 1, \"\", \"CDECL\"", "X = NOPE()"}),
         "6/(183) Commande ou fonction introuvable dans la biblioth\xE8que"},
        {"trop peu d'arguments", avec({"X = MYSUB(1) + MYSUB(1,2)"}),
         "4/(29) Not correct arithmetic expression : "},
        {"argument texte", avec({"X = MYSUB(\"a\",2)"}),
         "4/(29) Not correct arithmetic expression : "},
    });
}

// More FNCs than the first capacity do not make the FUNCTION table smaller than
// its declarations.
TEST_F(Bibliotheques, PlusDeCinquanteFNCEtDeFUNCTION) {
    // The names D1 to D60 are built at run time, so the declarations are made while the loop runs.
    // The sum uses the last and first FUNCTION and the last FNC: 5 + 0 + 4 = 9.
    Lignes corps = {"DIM I%, N$",
                    "LIBRARY 1, \"" + Fixture + "\"",
                    "FOR I% = 1 TO 60",
                    "N$ = \"D\" + STR$(I%)",
                    "FUNCTION N$, \"qm_sub\", 1, \"II\", \"CDECL\"",
                    "NEXT I%",
                    "FILE_WRITELN 1, D60(9,4) + D1(1,1) + F55(2)"};
    Lignes suite;
    // The 55 FNCs go after the main lines, so the run does not fall into them.
    for (int i = 1; i <= 55; ++i)
        suite.insert(suite.end(), {"FNC F" + std::to_string(i) + "(A)", "RESULT A * 2", "END_FNC"});
    Verifie_Sorties({{"soixante FUNCTION", corps, {"9"}, suite}});
}

// The reset frees every library, slot 0 too, and empties the tables: the same
// declarations run again in the same interpreter.
TEST_F(Bibliotheques, UneSecondeExecution) {
    // END leaves the interpreter running, ready for a second program. DLL_ON has no DLL_OFF on
    // purpose: if the reset did not release that library, the second run would stop with error
    // 138.
    const Lignes premier = {"FILE_OPEN_WRITE 1, \"run1.txt\"",
                            "LIBRARY 0, \"" + Fixture + "\"",
                            "FUNCTION \"MYSUB\", \"qm_sub\", 0, \"II\", \"CDECL\"",
                            "FUNCTION \"CALLS\", \"qm_calls\", 0, \"\", \"CDECL\"",
                            "COMMAND \"TICK\", \"qm_tick\", 0, \"\", \"CDECL\"",
                            "TICK",
                            "FILE_WRITELN 1, MYSUB(5,2)",
                            "FILE_WRITELN 1, CALLS()",
                            "DLL_ON \"libc.so.6\"",
                            "FILE_CLOSE 1",
                            "END"};
    // Both runs must share this one editor, since a new one would start with empty tables and
    // prove nothing about the reset.
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(Joint(premier)));
    // Waits up to 100 times 50 ms, five seconds in all, and stops as soon as the file has some
    // content.
    for (int i = 0; i < 100 && Lit_Fichier(dossier_ + "/run1.txt").empty(); ++i)
        std::this_thread::sleep_for(50ms);
    // The file can be complete before END is reached, so this pause lets the first run finish
    // before the next program is sent.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Lit_Fichier(dossier_ + "/run1.txt"), "3\r\n1\r\n");
    Lignes second = premier;
    // A second file name keeps the output of the first run from being taken for that of the
    // second.
    second[0] = "FILE_OPEN_WRITE 1, \"run2.txt\"";
    // TERMINATE replaces END so that the interpreter ends after this run.
    second.back() = "TERMINATE";
    // A name declared by the previous run is a plain name again.
    second.insert(second.begin() + 1,
                  {"DIM CALLS", "CALLS = 4", "FILE_WRITELN 1, CALLS", "FREE CALLS"});
    EXPECT_EQ(Execute(Joint(second)), Lignes{});
    // The library was unloaded, so its counter starts again.
    EXPECT_EQ(Lit_Fichier(dossier_ + "/run2.txt"), "4\r\n3\r\n1\r\n");
}

} // namespace
