// The parallel port: PARALLEL_ON loads the library inpout32.dll by that file
// name, found the way dlopen finds a library; PARALLEL_OUT writes one byte
// through its Out32 (PARALLEL_INP reads through its Inp32).
#include <dlfcn.h>

#include "executor/devices/devices_commands.h"
#include "executor/objects/object_checks.h"
#include "kernel/parallel_port.h"

void Commande_PARALLEL_ON() {
    Etat_Port_Parallele& p = Port_Parallele;
    if (p.Actif) {
        Erreur_Execution(Erreur::Port_Parallele_Deja_ON);
        return;
    }
    // A library that lacked an entry stays loaded; it is asked again.
    if (!p.Handle_Inpout32) p.Handle_Inpout32 = dlopen("inpout32.dll", RTLD_NOW | RTLD_LOCAL);
    if (!p.Handle_Inpout32) {
        Erreur_Execution(Erreur::Pilote_Port_Absent);
        return;
    }
    void* out = dlsym(p.Handle_Inpout32, "Out32");
    void* inp = out ? dlsym(p.Handle_Inpout32, "Inp32") : nullptr;
    if (!inp) {
        Erreur_Execution(Erreur::Pilote_Port_Absent);
        return;
    }
    p.Adresse_Out32 = reinterpret_cast<decltype(p.Adresse_Out32)>(out);
    p.Adresse_Inp32 = reinterpret_cast<decltype(p.Adresse_Inp32)>(inp);
    p.Actif = true;
}

void Commande_PARALLEL_OUT() {
    if (!Port_Parallele.Actif) {
        Erreur_Execution(Erreur::Port_Parallele_Non_ON);
        return;
    }
    int32_t port, valeur;
    if (!Nombre(Contexte.Parametre[1], port) || !Nombre(Contexte.Parametre[2], valeur)) return;
    if (port < 0 || port > 1000) {
        Erreur_Execution(Erreur::Port_Hors_Limites);
        return;
    }
    if (valeur < 0 || valeur > 255) {
        Erreur_Execution(Erreur::Hors_0_255);
        return;
    }
    Port_Parallele.Adresse_Out32(port, valeur);
}

void Commande_PARALLEL_OFF() {
    if (!Port_Parallele.Actif) {
        Erreur_Execution(Erreur::Port_Parallele_Deja_OFF);
        return;
    }
    Libere_Port_Parallele();
}
