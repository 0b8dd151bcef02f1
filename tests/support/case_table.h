// Tables of cases run as parameterised tests. Each case is named after its own
// text, in words (test names stay the same when cases are added or moved), and
// prints as that text in failure messages.
//
//     struct Cas { const char* nom; ... };
//     CAS_NOMMES_PAR(Cas, nom)
//     using Suite = Table_Sur<Fixture, Cas>;
//     TEST_P(Suite, Programme) { const Cas& c = GetParam(); ... }
//     TABLE_DE_CAS(Reussis, Suite, cas_reussis);
#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

// A text as a test name: letters and digits as they are, the signs of
// expressions as words (a hyphen between letters is none), anything else a
// separator; words joined by "_".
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
    const auto lettre = [texte](size_t i) {
        const auto u = static_cast<unsigned char>(i < texte.size() ? texte[i] : 0);
        return u < 0x80 && std::isalpha(u);
    };
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u)) {
            nom += c;
            continue;
        }
        separe();
        if (c == '-' && i > 0 && lettre(i - 1) && lettre(i + 1)) continue;
        for (const auto& m : mots)
            if (m.signe == c) {
                nom += m.mot;
                separe();
            }
    }
    while (!nom.empty() && nom.back() == '_') nom.pop_back();
    return nom.empty() ? "vide" : nom;
}

// A text in a failure message: printable ASCII as it is, other bytes (code
// page 1252 letters, controls) as \xHH.
inline void Imprime_Texte(std::string_view texte, std::ostream* sortie) {
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    *sortie << '"';
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            *sortie << c;
        else
            *sortie << "\\x" << Chiffres[u >> 4] << Chiffres[u & 15];
    }
    *sortie << '"';
}

// Gives the case type `Cas` its name (the text of member `champ`) and its
// printing. Written once after the struct, in its namespace.
#define CAS_NOMMES_PAR(Cas, champ)                                                                 \
    [[maybe_unused]] inline std::string Texte_Du_Cas(const Cas& c) {                               \
        return std::string(c.champ);                                                               \
    }                                                                                              \
    [[maybe_unused]] inline void PrintTo(const Cas& c, std::ostream* sortie) {                     \
        Imprime_Texte(c.champ, sortie);                                                            \
    }

// The fixture of a table: `Fixture`, given each case of type `Cas` in turn.
template <class Fixture, class Cas>
class Table_Sur : public Fixture, public testing::WithParamInterface<Cas> {};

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
