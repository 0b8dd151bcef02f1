// The packager's entry: its window, or the action its command line asks for, or
// the detached copy that keeps its clipboard text alive.
#include <QApplication>
#include <string>
#include <vector>

#include "packager/clipboard.h"
#include "packager/form5.h"
#include "packager/notices.h"
#include "platform/codepage.h"

namespace {

bool Sans_Affichage() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    // The command line is the packager's own: Qt is given none of it to interpret.
    std::vector<std::string> parametres;
    for (int i = 1; i < argc; ++i) parametres.push_back(cp1252::Depuis_Utf8(argv[i]));
    // Without a display a command-line build still runs; its messages, which no box
    // could show, go to the standard error.
    if (!parametres.empty() && Sans_Affichage()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QUILLMARK_BOX_LOG"))
            packager::Signale_Sur_Erreur_Standard();
    }
    int argc_qt = 1;
    QApplication application(argc_qt, argv);
    QApplication::setApplicationName(QStringLiteral("PACKAGER"));
    if (packager::Est_Serveur_Presse_Papiers()) return packager::Sert_Presse_Papiers();

    TForm5 Form5(parametres);
    if (Form5.Action_Faite()) return 0;
    Form5.show();
    return application.exec();
}
