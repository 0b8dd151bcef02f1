// A store of values keyed by text: looked up by std::string_view without building
// a std::string, and bounded, because many of its keys are texts that a program
// builds at run time and could make without end.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

template <class T> class Cache_Texte {
  public:
    // Unbounded: for an index whose entries must all stay.
    Cache_Texte() = default;
    // A new entry empties the store first when it holds more than `limite`.
    explicit Cache_Texte(size_t limite) : limite_(limite) {}

    // The value of `cle`; nullptr when there is none.
    T* Cherche(std::string_view cle) {
        const auto trouvee = valeurs_.find(cle);
        return trouvee == valeurs_.end() ? nullptr : &trouvee->second;
    }

    // The value of `cle`; when there is none, a new one, value-initialised and
    // then given to `remplit` (the store emptied first when it is full). The
    // reference stays valid until the store is emptied.
    template <class Remplissage> T& Obtient(std::string_view cle, Remplissage&& remplit) {
        if (T* valeur = Cherche(cle)) return *valeur;
        if (valeurs_.size() > limite_) valeurs_.clear();
        T& valeur = valeurs_.try_emplace(std::string(cle)).first->second;
        remplit(valeur);
        return valeur;
    }
    T& Obtient(std::string_view cle) {
        return Obtient(cle, [](T&) {});
    }

    void Retire(std::string_view cle) {
        if (const auto trouvee = valeurs_.find(cle); trouvee != valeurs_.end())
            valeurs_.erase(trouvee);
    }
    void Vide() { valeurs_.clear(); }
    size_t Taille() const { return valeurs_.size(); }

  private:
    struct Hachage {
        using is_transparent = void;
        size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    std::unordered_map<std::string, T, Hachage, std::equal_to<>> valeurs_;
    size_t limite_ = std::numeric_limits<size_t>::max();
};
