// The evaluator as programs see it: tables of expressions and what they give.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "evaluator/evaluator.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"
#include "tests/support/text_limit.h"

namespace {

// Checks the evaluator against tables of expected results and, in several tests, against itself:
// an expression is evaluated with Chemin_Litteral set and again with it clear, and the text,
// failure flag and detail must agree. The fixture adds a few integer, real and text variables to
// the base set-up, and the tests change them or add arrays. Results come partly through shared
// state (Erreur_Expression, Texte_Erreur_Expression, Texte_Resultat), so a test reads or saves it
// before the next evaluation.
class Expressions : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Declare_Entier("A%", 1);
        Declare_Entier("B%", 2);
        Declare_Reel("X", 2.5);
        Declare_Reel("T", 1); // a real named like a logical value
        Declare_Chaine("S$", "ab");
        Declare_Chaine("Q$", "\"x\"");
    }
    void Declare_Entier(const char* nom, int32_t v) {
        Cree_Variable_Entiere(nom);
        // Creation takes the next free slot, so the new variable sits at Prochaine_Variable - 1;
        // nothing may be created between the two calls. The other Declare_ helpers rely on the
        // same rule.
        Ecrit_Variable_Entiere(Prochaine_Variable - 1, v);
    }
    void Declare_Reel(const char* nom, double v) {
        Cree_Variable_Reelle(nom);
        Ecrit_Variable_Reelle(Prochaine_Variable - 1, v);
    }
    void Declare_Chaine(const char* nom, const char* v) {
        Cree_Variable_Chaine(nom);
        Ecrit_Variable_Chaine(Prochaine_Variable - 1, v);
    }
};

using Cas = Cas_Expression;

// Numbers: the result text as PRINT would show it.
const Cas cas_numeriques[] = {
    {"2+3*4", "14"},
    {"8/2/2", "2"},
    {"12/4*3", "9"},
    {"(4+4)/2*2", "8"},
    {"100/10/5*2", "4"},
    {"8/2*4/2", "8"},
    {"2*3+4*5", "26"},
    {"2-3-4", "-5"},
    {"2-3+4", "3"},
    {"10-2*3+1", "5"},
    {"7/2", "3.5"},
    {"0.1+0.2", "0.3"},
    {"1/3", "0.333333333333333"},
    {"1/3*3", "0.999999999999999"},
    {"1.50", "1.50"},
    {"007", "007"},
    {"1.50+0", "1.5"},
    {"1E10*1E10", "1E20"},
    {"123456789012345*10", "1.23456789012345E15"},
    {"0.0001*1", "0.0001"},
    {"0.00001*1", "1E-5"},
    {"-5*2", "-10"},
    {"2*-3", "-6"},
    {"2--3", "5"},
    {"2 -3", "-1"},
    {"(-3)", "-3"},
    {"(((5)))", "5"},
    {"0-(2)", "-2"},
    {"1E5", "1E5"},
    {"1E-5+0", "1E-5"},
    {"1E+5+0", "100000"},
    {"A%+B%*10", "21"},
    {"X*2", "5"},
    {"X", "2.5"},
    {"\"12\"", "12"},
    {"1/0", nullptr, "Error when dividing"},
    {"0/0", nullptr, "Error when dividing"},
    {"-(2)", nullptr},
    {"+5", nullptr},
    {"1.2.3", nullptr},
    {"1.2.3+1", nullptr},
    {"UNKNOWN", nullptr},
    {"-A%", nullptr},
    {"2\t+1", nullptr, "Sequence error, bad character"},
    {"\"ab\"", nullptr},
    {"S$+1", nullptr},
    {"1e5", nullptr},
    {"2X", nullptr},
};

using Numeriques = Table_Sur<Expressions, Cas>;

// Each instance takes one row of the table as its parameter.
TEST_P(Numeriques, Resultat) {
    Verifie_Numerique(GetParam());
}

TABLE_DE_CAS(Expressions, Numeriques, cas_numeriques);

