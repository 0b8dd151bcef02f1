// The run driver and the run loop, with an executor double: which statements run,
// in which order, what the trace file gets, and the end of a run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kernel/errors.h"
#include "kernel/run.h"
#include "kernel/trace.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/program_files.h"

namespace {

using Lignes = std::vector<std::string>;

// Launches small programs whose statements are only recorded, while a callback set by each test
// plays the part of a statement's effect by changing the shared run state. The tests then compare
// the recorded statements, the flags and the message boxes with what is expected. They cover
// jumps, a statement that asks to be run again, tracing, running off the end, and an exception
// thrown in the middle of a run.
class Execution : public NoyauTest {};

TEST_F(Execution, ProgrammeSansInstructionNeLanceRien) {
    Programme({"REM only comments", "", "   ", "' another"});
    // The flag is raised by hand to show that the launch lowers it even when there is nothing to
    // run.
    Source_Recu = true;
    Lance_Programme();
    EXPECT_TRUE(Instructions_Executees.empty());
    EXPECT_TRUE(Contexte.Programme_Prepare.empty());
    EXPECT_FALSE(Source_Recu);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Execution, LesInstructionsSuiventLeCompteurDeProgramme) {
    Programme({"A", "GOTO", "B", "L:", "C", "END", "D"});
    Action_Instruction = [](const std::string& s) {
        // The run goes on after the index set here, so C at 4 comes next and neither B nor the
        // label is executed.
        if (s == "GOTO") Contexte.Numero_Ligne = 3; // the label line's index
        if (s == "END") Programme_Arrete = true;
    };
    Lance_Programme();
    EXPECT_EQ(Instructions_Executees, (Lignes{"A", "GOTO", "C", "END"}));
}

TEST_F(Execution, LaPartieTHENNEstExecuteeQuUneFois) {
    Programme({"IF1", "Z"});
    Action_Instruction = [](const std::string& s) {
        if (s == "IF1" || s == "IF2") {
            // IF1 asks for a second execution with IF2 as its text, and IF2 asks again with X. X
            // never runs: a statement gets one re-execution, then the loop moves on to Z.
            Contexte.Reexecute_Ligne = true;
            Contexte.Ligne_Courante = s == "IF1" ? "IF2" : "X";
        }
    };
    Lance_Programme();
    EXPECT_EQ(Instructions_Executees, (Lignes{"IF1", "IF2", "Z"}));
    // Only the current line's text was replaced; the prepared program must stay intact, or a later
    // pass over the same statement would run the wrong text.
    EXPECT_EQ(Contexte.Programme_Prepare, (Lignes{"IF1", "Z"}));
}

TEST_F(Execution, TraceDUneLigneParInstruction) {
    const std::string fichier = dossier_ + "/t.txt";
    Programme({"TRACE_ON", "PRINT", "END"});
    Action_Instruction = [&](const std::string& s) {
        if (s == "TRACE_ON") Ouvre_Trace(fichier);
        if (s == "END") Programme_Arrete = true;
    };
    Lance_Programme();
    EXPECT_FALSE(Trace_Active);
    const std::string contenu = Lit_Fichier(fichier);
    Lignes suffixes;
    // Keeps the part of each trace line from the first * or - after the bar, so what varies before
    // it is not compared. A line without them makes substr throw and the test fail.
    for (const std::string& ligne : Lignes_CRLF(contenu))
        suffixes.push_back(ligne.substr(ligne.find_first_of("*-", ligne.find('|'))));
    // The TRACE_ON statement has no line entry of its own because the file was not yet open when
    // it began. The closing mark appears without any statement asking for it, since the end of the
    // run closes the trace.
    EXPECT_EQ(suffixes, (Lignes{"*** TRACE ON ***", "->line=2", "->line=3", "*** TRACE OFF ***"}));
}

TEST_F(Execution, FinSansENDLaissePasserLaFinDuProgramme) {
    Programme({"A", "B"});
    Lance_Programme();
    EXPECT_EQ(Instructions_Executees, (Lignes{"A", "B"}));
    // Running past the last statement does not raise the stop flag; only END does so here.
    EXPECT_FALSE(Programme_Arrete);
    EXPECT_EQ(Contexte.Derniere_Ligne, 1);
}

TEST_F(Execution, UneExceptionAbandonneLeRunProprement) {
    Programme({"A", "BOOM", "C"});
    Action_Instruction = [](const std::string& s) {
        if (s == "BOOM") throw std::runtime_error("disk on fire");
    };
    Source_Recu = true;
    // Going through the form's guard turns the exception into the two boxes below instead of
    // letting it end the test.
    Form1->Protege([] { Lance_Programme(); });
    EXPECT_EQ(Instructions_Executees, (Lignes{"A", "BOOM"}));
    // The next program from the editor is accepted, and events are not diverted.
    EXPECT_FALSE(Source_Recu);
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_EQ(Boites(),
              (Lignes{"Erreur Externe \r\nLigne = 2\r\ndisk on fire",
                      "Gestion_Erreurs_Externes.\r\n N\xB0 de ligne 2\r\n Ligne source BOOM"}));
}

TEST_F(Execution, ExceptionSansInstructionPrepareeLaisseLesEntreesVides) {
    Contexte.Programme_Prepare.clear();
    Contexte.Numeros_Lignes_Source.clear();
    // With no prepared statement there is no line to look up, so the number and the source text
    // stay blank in both boxes.
    Form1->Gestion_Erreurs_Externes("oops");
    EXPECT_EQ(Boites(),
              (Lignes{"Erreur Externe \r\n\r\noops",
                      "Gestion_Erreurs_Externes.\r\n N\xB0 de ligne \r\n Ligne source "}));
}

} // namespace
