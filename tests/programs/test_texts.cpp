// Texts as the edit-like objects count them, in running programs: positions
// count a line end as CR LF, two characters (one per paragraph in a MEMO_RICH),
// in every command and function that reads or sets them; a memo's lines are the
// lines the program put there; a combo keeps its edit text while its list
// changes. Expected results come from a model of the text in the program's
// units.
#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

namespace {

struct Cas_Texte {
    const char* nom;
    const char* genre;
    Lignes lignes;
    bool fin; // the text ends with a line end
};
CAS_NOMMES_PAR(Cas_Texte, nom)

using TextesCompte = Table_Sur<ProgrammeTest, Cas_Texte>;

std::string Remplace_Tout(std::string t, const std::string& de, const std::string& par) {
    for (size_t i = t.find(de); i != std::string::npos; i = t.find(de, i + par.size()))
        t.replace(i, de.size(), par);
    return t;
}

// A text of the language: its lines joined by CR LF.
std::string Expression(const Lignes& lignes, bool fin) {
    std::string e;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i) e += "+CHR$(13)+CHR$(10)+";
        e += "\"" + lignes[i] + "\"";
    }
    if (fin) e += "+CHR$(13)+CHR$(10)";
    return e;
}

TEST_P(TextesCompte, Programme) {
    const Cas_Texte& c = GetParam();
    const bool memo = std::string(c.genre).starts_with("MEMO");
    const bool riche = std::string(c.genre) == "MEMO_RICH";
    // The text as the program reads it, and as the control counts it.
    std::string lu;
    for (size_t i = 0; i < c.lignes.size(); ++i) lu += (i ? "\r\n" : "") + c.lignes[i];
    if (c.fin) lu += "\r\n";
    const std::string fin_ligne = riche ? "\r" : "\r\n";
    const auto compte = [&](const std::string& t) {
        return riche ? Remplace_Tout(t, "\r\n", "\r") : t;
    };
    const auto lit = [&](const std::string& t) {
        return riche ? Remplace_Tout(t, "\r", "\r\n") : t;
    };
    const std::string modele = compte(lu);
    std::vector<size_t> debuts;
    for (size_t i = 0, s = 0; i < c.lignes.size(); s += c.lignes[i].size() + fin_ligne.size(), ++i)
        debuts.push_back(s);

    Lignes p = {"DIM P%", "FILE_OPEN_WRITE 1,\"out.txt\"", std::string(c.genre) + " 1",
                "TEXT 1," + Expression(c.lignes, c.fin)};
    std::string attendu;
    const auto ecrit = [&](const std::string& expression, const std::string& valeur) {
        p.push_back("FILE_WRITELN 1," + expression);
        attendu += valeur + "\r\n";
    };
    const std::string texte = "\"[\"+TEXT$(1)+\"]\"";
    ecrit("STR$(LEN(TEXT$(1)))", std::to_string(lu.size()));
    ecrit(texte, "[" + lu + "]");
    size_t derniere = 0; // the last line with characters
    for (size_t i = 0; i < c.lignes.size(); ++i) {
        const std::string s = std::to_string(debuts[i]), n = std::to_string(c.lignes[i].size());
        if (c.lignes[i].empty()) continue;
        derniere = i;
        p.push_back("SELECT_TEXT 1," + std::to_string(debuts[i] + 1) + "," + n);
        ecrit("\"[\"+SELECT_READ$(1)+\"]\"+STR$(CARET_POSITION(1))", "[" + c.lignes[i] + "]" + s);
        p.push_back("CARET_POSITION 1," + std::to_string(debuts[i] + c.lignes[i].size()));
        ecrit("STR$(CARET_POSITION(1))", std::to_string(debuts[i] + c.lignes[i].size()));
    }
    const size_t d = debuts[derniere];
    p.push_back("TEXT_INSERT 1," + std::to_string(d) + ",\"#\"");
    ecrit(texte, "[" + lit(std::string(modele).insert(d, "#")) + "]");
    p.push_back("TEXT_DELETE 1," + std::to_string(d) + ",1");
    ecrit(texte, "[" + lu + "]");
    p.push_back("SELECT_TEXT 1," + std::to_string(d + 1) + ",1");
    p.push_back("SELECT_DELETE 1");
    ecrit(texte, "[" + lit(std::string(modele).erase(d, 1)) + "]");
    p.push_back("TEXT 1," + Expression(c.lignes, c.fin));
    if (memo) {
        ecrit("STR$(COUNT(1))", std::to_string(c.lignes.size()));
        for (size_t i = 0; i < c.lignes.size(); ++i) {
            const std::string k = std::to_string(i + 1);
            ecrit("\"[\"+ITEM_READ$(1," + k + ")+\"]\"", "[" + c.lignes[i] + "]");
            p.push_back("ITEM_SELECT 1," + k);
            ecrit("\"[\"+SELECT_READ$(1)+\"]\"+STR$(CARET_POSITION(1))",
                  "[" + c.lignes[i] + "]" + std::to_string(debuts[i]));
        }
        const std::string cherche = "\"" + c.lignes[derniere] + "\"";
        const size_t n = c.lignes[derniere].size();
        p.push_back("P% = FIND(" + cherche + ",1,1)");
        ecrit("STR$(P%)", std::to_string(d + n));
        p.push_back("P% = REPLACE(" + cherche + ",\"XY\",1,1)");
        ecrit("STR$(P%)+\"[\"+SELECT_READ$(1)+\"]\"", std::to_string(d + 2) + "[XY]");
        ecrit(texte, "[" + lit(std::string(modele).replace(d, n, "XY")) + "]");
    }
    p.insert(p.end(), {"FILE_CLOSE 1", "TERMINATE"});
    EXPECT_EQ(Execute(Joint(p)), Lignes{});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), attendu) << Joint(p);
}

