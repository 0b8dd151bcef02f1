// Run-time services and settings: the delays of WAIT and PAUSE and what they serve,
// programs and documents started by EXECUTE and EXECUTE_WAIT, the clipboard's
// text, message boxes, the application's title and the settings of the run.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "evaluator/evaluator.h"
#include "executor/runtime/runtime_state.h"
#include "kernel/error_texts.h"
#include "kernel/variables.h"
#include "tests/executor/command_test.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

// Counts the ticks of a 10 ms timer that the statement lets through.
class Compteur_Messages {
  public:
    // The timer runs from construction, but its timeout is delivered only when an event loop runs
    // on this thread. servis therefore stays at 0 through a statement that blocks and grows
    // through one that processes events.
    Compteur_Messages() {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { ++servis; });
        minuteur_.start(10);
    }
    int servis = 0;

  private:
    QTimer minuteur_;
};

// Runs `instruction` and answers its error, the time it took and the processor
// time the process spent meanwhile.
struct Mesure {
    int erreur;
    std::chrono::milliseconds duree, processeur;
};

// Each test starts with a main loop able to run and ends with the process-wide settings put back,
// since a leftover comma separator or title would change the results of later tests.
class Services : public CommandeTest {
  protected:
    void SetUp() override {
        CommandeTest::SetUp();
        // An earlier test may have asked the application to end, after which every
        // event loop returns at once: a turn of the main loop clears that.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // Runs until the zero-delay timer queued just before calls exit, so the loop starts and
        // ends once without waiting for anything else.
        QCoreApplication::exec();
    }
    void TearDown() override {
        // The reset leaves the separator and the title as they are.
        Separateur_Decimal = '.';
        QCoreApplication::setApplicationName(QString());
        CommandeTest::TearDown();
    }

    // The steady clock gives elapsed time and std::clock the processor time of the process, so a
    // wait that sleeps shows a long duree and a small processeur, while a polling loop would show
    // two similar values. The ticks are scaled to milliseconds before dividing: with 1000000 ticks
    // per second, 50000 ticks give 50 ms.
    static Mesure Mesure_Execution(const std::string& instruction) {
        const auto debut = Horloge::now();
        const std::clock_t processeur = std::clock();
        const int erreur = Execute(instruction);
        const auto ms =
            std::chrono::milliseconds((std::clock() - processeur) * 1000 / CLOCKS_PER_SEC);
        return {erreur,
                std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut), ms};
    }

    // A string variable T$ holding `texte`, so that quotes reach the command as written.
    static void Texte(const std::string& texte) {
        int32_t index = 0;
        // A second call in the same test reuses T$. After a creation, the new variable is the last
        // one, hence Prochaine_Variable - 1; nothing may create another variable in between.
        if (!Cherche_Variable("T$", index)) {
            Cree_Variable_Chaine("T$");
            index = Prochaine_Variable - 1;
        }
        Ecrit_Variable_Chaine(index, texte);
    }
};

TEST_F(Services, DureesRefusees) {
    // The value is rounded to single precision first, then truncated, then checked against 1 to
    // 30000. Near 30000 single-precision values are about 0.002 apart, so 30000.9999999 becomes
    // 30001 and is refused, whereas 1.9 becomes 1 and is accepted.
    Execute({
        {"WAIT 0", 57},
        {"WAIT 30001", 57},
        {"WAIT 0.5", 57}, // truncated to 0
        {"WAIT -3", 57},
        {"WAIT 1E300", 57},
        {"WAIT 30000.9999999", 57}, // 30001 in single precision
        {"WAIT \"x\"", 29},
        {"WAIT 1+", 29},
        {"PAUSE 0", 57},
        {"PAUSE 30001", 57},
        {"PAUSE 0.99", 57},
        {"PAUSE 2*", 29},
        {"WAIT 0.9999999999", 0}, // 1 in single precision
        {"WAIT 1.9", 0},
        {"PAUSE 1.9", 0},
    });
}

TEST_F(Services, WAITNeSertRienPAUSESertLesMessagesSansOccuperLeProcesseur) {
    Compteur_Messages compteur;
    const Mesure wait = Mesure_Execution("WAIT 80");
    EXPECT_EQ(wait.erreur, 0);
    EXPECT_GE(wait.duree, 80ms);
    // Checked before PAUSE runs, because a tick left pending by WAIT would be delivered and
    // counted there.
    EXPECT_EQ(compteur.servis, 0);

    const Mesure pause = Mesure_Execution("PAUSE 300");
    EXPECT_EQ(pause.erreur, 0);
    EXPECT_GE(pause.duree, 300ms);
    EXPECT_LT(pause.duree, 1000ms);
    // About 30 ticks fit in 300 ms; asking for 10 leaves room for a slow machine.
    EXPECT_GE(compteur.servis, 10);
    EXPECT_LT(pause.processeur, 100ms);
}