TEST_F(Expressions, ValeurEnDoublePrecision) {
    EXPECT_DOUBLE_EQ(Evalue_Expression_Numerique("  1/4 "), 0.25);
    // The product, 1E600, is far above the largest double (about 1.8E308). The call returns 0, so
    // only the flag tells this failure from a true zero.
    EXPECT_EQ(Evalue_Expression_Numerique("1E300*1E300"), 0);
    EXPECT_TRUE(Erreur_Expression); // no finite double
}

// A null result marks an expression that must fail. Numeric expressions are accepted here too and
// come back as text: 7/2 gives "3.5".
const Cas cas_chaines[] = {
    {"\"ab\"+\"cd\"", "abcd"},
    {"S$+\"c\"", "abc"},
    {"1+2", "3"},
    {"7/2", "3.5"},
    {"Q$", "\"x\""},                      // a value keeps its quotes
    {"\"\"\"\"+\"x\"+\"\"\"\"", nullptr}, // adjacent texts are never joined
    {"\"abc", "\"abc"},                   // a text left open keeps its quote
    {"\"a b\"", "a b"},
    {"\"\t\"", "\t"},
    {"\"ab\"+1", nullptr},
    {"S$", "ab"},
};

TEST_F(Expressions, Chaines) {
    for (const Cas& c : cas_chaines) {
        const std::string texte = Evalue_Expression_Chaine(c.expression);
        if (!c.resultat) {
            EXPECT_TRUE(Erreur_Expression) << c.expression;
            // A failed evaluation must give an empty text, not a part of the result.
            EXPECT_EQ(texte, "") << c.expression;
            continue;
        }
        // ASSERT leaves the whole test at the first row that fails unexpectedly, whereas the
        // EXPECT checks go on to the next row.
        ASSERT_FALSE(Erreur_Expression) << c.expression;
        EXPECT_EQ(texte, c.resultat) << c.expression;
    }
}

struct Cas_Logique {
    const char* condition;
    int attendu; // 1 true, 0 false, -1 the evaluation fails
};

// The second row fixes the grouping: read from left to right, (true OR false) AND false is false,
// whereas AND binding tighter would give true. Texts may be compared for equality or difference,
// but ordering them with < fails.
const Cas_Logique cas_logiques[] = {
    {"A%<B% AND B%<3", 1},
    {"1=1 OR 1=2 AND 1=2", 0},
    {"NOT(1=2)", 1},
    {"NOT 1=2", -1},
    {"(1<2) AND (2<3)", 1},
    {"((1<2))", 1},
    {"1 >< 2", 1},
    {"1 <> 1", 0},
    {"2 >= 2", 1},
    {"2 => 3", 0},
    {"2 =< 2", 1},
    {"1 == 1", -1},
    {"\"ab\"=\"AB\"", 0},
    {"\"ab\"><\"AB\"", 1},
    {"\"ab\"<\"b\"", -1},
    {"A%+1>1", 1},
    {"2<A%+1", 0},
    {"A%>0 AND B%+1>2", -1},
    {"(A%+1>1)", -1},
    {"\"T\"", 1},
    {"\"F\"", 0},
    {"T", -1},
    {"1", -1},
    {"X=2.5", 1},
    {"1/0=1", -1},
};

TEST_F(Expressions, Logiques) {
    for (const Cas_Logique& c : cas_logiques) {
        // The truth value is turned into text because the comparison of the two paths works on
        // texts; the row's null result only fills the Cas, and the expected value is checked
        // below.
        Compare_Chemins({c.condition, nullptr}, [&] {
            const bool vrai = Evalue_Expression_Logique(c.condition);
            return std::string(vrai ? "T" : "F");
        });
        const bool valeur = Evalue_Expression_Logique(c.condition);
        // When a failure is expected, only the flag is checked and the returned truth value is
        // ignored.
        if (c.attendu < 0) {
            EXPECT_TRUE(Erreur_Expression) << c.condition;
            continue;
        }
        EXPECT_FALSE(Erreur_Expression) << c.condition;
        EXPECT_EQ(valeur, c.attendu == 1) << c.condition;
    }
    // Evaluated anew, so that the detail checked does not depend on which row ends the table.
    Evalue_Expression_Logique("1/0=1");
    EXPECT_EQ(Texte_Erreur_Expression, "Error when dividing");
}

