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

// A set of elements 0 to Taille - 1 (kinds, operations), one bit per element in
// as many words as needed; an element outside the range belongs to no set.
template <typename Element, size_t Taille> class Ensemble {
  public:
    constexpr Ensemble() = default;
    constexpr Ensemble(std::initializer_list<Element> elements) {
        for (Element e : elements) Ajoute(e);
    }

    constexpr bool Contient(Element e) const { return Dedans(e) && (mots_[Mot(e)] & Bit(e)) != 0; }
    constexpr void Ajoute(Element e) {
        if (Dedans(e)) mots_[Mot(e)] |= Bit(e);
    }

    constexpr Ensemble operator|(const Ensemble& autres) const {
        Ensemble e = *this;
        for (size_t i = 0; i < Mots; ++i) e.mots_[i] |= autres.mots_[i];
        return e;
    }
    constexpr Ensemble operator-(const Ensemble& autres) const {
        Ensemble e = *this;
        for (size_t i = 0; i < Mots; ++i) e.mots_[i] &= ~autres.mots_[i];
        return e;
    }
    constexpr bool operator==(const Ensemble&) const = default;

  private:
    static constexpr size_t Mots = (Taille + 63) / 64;
    static constexpr bool Dedans(Element e) { return int64_t(e) >= 0 && uint64_t(e) < Taille; }
    static constexpr size_t Mot(Element e) { return size_t(e) / 64; }
    static constexpr uint64_t Bit(Element e) { return uint64_t(1) << (size_t(e) % 64); }
    uint64_t mots_[Mots] = {};
};

// A set of kinds 0 to Taille - 1.
template <size_t Taille> using Ensemble_Genres = Ensemble<int32_t, Taille>;

// The kinds of objects, FORM0 among them.
using Genres = Ensemble_Genres<Nombre_Types_Objets + 1>;
