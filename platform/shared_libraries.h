// Shared libraries a program names: opened by file name, entries found by their
// exported name, called through libffi with the argument types the caller gives.
// The x86-64 calling convention is the one convention here (stdcall and cdecl
// are the same call).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bibliotheques {

// The module of a library file (UTF-8 path; a name without a slash is sought the
// way the dynamic loader seeks it), or null when it cannot be loaded.
void* Ouvre(std::string_view chemin);
void Ferme(void* module);

// The address of the function exported under `nom` (letter case counts), or null
// when there is none, the name holds a zero byte, or the symbol is data.
void* Entree(void* module, std::string_view nom);

// One argument of a call: a 32-bit integer, a double, or the address of a
// zero-terminated byte string that lives for the call.
struct Argument {
    enum class Genre : uint8_t { Entier, Reel, Texte } genre = Genre::Entier;
    int32_t entier = 0;
    double reel = 0.0;
    const char* texte = nullptr;
};
constexpr size_t Arguments_Maximum = 6;

// Calls `entree` with the arguments (at most Arguments_Maximum) and answers its
// 32-bit result; false when the call could not be prepared.
bool Appelle(void* entree, std::span<const Argument> arguments, int32_t& resultat);

} // namespace bibliotheques
