// The language reference: records found by their "0" lines up to the first "F",
// keywords listed and sought, fields read, and the help page built from them.
#include <algorithm>
#include <gtest/gtest.h>

#include "packager/help_page.h"
#include "packager/keyword_order.h"
#include "packager/reference.h"

using packager::Lignes;

namespace {

// A record: its 19 fields in the order of their markers.
void Ajoute_Fiche(Lignes& reference, const std::vector<Lignes>& champs) {
    // Each field is a line holding just its marker, then its own lines. Field i takes marker i, so
    // the list must follow the order of Marqueurs and be no longer than it.
    for (size_t i = 0; i < champs.size(); ++i) {
        reference.emplace_back(1, packager::Marqueurs[i]);
        reference.insert(reference.end(), champs[i].begin(), champs[i].end());
    }
}

std::vector<Lignes> Champs(const std::string& mot, Lignes en_rapport) {
    // Most texts come as a French field followed by its English one, with different words and
    // sometimes different line counts, so a page that takes the wrong language shows it. The
    // syntax line is the same in both.
    return {{mot},
            {mot + " A,B"},
            {"RESUME FR"},
            {"EN SUMMARY"},
            {"resume fr"},
            {"en summary"},
            {"Type: Commande", "Param\xE8tres: 2", "Groupe: Dessin"},
            {"Type: Command", "Parameters: 2", "Group: Drawing"},
            {"action fr"},
            {"en action 1", "en action 2"},
            {mot + " A,B", "A = premier"},
            {mot + " A,B", "A = first", "B = second"},
            {"usage fr"},
            {"en use"},
            {"erreur fr"},
            {"", "en error"},
            {"exemple fr"},
            {"IF A <> B THEN PRINT \"<b>\""},
            std::move(en_rapport)};
}

Lignes Reference() {
    // K1 appears twice on purpose: the list must keep both, and a search must stop at the first.
    Lignes reference;
    Ajoute_Fiche(reference, Champs("K1", {"-"}));
    Ajoute_Fiche(reference, Champs("3D_K2", {"K1", "PRINT"}));
    Ajoute_Fiche(reference, Champs("K1", {"-"}));
    // The end, then lines that no reader reaches.
    reference.insert(reference.end(), {"F", "F", "3", "26/04/2022", "0", "AFTER"});
    return reference;
}

TEST(Reference, MotsClesEtRecherche) {
    const Lignes reference = Reference();
    EXPECT_EQ(packager::Mots_Cles(reference), (Lignes{"K1", "3D_K2", "K1"}));
    // Ordinals start at 1, which leaves 0 to mean not found. K1 is also record 3, but the first
    // match wins.
    EXPECT_EQ(packager::Cherche_Mot_Cle(reference, "K1"), 1);
    EXPECT_EQ(packager::Cherche_Mot_Cle(reference, "3D_K2"), 2);
    // The search respects letter case, so callers must pass the keyword as the reference spells
    // it.
    EXPECT_EQ(packager::Cherche_Mot_Cle(reference, "3d_k2"), 0);
    // AFTER follows a "0" line like a real keyword, but it lies beyond the first "F", where
    // reading stops.
    EXPECT_EQ(packager::Cherche_Mot_Cle(reference, "AFTER"), 0);
    // "-" is a line of the last field, not the line after a "0", so it is no keyword.
    EXPECT_EQ(packager::Cherche_Mot_Cle(reference, "-"), 0);
}

TEST(Reference, ChampsDUneFiche) {
    const Lignes reference = Reference();
    const packager::Fiche deuxieme = packager::Lit_Fiche(reference, 2);
    const auto attendus = Champs("3D_K2", {"K1", "PRINT"});
    // Comparing every field shows that each one stops at the next marker and that record 2 takes
    // no lines from its neighbours.
    for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(deuxieme[i], attendus[i]) << i;
    // The last record's last field ends at the "F" line.
    EXPECT_EQ(packager::Lit_Fiche(reference, 3)[packager::En_Rapport], Lignes{"-"});
}

// The whole page is compared line by line, so any change to the markup must be made here too. The
// first line of the syntax field goes into the SYNTAX heading and the rest become list items: "K1
// A,B", then "A = first" and "B = second". The empty first line of the error field still gets its
// own list item.
TEST(Reference, PageAnglaise) {
    const Lignes attendue = {
        "<html>",
        "<head>",
        "<title>Untitled Document</title>",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)",
        "</head>",
        R"(<body bgcolor="#CCFFFF">)",
        R"(<p align="center"><b><font color="#990000" size="6">QUILLMARK : K1</font></b></p>)",
        "<hr>",
        R"(<p align="center"><b><font size="5">)",
        "K1 A,B",
        "</font></b></p>",
        R"(<p align="center"><b><font size="4">)",
        "EN SUMMARY",
        "</font></b></p>",
        R"(<div align="center">)",
        "<ul>",
        "<li>",
        R"(<div align="left"><b><font size="3">)",
        "Type: Command",
        "</font></b></div>",
        "</li>",
        "<li>",
        R"(<div align="left"><b><font size="3">)",
        "Parameters: 2",
        "</font></b></div>",
        "</li>",
        "<li>",
        R"(<div align="left"><b><font size="3">)",
        "Group: Drawing",
        "</font></b></div>",
        "</li>",
        "</ul>",
        "</div>",
        "<hr>",
        R"(<p><font size="4"><b>ACTION</b></font></p>)",
        "<blockquote>",
        "<blockquote>",
        "<p>",
        "en action 1",
        "</p>",
        "<p>",
        "en action 2",
        "</p>",
        "</blockquote>",
        "</blockquote>",
        R"(<p><font size="4"><b>SYNTAX : <font color="#FF0000">)",
        "K1 A,B",
        "</font></b></font></p>",
        "<ul>",
        "<li>",
        "A = first",
        "</li>",
        "<li>",
        "B = second",
        "</li>",
        "</ul>",
        R"(<p><b><font size="4">USE</font></b></p>)",
        "<ul>",
        "<li>",
        "en use",
        "</li>",
        "</ul>",
        R"(<p><b><font size="4">ERROR</font></b></p>)",
        "<ul>",
        "<li>",
        "",
        "</li>",
        "<li>",
        "en error",
        "</li>",
        "</ul>",
        R"(<p><b><font size="4">EXAMPLE</font></b></p>)",
        "<p>",
        R"(IF A <> B THEN PRINT "<b>")",
        "</p>",
        "</ul>",
        "</blockquote>",
        R"(<p><b><font size="4">SEE ALSO</font></b></p>)",
        "<p>",
        "-",
        "</p>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(packager::Page_HTML_Mot_Cle(Reference(), 1, true), attendue);
}

TEST(Reference, PageFrancaise) {
    const Lignes anglaise = packager::Page_HTML_Mot_Cle(Reference(), 2, true);
    const Lignes page = packager::Page_HTML_Mot_Cle(Reference(), 2, false);
    // One line fewer in the French ACTION, SYNTAX and ERROR fields: three page lines each.
    ASSERT_EQ(page.size(), anglaise.size() - 9);
    // Collects, in page order, the French lines that are nowhere in the English page. Shared
    // markup, the keyword and the syntax line drop out, which leaves just the translated headings
    // and the French field texts. An English text left in the French page would be missing from
    // this list.
    Lignes differentes;
    for (const std::string& ligne : page)
        if (std::find(anglaise.begin(), anglaise.end(), ligne) == anglaise.end())
            differentes.push_back(ligne);
    EXPECT_EQ(differentes, (Lignes{
                               "RESUME FR",
                               "Type: Commande",
                               "Param\xE8tres: 2",
                               "Groupe: Dessin",
                               "action fr",
                               R"(<p><font size="4"><b>SYNTAXE : <font color="#FF0000">)",
                               "A = premier",
                               R"(<p><b><font size="4">UTILISATION</font></b></p>)",
                               "usage fr",
                               R"(<p><b><font size="4">ERREUR</font></b></p>)",
                               "erreur fr",
                               R"(<p><b><font size="4">EXEMPLE</font></b></p>)",
                               "exemple fr",
                               R"(<p><b><font size="4">EN RAPPORT</font></b></p>)",
                           }));
    // The ACTION heading reads the same in both languages, so the list above cannot show it and it
    // is looked for separately.
    EXPECT_NE(std::find(page.begin(), page.end(), R"(<p><font size="4"><b>ACTION</b></font></p>)"),
              page.end());
    // SEE ALSO lists the related keywords, one paragraph each, up to the next record.
    const Lignes fin(page.end() - 8, page.end());
    // The eight lines are two paragraphs of three lines each, for K1 and PRINT, then the two
    // closing tags.
    EXPECT_EQ(fin, (Lignes{"<p>", "K1", "</p>", "<p>", "PRINT", "</p>", "</body>", "</html>"}));
}

TEST(Reference, OrdreDeLaListe) {
    // The input is out of order and holds the pairs that a plain byte comparison would place
    // differently.
    Lignes mots = {"FILES", "file_read", "FILE_READ", "3D_MOVE", "#INCLUDE",
                   "ABS",   "$X",        "2D_ARC",    "FILE",    "Z"};
    packager::Trie_Mots_Cles(mots);
    // Signs come first, then digits, then letters without regard to case. The underscore sorts
    // before the letters, so FILE_READ precedes FILES, whereas by byte value "S" (53 hex) would
    // come before "_" (5F hex). The two spellings of file_read stay side by side, the lower-case
    // one first.
    EXPECT_EQ(mots, (Lignes{"#INCLUDE", "$X", "2D_ARC", "3D_MOVE", "ABS", "FILE", "file_read",
                            "FILE_READ", "FILES", "Z"}));
}

} // namespace
