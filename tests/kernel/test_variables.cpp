// The variable store: the identifier rule, the scoped lookup, growth, removal with
// the index kept in step, the generation counter, parameters, function names and
// the addresses of scalar values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Variables = NoyauTest;

// 2 to the power 31: an address below it stays positive when held in a signed 32-bit integer.
constexpr uint64_t Limite = uint64_t(1) << 31;

// The stored name of the entry the scoped lookup finds, "" for none.
std::string Trouvee(const std::string& nom) {
    int32_t index = 0;
    return Cherche_Variable(nom, index) ? Table_Variables[size_t(index)].Nom : "";
}

// Gives -1 for an absent name, which works because a failed lookup leaves its output argument
// alone.
int32_t Index(const std::string& nom) {
    int32_t index = -1;
    Cherche_Variable(nom, index);
    return index;
}

// A null pointer means "not inside one". Portee_Changee must come after the four fields are set,
// since it tells the store that the scope is different; the generation test relies on it.
void Portee(const char* sub, const char* fnc) {
    Contexte.Dans_SUB = sub != nullptr;
    Contexte.Nom_SUB = sub ? sub : "";
    Contexte.Dans_FNC = fnc != nullptr;
    Contexte.Nom_FNC = fnc ? fnc : "";
    Portee_Changee();
}

TEST_F(Variables, RegleDesIdentifiants) {
    const struct {
        std::string nom;
        bool legal;
    } cas[] = {
        {"A", true},
        {"a", true},
        {"5", false},
        {"A5", true},
        {"5A", false},
        {"A$B", false},
        {"A_B$", true},
        {"_A", false},
        {"A_", true},
        {"A%%", false},
        {"a_b%", true},
        {"\xC9T\xC9", false},
        {"A\xE9", false},
        {"", false},
        {"$", false},
        {"A!B", false},
        {"A B", false},
        {std::string(200, 'Z'), true},
        {std::string(201, 'Z'), false},
    };
    // The cases pin down the rule: an ASCII letter first, then letters, digits or underscores, at
    // most one '%' or '$' and only at the end, 200 characters at most. "A%%" fails on its second
    // suffix and "$" has no letter. '!' is refused here even though it joins the two halves of
    // stored local names such as CALCUL!X.
    for (const auto& c : cas) EXPECT_EQ(Nom_Variable_Correct(c.nom), c.legal) << c.nom;
}

TEST_F(Variables, LaCasseNeFaitQuUneVariable) {
    Cree_Variable_Entiere("a%");
    // Names are stored in capitals. 53 is the first index a program's variable gets after a reset;
    // predefined entries such as PI, at 17, lie below it.
    EXPECT_EQ(Table_Variables[53].Nom, "A%");
    EXPECT_EQ(Index("A%"), 53);
    EXPECT_EQ(Index("a%"), 53);
    EXPECT_EQ(Type_Variable("a%"), 1);
}

TEST_F(Variables, LesLocauxCachentLesGlobauxLeTempsDeLeurProcedure) {
    for (const char* nom : {"X", "Y", "CALCUL!X", "FN!X", "FN!Y", "CALCUL!Z"})
        Cree_Variable_Reelle(nom);
    // The lookup tries the SUB's prefix, then the function's, then the bare name. With CALCUL and
    // FN both active, x gives CALCUL!X, while y finds no CALCUL!Y and falls to FN!Y. Outside
    // CALCUL, z finds nothing although CALCUL!Z is still stored.
    const struct {
        const char *sub, *fnc, *nom, *trouvee;
    } cas[] = {
        {nullptr, nullptr, "x", "X"},
        {"CALCUL", nullptr, "x", "CALCUL!X"},
        {nullptr, "FN", "x", "FN!X"},
        {"CALCUL", "FN", "x", "CALCUL!X"},
        {"CALCUL", "FN", "y", "FN!Y"},
        {"CALCUL", nullptr, "y", "Y"},
        {"CALCUL", nullptr, "z", "CALCUL!Z"},
        {nullptr, nullptr, "z", ""},
        {nullptr, "FN", "z", ""},
    };
    for (const auto& c : cas) {
        Portee(c.sub, c.fnc);
        EXPECT_EQ(Trouvee(c.nom), c.trouvee)
            << (c.sub ? c.sub : "-") << " " << (c.fnc ? c.fnc : "-") << " " << c.nom;
    }
}

