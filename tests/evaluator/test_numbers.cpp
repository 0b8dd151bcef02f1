// Number texts: 15 significant digits, the shortest form, E notation, and readers
// that need no C locale.
#include <gtest/gtest.h>

#include "evaluator/numbers.h"

#include <charconv>
#include <cmath>
#include <random>

namespace {

TEST(Nombres, Ecriture) {
    const struct {
        Nombre valeur;
        const char* texte;
    } cas[] = {
        {0, "0"},
        {-0.0L, "0"},
        {3, "3"},
        {-42, "-42"},
        {2.5L, "2.5"},
        {0.1L + 0.2L, "0.3"},
        {1.0L / 3, "0.333333333333333"},
        {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {1.5e-5L, "1.5E-5"},
        {0.0001L, "0.0001"},
        {1e20L, "1E20"},
        {-2.5e-7L, "-2.5E-7"},
        {123.456L, "123.456"},
        {1e-300L, "1E-300"},
        {1.25e300L, "1.25E300"},
    };
    // Rounding comes first and can change the notation: 999999999999999.5 has 16 digits, rounds up
    // to 1E15 and is written with an exponent, while 999999999999999 fits in 15 digits and stays
    // plain.
    for (const auto& c : cas) EXPECT_EQ(Texte_Nombre(Arrondi_15(c.valeur), '.'), c.texte);
    EXPECT_EQ(Texte_Nombre(Arrondi_15(2.5L), ','), "2,5");
}

TEST(Nombres, Lecture) {
    const struct {
        const char* texte;
        bool lisible;
        Nombre valeur;
    } cas[] = {
        {"12", true, 12},       {" -1.5 ", true, -1.5L},
        {"+2", true, 2},        {"1E5", true, 1e5L},
        {"1e-3", true, 0.001L}, {".5", true, 0.5L},
        {"5.", true, 5},        {"1.2.3", false, 0},
        {"-", false, 0},        {"", false, 0},
        {"1E", false, 0},       {"1,5", false, 0},
        {"abc", false, 0},      {"12345678901234567890123", true, 12345678901234567890123.0L},
    };
    for (const auto& c : cas) {
        // No row expects -1, so a reader that reported success without storing a value would be
        // caught. For refused texts the value is left unchecked.
        Nombre v = -1;
        EXPECT_EQ(Lit_Nombre(c.texte, '.', v), c.lisible) << c.texte;
        if (c.lisible) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
    Nombre v = 0;
    EXPECT_TRUE(Lit_Nombre("1,5", ',', v));
    EXPECT_EQ(v, 1.5L);
    EXPECT_TRUE(Lit_Nombre("0.1", '.', v));
    EXPECT_EQ(v, 0.1L); // read in extended precision
}

TEST(Nombres, EntiersEtArrondis) {
    int32_t v = 0;
    EXPECT_TRUE(Lit_Nombre_Entier("-12", v));
    EXPECT_EQ(v, -12);
    // The form of the text decides, not its value: "2.0" and "1E3" are refused though they are
    // whole. The leading space is refused too, unlike in Lit_Nombre, and 2147483648 is one past
    // the largest 32-bit integer.
    for (const char* refuse : {"2.5", "1E3", "2.0", "", "-", "2147483648", " 1"})
        EXPECT_FALSE(Lit_Nombre_Entier(refuse, v)) << refuse;
    EXPECT_TRUE(Lit_Nombre_Entier("-2147483648", v));
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value too large for 32 bits
    // is held at the maximum instead of wrapping.
    EXPECT_EQ(Arrondi_Entier(2.5), 2);
    EXPECT_EQ(Arrondi_Entier(3.5), 4);
    EXPECT_EQ(Arrondi_Entier(-2.5), -2);
    EXPECT_EQ(Arrondi_Entier(1e12), INT32_MAX);
}

} // namespace

namespace {

// The value of the 15-digit text of x, by the library's exact conversions.
Nombre Par_Le_Texte(Nombre x) {
    char texte[64];
    // In scientific form, 14 digits after the point plus the one before it make the 15 significant
    // digits. The text has no final zero, so its end is passed on to from_chars.
    const auto fin =
        std::to_chars(texte, texte + sizeof texte, x, std::chars_format::scientific, 14).ptr;
    Nombre v = 0;
    std::from_chars(texte, fin, v);
    return v;
}

TEST(Nombres, ArrondiEgalAuTexteDeQuinzeChiffres) {
    // The fixed seed makes a failure repeatable with the same build and library.
    std::mt19937_64 hasard(12345);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> exposant(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        Nombre x = Nombre(mantisse(hasard)) * std::pow(10.0L, exposant(hasard));
        // Every third value is replaced by a quotient of small whole numbers, which brings in
        // zero, whole values and short decimals that the random mantissas would hardly ever
        // produce.
        if (i % 3 == 0) x = Nombre(int64_t(hasard() % 1000000)) / Nombre(1 + hasard() % 997);
        if (i % 2) x = -x;
        // The comparison is exact: a result off by one last bit from the value read back from the
        // text is a failure.
        ASSERT_EQ(Arrondi_15(x), Par_Le_Texte(x)) << double(x);
    }
}

} // namespace
