// READ and RESTORE over the DATA statements of a program, and INPUT with keys
// posted to FORM0: answers, echo, prompt syntax, the settings, the sources and
// the end of the wait when FORM0 goes away.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>

#include "executor/dispatch/execute_ligne.h"
#include "executor/runtime/runtime_state.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/system_variables.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;
using Boites_Attendues = std::vector<std::string>;

class LectureEntree : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        // A wait that a fault would make endless ends with FORM0 hidden.
        garde_.setSingleShot(true);
        QObject::connect(&garde_, &QTimer::timeout, [] { Form1->hide(); });
    }

    // Runs a program; answers the boxes it showed.
    Boites_Attendues Lance(const Lignes& lignes) {
        std::remove(journal_boites_.c_str());
        Programme(lignes);
        garde_.start(5000);
        Lance_Programme();
        garde_.stop();
        return Boites();
    }
    // One statement of the program that ran last, as its first line.
    void Instruction(const std::string& texte) {
        Contexte_Interpreteur& f = Contexte;
        f.Numero_Ligne = 0;
        f.Ligne_Courante = texte;
        Programme_Arrete = false;
        garde_.start(5000);
        Execute_Ligne();
        garde_.stop();
    }

    // Keys as FORM0 receives them: "\r" is Enter, "\b" backspace.
    static void Touches(const std::string& touches) {
        for (char c : touches) {
            const Qt::Key code = c == '\r'   ? Qt::Key_Return
                                 : c == '\b' ? Qt::Key_Backspace
                                             : Qt::Key(QChar(c).toUpper().unicode());
            QCoreApplication::postEvent(
                Form1, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(c))));
        }
    }
    // Runs `action` while the statement waits, `ms` after the start of the run
    // (not after the test).
    void Pendant(int ms, std::function<void()> action) {
        QTimer::singleShot(ms, &contexte_, std::move(action));
    }

    static double Reel(const char* nom) { return Variable_Systeme_Numerique(nom); }
    static std::string Chaine(const char* nom) {
        std::string texte;
        Variable_Systeme_Chaine(nom, texte);
        return texte;
    }

    QTimer garde_;
    QObject contexte_;
};

TEST_F(LectureEntree, READTraverseLesDATA) {
    ASSERT_EQ(Lance({"DIM A, B%, C%, S$, T$, U$, E, V(2)", "DATA 1, 2.5", "REM", "DATA \"A,B\", c",
                     "READ A", "READ B%", "READ S$", "READ T$", "DATA 2*3, 3.5, 3.5,", "READ U$",
                     "READ E", "READ C%", "DATA -1", "READ V(2)"}),
              Boites_Attendues{});
    EXPECT_EQ(Reel("A"), 1.0);
    EXPECT_EQ(Valeur_Entiere("B%"), 2); // 2.5 rounds to even
    EXPECT_EQ(Chaine("S$"), "A,B");     // the comma between quotes does not cut
    EXPECT_EQ(Chaine("T$"), "c");       // a word read into a string is that word
    EXPECT_EQ(Chaine("U$"), "6");
    EXPECT_EQ(Reel("E"), 3.5);
    EXPECT_EQ(Valeur_Entiere("C%"), 4);
    EXPECT_EQ(Lit_Tableau_Reel1("V", 2), -1.0);
}

TEST_F(LectureEntree, READRESTOREEtRESTORE_LABEL) {
    ASSERT_EQ(Lance({"DIM A, T%(4)", "LABEL SECOND, FIN", "DATA 1, 2", "DATA 3", "READ T%(0)",
                     "READ T%(1)", "READ T%(2)", "RESTORE", "READ T%(3)", "RESTORE_LABEL SECOND",
                     "READ A", "RESTORE", "READ T%(4)", "GOTO FIN", "SECOND:", "DATA 9.5", "FIN:"}),
              Boites_Attendues{});
    const int32_t attendus[] = {1, 2, 3, 1, 10}; // RESTORE goes back to the label's DATA
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Lit_Tableau_Entier1("T%", i), attendus[i]) << i;
    EXPECT_EQ(Reel("A"), 9.5);
}

