// DATA reading: the items of the DATA statements as one stream, the cursor's
// placement by Restore_DATA, and error 60 at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/data_reading.h"
#include "kernel/errors.h"
#include "kernel/tables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

class Donnees : public NoyauTest {
  protected:
    // A prepared program, the cursor placed as before a run.
    void Prepare(const Lignes& instructions) {
        Contexte.Programme_Prepare = instructions;
        Restore_DATA("");
    }
    // Every item until the DATA run out (at most 20).
    static Lignes Tout_Lire() {
        Lignes items;
        while (items.size() < 20 && Lit_DATA_Suivant()) items.push_back(Contexte.Parametre[1]);
        return items;
    }
    void Declare_Label(const std::string& nom, int32_t index) {
        Table_Labels[size_t(Prochain_Label)] = {nom, index};
        ++Prochain_Label;
    }
};

TEST_F(Donnees, ItemsDesInstructionsDATA) {
    struct Cas {
        Lignes programme;
        Lignes items;
    };
    const Cas cas[] = {
        {{"DATA 1,2,3"}, {"1", "2", "3"}},
        {{"DATA \"A,B\",C"}, {"\"A,B\"", "C"}},
        {{"DATA 1, 2"}, {"1", " 2"}},
        {{"DATA 1,,2"}, {"1", "", "2"}},
        {{"DATA 1,", "DATA 2"}, {"1", "2"}},
        {{"DATA \"A,B"}, {"\"A,B"}},
        {{"DATA ,"}, {""}},
        // Lower case, blanks and control characters around, other statements between.
        {{"data x,Y", "PRINT 1", "\t DATA  z \r"}, {"x", "Y", " z"}},
        {{"READ A", "DATA 7"}, {"7"}},
        {{"DATA", "DATA   ", "DATAX 1", "DATA\t1", "A$ = \"DATA 2\"", "DATA 3"}, {"3"}},
    };
    for (const Cas& c : cas) {
        Prepare(c.programme);
        EXPECT_TRUE(Contexte.DATA_Trouve);
        EXPECT_EQ(Tout_Lire(), c.items) << c.programme.front();
    }
}

TEST_F(Donnees, SansDATALeCurseurNEstPasPlace) {
    Prepare({"READ A", "DATA", "PRINT A"});
    EXPECT_FALSE(Contexte.DATA_Trouve);
}

TEST_F(Donnees, Erreur60PuisRestoreRendLesItems) {
    Prepare({"DATA 1", "PRINT", "READ A"});
    Contexte.Numeros_Lignes_Source = {"3", "5", "7"};
    Contexte.Numero_Ligne = 2;
    ASSERT_TRUE(Lit_DATA_Suivant());
    EXPECT_EQ(Contexte.Parametre[1], "1");
    Programme_Arrete = false;
    EXPECT_FALSE(Lit_DATA_Suivant());
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_EQ(Contexte.Parametre[1], "1");
    EXPECT_EQ(Boites(), Lignes{"(60) Out of data. Line : 7"});
    EXPECT_EQ(Contexte.DATA_Index_Courant, 0);
    EXPECT_EQ(Contexte.DATA_Reste, "");
    EXPECT_FALSE(Lit_DATA_Suivant()); // still nothing until the cursor moves back

    Restore_DATA("");
    EXPECT_EQ(Tout_Lire(), Lignes{"1"});
}

TEST_F(Donnees, RestoreDepuisUnLabel) {
    const Lignes programme = {"DATA 1", "X = 1", "L:", "DATA 2", "M:"};
    Prepare(programme);
    Declare_Label("L", 2);
    Declare_Label("M", 4);
    Declare_Label("L", 0); // a second declaration of L is not the one used

    Restore_DATA("L");
    EXPECT_EQ(Contexte.DATA_Index_Trouve, 3);
    EXPECT_EQ(Contexte.DATA_Texte_Trouve, "2");
    EXPECT_EQ(Tout_Lire(), Lignes{"2"});

    Restore_DATA("NONE"); // not declared: from the first statement
    EXPECT_EQ(Tout_Lire(), (Lignes{"1", "2"}));

    // After the last DATA: nothing found, the rest of the cursor as it was.
    Restore_DATA("L");
    Restore_DATA("M");
    EXPECT_FALSE(Contexte.DATA_Trouve);
    EXPECT_EQ(Contexte.DATA_Index_Trouve, 3);
    EXPECT_EQ(Contexte.DATA_Texte_Trouve, "2");
}

TEST_F(Donnees, ExtraitGaucheREAD) {
    const std::pair<const char*, const char*> cas[] = {
        {"A,B", "A"},      {"\"A,B\",C", "\"A,B\""}, {"", ""},         {"ABC", "ABC"}, {",X", ""},
        {"(1,2),3", "(1"}, {"\"\",\"", "\"\""},      {" A ,B", " A "},
    };
    for (const auto& [liste, item] : cas) EXPECT_EQ(Extrait_Gauche_READ(liste), item) << liste;
}

} // namespace
