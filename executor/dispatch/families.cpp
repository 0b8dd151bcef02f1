// The registered command families: the keyword index is built from their rows in
// this order, and the reset before a run calls their resets in this order. A new
// family adds one line here.
#include "executor/dispatch/families.h"

#include "executor/control/control_commands.h"
#include "executor/control/control_state.h"
#include "executor/devices/devices_commands.h"
#include "executor/devices/devices_state.h"
#include "executor/dispatch/execute_ligne.h"
#include "executor/dll/dll_commands.h"
#include "executor/drawing/drawing_commands.h"
#include "executor/files/file_commands.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "executor/office/office_commands.h"
#include "executor/runtime/runtime_commands.h"
#include "executor/runtime/runtime_state.h"
#include "executor/scene2d/scene2d_commands.h"
#include "executor/scene3d/scene3d_commands.h"

namespace {

const Famille_Commandes Familles[] = {
    {"control", Mots_Cles_Controle, Reinitialise_Controle},
    {"runtime", Mots_Cles_Runtime, Reinitialise_Runtime},
    {"dll", Mots_Cles_DLL, nullptr},
    {"devices", Mots_Cles_Peripheriques, Reinitialise_Peripheriques},
    {"objects", Mots_Cles_Objets, Reinitialise_Objets},
    {"files", Mots_Cles_Fichiers, nullptr},
    {"office", Mots_Cles_Office, Reinitialise_Office},
    {"scene3d", Mots_Cles_Scene3D, nullptr},
    {"drawing", Mots_Cles_Dessin, nullptr},
    {"scene2d", Mots_Cles_Scene2D, nullptr},
};

} // namespace

const std::span<const Famille_Commandes> Familles_Commandes{Familles};

void Reinitialise_Familles() {
    for (const Famille_Commandes& famille : Familles)
        if (famille.reinitialise) famille.reinitialise();
}

const Executeur Executeur_Instructions{Execute_Ligne, Reinitialise_Familles, Execute_Rapides};
