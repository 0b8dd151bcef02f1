// The kinds of system objects: the numbers the language gives them (FORM0 is
// kind 0, it is no created object).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

enum Genre_Objet : int32_t {
    FORM0 = 0, // the host window
    SCENE3D,
    BUTTON,
    EDIT,
    MEMO,
    COMBO,
    ALPHA,
    FORM,
    LIST,
    PICTURE,
    CHECK,
    OPTION,
    MAIN_MENU,
    SUB_MENU,
    SOUND,
    MOVIE,
    TRACK_BAR,
    OPEN_DIALOG,
    SAVE_DIALOG,
    SCROLL_BAR,
    PROGRESS_BAR,
    SPIN,
    GRID,
    CONTAINER,
    MEMO_RICH,
    BUTTON_PICTURE,
    DLIST,
    SCENE2D,
    TIMER,
    PANEL,
    DRAW_GRID,
    MAIN_MENU_POP,
    CONTAINER_OPTION,
    OPEN_DIALOG_PIC,
    SAVE_DIALOG_PIC,
    SHAPE,
    HVIEWER,
    SERIAL,
    LED1,
    DIGIT1,
    SWITCH1,
    IMAGE,
    CONTAINER_TAB,
    TAB,
    LIST_VIEW,
    SYNEDIT = 46,
    CHART
};

constexpr int Nombre_Types_Objets = 47; // object kinds 1 to 47

// A set of kinds 0 to Taille - 1, one bit per kind in as many words as needed;
// a kind outside the range belongs to no set.
template <size_t Taille> class Ensemble_Genres {
  public:
    constexpr Ensemble_Genres() = default;
    constexpr Ensemble_Genres(std::initializer_list<int32_t> types) {
        for (int32_t t : types) Ajoute(t);
    }

    constexpr bool Contient(int32_t type) const {
        return type >= 0 && size_t(type) < Taille && (mots_[Mot(type)] & Bit(type)) != 0;
    }
    constexpr void Ajoute(int32_t type) {
        if (type >= 0 && size_t(type) < Taille) mots_[Mot(type)] |= Bit(type);
    }

    constexpr Ensemble_Genres operator|(const Ensemble_Genres& autres) const {
        Ensemble_Genres e = *this;
        for (size_t i = 0; i < Mots; ++i) e.mots_[i] |= autres.mots_[i];
        return e;
    }
    constexpr Ensemble_Genres operator-(const Ensemble_Genres& autres) const {
        Ensemble_Genres e = *this;
        for (size_t i = 0; i < Mots; ++i) e.mots_[i] &= ~autres.mots_[i];
        return e;
    }
    constexpr bool operator==(const Ensemble_Genres&) const = default;

  private:
    static constexpr size_t Mots = (Taille + 63) / 64;
    static constexpr size_t Mot(int32_t type) { return size_t(type) / 64; }
    static constexpr uint64_t Bit(int32_t type) { return uint64_t(1) << (size_t(type) % 64); }
    uint64_t mots_[Mots] = {};
};

// The kinds of objects, FORM0 among them.
using Genres = Ensemble_Genres<Nombre_Types_Objets + 1>;