TEST_F(Variables, LesRecherchesLocalesNeRegardentQueLeurPrefixe) {
    Cree_Variable_Reelle("X");
    Cree_Variable_Reelle("CALCUL!X");
    // Only the names are set, not the Dans_ flags, because these two lookups must depend on the
    // prefix alone.
    Contexte.Nom_SUB = "CALCUL";
    Contexte.Nom_FNC = "FN";
    int32_t index = 7;
    EXPECT_TRUE(Cherche_Variable_SUB("X", index)); // whatever the scope flags say
    EXPECT_EQ(index, 54);
    EXPECT_FALSE(Cherche_Variable_FNC("X", index));
    // Still 54, left by the successful lookup: the failed one neither fell back to the global X at
    // 53 nor touched the index.
    EXPECT_EQ(index, 54);
}

TEST_F(Variables, UnNomAbsentNeDonneRien) {
    int32_t index = 1234;
    EXPECT_FALSE(Cherche_Variable("NOPE", index));
    // Callers may preload a default, since a miss does not overwrite it.
    EXPECT_EQ(index, 1234);
    EXPECT_FALSE(Variable_Existe("NOPE"));
    EXPECT_EQ(Type_Variable("NOPE"), 0);
    // Reading by value gives 0 for a missing name, while reading by address gives a null pointer
    // that the caller must check.
    EXPECT_EQ(Valeur_Entiere("NOPE%"), 0);
    EXPECT_EQ(Lit_Variable_Entiere("NOPE%"), nullptr);
    EXPECT_EQ(Lit_Variable_Chaine("NOPE$"), nullptr);
    EXPECT_EQ(Lit_Variable_Reelle("NOPE"), nullptr);
}

TEST_F(Variables, LaTableGranditAuSeiziemeNom) {
    EXPECT_EQ(Table_Variables.size(), 69u);
    // Each name carries the index it should receive. V53 to V67 are fifteen names that fit without
    // growth; V68 is the sixteenth and adds one slot, V69 another.
    for (int i = 53; i <= 67; ++i) Cree_Variable_Reelle("V" + std::to_string(i));
    EXPECT_EQ(Table_Variables.size(), 69u);
    Cree_Variable_Reelle("V68");
    EXPECT_EQ(Table_Variables.size(), 70u);
    // In both checks the table has two slots more than the capacity: 70 against 68, then 71
    // against 69.
    EXPECT_EQ(Contexte.Capacite_Variables, 68);
    Cree_Variable_Reelle("V69");
    EXPECT_EQ(Table_Variables.size(), 71u);
    EXPECT_EQ(Contexte.Capacite_Variables, 69);
    // Growth must not move or lose an entry, so every V name is still at its own number.
    for (int i = 53; i <= 69; ++i) EXPECT_EQ(Index("V" + std::to_string(i)), i);
}

TEST_F(Variables, UnRetraitDecaleLesEntreesSuivantesEtLeursValeurs) {
    Cree_Variable_Reelle("A");
    Cree_Variable_Entiere("B%");
    Cree_Variable_Chaine("C$");
    Ecrit_Variable_Reelle(Index("A"), 1.5);
    Ecrit_Variable_Entiere(Index("B%"), 7);
    Ecrit_Variable_Chaine(Index("C$"), "a text longer than the small buffer");
    // Removing A at 53 shifts B% from 54 to 53 and C$ from 55 to 54. Any index obtained before a
    // removal may therefore point at another variable and must be looked up again.
    Libere_Variable(Index("A"));
    EXPECT_EQ(Prochaine_Variable, 55);
    EXPECT_FALSE(Variable_Existe("A"));
    EXPECT_EQ(Index("B%"), 53);
    EXPECT_EQ(Index("C$"), 54);
    EXPECT_EQ(Valeur_Entiere("B%"), 7);
    EXPECT_EQ(std::string(Lit_Variable_Chaine("C$")), "a text longer than the small buffer");
    // The slot vacated at the end is wiped, so no second copy of C$ remains beyond the last used
    // entry.
    EXPECT_EQ(Table_Variables[55].Nom, "");
    EXPECT_EQ(Table_Variables[55].Type, 0);
    EXPECT_EQ(Index("PI"), 17); // earlier entries stay
    Cree_Variable_Reelle("A");
    // A new variable goes to the end, even if its name once stood earlier.
    EXPECT_EQ(Index("A"), 55);
    Libere_Variable(Index("C$"));
    EXPECT_EQ(Index("A"), 54);
}

