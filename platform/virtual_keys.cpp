/*
 * Turns a Qt key and a keypad flag into a virtual-key code by tests tried in order, ending in a
 * linear search of a table. Minus, period and slash have both a keypad code and a table row, so
 * the keypad tests must come before the search.
 */
#include "platform/virtual_keys.h"

#include <Qt>

namespace {

struct Correspondance {
    int qt;
    uint16_t virtuelle;
};

// Keys whose code is not their character.
constexpr Correspondance Table[] = {
    {Qt::Key_Backspace, 0x08},    {Qt::Key_Tab, 0x09},         {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},       {Qt::Key_Enter, 0x0D},       {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},      {Qt::Key_Alt, 0x12},         {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},     {Qt::Key_Escape, 0x1B},      {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},       {Qt::Key_PageDown, 0x22},    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},         {Qt::Key_Left, 0x25},        {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},        {Qt::Key_Down, 0x28},        {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, 0x2E},      {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},         {Qt::Key_NumLock, 0x90},     {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Equal, 0xBB},       {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

} // namespace

uint16_t Code_Touche_Virtuelle(int touche, bool pave_numerique) {
    // Qt numbers the digit keys by character code: 5 is 0x35 from the main row and 0x60 + 5 = 0x65
    // from the keypad.
    if (touche >= Qt::Key_0 && touche <= Qt::Key_9)
        return uint16_t(pave_numerique ? 0x60 + (touche - Qt::Key_0) : touche);
    // Other keypad keys fall through to the tests below; Key_Enter still finds 0x0D in the table.
    if (pave_numerique) {
        if (touche == Qt::Key_Asterisk) return 0x6A;
        if (touche == Qt::Key_Plus) return 0x6B;
        if (touche == Qt::Key_Minus) return 0x6D;
        if (touche == Qt::Key_Period) return 0x6E;
        if (touche == Qt::Key_Slash) return 0x6F;
    }
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z) return uint16_t(touche);
    // F24 gives 0x70 + 23 = 0x87.
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24)
        return uint16_t(0x70 + (touche - Qt::Key_F1));
    for (const Correspondance& c : Table)
        if (c.qt == touche) return c.virtuelle;
    // Plus and asterisk have no row, so away from the keypad they end here.
    return 0;
}
