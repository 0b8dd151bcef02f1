// The low region: one private mapping that ends at or below 2^31, cut into 4 KiB
// granules. Blocks up to 4 KiB come from 64 KiB slabs of one size class each, with
// a free list per slab; larger blocks take whole granules, first fit. Every live
// block is known (its slot's recorded size, or the map of large blocks), which is
// what Adresse_Valide answers from. One mutex guards it all.
#include "platform/low_memory.h"

#include <sys/mman.h>

#include <array>
#include <map>
#include <mutex>
#include <new>

namespace memoire_basse {

namespace {

constexpr uint64_t Limite_Adresses = uint64_t(1) << 31;
constexpr size_t Mio = size_t(1) << 20;
constexpr size_t Granule = 4096;
constexpr size_t Taille_Ardoise = 64 * 1024;
constexpr size_t Granules_Ardoise = Taille_Ardoise / Granule;
constexpr size_t Max_Petit = 4096;

// Slot sizes of the slabs, multiples of 16 so that every slot is 16-aligned.
constexpr std::array<uint32_t, 28> Classes = {
    16,  32,  48,  64,  80,  96,   112,  128,  160,  192,  224,  256,  320,  384,
    448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 2560, 3072, 3584, 4096,
};

// The class of each size up to Max_Petit, by 16-byte steps.
constexpr std::array<uint8_t, Max_Petit / 16 + 1> Classe_Par_Pas = [] {
    std::array<uint8_t, Max_Petit / 16 + 1> table{};
    size_t c = 0;
    for (size_t pas = 0; pas < table.size(); ++pas) {
        while (Classes[c] < pas * 16) ++c;
        table[pas] = uint8_t(c);
    }
    return table;
}();

size_t Classe(size_t octets) {
    return Classe_Par_Pas[(octets + 15) / 16];
}

// A slab of one class. A slot's recorded size is its requested size + 1, 0 when free.
struct Ardoise {
    uintptr_t debut = 0;
    size_t classe = 0;
    uint32_t taille_case = 0, nombre_cases = 0, vivantes = 0, jamais_servies = 0;
    void* libres = nullptr; // freed slots, each holding the next one
    std::vector<uint16_t> tailles;
    Ardoise *precedente = nullptr, *suivante = nullptr; // among the class's slabs with room
};

// [adresse, adresse + n) inside [debut, debut + taille); an empty range needs its
// address to be a byte of the block.
bool Dans(uint64_t adresse, size_t n, uint64_t debut, size_t taille) {
    if (adresse < debut) return false;
    const uint64_t decalage = adresse - debut;
    return decalage < taille && n <= taille - decalage;
}

bool Sous_Limite(void* p, size_t taille) {
    return p != MAP_FAILED && uint64_t(reinterpret_cast<uintptr_t>(p)) + taille <= Limite_Adresses;
}

// A mapping below 2^31: the largest of 512 MiB, 256 MiB, ... that the system grants,
// with MAP_32BIT where it exists, else at a few hint addresses.
void* Reserve_Region(size_t& taille) {
    constexpr int Protection = PROT_READ | PROT_WRITE;
    constexpr int Drapeaux = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
    for (taille = 512 * Mio; taille >= 16 * Mio; taille /= 2) {
#ifdef MAP_32BIT
        void* p = mmap(nullptr, taille, Protection, Drapeaux | MAP_32BIT, -1, 0);
        if (Sous_Limite(p, taille)) return p;
        if (p != MAP_FAILED) munmap(p, taille);
#endif
        for (uintptr_t indice : {0x10000000u, 0x20000000u, 0x40000000u}) {
            void* q = mmap(reinterpret_cast<void*>(indice), taille, Protection, Drapeaux, -1, 0);
            if (Sous_Limite(q, taille)) return q;
            if (q != MAP_FAILED) munmap(q, taille);
        }
    }
    taille = 0;
    return nullptr;
}

class Region {
  public:
    Region() {
        base_ = reinterpret_cast<uintptr_t>(Reserve_Region(taille_));
        proprietaires_.assign(taille_ / Granule, nullptr);
    }

