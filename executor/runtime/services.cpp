// Run-time services and settings: waiting, beeps, starting other programs, the
// clipboard's text, message boxes, the application's title, the decimal separator,
// the angle unit, the language of messages and whether FORM0 may be closed.
//
// Programs are started with their parameters as an argument list, never through a
// shell; a file that is no program (a document, a folder, a URL) goes to the
// desktop's opener.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "executor/dispatch/conventions.h"
#include "executor/runtime/runtime_commands.h"
#include "kernel/context.h"
#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/strings.h"

namespace {

// The milliseconds of WAIT and PAUSE: pending messages are served once, then the
// number is taken in single precision and truncated toward zero; 1 to 30000, else
// error 57. False when refused.
bool Duree_Attente(int32_t& millisecondes) {
    Pompe_Messages();
    double valeur;
    if (!Argument_Nombre(Contexte.Parametre[1], valeur)) return false;
    // The range test on the double first keeps the single-precision conversion defined.
    const float simple = float(valeur > -2.0 && valeur < 40000.0 ? valeur : 0.0);
    if (!(simple >= 1.0f && simple < 30001.0f)) {
        Erreur_Execution(Erreur::Duree_WAIT);
        return false;
    }
    millisecondes = int32_t(simple);
    return true;
}

// What EXECUTE and EXECUTE_WAIT start: a program with its arguments, or a document
// (a file that is no program, a folder, a URL) for the desktop's opener.
struct Lancement {
    QString programme;
    QStringList arguments;
    QUrl document;
};

// The file of "file|parameters": an executable file (a path, a name in the current
// folder or a name found on PATH) is a program; another existing file or a text
// with a URL scheme is a document. False when it names nothing.
bool Prepare_Lancement(const std::string& texte, Lancement& lancement) {
    const size_t barre = texte.find('|');
    // Trailing blanks cannot end a file name: the text before "|" is trimmed.
    const QString fichier = cp1252::Vers_QString(Sans_Blancs(texte.substr(0, barre)));
    if (fichier.isEmpty()) return false;
    if (barre != std::string::npos)
        lancement.arguments = QProcess::splitCommand(cp1252::Vers_QString(texte.substr(barre + 1)));
    const QFileInfo info(fichier);
    if (info.exists()) {
        if (info.isFile() && info.isExecutable())
            lancement.programme = info.absoluteFilePath();
        else
            lancement.document = QUrl::fromLocalFile(info.absoluteFilePath());
        return true;
    }
    if (!fichier.contains(QLatin1Char('/'))) {
        lancement.programme = QStandardPaths::findExecutable(fichier);
        if (!lancement.programme.isEmpty()) return true;
    }
    const QUrl url(fichier);
    if (url.isValid() && url.scheme().size() > 1) {
        lancement.document = url;
        return true;
    }
    return false;
}

// A started program reads nothing from the interpreter and writes where it writes.
void Prepare_Processus(QProcess& processus, const Lancement& lancement) {
    processus.setProgram(lancement.programme);
    processus.setArguments(lancement.arguments);
    processus.setStandardInputFile(QProcess::nullDevice());
    processus.setProcessChannelMode(QProcess::ForwardedChannels);
}

// Waits until the program ends, serving window messages meanwhile (the thread
// sleeps in the event loop while there are none). The wait also ends when the
// application is ending: every event loop is then left, and one started later
// returns at once; the program is left running then.
void Attend_Fin(std::unique_ptr<QProcess> processus) {
    QEventLoop boucle;
    QObject::connect(processus.get(), &QProcess::finished, &boucle, [&boucle] { boucle.exit(1); });
    if (processus->state() == QProcess::NotRunning) return;
    if (boucle.exec() == 1) return;
    // Destroying a running QProcess would kill its program: kept, reachable, until
    // the process ends.
    static auto* laisses = new std::vector<std::unique_ptr<QProcess>>;
    processus->disconnect();
    laisses->push_back(std::move(processus));
}

} // namespace

void Commande_WAIT() {
    int32_t millisecondes;
    if (!Duree_Attente(millisecondes)) return;
    // Nothing is served while WAIT sleeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes));
}

void Commande_PAUSE() {
    int32_t millisecondes;
    if (!Duree_Attente(millisecondes)) return;
    Sert_Messages_Pendant(millisecondes);
}

// BEEP, BEEP_ERROR, BEEP_QUESTION, BEEP_EXCLAMATION and BEEP_INFORMATION: the
// platform has one bell for all five system sounds.
void Commande_BEEP() {
    QApplication::beep();
}

void Commande_EXECUTE() {
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], texte)) return;
    Pompe_Messages();
    // Whether the program or document could be started is not examined.
    if (Lancement lancement; Prepare_Lancement(texte, lancement)) {
        if (lancement.programme.isEmpty()) {
            QDesktopServices::openUrl(lancement.document);
        } else {
            QProcess processus;
            Prepare_Processus(processus, lancement);
            processus.startDetached();
        }
    }
    Pompe_Messages();
}

// A document is handed to the desktop's opener, whose program cannot be waited for.
void Commande_EXECUTE_WAIT() {
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], texte)) return;
    Lancement lancement;
    if (!Prepare_Lancement(texte, lancement)) {
        Erreur_Execution(Erreur::Execution_Impossible);
        return;
    }
    if (lancement.programme.isEmpty()) {
        if (!QDesktopServices::openUrl(lancement.document))
            Erreur_Execution(Erreur::Execution_Impossible);
        return;
    }
    auto processus = std::make_unique<QProcess>();
    Prepare_Processus(*processus, lancement);
    processus->start();
    if (!processus->waitForStarted(-1)) {
        Erreur_Execution(Erreur::Execution_Impossible);
        return;
    }
    Attend_Fin(std::move(processus));
}

void Commande_CLIPBOARD_STRING_COPY() {
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], texte)) return;
    QGuiApplication::clipboard()->setText(cp1252::Vers_QString(texte));
}

void Commande_MESSAGE() {
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], texte)) return;
    boites::Affiche_Message(texte);
}

// The caption of message boxes.
void Commande_APPLICATION_TITLE() {
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], texte)) return;
    QCoreApplication::setApplicationName(cp1252::Vers_QString(texte));
}

void Commande_SEPARATOR_IS_POINT() {
    Separateur_Decimal = '.';
}
void Commande_SEPARATOR_IS_COMMA() {
    Separateur_Decimal = ',';
}

void Commande_ERROR_ENGLISH() {
    Langue = textes::Anglais;
}
void Commande_ERROR_FRENCH() {
    Langue = textes::Francais;
}

// Lets the window catch up with what was drawn.
void Commande_DISPLAY() {
    Pompe_Messages();
}