TEST_F(Variables, DeuxHomonymesLePremierGagneEtLeSuivantPrendSaPlace) {
    Cree_Variable_Reelle("D");
    Cree_Variable_Reelle("E");
    // Creation does not check for an existing name: the table now holds D, E, D at 53, 54 and 55.
    Cree_Variable_Reelle("D");
    EXPECT_EQ(Index("D"), 53);
    Libere_Variable(53);
    EXPECT_EQ(Index("E"), 53);
    // The second D, hidden until now, moved from 55 to 54 and is found once the first is gone.
    EXPECT_EQ(Index("D"), 54);
}

// Each change of names gives another generation. A removal that undoes the latest
// creation gives back the generation from before it (the names are as they were),
// and the same creation from the same state gives the same one again; a removal
// that moves entries gives one never seen.
TEST_F(Variables, ChaqueChangementDeNomsChangeLaGeneration) {
    Cree_Variable_Reelle("G");
    // The actions form a sequence and cannot be reordered freely: the removal needs the H$ made by
    // the creation before it.
    const std::pair<const char*, std::function<void()>> cas[] = {
        {"creation", [] { Cree_Variable_Chaine("H$"); }},
        {"removal", [] { Libere_Variable(Index("H$")); }},
        {"scope", [] { Portee("CALCUL", nullptr); }},
        {"reset", [] { Init_Analyseur_De_Ligne(); }},
    };
    for (const auto& [quoi, action] : cas) {
        const uint64_t avant = Generation_Variables;
        action();
        EXPECT_NE(Generation_Variables, avant) << quoi;
    }

    // The reset that ended the loop erased the program's names and G with them, so G is created
    // afresh at 53 as the base state.
    Cree_Variable_Reelle("G");
    const uint64_t sans = Generation_Variables;
    Cree_Variable_Chaine("H$");
    const uint64_t avec = Generation_Variables;
    Libere_Variable(Index("H$"));
    EXPECT_EQ(Generation_Variables, sans);
    Cree_Variable_Chaine("H$");
    EXPECT_EQ(Generation_Variables, avec);
    Libere_Variable(Index("H$"));
    // The kind comes from the function called, not from the suffix, so this H$ is an integer and
    // its state differs from the one with a text H$.
    Cree_Variable_Entiere("H$"); // another kind: another state
    EXPECT_NE(Generation_Variables, avec);
    Libere_Variable(Index("H$"));
    EXPECT_EQ(Generation_Variables, sans);

    Cree_Variable_Chaine("H$");
    // G is not the latest creation, so this removal moves H$ from 54 to 53 and cannot restore an
    // earlier generation, even though the set of names is smaller again.
    Libere_Variable(Index("G")); // H$ moves down
    EXPECT_NE(Generation_Variables, sans);
    EXPECT_NE(Generation_Variables, avec);
    EXPECT_EQ(Index("H$"), 53);
}

TEST_F(Variables, LeResetOublieLesNomsDuProgramme) {
    Cree_Variable_Reelle("Q");
    Init_Analyseur_De_Ligne();
    EXPECT_FALSE(Variable_Existe("Q"));
    // The reset keeps the predefined names in place and hands out 53 again, the index Q had.
    EXPECT_EQ(Index("PI"), 17);
    Cree_Variable_Reelle("R");
    EXPECT_EQ(Index("R"), 53);
}