    void* Alloue(size_t octets) {
        std::lock_guard<std::mutex> verrou(mutex_);
        return octets <= Max_Petit ? Alloue_Petit(octets) : Alloue_Grand(octets);
    }

    void Libere(void* bloc) noexcept {
        const uintptr_t a = reinterpret_cast<uintptr_t>(bloc);
        std::lock_guard<std::mutex> verrou(mutex_);
        if (!Dans_Region(a)) return;
        if (Ardoise* s = proprietaires_[(a - base_) / Granule])
            Libere_Petit(*s, a);
        else
            Libere_Grand(a);
    }

    bool Valide(uint64_t adresse, size_t n) {
        std::lock_guard<std::mutex> verrou(mutex_);
        if (!Dans_Region(adresse)) return false;
        if (const Ardoise* s = proprietaires_[(adresse - base_) / Granule]) {
            const size_t place = (adresse - s->debut) / s->taille_case;
            if (place >= s->nombre_cases || s->tailles[place] == 0) return false;
            return Dans(adresse, n, s->debut + place * s->taille_case, s->tailles[place] - 1u);
        }
        auto bloc = grands_.upper_bound(uintptr_t(adresse));
        if (bloc == grands_.begin()) return false;
        --bloc;
        return Dans(adresse, n, bloc->first, bloc->second);
    }

  private:
    bool Dans_Region(uint64_t a) const { return a >= base_ && a - base_ < taille_; }
    uintptr_t Adresse(size_t granule) const { return base_ + granule * Granule; }

    // Whole granules, first fit among the freed ranges, else above the highest used.
    size_t Prend_Granules(size_t nombre) {
        for (auto libre = libres_.begin(); libre != libres_.end(); ++libre) {
            if (libre->second < nombre) continue;
            const size_t debut = libre->first, reste = libre->second - nombre;
            libres_.erase(libre);
            if (reste) libres_.emplace(debut + nombre, reste);
            return debut;
        }
        if (nombre > proprietaires_.size() - haut_) throw std::bad_alloc();
        haut_ += nombre;
        return haut_ - nombre;
    }

    // A freed range joins its free neighbours; a range that reaches the top lowers it.
    void Rend_Granules(size_t debut, size_t nombre) noexcept {
        auto suivant = libres_.lower_bound(debut);
        if (suivant != libres_.end() && suivant->first == debut + nombre) {
            nombre += suivant->second;
            suivant = libres_.erase(suivant);
        }
        if (suivant != libres_.begin()) {
            auto precedent = std::prev(suivant);
            if (precedent->first + precedent->second == debut) {
                debut = precedent->first;
                nombre += precedent->second;
                libres_.erase(precedent);
            }
        }
        if (debut + nombre == haut_)
            haut_ = debut;
        else
            libres_.emplace(debut, nombre);
    }

    void Oublie(uintptr_t debut, size_t octets) noexcept {
        madvise(reinterpret_cast<void*>(debut), octets, MADV_DONTNEED);
    }

    void Lie(Ardoise& s) noexcept {
        Ardoise*& tete = avec_place_[s.classe];
        s.precedente = nullptr;
        s.suivante = tete;
        if (tete) tete->precedente = &s;
        tete = &s;
    }

    void Delie(Ardoise& s) noexcept {
        if (s.precedente)
            s.precedente->suivante = s.suivante;
        else
            avec_place_[s.classe] = s.suivante;
        if (s.suivante) s.suivante->precedente = s.precedente;
        s.precedente = s.suivante = nullptr;
    }

