// The pre-pass: comments out, lines cut into statements, one-line IFs as blocks,
// and the unclosed string that stops the run.
#include <gtest/gtest.h>

#include "kernel/errors.h"
#include "kernel/prepass.h"
#include "tests/editor/standin.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/case_table.h"

namespace {

using Lignes = std::vector<std::string>;

// Feeds short sources to the pre-pass and compares the resulting statements, and the source line
// kept for each, with a table of expected lists. The fixture's helper loads a source, takes the
// comments out and then cuts the lines, leaving its results in the shared context that the tests
// read. Two further tests give it a string that is never closed, once standalone, where the
// message appears in a box, and once with an editor double listening, where the message goes there
// instead.
struct Cas {
    const char* nom;
    Lignes source;
    Lignes instructions;
    Lignes numeros;
};

class PrePasse : public NoyauTest {
  protected:
    // Comments go first so that the cutting never sees them. The stop flag is lowered just before
    // the cut, so a raised flag afterwards can only come from Prepare_Lignes.
    void Prepare(const Lignes& source) {
        Programme(source);
        Contexte.Programme_Prepare.clear();
        Contexte.Numeros_Lignes_Source.clear();
        Supprime_REM();
        Supprime_Apostrophe();
        Programme_Arrete = false;
        Prepare_Lignes();
    }
};

const Cas cas_decoupe[] = {
    {"deux instructions", {"A=1: B=2"}, {"A=1", "B=2"}, {"1", "1"}},
    {"deux-points dans une chaine", {"PRINT \"a:b\""}, {"PRINT \"a:b\""}, {"1"}},
    {"ligne de label", {"START:"}, {"START:"}, {"1"}},
    {"label puis instruction", {"START: PRINT 1"}, {"START", "PRINT 1"}, {"1", "1"}},
    {"REM apres deux-points", {"A=1 : REM note"}, {"A=1"}, {"1"}},
    {"REM en tete", {"rem note", "REM", "REMARK=1"}, {"REMARK=1"}, {"3"}},
    {"REM dans une chaine", {"PRINT \"x: REM y\""}, {"PRINT \"x: REM y\""}, {"1"}},
    {"seul le premier REM compte", {"A=B REM :REM X"}, {"A=B REM :REM X"}, {"1"}},
    {"apostrophes",
     {"'note", "A=1:'note", "' note", "B=2 : ' fin"},
     {"'note", "A=1", "'note", "B=2"},
     {"1", "2", "2", "4"}},
    {"IF sur une ligne", {"IF X=1 THEN PRINT 2"}, {"IF X=1", "PRINT 2", "END_IF"}, {"1", "1", "1"}},
    {"IF avec THEN dans une chaine",
     {"IF X=1 THEN PRINT \" THEN \": Y=2"},
     {"IF X=1", "PRINT \" THEN \"", "Y=2", "END_IF"},
     {"1", "1", "1", "1"}},
    {"IF imbriques",
     {"if a then if b then c"},
     {"if a", "if b", "c", "END_IF", "END_IF"},
     {"1", "1", "1", "1", "1"}},
    {"IF termine par deux-points", {"IF X=1 THEN GOTO L:"}, {"IF X=1 THEN GOTO L:"}, {"1"}},
    {"IF avant un REM", {"IF X THEN A=1 REM : B"}, {"IF X THEN A=1 REM : B"}, {"1"}},
    {"numeros de lignes", {"A:B:C", "", "D"}, {"A", "B", "C", "D"}, {"1", "1", "1", "3"}},
    {"vides et blancs",
     {"  ", "::", " \tX = 1 \t", ": Y :"},
     {":", "X = 1", "Y :"},
     {"2", "3", "4"}},
    {"chaine ouverte sans deux-points", {"PRINT \"abc"}, {"PRINT \"abc"}, {"1"}},
};

CAS_NOMMES_PAR(Cas, nom)
using Decoupe = Table_Sur<PrePasse, Cas>;

TEST_P(Decoupe, LesInstructions) {
    const Cas& c = GetParam();
    Prepare(c.source);
    EXPECT_FALSE(Programme_Arrete);
    EXPECT_EQ(Contexte.Programme_Prepare, c.instructions);
    EXPECT_EQ(Contexte.Numeros_Lignes_Source, c.numeros);
}

TABLE_DE_CAS(PrePasse, Decoupe, cas_decoupe);

TEST_F(PrePasse, ChaineNonFermeeArreteEnModeAutonome) {
    for (int langue : {1, 2}) {
        Langue = langue;
        Prepare({"A=1", "", "", "", "PRINT \"a:b", "B=2"});
        EXPECT_TRUE(Programme_Arrete);
        // The statement cut before the bad line stays, and B=2 after it is never reached.
        EXPECT_EQ(Contexte.Programme_Prepare, Lignes{"A=1"});
    }
    // One box per turn of the loop, in the order of the languages. The number is that of the
    // source line, 5, although only one statement came before it.
    const Lignes attendues = {
        "Not correct string expression. Line : 5\n\rPRINT \"a:b",
        "Expression string incorrecte. Ligne : 5\n\rPRINT \"a:b",
    };
    EXPECT_EQ(Boites(), attendues);
}

TEST_F(PrePasse, ChaineNonFermeePreventLEditeur) {
    editeur::Substitut editeur;
    ASSERT_TRUE(editeur.Ecoute());
    Contexte.Mode_Autonome = false;
    Prepare({"X=1 : PRINT \"ouverte: fin"});
    EXPECT_TRUE(Programme_Arrete);
    // The quoted text starts at PRINT, not at X=1: the first statement had already been cut off
    // when the open string was met.
    EXPECT_EQ(editeur.Notifications(),
              Lignes{"1/Not correct string expression. Line : 1\n\rPRINT \"ouverte: fin"});
    EXPECT_TRUE(Boites().empty());
}

} // namespace
