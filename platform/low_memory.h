// Memory whose addresses fit in 31 bits, for the values a program may take the
// address of (ADR and its kin): the address is a real pointer that a DLL can use,
// and it fits the language's 32-bit numbers. Every block handed out is recorded,
// so that reads and writes through an address a program gives (PEEK, POKE) can be
// refused when they fall outside storage the interpreter owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace memoire_basse {

// Raw blocks from the low region; Alloue throws std::bad_alloc when it is full.
void* Alloue(size_t octets);
void Libere(void* bloc, size_t octets) noexcept;

// True when the `octets` bytes from `adresse` lie inside one live block.
bool Adresse_Valide(uint64_t adresse, size_t octets);

// A standard allocator over the low region.
template <typename T> struct Allocateur {
    using value_type = T;
    Allocateur() noexcept = default;
    template <typename U> Allocateur(const Allocateur<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(Alloue(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { Libere(p, n * sizeof(T)); }
    template <typename U> bool operator==(const Allocateur<U>&) const noexcept { return true; }
};

} // namespace memoire_basse

// Texts and vectors kept in low memory (a text's characters too).
using Texte_Bas = std::basic_string<char, std::char_traits<char>, memoire_basse::Allocateur<char>>;
template <typename T> using Vecteur_Bas = std::vector<T, memoire_basse::Allocateur<T>>;