TEST_F(Services, Reglages) {
    // The rows run in order on shared state, so their sequence matters: POKE_NORMAL comes while
    // PEEK is still reversed, which shows that the two byte orders are set independently. SIN(90)
    // is 1 in degrees but about 0.894 in radians. Rows whose state is simply true check only that
    // the statement is accepted.
    const struct {
        const char* instruction;
        std::function<bool()> etat;
    } cas[] = {
        {"DEGREES",
         [] { return !Contexte.Mode_Radians && Evalue_Expression_Chaine("SIN(90)") == "1"; }},
        {"RADIANS",
         [] { return Contexte.Mode_Radians && Evalue_Expression_Chaine("SIN(0)") == "0"; }},
        {"SEPARATOR_IS_COMMA", [] { return Evalue_Expression_Chaine("3/2") == "1,5"; }},
        {"SEPARATOR_IS_POINT", [] { return Evalue_Expression_Chaine("3/2") == "1.5"; }},
        {"CLOSE_INACTIVE", [] { return Contexte.Fermeture_Inactive; }},
        {"CLOSE_ACTIVE", [] { return !Contexte.Fermeture_Inactive; }},
        {"POKE_REVERSE", [] { return !Runtime.Ordre_POKE_Normal && Contexte.Ordre_PEEK_Normal; }},
        {"PEEK_REVERSE", [] { return !Contexte.Ordre_PEEK_Normal; }},
        {"POKE_NORMAL", [] { return Runtime.Ordre_POKE_Normal && !Contexte.Ordre_PEEK_Normal; }},
        {"PEEK_NORMAL", [] { return Contexte.Ordre_PEEK_Normal; }},
        {"display", [] { return true; }},
        {"BEEP_QUESTION", [] { return true; }},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Execute(c.instruction), 0) << c.instruction;
        EXPECT_TRUE(c.etat()) << c.instruction;
    }
}

TEST_F(Services, LaLangueDesMessagesSuivantes) {
    EXPECT_EQ(Execute("ERROR_FRENCH"), 0);
    EXPECT_EQ(Execute("WAIT 0"), 57);
    EXPECT_EQ(Type_Erreur, textes::Erreur_Execution(Erreur::Duree_WAIT, textes::Francais));
    EXPECT_EQ(Execute("WAIT \"x\""), 29);
    // rfind with position 0 can match only at the start, so this is a prefix test: the message may
    // go on with details after the French text.
    EXPECT_EQ(Type_Erreur.rfind(
                  textes::Erreur_Execution(Erreur::Expression_Arithmetique, textes::Francais), 0),
              0u);
    EXPECT_EQ(Execute("ERROR_ENGLISH"), 0);
    EXPECT_EQ(Execute("WAIT 0"), 57);
    EXPECT_EQ(Type_Erreur, "WAIT value must be between 1 and 30000");
}

TEST_F(Services, PressePapiersBoitesEtTitre) {
    Execute({
        {"CLIPBOARD_STRING_COPY \"caf\xE9\" + \"!\"", 0},
        {"MESSAGE \"Hello \" + \"you\"", 0},
        {"MESSAGE 1+1", 0},
        {"APPLICATION_TITLE \"My app\"", 0},
        {"MESSAGE 1+", 52},
        {"CLIPBOARD_STRING_COPY 1+", 52}, // the clipboard is left as it was
        {"APPLICATION_TITLE 1+", 52},
    });
    // The program's strings hold one byte per character: byte E9 goes to the clipboard as U+00E9,
    // and CLIPBOARD_STRING_PASTE$ turns it back into the same byte.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("caf\u00E9!"));
    EXPECT_EQ(Evalue_Expression_Chaine("CLIPBOARD_STRING_PASTE$"), "caf\xE9!");
    // Only two boxes are recorded, as the faulty MESSAGE stops at its expression before showing
    // one.
    EXPECT_EQ(Boites(), (std::vector<std::string>{"Hello you", "2"}));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("My app"));
}

TEST_F(Services, EXECUTE_WAITAttendLaFinSansOccuperLeProcesseur) {
    Compteur_Messages compteur;
    const Mesure m = Mesure_Execution("EXECUTE_WAIT \"sleep|0.3\""); // found on PATH
    EXPECT_EQ(m.erreur, 0);
    EXPECT_GE(m.duree, 300ms);
    EXPECT_GE(compteur.servis, 10);
    EXPECT_LT(m.processeur, 100ms);
}

// When the application is asked to end, EXECUTE_WAIT stops waiting and leaves its
// program running; PAUSE still waits its time.
TEST_F(Services, FinDeLApplicationPendantUneAttente) {
    // The quoted part reaches sh as one argument. The file late appears after about 0.4 s, well
    // after the exit requested at 100 ms, so a wait shorter than 350 ms proves that EXECUTE_WAIT
    // returned before its program ended.
    Texte("sh|-c \"sleep 0.4; touch late\"");
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    const Mesure attente = Mesure_Execution("EXECUTE_WAIT T$");
    EXPECT_EQ(attente.erreur, 0);
    EXPECT_LT(attente.duree, 350ms);
    // The exit request is still in force here and makes event loops return at once, so PAUSE
    // cannot count on a single loop to fill its 150 ms.
    const Mesure pause = Mesure_Execution("PAUSE 150");
    EXPECT_GE(pause.duree, 150ms);
    // Polls for up to 5 s (100 times 50 ms); the file can appear only if the program survived the
    // end of the wait.
    for (int essai = 0; essai < 100 && !fs::exists("late"); ++essai)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(fs::exists("late"));
}

