// Built-in functions of numbers: their results as 15-digit texts and their
// failures with their details.
#include <gtest/gtest.h>

#include "evaluator/evaluator.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"

namespace {

class Fonctions_Numeriques : public NoyauTest {};

using Cas = Cas_Expression;
constexpr auto Verifie = Verifie_Numerique;

// A null result means that the evaluation must fail, with the third member as its detail. Some
// rows fix a convention: INT rounds down (-2.7 gives -3) while FRAC keeps the sign, MOD takes the
// sign of its first operand, and BIN_OR wraps 2147483648 to a signed 32-bit number. Negative
// second arguments are written as 0-3, since a bare -3 there would not be read as a call.
const Cas cas_radians[] = {
    {"ABS(-0.5)", "0.5"},
    {"abs(-2.5)", "2.5"},
    {"SGN(-0.1)", "-1"},
    {"SGN(0)", "0"},
    {"SGN(7)", "1"},
    {"ASIN(1)", "1.5707963267949"},
    {"ACOS(1)", "0"},
    {"ACOS(1.000001)", nullptr, "Number not between -1 and 1"},
    {"DEGREE_TO_RADIAN(180)", "3.14159265358979"},
    {"RADIAN_TO_DEGREE(DEGREE_TO_RADIAN(180))", "180"},
    {"LOG(1)", "0"},
    {"LOG10(1000)", "3"},
    {"LOG2(8)", "3"},
    {"LOG(0)", nullptr, "LOG(number<=0) is not possible"},
    {"LOG(-1)", nullptr, "LOG(number<=0) is not possible"},
    {"LOG10(0)", nullptr, "LOG10(number<=0) is not possible"},
    {"SQR(0)", "0"},
    {"SQR(16)", "4"},
    {"SQR(-4)", nullptr, "Function call with negative or zero value"},
    {"RND(0)", nullptr, "Function call with negative or zero value"},
    {"RND(-1)", nullptr, "Function call with negative or zero value"},
    {"INT(2.7)", "2"},
    {"INT(-2.7)", "-3"},
    {"INT(-2)", "-2"},
    {"INT(0)", "0"},
    {"FRAC(2.75)", "0.75"},
    {"FRAC(-2.75)", "-0.75"},
    {"WRAP_VALUE(-30)", "330"},
    {"WRAP_VALUE(359.5)", "359.5"},
    {"WRAP_VALUE(-720.5)", "359.5"},
    {"WRAP_VALUE(720)", "0"},
    {"WRAP_VALUE(370)", "10"},
    {"EVEN(4)", "1"},
    {"EVEN(-3)", "0"},
    {"ODD(-3)", "1"},
    {"EVEN(0)", "1"},
    {"EVEN(5/2)", nullptr, "Error in function"},
    {"EVEN(2.0)", nullptr, "Error in function"},
    {"EXP(1)", "2.71828182845905"},
    {"EXP(1000)", nullptr, ""},
    {"SIN(0)+COS(0)", "1"},
    {"HCOS(0)", "1"},
    {"HTAN(0)", "0"},
    {"FIX(2.5)", nullptr, ""}, // not a function name: FIX is a plain name
    {"ABS(\"x\")", nullptr, ""},
    {"LEFT(1)", nullptr, "OBJECT does not exist (not created)"},
    {"BIN_AND(12,10)", "8"},
    {"BIN_OR(12,10)", "14"},
    {"BIN_XOR(12,10)", "6"},
    {"BIN_AND(-1,255)", "255"},
    {"BIN_OR(2147483648,0)", "-2147483648"},
    {"MAX(2.5,2)", "2.5"},
    {"MIN(2.5,2)", "2"},
    {"MOD(7,3)", "1"},
    {"MOD(-7,3)", "-1"},
    {"MOD(7,0-3)", "1"},
    {"MOD(7.5,2)", "1.5"},
    {"MOD(1,0)", nullptr, "Error in function"},
    {"POWER(0,0)", "1"},
    {"POWER(-2,3)", "-8"},
    {"POWER(2,0-2)", "0.25"},
    {"POWER(0,0-0.5)", "0"},
    {"POWER(4,0.5)", "2"},
    {"POWER(-8,0.5)", nullptr, "Error in function"},
    {"POWER(0,0-1)", nullptr, "Error in function"},
    {"POWER(10,400)", nullptr, "Error in function"},
    {"CURVE_ANGLE(8,4,0)", "4"},
    {"CURVE_VALUE(8,4,4)", "8"},
    {"CURVE_ANGLE(8,4,2)", "6"},
    {"MAX(1,-2)", nullptr, ""}, // the pattern F(N,-N) is no call
    {"SQR(SQR(16))+1", "3"},
};

using EnRadians = Table_Sur<Fonctions_Numeriques, Cas>;

// The body runs once for each row of the table, so a failing expression is reported by itself and
// does not stop the others.
TEST_P(EnRadians, Resultat) {
    Verifie(GetParam());
}

TABLE_DE_CAS(Fonctions_Numeriques, EnRadians, cas_radians);

TEST_F(Fonctions_Numeriques, EnDegres) {
    // The table above relies on radians, as ASIN(1) = 1.5707963267949 shows. DEGREE_TO_RADIAN must
    // give the same result in both modes.
    Contexte.Mode_Radians = false;
    const Cas cas[] = {
        {"SIN(30)", "0.5"},  {"ASIN(1)", "90"},
        {"ACOS(-1)", "180"}, {"DEGREE_TO_RADIAN(180)", "3.14159265358979"},
        {"ATN(1)", "45"},
    };
    for (const Cas& c : cas) Verifie(c);
    // 90 degrees becomes a rounded value of pi/2, so the cosine is close to zero without reaching
    // it. The text is checked before the next evaluation, which would replace the result.
    Evalue_Expression_Numerique("COS(90)");
    EXPECT_FALSE(Erreur_Expression);
    EXPECT_NE(Texte_Resultat(), "0"); // a tiny value, not 0
    // The comma operator evaluates the expression first and then yields the error flag. TAN(90)
    // must succeed, since its angle is not exactly pi/2 either.
    EXPECT_FALSE((Evalue_Expression_Numerique("TAN(90)"), Erreur_Expression));
}

TEST_F(Fonctions_Numeriques, DetailsEnFrancais) {
    Langue = 2;
    Verifie({"LOG(0)", nullptr, "LOG(nombre<=0) n'est pas possible"});
    Verifie({"SQR(-1)", nullptr, "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle"});
    Verifie({"MOD(1,0)", nullptr, "Erreur dans une fonction"});
}

TEST_F(Fonctions_Numeriques, RndEstUniformeSurSonIntervalle) {
    int bas = 0, haut = 0;
    // Each draw must lie in [0, 10). A comparison adds 1 when it holds, so the two counters end up
    // with the number of draws in the first and the last tenth of the interval.
    for (int i = 0; i < 20000; ++i) {
        const double r = Evalue_Expression_Numerique("RND(10)");
        ASSERT_FALSE(Erreur_Expression);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        bas += r < 1;
        haut += r >= 9;
    }
    // A uniform draw puts about a tenth in each end.
    EXPECT_NEAR(bas, 2000, 300);
    // With 20000 draws and a chance of 0.1, the standard deviation is about 42 (the square root of
    // 1800). A margin of 300 is some seven times that, so chance alone practically never fails the
    // test.
    EXPECT_NEAR(haut, 2000, 300);
}

} // namespace
