// The host window of a benchmark: the interpreter's context as a run finds it,
// stand-alone, with the reports of a failing run written to `journal` instead
// of a box.
#pragma once

#include <cstdlib>
#include <string>

#include "executor/dispatch/execute_ligne.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/tables.h"

inline void Prepare_Hote(TForm1& fenetre, const std::string& journal) {
    ::setenv("QUILLMARK_BOX_LOG", journal.c_str(), 1);
    Pose_Executeur(Executeur_Instructions);
    Form1 = &fenetre;
    Dimensionne_Tableaux_Dynamiques();
    Init_Objets();
    Contexte.Mode_Autonome = true;
}
