// The command families: every command of the language reference reaches a
// row, every family's rows are what the index finds, the spelling of the
// keywords, the three keywords that have two rows, the form of a few others; the
// reset before a run puts every family's state back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "executor/control/control_state.h"
#include "executor/devices/devices_state.h"
#include "executor/dispatch/families.h"
#include "executor/objects/objects_state.h"
#include "executor/runtime/runtime_state.h"
#include "kernel/reset.h"
#include "packager/reference.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/program_files.h"

namespace {

// Every row of every family, with the family's name.
template <typename Action> void Pour_Chaque_Ligne(Action action) {
    for (const Famille_Commandes& famille : Familles_Commandes)
        for (const Mot_Cle& m : famille.mots) action(famille, m);
}

// The forms of every row of one keyword.
std::multiset<Forme> Formes_De(const std::string& mot) {
    std::multiset<Forme> formes;
    Pour_Chaque_Ligne([&](const Famille_Commandes&, const Mot_Cle& m) {
        if (m.mot == mot) formes.insert(m.forme);
    });
    return formes;
}

// A command of the reference is written alone when its syntax is the keyword
// alone; else it takes an argument text. THEN, TO and STEP are words of the IF
// and FOR statements, not statements.
TEST(MotsCles, ChaqueCommandeDeLaReferenceAtteintUneLigne) {
    const packager::Lignes reference = Decoupe_Lignes(
        cp1252::Depuis_Utf8(Lit_Fichier(QUILLMARK_SOURCE_DIR "/resources/KEYWORDS.txt")));
    const std::set<std::string> mots_de_phrases = {"THEN", "TO", "STEP"};
    int commandes = 0;
    for (size_t i = 1; i <= packager::Debuts_Fiches(reference).size(); ++i) {
        const packager::Fiche fiche = packager::Lit_Fiche(reference, int(i));
        ASSERT_FALSE(fiche[packager::Genre_Anglais].empty());
        if (fiche[packager::Genre_Anglais][0] != "Type: Command") continue;
        const std::string& mot = fiche[packager::Mot].at(0);
        if (mots_de_phrases.count(mot)) continue;
        ++commandes;
        const bool seul = fiche[packager::Syntaxe].at(0) == mot;
        EXPECT_NE(Mot_Cle_Indexe(mot, seul), nullptr)
            << mot << (seul ? " alone" : " with arguments");
    }
    EXPECT_GT(commandes, 0);
}

// The index finds each row itself: no row hides another of the same keyword
// and the same place (alone, or with an argument text).
TEST(MotsCles, LIndexTrouveChaqueLigneDeChaqueFamille) {
    std::set<std::string> noms;
    for (const Famille_Commandes& famille : Familles_Commandes) {
        EXPECT_TRUE(noms.insert(famille.nom).second) << famille.nom;
        EXPECT_FALSE(famille.mots.empty()) << famille.nom;
    }
    Pour_Chaque_Ligne([](const Famille_Commandes& famille, const Mot_Cle& m) {
        EXPECT_EQ(Mot_Cle_Indexe(m.mot, m.forme == Forme::Seul), &m)
            << m.mot << " in " << famille.nom;
    });
    EXPECT_EQ(Mot_Cle_Indexe("NOT_A_KEYWORD", true), nullptr);
    EXPECT_EQ(Mot_Cle_Indexe("GOTO", true), nullptr); // GOTO alone is no keyword
}

// Upper case, letters, digits and "_", or the apostrophe alone: a blank or a
// lower-case letter would make the keyword unreachable.
TEST(MotsCles, OrthographeDesMots) {
    Pour_Chaque_Ligne([](const Famille_Commandes& famille, const Mot_Cle& m) {
        ASSERT_NE(m.mot, nullptr) << famille.nom;
        const std::string mot = m.mot;
        ASSERT_FALSE(mot.empty()) << famille.nom;
        if (mot == "'") return;
        for (char c : mot)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
                << "keyword " << mot;
    });
}

// Only PRINT, REM and ' have two rows: one alone and one with argument text.
TEST(MotsCles, SeulsPrintRemApostropheSontDoubles) {
    std::map<std::string, int> occurrences;
    Pour_Chaque_Ligne([&](const Famille_Commandes&, const Mot_Cle& m) { ++occurrences[m.mot]; });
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

class Familles : public NoyauTest {};

TEST_F(Familles, LaRemiseAvantUnRunRemetLEtatDeChaqueFamille) {
    Runtime = {true, true, false, false, false};
    Objets = {3, 2};
    Controle.Appels_SUB = {1};
    Controle.Appels_FNC = {1};
    Peripheriques.MIDI_Actif = true;
    Init_Analyseur_De_Ligne();
    EXPECT_FALSE(Runtime.INPUT_Marque);
    EXPECT_FALSE(Runtime.INPUT_Refaire);
    EXPECT_TRUE(Runtime.INPUT_Visible);
    EXPECT_TRUE(Runtime.INPUT_Termine);
    EXPECT_TRUE(Runtime.Ordre_POKE_Normal);
    EXPECT_EQ(Objets.Partie_SYNEDIT, 6);
    EXPECT_EQ(Objets.Cible_BUTTON_PICTURE, 1);
    EXPECT_TRUE(Controle.Appels_SUB.empty());
    EXPECT_TRUE(Controle.Appels_FNC.empty());
    EXPECT_FALSE(Peripheriques.MIDI_Actif);
}

} // namespace
