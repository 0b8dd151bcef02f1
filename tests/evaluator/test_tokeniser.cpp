// The tokeniser: which pattern a text gives, as the reducers see it.
#include <gtest/gtest.h>

#include "evaluator/evaluator.h"
#include "evaluator/preparation.h"
#include "kernel/errors.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Cuts expression texts into tokens with Prepare_Expression and compares the pattern and the first
// token with a table. The results lie in shared globals that the next call replaces, so they are
// read straight after each call. The last test takes one bare word through both the text and the
// numeric evaluation.
class Decoupage : public NoyauTest {};

TEST_F(Decoupage, Motifs) {
    // X% must exist before the loop: ADR(X%) then gives T for its argument, while the undeclared
    // Y% stays V.
    Cree_Variable_Entiere("X%");
    const struct {
        const char* texte;
        const char* motif;
        const char* premier; // the first token's text
    } cas[] = {
        {"-5*2", "N*N", "-5"},
        {"2-3", "N-N", "2"},
        {"2 -3", "N-N", "2"},
        {"2*-3", "N*N", "2"},
        {"(-3)", "(N)", "("},
        {"A<-1", "VCN", "A"},
        {"2--3", "N-N", "2"},
        {"-A", "NV", "-"},
        {"+5", "+N", "+"},
        {"MAX(1,-2)", "F(N,-N)", "MAX"},
        {"MAX(-2,1)", "F(N,N)", "MAX"},
        {"1E5", "N", "1E5"},
        {"1E-5", "N", "1E-5"},
        {"1E+5", "N", "1E+5"},
        {"1e5", "NV", "1"},
        {"2E", "NV", "2"},
        {"2X", "NV", "2"},
        {"1.2.3", "N", "1.2.3"},
        {"A.B", "V", "A.B"},
        {"A\xA7"
         "1",
         "V",
         "A\xA7"
         "1"},
        {"\"a\tb\"", "T", "a\tb"},
        {"\"a\"\"b\"", "TT", "a"},
        {"\"open", "T", "\"open"},
        {"1==2", "NCN", "1"},
        {"len(\"x\")", "W(T)", "len"},
        {"Sin(1)", "F(N)", "Sin"},
        {"ADR(X%)", "F(T)", "ADR"},
        {"ADR(Y%)", "F(V)", "ADR"},
        {"a AND b", "VVV", "a"},
    };
    for (const auto& c : cas) {
        Prepare_Expression(c.texte);
        EXPECT_FALSE(Erreur_Expression) << c.texte;
        EXPECT_EQ(Motif_Expression, c.motif) << c.texte;
        // Stops here on an empty list, since the next check reads its first element.
        ASSERT_FALSE(Jetons.empty()) << c.texte;
        EXPECT_EQ(Jetons[0].Texte, c.premier) << c.texte;
    }
    // A tab is refused between tokens, though the table keeps one inside quotes.
    Prepare_Expression("1\t+1");
    EXPECT_TRUE(Erreur_Expression);
    EXPECT_EQ(Texte_Erreur_Expression, "Sequence error, bad character");
}

TEST_F(Decoupage, UnMotSeulEstSonPropreTexte) {
    EXPECT_EQ(Evalue_Expression_Chaine("hello"), "hello");
    EXPECT_FALSE(Erreur_Expression);
    // Read as a number, the same word is an error.
    Evalue_Expression_Numerique("hello");
    EXPECT_TRUE(Erreur_Expression);
}

} // namespace
