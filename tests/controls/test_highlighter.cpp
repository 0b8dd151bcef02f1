// The language highlighter as a unit: its keyword table and hash, the tokens it
// cuts a line into, the range state it leaves, and the styles an editor gets.
#include "controls/highlighter.h"

#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/highlighter_table.h"
#include "tests/support/case_table.h"

namespace {

using Jeton = std::pair<int, std::string>; // kind, text
using J = TSynQuillmarkSyn;

std::vector<Jeton> Jetons(TSynQuillmarkSyn& h, const std::string& ligne) {
    std::vector<Jeton> jetons;
    for (h.StartLine(ligne.c_str(), 0); !h.AtLineEnd(); h.NextToken()) {
        EXPECT_EQ(std::string(h.TokenText()),
                  ligne.substr(size_t(h.TokenStart()), h.TokenText().size()));
        jetons.emplace_back(h.TokenKindValue(), std::string(h.TokenText()));
    }
    // The line end stays: a further token is the line end again.
    h.NextToken();
    EXPECT_TRUE(h.AtLineEnd());
    EXPECT_EQ(h.TokenStart(), int(ligne.size()));
    return jetons;
}

int Genre_Mot(const std::string& mot) {
    TSynQuillmarkSyn h;
    return h.ClassifyWord(mot.c_str());
}

TEST(TableMotsCles, LaListeRemplitSesCasesParSonHachage) {
    ASSERT_EQ(coloration::Mots_Cles.size(), 642u);
    std::set<int> cases;
    size_t comptes = 0;
    for (int h = 0; h < coloration::Nombre_Cases; ++h) {
        for (std::string_view k : coloration::Case(h)) EXPECT_EQ(coloration::Hachage(k), h) << k;
        if (!coloration::Case(h).empty()) cases.insert(h);
        comptes += coloration::Case(h).size();
    }
    EXPECT_EQ(comptes, 642u);
    EXPECT_EQ(cases.size(), 257u);
    EXPECT_EQ(*cases.begin(), 15);   // IF
    EXPECT_EQ(*cases.rbegin(), 377); // MESSAGE_CONFIRMATION_YES_NO
    EXPECT_EQ(coloration::Case(87).size(), 11u);
    EXPECT_TRUE(coloration::Case(378).empty());
    EXPECT_TRUE(coloration::Case(-1).empty());
    for (auto [mot, h] : {std::pair{"IF", 15},
                          {"AND", 19},
                          {"PRINT", 77},
                          {"GOTO", 57},
                          {"END_IF", 69},
                          {"3D_HIDE", 61},
                          {"ITEM_ADD", 87},
                          {"MESSAGE_CONFIRMATION_YES_NO", 377}})
        EXPECT_EQ(coloration::Hachage(mot), h) << mot;
}

TEST(TableMotsCles, MotsClesEtIdentificateurs) {
    const struct {
        const char* mot;
        int genre;
    } cas[] = {
        {"PRINT", J::Mot_Cle},
        {"print", J::Mot_Cle},
        {"Print", J::Mot_Cle},
        {"POWER", J::Mot_Cle}, // the same slot as PRINT
        {"MID$", J::Mot_Cle},
        {"MID5", J::Mot_Cle},
        {"MID%", J::Mot_Cle},
        {"LOG2", J::Mot_Cle},
        {"LOG7", J::Mot_Cle},
        {"DLL_CALL9", J::Mot_Cle},
        {"9D_HIDE", J::Mot_Cle},
        {"2D_LINE", J::Mot_Cle},
        {"3D_LINE", J::Mot_Cle},
        {"INCLUDE", J::Mot_Cle},
        {"OBJECT_PARENT", J::Mot_Cle},
        // Names of the language that the list lacks.
        {"2D_ARC", J::Identificateur},
        {"SYNEDIT", J::Identificateur},
        {"CHART", J::Identificateur},
        {"FIND", J::Identificateur},
        {"ADR1", J::Identificateur},
        {"PEEK16", J::Identificateur},
        {"SWITCH1", J::Identificateur},
        // The slot of EVEN and MEMO holds only four-letter words.
        {"EVEN1", J::Identificateur},
        {"EVEN", J::Mot_Cle},
        {"MEMO", J::Mot_Cle},
        {"A$", J::Identificateur},
        {"123", J::Identificateur},
        {"MY_VERY_LONG_VARIABLE_NAME", J::Identificateur}, // hash 383
        // A word of PRINT's slot and length that is none of its keywords.
        {"PRJNS", J::Identificateur},
    };
    for (const auto& c : cas) EXPECT_EQ(Genre_Mot(c.mot), c.genre) << c.mot;
    EXPECT_EQ(coloration::Hachage("MY_VERY_LONG_VARIABLE_NAME"), 383);
    EXPECT_EQ(coloration::Hachage("PRJNS"), coloration::Hachage("PRINT"));
}

struct Cas_Ligne {
    const char* nom;
    std::string ligne;
    std::vector<Jeton> jetons;
};
CAS_NOMMES_PAR(Cas_Ligne, nom)
using Lignes = testing::TestWithParam<Cas_Ligne>;

const Cas_Ligne cas_lignes[] = {
    {"une ligne vide", "", {}},
    {"un commentaire jusqu'a la fin",
     "PRINT X ' note",
     {{J::Mot_Cle, "PRINT"},
      {J::Blanc, " "},
      {J::Identificateur, "X"},
      {J::Blanc, " "},
      {J::Commentaire, "' note"}}},
    {"une accolade ferme le commentaire",
     "' note } PRINT",
     {{J::Commentaire, "' note }"}, {J::Blanc, " "}, {J::Mot_Cle, "PRINT"}}},
    {"REM n'est pas colore",
     "REM note",
     {{J::Mot_Cle, "REM"}, {J::Blanc, " "}, {J::Identificateur, "note"}}},
    {"une chaine ouverte", "\"abc", {{J::Chaine, "\"abc"}}},
    {"deux guillemets", "\"\"", {{J::Chaine, "\"\""}}},
    {"un guillemet double", "\"a\"\"b\"", {{J::Chaine, "\"a\""}, {J::Chaine, "\"b\""}}},
    {"un nombre", "1.5", {{J::Identificateur, "1"}, {J::Autre, "."}, {J::Identificateur, "5"}}},
    {"des suffixes",
     "A$ N%",
     {{J::Identificateur, "A$"}, {J::Blanc, " "}, {J::Identificateur, "N%"}}},
    {"un dollar en tete", "$A", {{J::Autre, "$"}, {J::Identificateur, "A"}}},
    {"une directive", "#INCLUDE", {{J::Autre, "#"}, {J::Mot_Cle, "INCLUDE"}}},
    {"une tabulation", "\tX", {{J::Blanc, "\t"}, {J::Identificateur, "X"}}},
    {"un caractere accentue", "CAF\xC9", {{J::Identificateur, "CAF"}, {J::Autre, "\xC9"}}},
    {"les fins de ligne",
     "A\r\nB\n",
     {{J::Identificateur, "A"}, {J::Blanc, "\r\n"}, {J::Identificateur, "B"}, {J::Blanc, "\n"}}},
    {"une chaine s'arrete a la fin de ligne",
     "\"ab\r\n",
     {{J::Chaine, "\"ab"}, {J::Blanc, "\r\n"}}},
};

TEST_P(Lignes, SesJetons) {
    TSynQuillmarkSyn h;
    EXPECT_EQ(Jetons(h, GetParam().ligne), GetParam().jetons);
}
TABLE_DE_CAS(Coloration, Lignes, cas_lignes);

TEST(Coloration, LeGenreDonneLeStyle) {
    TSynQuillmarkSyn h;
    h.StartLine("#", 0);
    EXPECT_EQ(h.TokenKindValue(), J::Autre);
    EXPECT_EQ(h.TokenStyle(), J::Identificateur);
    h.NextToken();
    EXPECT_EQ(h.TokenStyle(), -1);
    EXPECT_EQ(h.description(J::Mot_Cle), "Reserved Word");
    EXPECT_EQ(h.defaultColor(J::Mot_Cle), QColor(0, 0, 255));
    EXPECT_EQ(h.defaultColor(J::Commentaire), QColor(255, 0, 255));
    EXPECT_EQ(h.defaultColor(J::Chaine), QColor(0x82, 0x82, 0x82));
}

// The range state: set by an open comment or string, cleared when it closes on
// its line, left as it was by a line with neither; it never changes the scan.
TEST(Coloration, LEtatDePortee) {
    const struct {
        int avant;
        const char* ligne;
        int apres;
    } cas[] = {
        {0, "' open", 1},  {0, "\"open", 2},  {0, "' closed }", 0}, {0, "\"closed\"", 0},
        {1, "PRINT X", 1}, {2, "PRINT X", 2}, {1, "\"s\" ' c", 1},  {0, "' c } \"s", 2},
    };
    for (const auto& c : cas) {
        TSynQuillmarkSyn h;
        h.SetRangeState(c.avant);
        const auto jetons = Jetons(h, c.ligne);
        EXPECT_EQ(h.GetRangeState(), c.apres) << c.ligne;
        // The same tokens whatever the state before.
        TSynQuillmarkSyn neuf;
        EXPECT_EQ(Jetons(neuf, c.ligne), jetons) << c.ligne;
    }
    TSynQuillmarkSyn h;
    h.SetRangeState(0x102); // the low byte
    EXPECT_EQ(h.GetRangeState(), 2);
    h.ResetRangeState();
    EXPECT_EQ(h.GetRangeState(), 0);
}

// In an editor: each character takes its token's style, and each line keeps
// the range state it left; an open comment ends with its line.
TEST(Coloration, LEditeurPrendLesStylesEtLesEtats) {
    QsciScintilla editeur;
    editeur.setUtf8(false);
    auto* h = new TSynQuillmarkSyn(&editeur);
    editeur.setLexer(h);
    editeur.setText("print \"a\" ' c\r\nX");
    editeur.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const auto style = [&](int p) {
        return int(editeur.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, p));
    };
    EXPECT_EQ(style(0), J::Mot_Cle);
    EXPECT_EQ(style(5), J::Blanc);
    EXPECT_EQ(style(6), J::Chaine);
    EXPECT_EQ(style(10), J::Commentaire);
    EXPECT_EQ(style(15), J::Identificateur); // the next line scanned afresh
    EXPECT_EQ(editeur.SendScintilla(QsciScintilla::SCI_GETLINESTATE, 0), 1);
    EXPECT_EQ(editeur.SendScintilla(QsciScintilla::SCI_GETLINESTATE, 1), 1); // kept
}

} // namespace
