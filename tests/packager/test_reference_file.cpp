// The reference delivered in resources/KEYWORDS.txt, as the packager carries it:
// 748 records of 19 fields in their fixed order, then "F", the count and a date.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "packager/keyword_order.h"
#include "packager/reference.h"
#include "platform/codepage.h"
#include "tests/support/program_files.h"

using packager::Lignes;

namespace {

constexpr size_t Nombre_Fiches = 748;
// The line count of the fields that have a fixed one (0 for the others).
size_t Lignes_Du_Champ(char marqueur) {
    if (std::string_view("012BaC").find(marqueur) != std::string_view::npos) return 1;
    if (std::string_view("3D").find(marqueur) != std::string_view::npos) return 3;
    return 0;
}

Lignes Reference_Livree() {
    return Decoupe_Lignes(
        cp1252::Depuis_Utf8(Lit_Fichier(QUILLMARK_SOURCE_DIR "/resources/KEYWORDS.txt")));
}

TEST(ReferenceLivree, FichesCompletesEtFin) {
    const Lignes reference = Reference_Livree();
    size_t i = 0, fiches = 0;
    for (; i < reference.size() && reference[i] != "F"; ++fiches) {
        for (size_t k = 0; k < packager::Marqueurs.size(); ++k) {
            const char marqueur = packager::Marqueurs[k];
            ASSERT_LT(i, reference.size()) << "record " << fiches + 1;
            ASSERT_EQ(reference[i], std::string(1, marqueur))
                << "record " << fiches + 1 << ", line " << i + 1;
            // A field runs to the next marker of the record, or to the next record or "F".
            const std::string suivant(
                1, k + 1 < packager::Marqueurs.size() ? packager::Marqueurs[k + 1] : '0');
            size_t lignes = 0;
            for (++i; i < reference.size() && reference[i] != suivant && reference[i] != "F"; ++i)
                ++lignes;
            const size_t attendues = Lignes_Du_Champ(marqueur);
            if (attendues > 0) {
                EXPECT_EQ(lignes, attendues) << "record " << fiches + 1 << ", field " << marqueur;
            }
        }
    }
    EXPECT_EQ(fiches, Nombre_Fiches);
    ASSERT_LT(i, reference.size());
    while (i < reference.size() && reference[i] == "F") ++i;
    ASSERT_EQ(reference.size() - i, 2u) << "the count and the date follow the F lines";
    EXPECT_EQ(reference[i], std::to_string(Nombre_Fiches));
    EXPECT_TRUE(std::regex_match(reference[i + 1], std::regex(R"(\d{1,2}/\d{1,2}/\d{4})")));
}

TEST(ReferenceLivree, ListeDesMotsCles) {
    const Lignes reference = Reference_Livree();
    Lignes mots = packager::Mots_Cles(reference);
    packager::Trie_Mots_Cles(mots);
    ASSERT_EQ(mots.size(), Nombre_Fiches);
    EXPECT_EQ(std::count(mots.begin(), mots.end(), "FILE_READLN"), 2);
    EXPECT_EQ(std::count(mots.begin(), mots.end(), "PRINT_Y_LOCATE"), 2);
    for (const char* mot : {"#INCLUDE", "3D_MOVE", "PRINT", "END"})
        EXPECT_GT(packager::Cherche_Mot_Cle(reference, mot), 0) << mot;
}

} // namespace
