// Temporary: plain heap blocks until the low region is written.
#include "platform/low_memory.h"

#include <new>

namespace memoire_basse {
void* Alloue(size_t octets) { return ::operator new(octets); }
void Libere(void* bloc, size_t) noexcept { ::operator delete(bloc); }
bool Adresse_Valide(uint64_t, size_t) { return false; }
} // namespace memoire_basse