// The same expression again with other values: the compiled path gives what the
// reduction loop gives, also when a value makes a step fail or changes its result.
TEST_F(Expressions, LeCheminCompileSuitLesValeurs) {
    int32_t a = 0;
    ASSERT_TRUE(Cherche_Variable("A%", a));
    // A real array of four elements, 0.25 to 1: its reads fail out of bounds.
    ASSERT_TRUE(Cree_Tableau("V", 6, 3, 0, 0));
    int32_t v = 0;
    ASSERT_TRUE(Cherche_Variable("V", v));
    // Gives V(0)=0.25, V(1)=0.5, V(2)=0.75 and V(3)=1.
    for (int32_t i = 0; i < 4; ++i) Ecrit_Tableau_Reel(v, &i, (i + 1) / 4.0);
    // Chosen to fail at different values: A%=0 breaks the divisions by A%, A%=5 takes V(A%) past
    // its last element, and A%=-1 takes it below the first.
    const char* const numeriques[] = {"10/A%",
                                      "A%*2+LEN(MID$(S$,A%,1))",
                                      "ABS(7/A%)*A%",
                                      "STRING$(A%,\"x\")+S$",
                                      "(A%+1)*(2-A%)/A%",
                                      "V(A%)*X-B%/3",
                                      "V(A%-1)+1E15*A%"};
    const char* const conditions[] = {"A%>1 AND 10/A%>2", "NOT(A%=0) OR S$=\"ab\"", "10/A%=5",
                                      "V(A%)>=X/5 OR A%<0"};
    // Runs evalue on the literal path first and saves its outcome, because the second run
    // overwrites the same globals. The detail is cleared before each run so that text left by one
    // cannot pass for the other's.
    const auto compare = [](const char* texte, auto&& evalue) {
        Chemin_Litteral = true;
        Texte_Erreur_Expression.clear();
        const std::string litteral = evalue();
        const bool erreur = Erreur_Expression;
        const std::string detail = Texte_Erreur_Expression;
        Chemin_Litteral = false;
        Texte_Erreur_Expression.clear();
        // This check performs the second evaluation, so it must come before the two that read the
        // flag and the detail.
        EXPECT_EQ(evalue(), litteral) << texte;
        EXPECT_EQ(Erreur_Expression, erreur) << texte;
        EXPECT_EQ(Texte_Erreur_Expression, detail) << texte;
    };
    // Values return after failures on purpose: 10/A% gives 5, fails, gives 10, 2, fails again,
    // then gives 5, -10 and 5. A failure must not spoil the evaluations after it.
    for (const int32_t valeur : {2, 0, 1, 5, 0, 2, -1, 2}) {
        Ecrit_Variable_Entiere(a, valeur);
        for (const char* texte : numeriques)
            compare(texte, [texte] {
                Evalue_Expression_Chaine(texte);
                // A failure is reduced to an empty text here; the flag and the detail are compared
                // separately.
                return Erreur_Expression ? std::string() : Texte_Resultat();
            });
        for (const char* texte : conditions)
            compare(texte,
                    [texte] { return std::string(Evalue_Expression_Logique(texte) ? "T" : "F"); });
    }
}