TEST_F(LectureEntree, ErreursDeREADEtRESTORE) {
    struct Cas {
        Lignes programme;
        const char* boite; // the start of the box's text
    };
    const Cas cas[] = {
        {{"DIM A", "READ A"}, "(59) No DATA found. Line : 2"},
        {{"RESTORE"}, "(59) No DATA found. Line : 1"},
        {{"DIM A", "DATA 1", "LABEL L", "RESTORE_LABEL L", "READ A", "L:"},
         "(59) No DATA found. Line : 5"},
        {{"DIM A", "DATA 1", "READ A", "READ A"}, "(60) Out of data. Line : 4"},
        {{"DIM A", "DATA 1,", "READ A", "READ A"}, "(60) Out of data. Line : 4"},
        {{"DIM A, B", "DATA 1", "READ A, B"}, "(28) Not defined variable (DIM). Line : 3"},
        {{"DATA 1", "READ Q"}, "(28) Not defined variable (DIM). Line : 2"},
        {{"DIM T(1)", "DATA 1", "READ T(2)"}, "(28) Not defined variable (DIM). Line : 3"},
        // An array read without its indexes has no place to take the value.
        {{"DIM T(1)", "DATA 1", "READ T"}, "(28) Not defined variable (DIM). Line : 3"},
        {{"DIM A", "DATA WORD", "READ A"}, "(29) Not correct arithmetic expression : "},
        {{"DIM A", "DATA 1,,2", "READ A", "READ A"}, "(29) Not correct arithmetic expression : "},
        {{"DIM S$", "DATA a b", "READ S$"}, "(52) Not correct string expression : "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.programme.back());
        const Boites_Attendues boites = Lance(c.programme);
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].rfind(c.boite, 0), 0u) << boites[0];
    }
}

TEST_F(LectureEntree, UnItemQuiEchoueEstConsomme) {
    EXPECT_EQ(Lance({"DIM A, E%", "LABEL E", "ON_ERROR_GOTO E", "DATA X1, 2", "READ A",
                     "E:", "E% = E% + 1", "IF E% = 1 THEN READ A"}),
              Boites_Attendues{});
    EXPECT_EQ(Reel("A"), 2.0);
}

TEST_F(LectureEntree, INPUTAuClavier) {
    struct Cas {
        const char* touches;
        double n;
        std::string s;
    };
    const Cas cas[] = {
        {"42\r", 42, "42"},    {"3*4\r", 12, "12"},
        {"42\b7\r", 47, "47"}, // backspace takes back the last character
        {"\b\b5\r", 5, "5"},   // and nothing when there is none
        {"9\b\r", 0, ""},      // an empty answer is not evaluated
        {"\r", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.touches);
        Touches(c.touches);
        ASSERT_EQ(Lance({"DIM N", "INPUT N"}), Boites_Attendues{});
        EXPECT_EQ(Reel("N"), c.n);
        Touches(c.touches);
        ASSERT_EQ(Lance({"DIM S$", "INPUT \"Text\";S$"}), Boites_Attendues{});
        EXPECT_EQ(Chaine("S$"), c.s);
        // The answer ends its line.
        EXPECT_EQ(Contexte.Curseur_PRINT_X, 0.0);
        EXPECT_EQ(Contexte.Curseur_PRINT_Y, Contexte.Taille_PRINT + Contexte.Interligne_PRINT);
    }
}

TEST_F(LectureEntree, INPUTEvalueLaReponse) {
    struct Cas {
        const char* variable;
        const char* touches;
        const char* boite;
    };
    const Cas cas[] = {
        {"S$", "a b\r", "(52) Not correct string expression : "},
        {"N", "abc\r", "(29) Not correct arithmetic expression : "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.touches);
        Touches(c.touches);
        const Boites_Attendues boites = Lance({"DIM N, S$", std::string("INPUT ") + c.variable});
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].rfind(c.boite, 0), 0u) << boites[0];
    }
    Touches("\"x y\"\r");
    ASSERT_EQ(Lance({"DIM S$", "INPUT S$"}), Boites_Attendues{});
    EXPECT_EQ(Chaine("S$"), "x y");
}

