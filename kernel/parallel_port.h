// The parallel port: the library inpout32.dll loaded by PARALLEL_ON, its entry
// points, and the read that PARALLEL_INP makes through it.
#pragma once

#include <cstdint>

struct Etat_Port_Parallele {
    bool Actif = false; // the library is loaded and both entries are known
    void* Handle_Inpout32 = nullptr;
    void (*Adresse_Out32)(int32_t port, int32_t valeur) = nullptr;
    int32_t (*Adresse_Inp32)(int32_t port) = nullptr;
};

inline Etat_Port_Parallele Port_Parallele;

// Inp32 of port `port`, its result unchanged; only while the port is on.
inline int32_t Lit_Port_Parallele(int32_t port) {
    return Port_Parallele.Adresse_Inp32(port);
}

// Frees the library and turns the port off (PARALLEL_OFF, the reset).
void Libere_Port_Parallele();
