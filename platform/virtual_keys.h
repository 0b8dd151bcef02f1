// The key codes programs see: the virtual-key numbers of the original platform
// (letters and digits are their upper-case character codes, F1 is 112...).
#pragma once

#include <cstdint>

// The virtual-key code of a Qt key (Qt::Key), 0 for a key that has none.
uint16_t Code_Touche_Virtuelle(int touche_qt, bool pave_numerique);