// The prompt, the mark and the echo move the cursor along the line while INPUT
// waits; INPUT_VISIBLE_OFF keeps the typed keys off the print target.
TEST_F(LectureEntree, INPUTInviteMarqueEtEcho) {
    struct Mesure {
        double invite = 0, echo = 0;
    };
    std::vector<Mesure> mesures;
    mesures.reserve(5);
    const auto mesure = [&](const Lignes& programme) -> const Mesure& {
        Mesure& m = mesures.emplace_back();
        // After the prompt: printing it lets pending messages be served first.
        Pendant(30, [&m] {
            m.invite = Contexte.Curseur_PRINT_X;
            Touches("42");
        });
        Pendant(100, [&m] {
            m.echo = Contexte.Curseur_PRINT_X;
            Touches("\r");
        });
        EXPECT_EQ(Lance(programme), Boites_Attendues{});
        return m;
    };
    const Mesure sans_marque = mesure({"DIM N", "INPUT \"Age\";N"});
    const Mesure marque = mesure({"DIM N", "INPUT_MARK_ON", "INPUT \"Age\";N"});
    const Mesure marque_seule = mesure({"DIM N", "INPUT_MARK_ON", "INPUT N"});
    const Mesure rien = mesure({"DIM N", "INPUT N"});
    const Mesure cache = mesure({"DIM N", "INPUT_VISIBLE_OFF", "INPUT \"Age\";N"});
    EXPECT_GT(sans_marque.invite, 0.0);
    EXPECT_GT(marque.invite, sans_marque.invite);
    EXPECT_GT(marque_seule.invite, 0.0);
    EXPECT_EQ(rien.invite, 0.0);
    EXPECT_GT(sans_marque.echo, sans_marque.invite);
    EXPECT_EQ(cache.echo, cache.invite);
    EXPECT_EQ(Reel("N"), 42.0);
}

TEST_F(LectureEntree, INPUTRetireLEchoDuCaractereEfface) {
    double avant = -1, apres = -1;
    Pendant(0, [] { Touches("4"); });
    Pendant(100, [&] {
        avant = Contexte.Curseur_PRINT_X;
        Touches("2\b");
    });
    Pendant(200, [&] {
        apres = Contexte.Curseur_PRINT_X;
        Touches("\r");
    });
    ASSERT_EQ(Lance({"DIM N", "INPUT N"}), Boites_Attendues{});
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(Reel("N"), 4.0);
}

TEST_F(LectureEntree, INPUT_REDO_ONRedemandeUneReponseVide) {
    Touches("\r\r5\r");
    ASSERT_EQ(Lance({"DIM N", "INPUT_REDO_ON", "INPUT \"N\";N"}), Boites_Attendues{});
    EXPECT_EQ(Reel("N"), 5.0);
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 3 * (Contexte.Taille_PRINT + Contexte.Interligne_PRINT));
    // The settings are the reset's again at the next run.
    Touches("\r");
    ASSERT_EQ(Lance({"DIM N", "N = 1", "INPUT N"}), Boites_Attendues{});
    EXPECT_EQ(Reel("N"), 0.0);
}

