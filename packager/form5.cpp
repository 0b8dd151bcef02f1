/*
 * Runs the packager from its command line or from its window. The constructor builds the menus,
 * then FormCreate parses the parameters and carries the command out at once, noting in
 * action_faite_ whether there was one. A build chosen in the menu goes through the same Construit
 * as one from the command line, but asks for its source first and ends the application afterwards.
 */
#include "packager/form5.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "packager/build.h"
#include "packager/command_line.h"
#include "packager/help_actions.h"
#include "packager/message_texts.h"
#include "packager/naming.h"
#include "packager/notices.h"
#include "platform/codepage.h"

using packager::Commande;

namespace {

constexpr int Largeur_Client = 276;
constexpr int Hauteur_Client = 48;
constexpr std::string_view A_Propos = "PACKAGER V 1 Beta 1\r\n"
                                      "Turns a quillmark program (.bas) into a stand-alone "
                                      "executable (.exe).";

} // namespace

TForm5::TForm5(const std::vector<std::string>& parametres) {
    setWindowTitle(QStringLiteral("PACKAGER"));
    auto* client = new QWidget(this);
    client->setFixedSize(Largeur_Client, Hauteur_Client);
    setCentralWidget(client);
    File1 = menuBar()->addMenu(QStringLiteral("File"));
    StandAloneexe1 = File1->addAction(QStringLiteral("Executable (.exe)"));
    BuildApplicationexe1 = File1->addAction(QStringLiteral("Application (.exe)"));
    Help1 = menuBar()->addAction(QStringLiteral("About"));
    connect(StandAloneexe1, &QAction::triggered, this, &TForm5::StandAloneexe1Click);
    connect(BuildApplicationexe1, &QAction::triggered, this, &TForm5::BuildApplicationexe1Click);
    connect(Help1, &QAction::triggered, this, &TForm5::Help1Click);
    move(0, 0);
    // Comes last, so that the window and its menus are complete when a command runs or shows a
    // message.
    FormCreate(parametres);
}

void TForm5::FormCreate(const std::vector<std::string>& parametres) {
    const Commande commande = packager::Analyse_Parametres(parametres);
    // Rien and Refus count as done too: with four parameters nothing is run, yet action_faite_ is
    // true.
    action_faite_ = commande.genre != Commande::Menu;
    switch (commande.genre) {
    case Commande::Menu:
    case Commande::Rien: break;
    case Commande::Refus: packager::Signale(commande.message); break;
    case Commande::Liste: packager::Copie_Liste_Mots_Cles(); break;
    case Commande::Page: packager::Copie_Page_Mot_Cle(commande.mot_cle, commande.anglais); break;
    case Commande::Executable:
    case Commande::Application:
        // Demande::Option matters when the interpreter copy fails: with it, Construit adds its own
        // message for -E but not for -A.
        packager::Construit(commande.fichier, commande.genre == Commande::Application,
                            packager::Demande::Option);
        break;
    }
}

void TForm5::StandAloneexe1Click() {
    Construit_Depuis_Menu(false);
}

void TForm5::BuildApplicationexe1Click() {
    Construit_Depuis_Menu(true);
}

void TForm5::Help1Click() {
    packager::Signale(A_Propos);
}

void TForm5::Construit_Depuis_Menu(bool application) {
    const QString choisi =
        QFileDialog::getOpenFileName(this, {}, {}, QStringLiteral("Source Files (*.bas)"));
    // A cancelled dialog gives an empty name: the current folder is left alone and the window
    // stays open for another choice.
    if (choisi.isEmpty()) return;
    // The folder in which the dialog was closed becomes the current folder: an
    // application takes its media from there.
    QDir::setCurrent(QFileInfo(choisi).absolutePath());
    const std::string chemin = cp1252::Depuis_QString(choisi);
    // Checked here because Construit expects a name ending in ".bas". After a refusal the window
    // stays, as it is hidden only further down.
    if (!packager::Est_Nom_Source(chemin)) {
        packager::Signale(packager::textes::Pas_Un_Source);
        return;
    }
    hide();
    packager::Construit(chemin, application, packager::Demande::Menu);
    // Reached whether the build succeeded or not, since Construit returns no result: the menu
    // serves one build per run.
    QCoreApplication::quit();
}
