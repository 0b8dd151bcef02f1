// The two function-name lists, letter case, and functions declared with FUNCTION.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kernel/function_names.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Checks the two yes/no lookups that tell whether a spelling is a function name, once for each of
// the two name lists. The first test walks both lists and asks both lookups about each entry, so a
// name that sits in both lists fails. The next tries chosen spellings, and the last fills the
// table of declared functions by hand and then runs the reset.
class NomsFonctions : public NoyauTest {};

TEST_F(NomsFonctions, ChaqueNomEstDansSaListeSeulement) {
    std::set<std::string> f, w;
    for (const char* nom : Noms_Fonctions_F) {
        ASSERT_NE(nom, nullptr);
        f.insert(nom);
        EXPECT_TRUE(Est_Fonction_F(nom)) << nom;
        EXPECT_FALSE(Est_Fonction_W(nom)) << nom;
    }
    for (const char* nom : Noms_Fonctions_W) {
        ASSERT_NE(nom, nullptr);
        w.insert(nom);
        EXPECT_TRUE(Est_Fonction_W(nom)) << nom;
        EXPECT_FALSE(Est_Fonction_F(nom)) << nom;
    }
    // The sets drop duplicates, so these are counts of distinct names: adding or removing a name
    // in a list means changing the number here.
    EXPECT_EQ(f.size(), 141u);
    EXPECT_EQ(w.size(), 53u);
}

TEST_F(NomsFonctions, CasseEtNomsVoisins) {
    struct Cas {
        const char* nom;
        bool f, w;
    };
    // The whole spelling must match, with case ignored and the $ counted as part of the name: left
    // answers in F, left$ in W, and len$ in neither.
    const Cas cas[] = {
        {"sin", true, false},
        {"Sin", true, false},
        {"Len", false, true},
        {"len$", false, false},
        {"ABS%", false, false},
        {"ABS$", false, false},
        {"left", true, false},
        {"left$", false, true},
        {"hex", false, true},
        {"Hex$", false, true},
        {"message_input", true, false},
        {"Message_Input$", false, true},
        {" ABS", false, false},
        {"ABS(", false, false},
        {"", false, false},
        {"AB", false, false},
        {"ABSS", false, false},
        {"\xE9", false, false},
        {"O3D_Z_SCALE", true, false},
        {"serial_read$", false, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Est_Fonction_F(c.nom), c.f) << c.nom;
        EXPECT_EQ(Est_Fonction_W(c.nom), c.w) << c.nom;
    }
}

TEST_F(NomsFonctions, UneFonctionDeclareeEstDesDeuxListesJusquAuReset) {
    Table_Fonctions_DLL[1].Nom = "MYFUNC";
    Table_Fonctions_DLL[2].Nom = "AUTRE"; // beyond the count: not declared
    Nombre_Fonctions_DLL = 1;
    for (const char* nom : {"MYFUNC", "myfunc", "MyFunc"}) {
        EXPECT_TRUE(Est_Fonction_F(nom)) << nom;
        EXPECT_TRUE(Est_Fonction_W(nom)) << nom;
    }
    EXPECT_FALSE(Est_Fonction_F("AUTRE"));
    EXPECT_FALSE(Est_Fonction_F("MYFUNC$"));

    // The reset must forget declared functions, or a name from one program would still be accepted
    // in the next.
    Init_Analyseur_De_Ligne();
    EXPECT_FALSE(Est_Fonction_F("MYFUNC"));
    EXPECT_FALSE(Est_Fonction_W("MYFUNC"));
}

} // namespace
