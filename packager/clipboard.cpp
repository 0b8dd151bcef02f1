#include "packager/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

#include "platform/codepage.h"

using namespace std::chrono_literals;

namespace packager {

namespace {

constexpr const char* Variable_Serveur = "QUILLMARK_PACKAGER_CLIPBOARD_SERVER";
// How long the packager waits for its detached copy to take the clipboard over.
constexpr auto Delai_Relais = 10s;
// How long the detached copy serves the text at most.
constexpr auto Duree_Service = 10min;
constexpr auto Intervalle_Sondage = 200ms;

// The window that owns an X11 selection (XCB_WINDOW_NONE when none does).
xcb_window_t Proprietaire(xcb_connection_t* connexion, std::string_view selection) {
    xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 1, uint16_t(selection.size()), selection.data()),
        nullptr);
    const xcb_atom_t nom = atome ? atome->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atome);
    if (nom == XCB_ATOM_NONE) return XCB_WINDOW_NONE;
    xcb_get_selection_owner_reply_t* reponse =
        xcb_get_selection_owner_reply(connexion, xcb_get_selection_owner(connexion, nom), nullptr);
    const xcb_window_t proprietaire = reponse ? reponse->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reponse);
    return proprietaire;
}

// Runs an event loop until this process no longer owns the clipboard (another
// program took it, or it was cleared), or the delay has passed.
void Attend_Perte(xcb_connection_t* connexion, std::chrono::milliseconds delai) {
    const xcb_window_t nous = Proprietaire(connexion, "CLIPBOARD");
    if (nous == XCB_WINDOW_NONE) return;
    QEventLoop boucle;
    const auto verifie = [&] {
        if (Proprietaire(connexion, "CLIPBOARD") != nous) boucle.quit();
    };
    // Qt says when another program takes the clipboard, not always when it is cleared.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &boucle, verifie);
    QTimer sondage;
    QObject::connect(&sondage, &QTimer::timeout, &boucle, verifie);
    sondage.start(Intervalle_Sondage);
    QTimer::singleShot(delai, &boucle, &QEventLoop::quit);
    boucle.exec();
}

xcb_connection_t* Connexion_X11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Starts the detached copy with the text, written to `entree`, as its standard
// input; true once started.
bool Demarre_Serveur(QTemporaryFile& entree, const QString& texte) {
    if (!entree.open() || entree.write(texte.toUtf8()) < 0 || !entree.flush()) return false;
    QProcess serveur;
    serveur.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(Variable_Serveur), QStringLiteral("1"));
    serveur.setProcessEnvironment(environnement);
    serveur.setStandardInputFile(entree.fileName());
    // Nothing of this process's outputs: whoever waits for them is not kept waiting.
    serveur.setStandardOutputFile(QProcess::nullDevice());
    serveur.setStandardErrorFile(QProcess::nullDevice());
    serveur.setWorkingDirectory(QDir::rootPath());
    return serveur.startDetached();
}

} // namespace

void Publie_Presse_Papiers(const std::string& texte) {
    const QString contenu = cp1252::Vers_QString(texte);
    QGuiApplication::clipboard()->setText(contenu);
    // A clipboard manager is handed the content by Qt when the application ends.
    xcb_connection_t* connexion = Connexion_X11();
    if (!connexion || Proprietaire(connexion, "CLIPBOARD_MANAGER") != XCB_WINDOW_NONE) return;
    QTemporaryFile entree(QDir::tempPath() + QStringLiteral("/quillmark-clipboard-XXXXXX"));
    if (Demarre_Serveur(entree, contenu)) Attend_Perte(connexion, Delai_Relais);
}

bool Est_Serveur_Presse_Papiers() {
    return qEnvironmentVariableIsSet(Variable_Serveur);
}

int Sert_Presse_Papiers() {
    QFile entree;
    xcb_connection_t* connexion = Connexion_X11();
    if (!connexion || !entree.open(stdin, QIODevice::ReadOnly)) return 1;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(entree.readAll()));
    Attend_Perte(connexion, Duree_Service);
    return 0;
}

} // namespace packager