TEST_F(Variables, ParametresDesProcedures) {
    // Parameter names are stored with their procedure's prefix, and only the first
    // Nombre_Parametres of them count. FN!RESULT stands second in a list whose count is 1, and
    // VIDE!A has a count of 0, so neither is a parameter.
    Table_SUB[1].Noms_Parametres = {"CALCUL!A%", "CALCUL!B$"};
    Table_SUB[1].Nombre_Parametres = 2;
    Table_FNC[2].Noms_Parametres = {"FN!X", "FN!RESULT"}; // the result variable follows
    Table_FNC[2].Nombre_Parametres = 1;
    Table_SUB[3].Noms_Parametres = {"VIDE!A"};
    Table_SUB[3].Nombre_Parametres = 0;
    EXPECT_TRUE(Est_Parametre_SUB("calcul!a%", 1));
    EXPECT_TRUE(Est_Parametre_SUB("CALCUL!B$", 1));
    EXPECT_FALSE(Est_Parametre_SUB("CALCUL!C", 1));
    EXPECT_TRUE(Est_Parametre_FNC("FN!X", 2));
    EXPECT_FALSE(Est_Parametre_FNC("FN!RESULT", 2));
    EXPECT_FALSE(Est_Parametre_SUB("VIDE!A", 3));
    // A number outside the table answers false instead of reading beyond it.
    EXPECT_FALSE(Est_Parametre_SUB("CALCUL!A%", 99)); // no such entry
}

TEST_F(Variables, SeulsLesTableauxDeSorte4Et9RefusentUnNomDeFonction) {
    // Refusal needs both a function's name and kind 4 or 9. SIN with kind 3 or 6 is accepted, and
    // so is SINUS with kind 9, because the whole name must match.
    const struct {
        const char* nom;
        int32_t type;
        bool refuse;
    } cas[] = {
        {"sin", 9, true},  {"SIN", 4, true},   {"SIN", 3, false},   {"SIN", 6, false},
        {"CHR$", 9, true}, {"CHR$", 2, false}, {"SINUS", 9, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Nom_Reserve_Fonction(c.nom, c.type), c.refuse) << c.nom << " " << c.type;
}

TEST_F(Variables, LesAdressesDesScalairesSontEnMemoireBasse) {
    Cree_Variable_Entiere("I%");
    Cree_Variable_Reelle("R");
    Cree_Variable_Chaine("S$");
    Cree_Variable_Chaine("L$");
    Ecrit_Variable_Entiere(Index("I%"), 42);
    Ecrit_Variable_Reelle(Index("R"), 2.5);
    const std::string long_texte(100, 'q');
    Ecrit_Variable_Chaine(Index("L$"), long_texte);
    // A null text address therefore has two meanings, an absent variable or an empty one;
    // Variable_Existe tells them apart.
    EXPECT_EQ(Lit_Variable_Chaine("S$"), nullptr); // empty text
    int32_t* i = Lit_Variable_Entiere("i%");
    double* r = Lit_Variable_Reelle("r");
    char* l = Lit_Variable_Chaine("L$");
    ASSERT_TRUE(i && r && l);
    EXPECT_EQ(*i, 42);
    EXPECT_EQ(*r, 2.5);
    // The length is given explicitly, so the check does not depend on a terminating zero.
    EXPECT_EQ(std::string(l, 100), long_texte);
    const std::pair<const void*, size_t> adresses[] = {{i, 4}, {r, 8}, {l, 100}};
    for (const auto& [p, n] : adresses) {
        const uint64_t a = reinterpret_cast<uintptr_t>(p);
        // The end of the value counts, not just its start: the last of the 100 bytes of L$ must
        // also lie below the limit.
        EXPECT_LE(a + n, Limite);
        EXPECT_TRUE(memoire_basse::Adresse_Valide(a, n));
    }
    *i = 9; // a write through the address is the variable's value
    // The pointer leads to the store itself and not to a copy.
    EXPECT_EQ(Valeur_Entiere("I%"), 9);
}

} // namespace