#define TEXTES_DE(GENRE)                                                                           \
    {GENRE " une ligne", GENRE, {"ab"}, false},                                                    \
        {GENRE " deux lignes", GENRE, {"ab", "cde"}, false},                                       \
        {GENRE " trois lignes", GENRE, {"ab", "cde", "f"}, false},                                 \
        {GENRE " une ligne et sa fin", GENRE, {"ab"}, true}, {                                     \
        GENRE " une derniere ligne vide", GENRE, {"ab", "cde", ""}, true                           \
    }

const Cas_Texte cas_textes[] = {
    TEXTES_DE("EDIT"), TEXTES_DE("MEMO"),      TEXTES_DE("COMBO"),
    TEXTES_DE("SPIN"), TEXTES_DE("MEMO_RICH"),
};
TABLE_DE_CAS(Genres, TextesCompte, cas_textes);

class Textes : public ProgrammeTest {};

// The edit text changes only by TEXT, by a choice and by CLEAR; adding,
// inserting and deleting items leave it, with no change event, and keep the
// chosen item where it is.
TEST_F(Textes, UnCOMBOGardeSonTexte) {
    Verifie_Sorties({{"combo",
                      {"DIM N%",
                       "LABEL CH",
                       "COMBO 1",
                       "TEXT 1,\"typed\"",
                       "ON_CHANGE 1,CH",
                       "ITEM_ADD 1,\"a\"",
                       "ITEM_INSERT 1,1,\"b\"",
                       "PRINT_TARGET_IS 1",
                       "PRINT \"c\"",
                       "FILE_WRITELN 1,TEXT$(1)+STR$(ITEM_INDEX(1))+STR$(COUNT(1))+STR$(N%)",
                       "ITEM_SELECT 1,2",
                       "ITEM_DELETE 1,2",
                       "FILE_WRITELN 1,TEXT$(1)+STR$(ITEM_INDEX(1))+STR$(COUNT(1))",
                       "ITEM_SELECT 1,1",
                       "ITEM_INSERT 1,1,\"d\"",
                       "FILE_WRITELN 1,TEXT$(1)+STR$(ITEM_INDEX(1))+STR$(COUNT(1))",
                       "TEXT 1,\"kept\"",
                       "SORT 1",
                       "FILE_WRITELN 1,TEXT$(1)+ITEM_READ$(1,1)",
                       "COMBO 2",
                       "CONTENT_COPY 1,2",
                       "FILE_WRITELN 1,TEXT$(2)+STR$(COUNT(2))",
                       "CLEAR 1",
                       "FILE_WRITELN 1,\"[\"+TEXT$(1)+\"]\"+STR$(COUNT(1))"},
                      {"typed030", "a02", "b23", "keptb", "kept0", "[]0"},
                      {"CH:", "N% = N% + 1", "RETURN"}}});
}