// Parentheses and calls nested 100,000 deep take time in step with their length.
TEST_F(Expressions, ImbricationsProfondes) {
    // Closes one parenthesis per repetition: n=2 with "ABS(" and "-3" gives "ABS(ABS(-3))". When
    // ouvre opens two, the caller appends the other n, as the rows with "(ABS(" and "LEN(STR$("
    // do.
    const auto imbrique = [](size_t n, const std::string& ouvre, const std::string& dedans) {
        std::string texte;
        for (size_t i = 0; i < n; ++i) texte += ouvre;
        return texte + dedans + std::string(n, ')');
    };
    // Both paths agree where the reduction loop is quick enough.
    Verifie_Numeriques(std::vector<Cas>{
        {imbrique(300, "(", "7"), "7"},
        {imbrique(300, "ABS(", "-3"), "3"},
        {imbrique(150, "(ABS(", "-1.5") + std::string(150, ')'), "1.5"},
        {imbrique(100, "SQR(", "16"), "1"},
        {imbrique(100, "SQR(", "-1"), nullptr, "Function call with negative or zero value"},
        {imbrique(100, "(", "S$"), nullptr, ""},
        {imbrique(100, "LEN(STR$(", "12") + std::string(100, ')'), "1"},
    });
    const Un_Seul_Chemin rapide; // the reduction loop would take minutes
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_EQ(Evalue_Expression_Chaine(imbrique(100000, "(", "7")), "7");
    // Each text is evaluated twice, so the time limit also covers the repeat of a text already
    // met.
    EXPECT_EQ(Evalue_Expression_Chaine(imbrique(100000, "(", "7")), "7");
    EXPECT_EQ(Evalue_Expression_Numerique(imbrique(100000, "ABS(", "-2")), 2);
    EXPECT_EQ(Evalue_Expression_Numerique(imbrique(100000, "ABS(", "-2")), 2);
    // A wide margin for four evaluations, yet work growing with the square of the depth would mean
    // some 10,000,000,000 steps for each.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
}

TEST_F(Expressions, DetailEnFrancais) {
    Langue = 2;
    Evalue_Expression_Numerique("1/0");
    EXPECT_EQ(Texte_Erreur_Expression, "Erreur pendant la division");
    Evalue_Expression_Numerique("1\x01+1");
    // The expected text holds one byte per accented letter, written as hexadecimal escapes; a
    // UTF-8 literal would not match.
    EXPECT_EQ(Texte_Erreur_Expression, "Erreur dans la s\xE9quence, mauvais caract\xE8re");
}

TEST_F(Expressions, LesValeursSuiventLesVariables) {
    int32_t index = 0;
    ASSERT_TRUE(Cherche_Variable("A%", index));
    // The same text is evaluated with A% at 0, 7 and 14 and must give 0, 14 and 28, so a result
    // kept from an earlier pass would show.
    for (int i = 0; i < 3; ++i) {
        Ecrit_Variable_Entiere(index, i * 7);
        Evalue_Expression_Numerique("A%*2");
        EXPECT_EQ(Texte_Resultat(), std::to_string(i * 14));
    }
    // A variable created after other evaluations must be found as well: LATE is 4 and A% is still
    // 14, hence 18.
    Cree_Variable_Reelle("LATE");
    Ecrit_Variable_Reelle(Prochaine_Variable - 1, 4);
    Evalue_Expression_Numerique("LATE+A%");
    EXPECT_EQ(Texte_Resultat(), "18");
}

