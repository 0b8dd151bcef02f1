// The interpreter: one host window and its message loop. Every end of the
// application (the program's, FORM0's close, SIGTERM, SIGINT or SIGHUP) leaves
// the message loop here: the files are closed, then the window's socket removed.
// The exit code is 0, or 1 when no program could ever arrive.
#include <QApplication>

#include "executor/dispatch/execute_ligne.h"
#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/tables.h"
#include "platform/end_signals.h"

int main(int argc, char** argv) {
    // HANDLE gives a control a window of its own, not every sibling of it.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // Sounds through GStreamer: the other media backend crashes without an audio device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Signaux_Fin signaux;
    QObject::connect(&signaux, &Signaux_Fin::Recu, [] { Termine_Application(); });
    Pose_Executeur(Executeur_Instructions);
    TForm1 fenetre;
    Form1 = &fenetre;
    if (!fenetre.FormCreate()) return 1;
    fenetre.show();
    QApplication::exec();
    Ferme_Fichiers_Ouverts();
    Libere_Libraries();
    // Objects without a window (IMAGE, DLIST) have no Qt parent to free them.
    Supprime_Tous_Objets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
