// The keyword table: its size, the count of each argument form, the spelling of the
// keywords, the three keywords that have two entries, and the form of a few others.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "executor/dispatch/keywords.h"

namespace {

// The forms of every entry of one keyword.
std::multiset<Forme> Formes_De(const std::string& mot) {
    std::multiset<Forme> formes;
    for (size_t i = 0; i < Nombre_Mots_Cles; ++i)
        if (Mots_Cles[i].mot == mot) formes.insert(Mots_Cles[i].forme);
    return formes;
}

TEST(MotsCles, TailleEtNombreParForme) {
    EXPECT_EQ(Nombre_Mots_Cles, 524u);
    std::set<std::string> mots;
    std::map<Forme, int> par_forme;
    for (size_t i = 0; i < Nombre_Mots_Cles; ++i) {
        mots.insert(Mots_Cles[i].mot);
        ++par_forme[Mots_Cles[i].forme];
    }
    EXPECT_EQ(mots.size(), 521u);
    const std::map<Forme, int> attendu = {
        {Forme::Seul, 96},
        {Forme::Lue, 5},
        {Forme::Ignoree, 1},
        {Forme::Reste, 225},
        {Forme::Reste_Majuscules, 7},
        {Forme::Deux, 134},
        {Forme::Trois, 33},
        {Forme::Quatre, 17},
        {Forme::Cinq, 5},
        {Forme::Boucle_FOR, 1},
    };
    EXPECT_EQ(par_forme, attendu);
}

// Upper case, letters, digits and "_", or the apostrophe alone: a blank or a
// lower-case letter would make the keyword unreachable.
TEST(MotsCles, OrthographeDesMots) {
    for (size_t i = 0; i < Nombre_Mots_Cles; ++i) {
        ASSERT_NE(Mots_Cles[i].mot, nullptr) << "entry " << i;
        const std::string mot = Mots_Cles[i].mot;
        ASSERT_FALSE(mot.empty()) << "entry " << i;
        if (mot == "'") continue;
        for (char c : mot)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
                << "keyword " << mot;
    }
}

// Only PRINT, REM and ' have two entries: one alone and one with argument text.
TEST(MotsCles, SeulsPrintRemApostropheSontDoubles) {
    std::map<std::string, int> occurrences;
    for (size_t i = 0; i < Nombre_Mots_Cles; ++i) ++occurrences[Mots_Cles[i].mot];
    std::set<std::string> doubles;
    for (const auto& [mot, n] : occurrences)
        if (n > 1) doubles.insert(mot);
    EXPECT_EQ(doubles, (std::set<std::string>{"PRINT", "REM", "'"}));

    EXPECT_EQ(Formes_De("PRINT"), (std::multiset<Forme>{Forme::Seul, Forme::Reste}));
    EXPECT_EQ(Formes_De("REM"), (std::multiset<Forme>{Forme::Seul, Forme::Lue}));
    EXPECT_EQ(Formes_De("'"), (std::multiset<Forme>{Forme::Seul, Forme::Lue}));
}

TEST(MotsCles, FormeDeQuelquesMots) {
    const struct {
        const char* mot;
        Forme forme;
    } cas[] = {
        {"FILE_OPEN_READ", Forme::Deux},
        {"CHAIN", Forme::Reste},
        {"GOTO", Forme::Reste}, // no entry alone: GOTO without a label is no keyword
        {"FOR", Forme::Boucle_FOR},
        {"DATA", Forme::Ignoree},
        {"IF", Forme::Lue},
        {"UNTIL", Forme::Lue},
        {"END_IF", Forme::Seul},
        {"3D_DELETE_ALL", Forme::Seul},
        {"NEXT", Forme::Reste_Majuscules},
        {"DLL_PROCEDURE", Forme::Reste_Majuscules},
        {"RMDIR", Forme::Reste},
        {"DIR_REMOVE", Forme::Reste},
        {"TEXT_INSERT", Forme::Trois},
        {"MESSAGE_SEND", Forme::Quatre},
        {"2D_IMAGE_COPY", Forme::Cinq},
    };
    for (const auto& c : cas) EXPECT_EQ(Formes_De(c.mot), std::multiset<Forme>{c.forme}) << c.mot;
}

} // namespace