// Texts and calls, on the text form and on the numbers' form of their steps, and
// through the entries that statements use on their analysis: the same results,
// failures and details as the reduction loop for every value of the variables,
// also where a value makes a call fail or a text pass the longest one.
TEST_F(Expressions, LesFormesDesTextesSuiventLesValeurs) {
    // With this low limit short values are enough to pass it: S$="123456789" makes S$+S$ 18
    // characters long.
    const Limite_Texte_Reduite limite(16);
    int32_t a = 0, s = 0;
    ASSERT_TRUE(Cherche_Variable("A%", a));
    ASSERT_TRUE(Cherche_Variable("S$", s));
    // A text array of four elements, read out of bounds by some values.
    Cree_Tableau_Chaine1("L$", 3);
    int32_t l = 0;
    ASSERT_TRUE(Cherche_Variable("L$", l));
    // L$(0) is "k" and L$(3) is "kkkk", so A% at -1, 4 or 5 makes L$(A%) fail.
    for (int32_t i = 0; i < 4; ++i) Ecrit_Tableau_Chaine(l, &i, std::string(size_t(i + 1), 'k'));
    const char* const expressions[] = {
        "L$(A%)+S$",
        "MID$(L$(A%-1),2,1)+L$(0)",
        "MID$(S$,A%,2)+\"!\"",
        "LEFT$(S$,A%)+RIGHT$(S$,1)+S$",
        "STR$(A%*2.5)+S$",
        "CHR$(64+A%)+UPPER$(S$)",
        "INSTR(S$,\"2\")+A%",
        "B%+INSTR_POS(S$,\"2\",A%)*2",
        "LEN(S$+S$)*A%",
        "LEN(STR$(A%/8))",
        "S$",
        "VAL(S$)+1",
        "ASC(S$)-A%",
        "STRING$(A%,\"x\")+MID$(S$,2,A%)",
        "\"(\"+(STR$(A%)+\")\")",
    };
    // The first values suit every expression: their steps are recorded so.
    const struct {
        int32_t a;
        const char* s;
    } valeurs[] = {{2, "12"},  {3, "abc2ef"},    {0, "abc"},      {1, ""},  {-1, "x"},
                   {5, "7.5"}, {1, "123456789"}, {4, "a2b2c2d2"}, {2, "12"}};
    // One holder per expression, declared outside the loop over the values so that it is used
    // again after the variables have changed.
    Expression_Tenue tenues[std::size(expressions)];
    for (const auto& v : valeurs) {
        Ecrit_Variable_Entiere(a, v.a);
        Ecrit_Variable_Chaine(s, v.s);
        for (size_t i = 0; i < std::size(expressions); ++i) {
            const char* texte = expressions[i];
            const std::string cas =
                std::string(texte) + " with A%=" + std::to_string(v.a) + ", S$=" + v.s;
            Chemin_Litteral = true;
            const std::string litteral = Evalue_Expression_Chaine(texte);
            const bool erreur = Erreur_Expression;
            const std::string detail = Texte_Erreur_Expression;
            Chemin_Litteral = false;
            for (int fois = 0; fois < 3; ++fois) { // reduced, recorded, then on its form
                // Planted before each run: the evaluation has to replace or clear the detail
                // itself, even when it succeeds.
                Texte_Erreur_Expression = "stale detail";
                EXPECT_EQ(Evalue_Expression_Chaine(texte), litteral) << cas;
                EXPECT_EQ(Erreur_Expression, erreur) << cas;
                EXPECT_EQ(Texte_Erreur_Expression, detail) << cas;
            }
            std::string_view rapide;
            const bool calcule = Texte_Rapide(tenues[i], texte, rapide);
            // The fast entry must decline exactly where the literal path failed; its text is
            // compared only when it reports success.
            EXPECT_EQ(calcule, !erreur) << cas;
            if (calcule) {
                EXPECT_EQ(rapide, litteral) << cas;
            }
        }
    }
}

// The separator changes results and numbers held in texts, not the numerals of an expression:
// 1+1.5 is still written with a point, gives "2,5", and the text "2,5" reads as 2.5.
TEST_F(Expressions, SeparateurVirgule) {
    Separateur_Decimal = ',';
    EXPECT_DOUBLE_EQ(Evalue_Expression_Numerique("1+1.5"), 2.5);
    EXPECT_EQ(Texte_Resultat(), "2,5");
    EXPECT_EQ(Evalue_Expression_Chaine("3/2"), "1,5");
    EXPECT_DOUBLE_EQ(Evalue_Expression_Numerique("\"2,5\""), 2.5);
    // The separator is global, so it is put back for whatever runs next in this process.
    Separateur_Decimal = '.';
}

