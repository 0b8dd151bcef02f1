// #INCLUDE expansion: directives replaced by the lines of the files they name,
// included files expanded in turn, malformed directives and cycles refused.
#include "tests/packager/folder_fixture.h"

#include <filesystem>
#include <map>

#include "packager/source.h"

using packager::Expansion;
using packager::Lignes;

namespace {

// Runs tables of expansions: each case writes its files, expands its source lines in memory, then
// compares the result and the message boxes.
class Inclusion : public Dossier_Test {
  protected:
    struct Cas {
        const char* nom;
        std::map<std::string, std::string> fichiers;
        Lignes source;
        Expansion resultat;
        Lignes attendu; // the expanded source, or the boxes when refused
    };

    void Verifie(const std::vector<Cas>& cas) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            for (const auto& [nom, contenu] : c.fichiers) Ecrit(nom, contenu);
            // The expansion rewrites the lines in place, so it gets a copy of the constant case.
            Lignes source = c.source;
            // "main.bas" is only the name the source goes by. It need not exist on disk, but
            // including it counts as a cycle.
            EXPECT_EQ(packager::Developpe_INCLUDE(source, "main.bas"), c.resultat);
            if (c.resultat == Expansion::Faite) {
                EXPECT_EQ(source, c.attendu);
                EXPECT_TRUE(Boites().empty());
            } else {
                // After a refusal only the boxes are compared; the state of the source lines is
                // left open.
                EXPECT_EQ(Boites(), c.attendu);
            }
            // Without this, files would leak into the next case: LIB.BAS from the first would be a
            // second match for "lib.bas" beside the Lib.Bas of the next.
            for (const auto& [nom, contenu] : c.fichiers) std::filesystem::remove(nom);
        }
    }
};

// A directive counts only at the start of a line, after optional blanks, and with a blank after
// the keyword; other lines pass unchanged. In the nested case a.bas gives B1 from b.bas, its own
// A2, then C1 from c.bas. A line end at the end of a file adds no empty line.
TEST_F(Inclusion, DirectivesRemplacees) {
    Verifie({
        {"lower-case directive between blanks",
         {{"LIB.BAS", "L1\r\nL2\r\n"}},
         {"A", "  #include \"lib.bas\"\t", "B"},
         Expansion::Faite,
         {"A", "L1", "L2", "B"}},
        {"a name found in another letter case",
         {{"Lib.Bas", "L1\nL2"}},
         {"#INCLUDE \"lib.bas\""},
         Expansion::Faite,
         {"L1", "L2"}},
        {"no directive: a statement before it, or no blank after the keyword",
         {},
         {"PRINT 1 : #INCLUDE \"lib.bas\"", "#INCLUDE\"lib.bas\"", "", "#INCLUDE", "END"},
         Expansion::Faite,
         {"PRINT 1 : #INCLUDE \"lib.bas\"", "#INCLUDE\"lib.bas\"", "", "#INCLUDE", "END"}},
        {"an included file's directives, its first line's included",
         {{"a.bas", "#INCLUDE \"b.bas\"\r\nA2\r\n#INCLUDE \"c.bas\"\r\n"},
          {"b.bas", "B1\r\n"},
          {"c.bas", "C1\r\n"}},
         {"#INCLUDE \"a.bas\"", "END"},
         Expansion::Faite,
         {"B1", "A2", "C1", "END"}},
        {"one file twice is no cycle, an empty one leaves nothing",
         {{"b.bas", "B1\r\n"}, {"vide.bas", ""}},
         {"#INCLUDE \"b.bas\"", "#INCLUDE \"vide.bas\"", "#INCLUDE \"b.bas\""},
         Expansion::Faite,
         {"B1", "B1"}},
        {"a folder in the name",
         {{"sub/d.bas", "D1\r\n"}},
         {"#INCLUDE \"sub/d.bas\""},
         Expansion::Faite,
         {"D1"}},
    });
}

// The box quotes the faulty directive trimmed and in upper case, even when it stands in an
// included file: m.bas is named by the source, but the box shows the MAIN.BAS line found inside
// it. A file that cannot be opened has its own result, and its name is shown as written.
TEST_F(Inclusion, DirectivesRefusees) {
    Verifie({
        {"a comment after the closing quote",
         {{"lib.bas", "L1\r\n"}},
         {"A", " #include \"lib.bas\" ' tools"},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE \"LIB.BAS\" ' TOOLS"}},
        {"only a closing quote",
         {},
         {"#INCLUDE lib.bas\""},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE LIB.BAS\""}},
        {"a lone quote",
         {},
         {"#INCLUDE \""},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE \""}},
        {"a file that includes itself",
         {{"self.bas", "S1\r\n#INCLUDE \"self.bas\"\r\n"}},
         {"#INCLUDE \"self.bas\""},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE \"SELF.BAS\""}},
        {"a cycle through two files",
         {{"x.bas", "#include \"y.bas\"\r\n"}, {"y.bas", "Y1\r\n#include \"x.bas\"\r\n"}},
         {"#include \"x.bas\""},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE \"X.BAS\""}},
        {"the source itself",
         {{"main.bas", "M1\r\n"}, {"m.bas", "#INCLUDE \"main.bas\"\r\n"}},
         {"#INCLUDE \"m.bas\""},
         Expansion::Refusee,
         {"#INCLUDE : Error in line : #INCLUDE \"MAIN.BAS\""}},
        {"a missing file",
         {},
         {"#INCLUDE \"none.bas\""},
         Expansion::Fichier_Illisible,
         {"Cannot open file \"none.bas\". No such file or directory"}},
    });
}

TEST_F(Inclusion, ChargeSourceSignaleLeRefus) {
    // The file includes itself, which is caught because loading passes the source's own name to
    // the expansion. The expansion shows its box first, then the loader adds "#INCLUDE problem".
    Ecrit("prog.bas", "A\r\n#INCLUDE \"prog.bas\"\r\n");
    Lignes source;
    EXPECT_FALSE(packager::Charge_Source("prog.bas", source));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(Boites(),
              (Lignes{"#INCLUDE : Error in line : #INCLUDE \"PROG.BAS\"", "#INCLUDE problem"}));

    // A source that cannot be opened gives one box only, without the "#INCLUDE problem" that
    // follows a refused expansion.
    EXPECT_FALSE(packager::Charge_Source("missing.bas", source));
    EXPECT_EQ(Boites(), Lignes{"Cannot open file \"missing.bas\". No such file or directory"});

    // CR, LF and CR LF each end a line: A ends at the CR, B at the LF, the CR LF then closes an
    // empty line, and C counts without any line end.
    Ecrit("ok.bas", "A\rB\n\r\nC");
    EXPECT_TRUE(packager::Charge_Source("ok.bas", source));
    EXPECT_EQ(source, (Lignes{"A", "B", "", "C"}));
}

} // namespace
