// Error reports: the texts the box and the editor receive, the diversion of
// ON_ERROR_GOTO, and the trace entries of a run-time error.
#include <gtest/gtest.h>

#include <variant>

#include "kernel/errors.h"
#include "kernel/trace.h"
#include "tests/editor/standin.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/program_files.h"

namespace {

using Lignes = std::vector<std::string>;

class Erreurs : public NoyauTest {
  protected:
    // The failing statement is on source line 12 (statement index 3).
    void SetUp() override {
        // Must come first: it makes the window and sets the box log. The lines below then place
        // the failing statement.
        NoyauTest::SetUp();
        Contexte.Programme_Prepare = {"A", "B", "C", "D"};
        Contexte.Numeros_Lignes_Source = {"1", "2", "9", "12"};
        // An index from 0 into both lists above: 3 is statement "D", whose source line is "12".
        // The gap between index and line lets a test tell which of the two a report used.
        Contexte.Numero_Ligne = 3;
    }
};

struct Cas_Message {
    // The alternative held decides which of the two reporters is called.
    std::variant<Erreur, Structure> erreur;
    int langue;
    const char* detail;
    const char* boite;
    const char* editeur;
};

const Cas_Message cas_messages[] = {
    {Erreur::Objet_Hors_Limites, 1, "", "(47) OBJECT number out of range. Line : 12",
     "12/(47) OBJECT number out of range"},
    {Erreur::Expression_Arithmetique, 1, "Error when dividing",
     "(29) Not correct arithmetic expression : Error when dividing. Line : 12",
     "12/(29) Not correct arithmetic expression : Error when dividing"},
    {Erreur::Objet_Hors_Limites, 2, "", "(47) Num\xE9ro d'OBJET hors limites. Line : 12",
     "12/(47) Num\xE9ro d'OBJET hors limites"},
    {Structure::Trop_Imbrications, 1, "", "(27) Too much nested GOSUB or EVENTS (more than 1000)",
     "-1/(27) Too much nested GOSUB or EVENTS (more than 1000)"},
    {Structure::STOP, 1, "", "(61) STOP at Line3", "-1/(61) STOP at Line3"},
    {Erreur::Instruction_Illegale, 1, "", "(32) Illegal statement. Line : 12",
     "12/(32) Illegal statement"},
};

// Two overloads under one name, so that the generic lambda in Signale compiles for both
// alternatives of the variant.
bool Signale_Erreur(Erreur e) {
    return Erreur_Execution(e);
}
bool Signale_Erreur(Structure e) {
    return Erreur_Structure(e);
}

void Signale(const Cas_Message& c) {
    // Set for each case, even to an empty text, so that a detail from the previous case can't
    // reach this report.
    Texte_Erreur_Expression = c.detail;
    Langue = c.langue;
    // Lowered first, so that the check below proves that this report stopped the program.
    Programme_Arrete = false;
    EXPECT_TRUE(std::visit([](auto e) { return Signale_Erreur(e); }, c.erreur));
    EXPECT_TRUE(Programme_Arrete);
}

TEST_F(Erreurs, TexteDeLaBoiteEnModeAutonome) {
    Lignes attendues;
    for (const auto& c : cas_messages) {
        Signale(c);
        attendues.push_back(c.boite);
    }
    EXPECT_EQ(Boites(), attendues);
}

// A failure found in an evaluation travels as the pending detail to the error that
// reports it: shown after an error that takes a detail, not after one that does not.
TEST_F(Erreurs, LeDetailEnAttenteSuitLErreurQuiLePrend) {
    for (int langue : {1, 2}) {
        Langue = langue;
        // Echec runs on a clean flag, as a new evaluation would; a failure already pending would
        // be the inner one, whose detail is kept.
        Erreur_Expression = false;
        Echec(Detail::Division);
        EXPECT_TRUE(Erreur_Expression);
        Erreur_Execution(Erreur::Expression_Arithmetique);
        Erreur_Execution(Erreur::Objet_Hors_Limites);
    }
    Erreur_Expression = false;
    Echec(Detail::Objet_Non_Cree);
    Echec_Sans_Detail(); // an outer failure keeps the inner detail
    // Langue is still 2 after the loop, hence the French text. The detail shown is the inner
    // Objet_Non_Cree.
    Erreur_Execution(Erreur::Expression_Objet);
    EXPECT_EQ(Boites(),
              (Lignes{"(29) Not correct arithmetic expression : Error when dividing. Line : 12",
                      "(47) OBJECT number out of range. Line : 12",
                      "(29) Expression arithm\xE9tique incorrecte : Erreur pendant la division. "
                      "Line : 12",
                      "(47) Num\xE9ro d'OBJET hors limites. Line : 12",
                      "(46) Expression incorrecte dans le num\xE9ro d'OBJET : L'OBJET n'existe "
                      "pas (pas cr\xE9\xE9). Line : 12"}));
}

TEST_F(Erreurs, TexteEnvoyeALEditeur) {
    editeur::Substitut editeur;
    // The substitute editor must be listening before the first report is sent, and Mode_Autonome
    // is turned off so that reports go to it and not to a box.
    ASSERT_TRUE(editeur.Ecoute());
    Contexte.Mode_Autonome = false;
    Lignes attendues;
    for (const auto& c : cas_messages) {
        Signale(c);
        attendues.push_back(c.editeur);
    }
    EXPECT_EQ(editeur.Notifications(), attendues);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Erreurs, SansEditeurRienNEstEnvoyeEtLeProgrammeSArrete) {
    Contexte.Mode_Autonome = false;
    EXPECT_TRUE(Erreur_Execution(Erreur::Objet_Hors_Limites));
    EXPECT_TRUE(Programme_Arrete);
    // Type_Erreur holds the bare text, without number or line, even when nobody receives the
    // report.
    EXPECT_EQ(Type_Erreur, "OBJECT number out of range");
}

TEST_F(Erreurs, OnErrorGotoDetourne) {
    On_Error_Actif = true;
    // A statement index, like Numero_Ligne: the report moves execution there and leaves the
    // program running.
    Ligne_On_Error = 1;
    EXPECT_TRUE(Erreur_Execution(Erreur::Objet_Hors_Limites));
    EXPECT_FALSE(Programme_Arrete);
    EXPECT_EQ(Contexte.Numero_Ligne, 1);
    EXPECT_EQ(Numero_Erreur, 47);
    // Ligne_Erreur keeps the source line of the failing statement, although Numero_Ligne has
    // already moved to the handler.
    EXPECT_EQ(Ligne_Erreur, "12");
    EXPECT_EQ(Type_Erreur, "OBJECT number out of range");

    // A second error without rearming: the first diversion must leave On_Error_Actif set. A
    // structure error records "-1" as its line.
    EXPECT_TRUE(Erreur_Structure(Structure::Trop_Imbrications));
    EXPECT_FALSE(Programme_Arrete);
    EXPECT_EQ(Numero_Erreur, 27);
    EXPECT_EQ(Ligne_Erreur, "-1");
    EXPECT_TRUE(On_Error_Actif);
    EXPECT_TRUE(Boites().empty());
}

// "date|time" then the text: the stamp is the same for every line.
std::string Sans_Horodatage(const std::string& ligne) {
    const size_t barre = ligne.find('|');
    const size_t heure = Heure_Longue().size();
    // No separator stands between time and text, so the time is cut by its length. Only the length
    // of the current time is used, so it doesn't matter that the clock has moved on since the line
    // was written.
    return barre == std::string::npos ? ligne : ligne.substr(barre + 1 + heure);
}

Lignes Lignes_Trace(const std::string& contenu) {
    Lignes lignes;
    for (const std::string& ligne : Lignes_CRLF(contenu)) lignes.push_back(Sans_Horodatage(ligne));
    return lignes;
}

TEST_F(Erreurs, TraceDUneErreurDetourneeOuSignalee) {
    const std::string fichier = dossier_ + "/trace.txt";
    ASSERT_TRUE(Ouvre_Trace(fichier));
    On_Error_Actif = true;
    Erreur_Execution(Erreur::Objet_Hors_Limites);
    Erreur_Structure(Structure::Trop_Imbrications);
    // Diverted errors leave the trace open. The expected lines contain 47 but not 27: the diverted
    // structure error writes no entry.
    EXPECT_TRUE(Trace_Active);
    // Without the diversion, the next error stops the program, and the trace gets its entry and
    // then its closing line.
    On_Error_Actif = false;
    Erreur_Execution(Erreur::Label_Illegal);
    EXPECT_FALSE(Trace_Active);
    // The literals are split after \xB0 because a hex escape takes every hex digit that follows:
    // "\xB047" would be read as one oversized character.
    EXPECT_EQ(Lignes_Trace(Lit_Fichier(fichier)), (Lignes{"*** TRACE ON ***",
                                                          "*** ERROR n\xB0"
                                                          "47: OBJECT number out of range",
                                                          "*** ERROR n\xB0"
                                                          "56: Not a legal label",
                                                          "*** ERROR TRACE OFF ***"}));
}

TEST_F(Erreurs, LigneDeTraceCommenceParDateEtHeure) {
    const std::string fichier = dossier_ + "/trace.txt";
    ASSERT_TRUE(Ouvre_Trace(fichier));
    Ferme_Trace("*** TRACE OFF ***");
    const std::string contenu = Lit_Fichier(fichier);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(contenu.rfind(Date_Courte() + "|", 0), 0u) << contenu;
    std::string heure = "|";
    // Only the first two characters of the time are compared, so a minute or second that passes
    // between writing and checking doesn't matter.
    heure += Heure_Longue().substr(0, 2);
    EXPECT_NE(contenu.find(heure), std::string::npos) << contenu;
}

} // namespace
