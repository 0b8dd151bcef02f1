// The interpreter: one host window and its message loop. The exit code is always 0.
#include <QApplication>

#include "executor/dispatch/execute_ligne.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"

int main(int argc, char** argv) {
    // HANDLE gives a control a window of its own, not every sibling of it.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Pose_Executeur(Executeur_Instructions);
    TForm1 fenetre;
    Form1 = &fenetre;
    fenetre.FormCreate();
    fenetre.show();
    QApplication::exec();
    Ferme_Fichiers_Ouverts();
    Libere_Libraries();
    return 0;
}