// PRINT alone adds an empty line, which is a line; the lines survive a save
// and a load, an empty last one included.
TEST_F(Textes, LesLignesDUnMEMO) {
    Verifie_Sorties(
        {{"memo",
          {"MEMO 1",
           "PRINT_TARGET_IS 1",
           "PRINT",
           "FILE_WRITELN 1,STR$(COUNT(1))",
           "PRINT \"a\"",
           "PRINT",
           "PRINT",
           "FILE_WRITELN 1,STR$(COUNT(1))+\"[\"+ITEM_READ$(1,2)+\"][\"+ITEM_READ$(1,4)+\"]\"",
           "FILE_WRITELN 1,STR$(LEN(TEXT$(1)))",
           "ITEM_ADD 1,\"\"",
           "FILE_WRITELN 1,STR$(COUNT(1))",
           "ITEM_DELETE 1,5",
           "ITEM_DELETE 1,1",
           "FILE_WRITELN 1,STR$(COUNT(1))+ITEM_READ$(1,1)",
           "FILE_SAVE 1,\"m.txt\"",
           "MEMO 2",
           "FILE_LOAD 2,\"m.txt\"",
           "FILE_WRITELN 1,STR$(COUNT(2))+STR$(LEN(TEXT$(2)))",
           "TEXT 1,\"\"",
           "FILE_WRITELN 1,STR$(COUNT(1))"},
          {"1", "4[a][]", "9", "5", "3a", "37", "0"}}});
}

// The test functions show their arguments in a box and give them back joined.
TEST_F(Textes, LesFonctionsFTEST) {
    ASSERT_TRUE(Nouvel_Editeur());
    std::remove((dossier_ + "/boxes.log").c_str());
    // One call per statement: the boxes come in the program's order.
    EXPECT_EQ(Execute(Joint({"DIM A$", "A$ = FTESTI$(12)", "A$ = A$+\"|\"+FTESTR$(1.5)",
                             "A$ = A$+\"|\"+FTESTII$(1,0-2)", "A$ = A$+\"|\"+FTESTRR$(0.25,3)",
                             "A$ = A$+\"|\"+FTESTIII$(1,2,3)", "A$ = A$+\"|\"+FTESTRRR$(1,2.5,1/4)",
                             "FILE_OPEN_WRITE 1,\"out.txt\"", "FILE_WRITELN 1,A$", "FILE_CLOSE 1",
                             "A$ = FTESTI$(1.5)", "TERMINATE"})),
              Lignes{"11/(52) Not correct string expression : Whole number expected"});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "12|1.5|1-2|0.253|123|12.50.25\r\n");
    EXPECT_EQ(Boites(),
              (Lignes{"FTESTI$\n\rP1=12", "FTESTR$\n\rP1=1.5", "FTESTII$\n\rP1=1\n\rP2=-2",
                      "FTESTRR$\n\rP1=0.25\n\rP2=3", "FTESTIII$\n\rP1=1\n\rP2=2\n\rP3=3",
                      "FTESTRRR$\n\rP1=1\n\rP2=2.5\n\rP3=0.25"}));
}

// Behind ADR_VARTAB: the reference to the variable table, Prochaine_Variable
// (one more after a DIM), then the ten words of Adresses_Tables: ADR_VARTAB
// itself and the references to the nine array pools, each readable (nil here).
TEST_F(Textes, LesMotsDerriereADR_VARTAB) {
    Lignes corps = {"DIM ADR_VARTAB",
                    "DIM A%, N%, K%, W%",
                    "PEEK_REVERSE",
                    "A% = ADR_VARTAB",
                    "N% = PEEK32(A%+4)",
                    "DIM X",
                    "FILE_WRITELN 1,STR$(PEEK32(A%+4)-N%)",
                    "FILE_WRITELN 1,STR$(PEEK32(A%+8)-A%)+STR$(SGN(PEEK32(A%)))",
                    "FOR K% = 1 TO 9",
                    "W% = PEEK32(A%+8+4*K%)",
                    "FILE_WRITELN 1,STR$(SGN(W%))+STR$(PEEK32(W%))",
                    "NEXT K%"};
    Lignes sortie = {"1", "01"};
    for (int k = 1; k <= 9; ++k) sortie.push_back("10");
    Verifie_Sorties({{"adr_vartab", corps, sortie}});
}

} // namespace
