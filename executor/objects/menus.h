// Menus (objects/menus.cpp): PARENT hangs a SUB_MENU item under a menu bar, a
// pop-up menu or another item.
#pragma once

#include <cstdint>

// Moves item n from where it hangs to the end of menu or item m.
void Attache_Sous_Menu(int32_t n, int32_t m);
