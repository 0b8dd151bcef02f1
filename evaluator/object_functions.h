// The object check that every function reading a system object runs before it
// reads anything, in this order: the number within the registry, the object
// created (object 0, FORM0, always is), the object's kind (FORM0 is kind 0)
// among those serving the function's operation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "controls/kind_operations.h"
#include "evaluator/calls.h"
#include "kernel/components.h"

class QObject;
struct Tableau_Objets;

// An object that passed the check. FORM0 is number 0, kind 0, the host window.
struct Objet_Lu {
    int32_t n;
    int32_t type;
    Tableau_Objets* entree;
    QObject* composant; // null for a kind whose component is not built
};

// The object number of an F function: argument k rounded to the nearest
// integer, ties to even. A value beyond the 32-bit range gives -1, out of range
// like any other. False (and the evaluation fails) when the text is no number.
bool Numero_Objet_Arrondi(const Appel& a, int k, int64_t& n);

// True when n is an index of the registry (0 to Max_Objets).
bool Dans_Registre(int64_t n);
// Registry entry n (within the registry) as an object; for 0 the host window.
Objet_Lu Objet_Numero(int32_t n);

// The check of object n for a function of `operation`; on failure the detail is
// set and nothing is returned.
std::optional<Objet_Lu> Controle_Objet(const Appel& a, int64_t n, Operation operation);
