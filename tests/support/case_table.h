// Tables of cases run as parameterised tests. Each case is named after its own
// text, in words (test names stay the same when cases are added or moved), and
// prints as that text in failure messages.
//
//     struct Cas { const char* nom; ... };
//     CAS_NOMMES_PAR(Cas, nom)
//     TEST_P(Suite, Programme) { const Cas& c = GetParam(); ... }
//     TABLE_DE_CAS(Reussis, Suite, cas_reussis);
#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

// A text as a test name: letters and digits as they are, the signs of
// expressions as words, anything else a separator; words joined by "_".
inline std::string Nom_De_Test(std::string_view texte) {
    static constexpr struct {
        char signe;
        const char* mot;
    } mots[] = {
        {'+', "plus"},        {'-', "moins"},         {'*', "fois"},        {'/', "sur"},
        {'\\', "divise"},     {'^', "puissance"},     {'=', "egal"},        {'<', "inferieur"},
        {'>', "superieur"},   {'(', "ouvre"},         {')', "ferme"},       {'"', "guillemet"},
        {'$', "dollar"},      {'%', "pourcent"},      {'.', "point"},       {',', "virgule"},
        {'&', "et"},          {'#', "diese"},         {'!', "exclamation"}, {'?', "question"},
        {':', "deux_points"}, {';', "point_virgule"}, {'@', "arobase"},     {'|', "barre"},
    };
    std::string nom;
    const auto separe = [&nom] {
        if (!nom.empty() && nom.back() != '_') nom += '_';
    };
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u)) {
            nom += c;
            continue;
        }
        separe();
        for (const auto& m : mots)
            if (m.signe == c) {
                nom += m.mot;
                separe();
            }
    }
    while (!nom.empty() && nom.back() == '_') nom.pop_back();
    return nom.empty() ? "vide" : nom;
}

// Gives the case type `Cas` its name (the text of member `champ`) and its
// printing. Written once after the struct, in its namespace.
#define CAS_NOMMES_PAR(Cas, champ)                                                                 \
    [[maybe_unused]] inline std::string Texte_Du_Cas(const Cas& c) {                               \
        return std::string(c.champ);                                                               \
    }                                                                                              \
    [[maybe_unused]] inline void PrintTo(const Cas& c, std::ostream* sortie) {                     \
        *sortie << '"' << c.champ << '"';                                                          \
    }

// The name generator of a table: the words of the case's text.
struct Nom_Du_Cas {
    template <class Cas> std::string operator()(const testing::TestParamInfo<Cas>& info) const {
        return Nom_De_Test(Texte_Du_Cas(info.param));
    }
};

// Runs the parameterised suite `Suite` over the cases of `table`, each named by
// its words, under the prefix `Prefixe`.
#define TABLE_DE_CAS(Prefixe, Suite, table)                                                        \
    INSTANTIATE_TEST_SUITE_P(Prefixe, Suite, testing::ValuesIn(table), Nom_Du_Cas{})