TEST_F(Services, LesParametresSontUneListeDArgumentsSansShell) {
    // Spaces separate the arguments and quotes group them, giving four: a;touch, b, c d and $HOME.
    // A shell would have cut the line at the semicolon, created a, and expanded $HOME.
    Texte("touch|a;touch b \"c d\" $HOME");
    EXPECT_EQ(Execute("EXECUTE_WAIT T$"), 0);
    for (const char* nom : {"a;touch", "b", "c d", "$HOME"}) EXPECT_TRUE(fs::exists(nom)) << nom;
    EXPECT_FALSE(fs::exists("a"));
    EXPECT_FALSE(fs::exists("c"));

    // Without "|", or with nothing after it, there are no parameters.
    const std::string script = dossier_ + "/count.sh";
    // Each run appends its argument count on a new line. The temporary stream closes at the end of
    // this statement, so the script is complete and no longer open for writing when it is started.
    std::ofstream(script) << "#!/bin/sh\necho $# >> counts.txt\n";
    fs::permissions(script, fs::perms::owner_all);
    Texte(script + " |");
    Execute({{"EXECUTE_WAIT T$", 0}, {"EXECUTE_WAIT \"count.sh\"", 0}});
    // Spaces around the program's name are dropped, and the double space between x and y makes no
    // empty argument, so the script counts 2.
    Texte(" count.sh |x  y");
    EXPECT_EQ(Execute("EXECUTE_WAIT T$"), 0);
    EXPECT_EQ(Lit_Fichier("counts.txt"), "0\n0\n2\n");
}

TEST_F(Services, UnFichierIntrouvable) {
    // EXECUTE_WAIT answers 97 when it finds nothing to start, including when only parameters are
    // given. An expression fault, 52, is reported by both commands, even though EXECUTE stays
    // silent about a missing program.
    Execute({
        {"EXECUTE_WAIT \"/no/such/program\"", 97},
        {"EXECUTE_WAIT \"no_such_program_of_quillmark|1\"", 97},
        {"EXECUTE_WAIT \"\"", 97},
        {"EXECUTE_WAIT \"|x\"", 97},
        {"EXECUTE_WAIT 1+", 52},
        {"EXECUTE \"/no/such/program\"", 0}, // EXECUTE reports nothing
        {"EXECUTE \"\"", 0},
        {"EXECUTE 1+", 52},
    });
}

TEST_F(Services, EXECUTENAttendPas) {
    // T$ is filled before the measurement, so that the second EXECUTE can follow at once while
    // sleep may still be running.
    Texte("touch|made");
    const Mesure m = Mesure_Execution("EXECUTE \"sleep|3\"");
    EXPECT_EQ(m.erreur, 0);
    EXPECT_LT(m.duree, 1000ms);
    EXPECT_EQ(Execute("EXECUTE T$"), 0);
    for (int essai = 0; essai < 100 && !fs::exists("made"); ++essai)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(fs::exists("made"));
}

// The desktop's opener, as the tests see it.
class Ouvreur : public QObject {
    Q_OBJECT
  public slots:
    // Qt calls this slot by its name, given as a string to setUrlHandler, so renaming it or
    // changing its parameter would not be caught by the compiler.
    void Ouvre(const QUrl& url) { urls.push_back(url); }

  public:
    std::vector<QUrl> urls;
};

TEST_F(Services, LesDocumentsVontALOuvreurDuBureau) {
    Ouvreur ouvreur;
    // While these handlers are set, Qt passes file and https addresses to ouvreur instead of
    // opening them on the desktop.
    for (const char* schema : {"file", "https"})
        QDesktopServices::setUrlHandler(schema, &ouvreur, "Ouvre");
    std::ofstream("doc.txt") << "text";
    fs::create_directory("folder");
    Execute({
        {"EXECUTE \"doc.txt\"", 0},
        {"EXECUTE_WAIT \"doc.txt|ignored\"", 0},
        {"EXECUTE \"folder\"", 0},
        {"EXECUTE_WAIT \"https://example.org/a b\"", 0},
        {"EXECUTE_WAIT \"nothing.txt\"", 97},
    });
    // Handlers are registered for the whole process, so they are removed before the checks, while
    // ouvreur still exists.
    for (const char* schema : {"file", "https"}) QDesktopServices::unsetUrlHandler(schema);
    const QString ici = QString::fromStdString(fs::current_path().string());
    // Four addresses for five statements, in order: relative names become absolute, the parameters
    // after the bar are dropped, and the missing document yields error 97 and no address.
    EXPECT_EQ(ouvreur.urls, (std::vector<QUrl>{
                                QUrl::fromLocalFile(ici + "/doc.txt"),
                                QUrl::fromLocalFile(ici + "/doc.txt"),
                                QUrl::fromLocalFile(ici + "/folder"),
                                QUrl(QStringLiteral("https://example.org/a b")),
                            }));
}

} // namespace

#include "test_services.moc"