TEST_F(Expressions, ElementsDeTableaux) {
    Cree_Tableau_Reel1("V", 3);
    Cree_Tableau_Chaine1("S2$", 2);
    Cree_Tableau_Entier2("M%", 3, 3);
    int32_t v = 0, s = 0, m = 0;
    Cherche_Variable("V", v);
    Cherche_Variable("S2$", s);
    Cherche_Variable("M%", m);
    // Element writes take a pointer to the indices, and the unused axes are left at 0: un_deux
    // addresses M%(1,2).
    const int32_t trois[3] = {3, 0, 0}, un[3] = {1, 0, 0}, un_deux[3] = {1, 2, 0};
    Ecrit_Tableau_Reel(v, trois, 0.5);
    Ecrit_Tableau_Chaine(s, un, "x");
    Ecrit_Tableau_Entier(m, un_deux, 12);
    // A bound of 3 allows the indices 0 to 3, so V(3) is read and V(4) overflows. V(0) was never
    // written and counts as 0, hence V(0)+1 gives 1.
    const Cas cas[] = {
        {"V(3)", "0.5"},
        {"V(3/1)", "0.5"},
        {"V(0)+1", "1"},
        {"M%(1,2)*2", "24"},
        {"M%(1,1+1)", "12"},
        {"V(4)", nullptr, "Index overflow"},
        {"V(-1)", nullptr, "Index overflow"},
        {"V(1.5)", nullptr},
        {"V(1E0)", nullptr},
        {"M%(1)", nullptr, "Index overflow"}, // one index: the other axes count as empty
        {"M%(0)", nullptr},
        {"NOPE(1)", nullptr},
    };
    Verifie_Numeriques(cas);
    EXPECT_EQ(Evalue_Expression_Chaine("S2$(1)+\"y\""), "xy");
}

// The indices i and j are checked on refused references too: M(4,1) is refused but still leaves 4
// and 1.
struct Cas_Reference {
    const char* texte;
    bool accepte;
    const char* erreur;
    int32_t i, j;
};

TEST_F(Expressions, ReferencesDeVariables) {
    Cree_Tableau_Reel1("A", 3);
    Cree_Tableau_Reel2("M", 3, 3);
    Cree_Tableau_Reel1("B", 3);
    // Fractional indices are rounded here, with halves going to the even number: 2.5 becomes 2 and
    // is accepted, 3.5 becomes 4 and passes the bound of 3. Reading V(1.5) inside an expression
    // fails instead.
    const Cas_Reference cas[] = {
        {"A(1+1)", true, "", 2, 0},
        {"A(2.5)", true, "", 2, 0},
        {"A(3.5)", false, "Array index overflow or underflow", 4, 0},
        {"A(B(1))", false, "Not correct expression : ", 0, 0},
        {"M(1)", false, "Not correct expression in variable index of array", 0, 0},
        {"M(1,2)", true, "", 1, 2},
        {"M(4,1)", false, "Array index overflow or underflow", 4, 1},
        {"NOPE", false, "Not defined variable (DIM)", 0, 0},
        {"1X", false, "Illegal variable name", 0, 0},
        {"A (1)", false, "Illegal variable name", 0, 0},
        {"x", true, "", 0, 0},
        {"X(1)", false, "", 0, 0},
    };
    for (const auto& c : cas) {
        // A fresh reference for each row, so that indices left by the previous one cannot satisfy
        // the checks.
        Reference_Variable r;
        EXPECT_EQ(Analyse_Variable(c.texte, r), c.accepte) << c.texte;
        EXPECT_EQ(Erreur_Expression, !c.accepte) << c.texte;
        // The text alone does not show a refusal: X(1) is refused with an empty detail, and only
        // the result and the flag tell.
        EXPECT_EQ(Texte_Erreur_Expression, c.erreur) << c.texte;
        EXPECT_EQ(r.Indices[0], c.i) << c.texte;
        EXPECT_EQ(r.Indices[1], c.j) << c.texte;
    }
    Reference_Variable r;
    // Blanks around the reference are accepted and the name comes back in capitals, while a blank
    // before the parenthesis, as in "A (1)", is refused above.
    ASSERT_TRUE(Analyse_Variable(" m(0,3) ", r));
    EXPECT_EQ(r.Nom, "M");
    EXPECT_EQ(r.Type, 9);
}

} // namespace