TEST_F(LectureEntree, ErreursDeLaFormeDINPUT) {
    struct Cas {
        const char* instruction;
        const char* boite;
    };
    const Cas cas[] = {
        {"INPUT \"Age\" N", "(48) Not correct expression. Line : 2"},
        {"INPUT \"Age\"", "(48) Not correct expression. Line : 2"},
        {"INPUT \"Age;N", "(48) Not correct expression. Line : 2"},
        {"INPUT \"A;\"N", "(48) Not correct expression. Line : 2"},
        {"INPUT \"A\";N\"", "(48) Not correct expression. Line : 2"},
        {"INPUT Q", "(28) Not defined variable (DIM). Line : 2"},
        {"INPUT \"A\";N, S$", "(28) Not defined variable (DIM). Line : 2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.instruction);
        EXPECT_EQ(Lance({"DIM N, S$", c.instruction}), Boites_Attendues{c.boite});
    }
}

TEST_F(LectureEntree, LeDrapeauDInvite) {
    Touches("1\r");
    ASSERT_EQ(Lance({"DIM N", "INPUT \"A; B\";N"}), Boites_Attendues{});
    EXPECT_TRUE(Runtime.INPUT_Termine);
    EXPECT_EQ(Reel("N"), 1.0);
    Touches("1\r");
    ASSERT_EQ(Lance({"DIM N", "INPUT N"}), Boites_Attendues{});
    EXPECT_FALSE(Runtime.INPUT_Termine);
}

// FORM0 closed while INPUT waits: the wait ends and nothing more runs. The wait
// sleeps between messages instead of spinning.
TEST_F(LectureEntree, LAttenteFinitQuandFORM0SeFerme) {
    Pendant(300, [] { Form1->hide(); });
    const std::clock_t debut = std::clock();
    EXPECT_EQ(Lance({"DIM N", "N = 5", "INPUT N", "N = 9"}), Boites_Attendues{});
    EXPECT_LT(double(std::clock() - debut) / CLOCKS_PER_SEC, 0.1);
    EXPECT_EQ(Reel("N"), 5.0);
    EXPECT_TRUE(Programme_Arrete);
}

TEST_F(LectureEntree, INPUT_SOURCE_IS) {
    ASSERT_EQ(Lance({"DIM N%"}), Boites_Attendues{});
    struct Cas {
        const char* instruction;
        const char* boite; // the start of the box's text, "" none
    };
    const Cas cas[] = {
        {"INPUT_SOURCE_IS 0.4", ""},
        {"INPUT_SOURCE_IS -0.3", "(47) OBJECT number out of range"},
        {"INPUT_SOURCE_IS 35.4", "(47) OBJECT number out of range"},
        {"INPUT_SOURCE_IS \"a\"", "(46) Not correct expression in OBJECT number : "},
        {"INPUT_SOURCE_IS 4", "(51) OBJECT does not exist (Not Created)"},
        {"INPUT_SOURCE_IS 2", "(50) Not successful command for this kind of OBJECT"},
        {"INPUT_SOURCE_IS 3", ""},
    };
    // Registered as the object commands will: 2 a BUTTON, 3 an EDIT.
    Table_Objets[2].Type_Objet = 2;
    Table_Objets[2].Numero = 2;
    Table_Objets[3].Type_Objet = 3;
    Table_Objets[3].Numero = 3;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.instruction);
        std::remove(journal_boites_.c_str());
        Instruction(c.instruction);
        const Boites_Attendues boites = Boites();
        if (*c.boite == 0) {
            EXPECT_EQ(boites, Boites_Attendues{});
            continue;
        }
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].rfind(c.boite, 0), 0u) << boites[0];
    }
    // A refused source leaves the previous one in force.
    EXPECT_EQ(Contexte.Source_INPUT, 3);
    EXPECT_EQ(Contexte.Type_Source_INPUT, 3);
    EXPECT_EQ(Reel("NUMBER_INPUT_SOURCE"), 3.0);
}

// An object source answers at once: INPUT_REDO_ON does not wait for the keyboard.
TEST_F(LectureEntree, INPUTDUnObjet) {
    ASSERT_EQ(Lance({"DIM N%, S$"}), Boites_Attendues{});
    Table_Objets[7].Type_Objet = 7; // a FORM
    Table_Objets[7].Numero = 7;
    for (const char* instruction : {"INPUT_REDO_ON", "INPUT_SOURCE_IS 7", "N% = 4", "S$ = \"s\"",
                                    "INPUT \"Q\";N%", "INPUT S$"})
        Instruction(instruction);
    EXPECT_EQ(Boites(), Boites_Attendues{});
    EXPECT_EQ(Valeur_Entiere("N%"), 0);
    EXPECT_EQ(Chaine("S$"), "");
    // An object deleted since INPUT_SOURCE_IS is no source any more.
    Table_Objets[7].Type_Objet = Table_Objets[7].Numero = 0;
    Instruction("INPUT N%");
    EXPECT_EQ(Boites(), Boites_Attendues{"(51) OBJECT does not exist (Not Created). Line : 1"});
}

} // namespace
