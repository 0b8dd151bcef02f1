#include "kernel/run.h"

#include "kernel/data_reading.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/prepass.h"
#include "kernel/procedure_tables.h"
#include "kernel/reset.h"
#include "kernel/structure_tables.h"
#include "kernel/tables.h"
#include "kernel/trace.h"

namespace {

// The passes after the reset, in the order they run; a pass that fails has
// reported its error and set Programme_Arrete, and the run does not start.
using Passe = void (*)();
constexpr Passe Passes_Avant_Appels[] = {
    Prepare_Lignes,         // statements, one-line IFs as blocks
    Controle_Structure_FNC, // the FNC table
};
constexpr Passe Passes_Structures[] = {
    Controle_Structure_IF,     Controle_Structure_FOR,    Controle_Structure_WHILE,
    Controle_Structure_REPEAT, Controle_Structure_SELECT, Controle_Structure_SUB,
};

bool Passe_Reussie(Passe passe) {
    Programme_Arrete = false;
    passe();
    return !Programme_Arrete;
}

void Prepare_Et_Execute() {
    Contexte_Interpreteur& f = Contexte;
    Form1->show();
    f.Numeros_Lignes_Source.clear();
    f.Programme_Prepare.clear();
    Supprime_REM();
    Supprime_Apostrophe();
    Init_Analyseur_De_Ligne();
    for (Passe passe : Passes_Avant_Appels)
        if (!Passe_Reussie(passe)) return;
    // FNC calls leave their expressions; the DATA pointer goes to the first DATA.
    // Neither reports an error.
    if (Nombre_FNC > 0) Extrait_Appels_FNC();
    Restore_DATA("");
    for (Passe passe : Passes_Structures)
        if (!Passe_Reussie(passe)) return;
    f.Derniere_Ligne = int32_t(f.Programme_Prepare.size()) - 1;
    if (f.Programme_Prepare.empty()) return;
    f.Numero_Ligne = 0;
    f.Ligne_Courante = f.Programme_Prepare[0];
    Execute_Programme();
}

} // namespace

void Lance_Programme() {
    // No program is accepted from the editor while this one is prepared or run.
    Source_Recu = true;
    Prepare_Et_Execute();
    Source_Recu = false;
}

constinit Executeur Executeur_Courant;
bool Ligne_Du_Programme = false;
uint64_t Numero_Programme = 0;

void Execute_Programme() {
    Contexte_Interpreteur& f = Contexte;
    struct En_Cours {
        En_Cours() { ++Boucles_En_Cours; }
        ~En_Cours() { --Boucles_En_Cours; }
    } en_cours;
    // The program may have changed since the last run from the start.
    if (Boucles_En_Cours == 1) ++Numero_Programme;
    Ligne_Du_Programme = false; // the caller's text, maybe an event's
    while (f.Numero_Ligne <= f.Derniere_Ligne) {
        if (!f.Ligne_Courante.empty()) {
            f.Reexecute_Ligne = false;
            if (Trace_Active)
                Ecrit_Trace("->line=" + f.Numeros_Lignes_Source[size_t(f.Numero_Ligne)]);
            Executeur_Courant.execute();
            if (Programme_Arrete) break;
            if (f.Reexecute_Ligne) {
                Executeur_Courant.execute();
                if (Programme_Arrete) break;
            }
        }
        // The next statements: those the executor can run on their analysis run so,
        // with no text copied; the first it cannot gets its text. One of them may
        // report an error that stops the run.
        if (++f.Numero_Ligne > f.Derniere_Ligne || (!Trace_Active && Executeur_Courant.rapide()))
            break;
        f.Ligne_Courante = f.Programme_Prepare[size_t(f.Numero_Ligne)];
        Ligne_Du_Programme = true;
    }
    Ligne_Du_Programme = false;
    if (Trace_Active) Ferme_Trace("*** TRACE OFF ***");
    // Idle from now on until an event: what the program wrote reaches the disk.
    Vide_Fichiers_Ouverts();
    if (f.Programme_Termine && f.Mode_Autonome) Demande_Fin_Application();
}