    Ardoise& Nouvelle_Ardoise(size_t classe) {
        auto* s = new Ardoise;
        try {
            s->classe = classe;
            s->taille_case = Classes[classe];
            s->nombre_cases = uint32_t(Taille_Ardoise / s->taille_case);
            s->tailles.assign(s->nombre_cases, 0);
            const size_t granule = Prend_Granules(Granules_Ardoise);
            s->debut = Adresse(granule);
            for (size_t g = 0; g < Granules_Ardoise; ++g) proprietaires_[granule + g] = s;
        } catch (...) {
            delete s;
            throw;
        }
        Lie(*s);
        return *s;
    }

    void Rend_Ardoise(Ardoise& s) noexcept {
        Delie(s);
        const size_t granule = (s.debut - base_) / Granule;
        for (size_t g = 0; g < Granules_Ardoise; ++g) proprietaires_[granule + g] = nullptr;
        Oublie(s.debut, Taille_Ardoise);
        Rend_Granules(granule, Granules_Ardoise);
        delete &s;
    }

    void* Alloue_Petit(size_t octets) {
        const size_t classe = Classe(octets);
        Ardoise& s = avec_place_[classe] ? *avec_place_[classe] : Nouvelle_Ardoise(classe);
        void* p = s.libres;
        if (p)
            s.libres = *static_cast<void**>(p);
        else
            p = reinterpret_cast<void*>(s.debut + size_t(s.jamais_servies++) * s.taille_case);
        s.tailles[(reinterpret_cast<uintptr_t>(p) - s.debut) / s.taille_case] =
            uint16_t(octets + 1);
        if (++s.vivantes == s.nombre_cases) Delie(s);
        return p;
    }

    // A pointer that is not a live slot's start is ignored.
    void Libere_Petit(Ardoise& s, uintptr_t a) noexcept {
        const size_t place = (a - s.debut) / s.taille_case;
        if (a != s.debut + place * s.taille_case || s.tailles[place] == 0) return;
        s.tailles[place] = 0;
        *reinterpret_cast<void**>(a) = s.libres;
        s.libres = reinterpret_cast<void*>(a);
        if (s.vivantes-- == s.nombre_cases) Lie(s);
        // An empty slab goes back to the region unless it is its class's only one.
        if (s.vivantes == 0 && (s.precedente || s.suivante)) Rend_Ardoise(s);
    }

    void* Alloue_Grand(size_t octets) {
        if (octets > taille_) throw std::bad_alloc();
        const size_t nombre = (octets + Granule - 1) / Granule;
        const size_t granule = Prend_Granules(nombre);
        try {
            grands_.emplace(Adresse(granule), octets);
        } catch (...) {
            Rend_Granules(granule, nombre);
            throw;
        }
        return reinterpret_cast<void*>(Adresse(granule));
    }

    void Libere_Grand(uintptr_t a) noexcept {
        const auto bloc = grands_.find(a);
        if (bloc == grands_.end()) return;
        const size_t nombre = (bloc->second + Granule - 1) / Granule;
        grands_.erase(bloc);
        if (nombre * Granule >= Taille_Ardoise) Oublie(a, nombre * Granule);
        Rend_Granules((a - base_) / Granule, nombre);
    }

    std::mutex mutex_;
    uintptr_t base_ = 0;
    size_t taille_ = 0;
    size_t haut_ = 0;                     // granules from here up were never used
    std::map<size_t, size_t> libres_;     // freed granule ranges: start, count
    std::map<uintptr_t, size_t> grands_;  // live large blocks: address, bytes
    std::vector<Ardoise*> proprietaires_; // each granule's slab, null elsewhere
    std::array<Ardoise*, Classes.size()> avec_place_{};
};

// Never destroyed: blocks may be given back by destructors of static objects.
Region& La_Region() {
    static Region* region = new Region;
    return *region;
}

} // namespace

void* Alloue(size_t octets) {
    return La_Region().Alloue(octets);
}

void Libere(void* bloc, size_t) noexcept {
    if (bloc) La_Region().Libere(bloc);
}

bool Adresse_Valide(uint64_t adresse, size_t octets) {
    return La_Region().Valide(adresse, octets);
}

} // namespace memoire_basse
