// The kinds of system objects: the numbers the language gives them (FORM0 is
// kind 0, it is no created object).
#pragma once

#include <cstdint>
#include <initializer_list>

enum Genre_Objet : int32_t {
    SCENE3D = 1,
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
