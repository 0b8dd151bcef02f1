// A store of values keyed by text: looked up by std::string_view without building
// a std::string, and bounded, because many of its keys are texts that a program
// builds at run time and could make without end.
//
// A hash table with chains: a power-of-two count of buckets, each entry keeping
// its hash, so that a lookup is one hash, one mask and, nearly always, one
// comparison of texts. Entries never move: a value's reference stays valid until
// the entry is removed or the store is emptied.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

template <class T> class Cache_Texte {
  public:
    // Unbounded: for an index whose entries must all stay.
    Cache_Texte() = default;
    // A new entry empties the store first when it holds more than `limite`.
    explicit Cache_Texte(size_t limite) : limite_(limite) {}
    Cache_Texte(const Cache_Texte&) = delete;
    Cache_Texte& operator=(const Cache_Texte&) = delete;

    // The value of `cle`; nullptr when there is none.
    T* Cherche(std::string_view cle) {
        if (alveoles_.empty()) return nullptr;
        const size_t hache = Hache(cle);
        for (Entree* e = alveoles_[hache & (alveoles_.size() - 1)]; e; e = e->suivante)
            if (e->hache == hache && e->cle == cle) return &e->valeur;
        return nullptr;
    }

    // The value of `cle`; when there is none, a new one, value-initialised and
    // then given to `remplit` (the store emptied first when it is full).
    template <class Remplissage> T& Obtient(std::string_view cle, Remplissage&& remplit) {
        if (T* valeur = Cherche(cle)) return *valeur;
        if (entrees_.size() > limite_) Vide();
        T& valeur = Ajoute(cle);
        remplit(valeur);
        return valeur;
    }
    T& Obtient(std::string_view cle) {
        return Obtient(cle, [](T&) {});
    }

    void Retire(std::string_view cle) {
        if (alveoles_.empty()) return;
        const size_t hache = Hache(cle);
        for (Entree** lien = &alveoles_[hache & (alveoles_.size() - 1)]; *lien;
             lien = &(*lien)->suivante) {
            Entree* e = *lien;
            if (e->hache != hache || e->cle != cle) continue;
            *lien = e->suivante;
            // The last entry takes the place of the removed one in the list.
            const size_t place = e->place;
            entrees_[place] = std::move(entrees_.back());
            entrees_[place]->place = place;
            entrees_.pop_back();
            return;
        }
    }

    void Vide() {
        entrees_.clear();
        alveoles_.clear();
    }
    size_t Taille() const { return entrees_.size(); }

  private:
    struct Entree {
        size_t hache;
        std::string cle;
        T valeur{};
        Entree* suivante = nullptr; // in the same bucket
        size_t place = 0;           // in entrees_
    };

    static size_t Hache(std::string_view cle) { return std::hash<std::string_view>{}(cle); }

    T& Ajoute(std::string_view cle) {
        if (entrees_.size() >= alveoles_.size()) Agrandit();
        std::unique_ptr<Entree> e(new Entree{Hache(cle), std::string(cle)});
        Entree*& tete = alveoles_[e->hache & (alveoles_.size() - 1)];
        e->suivante = tete;
        e->place = entrees_.size();
        tete = e.get();
        entrees_.push_back(std::move(e));
        return tete->valeur;
    }

    // Twice the buckets (16 at first), the entries chained anew.
    void Agrandit() {
        alveoles_.assign(alveoles_.empty() ? 16 : 2 * alveoles_.size(), nullptr);
        for (const auto& e : entrees_) {
            Entree*& tete = alveoles_[e->hache & (alveoles_.size() - 1)];
            e->suivante = tete;
            tete = e.get();
        }
    }

    std::vector<std::unique_ptr<Entree>> entrees_; // owns the entries
    std::vector<Entree*> alveoles_;                // the buckets' chains
    size_t limite_ = std::numeric_limits<size_t>::max();
};
