// The places of the built-in functions in the reduction order, one reducer per
// call pattern (loop order 5 to 28). A pattern whose functions are not built yet
// has no reducer: its calls stay as they are and the evaluation fails.
#include "evaluator/reducers.h"

const Appel_Fonction Reducteurs_Fonctions[] = {
    {"F(N)", nullptr},             // mathematics, object, mouse, file, port, 3D, sprite queries
    {"F(N,N)", nullptr},           // BIN_AND, MAX, MIN, MOD, POWER, O3D_COLLISION...
    {"F(N,N,N)", nullptr},         // COLOR_PIXEL_*, CURVE_ANGLE, CURVE_VALUE
    {"F(T)", nullptr},             // ADR, DISK_*, DLL_CALL0, MESSAGE_* dialogs
    {"F(T,T)", nullptr},           // INSTR, INSTR_LAST, INSTR_RIGHT
    {"F(T,N)", nullptr},           // ADR1, DLL_CALL1, TEXT_HEIGHT, TEXT_WIDTH
    {"F(T,T,T)", nullptr},         // MESSAGE_INPUT
    {"F(T,T,N)", nullptr},         // INSTR_POS
    {"F(T,T,N,N)", nullptr},       // REPLACE
    {"F(T,N,N)", nullptr},         // ADR2, DLL_CALL2, FIND
    {"F(T,N,N,N)", nullptr},       // ADR3, DLL_CALL3
    {"F(T,N,N,N,N)", nullptr},     // DLL_CALL4
    {"F(T,N,N,N,N,N)", nullptr},   // DLL_CALL5
    {"F(T,N,N,N,N,N,N)", nullptr}, // DLL_CALL6
    {"W(T)", nullptr},             // numbers: ASC, LEN, VAL, NUMERIC, LABEL...
    {"W(N)", nullptr},             // CHR$, STR$, HEX$, CAPTION$, FILE_READ$...
    {"W(T)", nullptr},             // texts: UPPER$, LOWER$, TRIM$, FILE_EXTRACT_*...
    {"W(T,N)", nullptr},           // LEFT$, RIGHT$, RIGHT_POS$
    {"W(T,T,N)", nullptr},         // INSERT$
    {"W(T,T,T)", nullptr},         // MESSAGE_INPUT$
    {"W(N,T)", nullptr},           // STRING$
    {"W(N,N)", nullptr},           // ITEM_READ$, FILEBIN_HEXA_READ$, EXCEL_READ_MATRIX$...
    {"W(N,N,N)", nullptr},         // GRID_READ$, FTESTIII$, FTESTRRR$
    {"W(T,N,N)", nullptr},         // MID$
};
const size_t Nombre_Reducteurs_Fonctions = std::size(Reducteurs_Fonctions);

// Loop order 29: calls of functions declared with FUNCTION.
void Reduit_Fonction_DLL_Declaree() {}
