/*
 * Tells whether a word names a function, either a built-in of list F or W or one in the DLL table.
 * Each query makes a sorted copy of its list on the first call and searches it by halves; on a
 * miss it scans Table_Fonctions_DLL. That scan is common to both queries, so a DLL function
 * answers true to Est_Fonction_F and Est_Fonction_W alike. Letter case is folded during
 * comparison, so callers need not convert the name.
 */
#include "kernel/function_names.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/strings.h"
#include "kernel/tables.h"

// clang-format off
const char* const Noms_Fonctions_F[141] = {
    "ABS", "ACOS", "ADR", "ADR1", "ADR2", "ADR3", "ASIN", "ATN", "BIN_AND", "BIN_OR", "BIN_XOR",
    "CARET_POSITION", "CARET_X_POSITION", "CARET_Y_POSITION", "COLOR_PIXEL_BLUE",
    "COLOR_PIXEL_GREEN", "COLOR_PIXEL_RED", "CURVE_ANGLE", "CURVE_VALUE", "COUNT", "COS",
    "DEGREE_TO_RADIAN", "DISK_EXISTS", "DISK_KILO_FREE", "DISK_KILO_SIZE", "DLL_CALL0", "DLL_CALL1",
    "DLL_CALL2", "DLL_CALL3", "DLL_CALL4", "DLL_CALL5", "DLL_CALL6", "EVEN", "EXP", "FILE_EOF",
    "FILEBIN_POS", "FILEBIN_READ", "FILEBIN_SIZE", "FIND", "FRAC", "HCOS", "HIDE", "HANDLE",
    "HANDLE_CANVAS", "HEIGHT", "HEIGHT_CLIENT", "HSIN", "HTAN", "ITEM_INDEX", "INACTIVE", "INSTR",
    "INSTR_LAST", "INSTR_RIGHT", "INSTR_POS", "INT", "LEFT", "LOG", "LOG10", "LOG2",
    "MESSAGE_CONFIRMATION_OK", "MESSAGE_CONFIRMATION_YES_NO", "MESSAGE_ERROR_OK",
    "MESSAGE_ERROR_YES_NO", "MESSAGE_INFORMATION_OK", "MESSAGE_INFORMATION_YES_NO", "MESSAGE_INPUT",
    "MESSAGE_WARNING_OK", "MESSAGE_WARNING_YES_NO", "MOD", "MOUSE_LEFT_DOWN", "MOUSE_LEFT_UP",
    "MOUSE_RIGHT_DOWN", "MOUSE_RIGHT_UP", "MOUSE_X_LEFT_DOWN", "MOUSE_X_LEFT_UP",
    "MOUSE_X_POSITION", "MOUSE_X_RIGHT_DOWN", "MOUSE_X_RIGHT_UP", "MOUSE_Y_LEFT_DOWN",
    "MOUSE_Y_LEFT_UP", "MOUSE_Y_POSITION", "MOUSE_Y_RIGHT_DOWN", "MOUSE_Y_RIGHT_UP", "ODD",
    "PARALLEL_INP", "PEEK", "PEEK16", "PEEK32", "POWER", "RADIAN_TO_DEGREE", "REPLACE", "RND",
    "SGN", "SHOW", "SIN", "SQR", "TAN", "TOP", "WIDTH", "WIDTH_CLIENT", "WRAP_VALUE", "ACTIVE",
    "CHECKED", "CHECKED_OPTION", "CLICKED", "DOUBLE_CLICKED", "GRID_COLUMN", "GRID_COLUMN_FIXED",
    "GRID_COLUMN_WIDTH", "GRID_ONE_COLUMN_WIDTH", "GRID_ONE_ROW_HEIGHT", "GRID_ROW",
    "GRID_ROW_FIXED", "GRID_ROW_HEIGHT", "GRID_X_TO_COLUMN", "GRID_Y_TO_ROW", "MAX", "MIN",
    "OBJECT_EXISTS", "OBJECT_INTERNAL", "OBJECT_TYPE", "PARENT", "POSITION", "SERIAL_PORT_EXISTS",
    "TEXT_HEIGHT", "TEXT_WIDTH", "SPRITE_EXISTS", "SPRITE_X_POSITION", "SPRITE_Y_POSITION",
    "O3D_COLLISION", "O3D_OBJECT_EXISTS", "O3D_OBJECT_TYPE", "O3D_X_POSITION", "O3D_X_ROTATE",
    "O3D_X_SCALE", "O3D_Y_POSITION", "O3D_Y_ROTATE", "O3D_Y_SCALE", "O3D_Z_POSITION",
    "O3D_Z_ROTATE", "O3D_Z_SCALE",
};

// The $ belongs to the name, so LEFT in list F and LEFT$ here are different functions. The size
// must follow the number of names: a surplus name does not compile, but a missing one leaves a
// null pointer, which Liste_Triee would turn into a string_view.
const char* const Noms_Fonctions_W[53] = {
    "ASC", "DIR_EXISTS", "FILE_EXISTS", "HANDLE_FORM", "HEX", "LABEL", "LEN", "NUMERIC", "VAL",
    "VARIABLE", "CAPTION$", "CHR$", "EXCEL_READ$", "EXCEL_READ_FORMULA$", "EXCEL_READ_MATRIX$",
    "EXCEL_READ_MATRIX_FORMULA$", "FILEBIN_HEXA_READ$", "FILE_EXTRACT_EXTENSION$",
    "FILE_EXTRACT_DISK$", "FILE_EXTRACT_NAME$", "FILE_EXTRACT_PATH$", "FILE_READ$", "FILE_READLN$",
    "FTESTI$", "FTESTII$", "FTESTIII$", "FTESTR$", "FTESTRR$", "FTESTRRR$", "HEX$", "INSERT$",
    "ITEM_READ$", "ITEM_INDEX$", "LIBRARY$", "LOWER$", "LEFT$", "LTRIM$", "MESSAGE_INPUT$", "MID$",
    "PARAM_VALUE$", "REVERSE$", "RIGHT$", "RIGHT_POS$", "RTRIM$", "SELECT_READ$", "STRING$", "STR$",
    "TEXT$", "TRIM$", "UPPER$", "FILE_NAME$", "GRID_READ$", "SERIAL_READ$",
};
// clang-format on

namespace {

// Byte order of the names with a to z folded: the lists are upper case, so a
// name in any letter case is sought without being copied.
int Compare_Plie(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Going through unsigned char puts bytes above 127 after the ASCII letters whether or not
        // char is signed.
        const auto x = static_cast<unsigned char>(Majuscule(a[i]));
        const auto y = static_cast<unsigned char>(Majuscule(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With an equal common part the shorter name comes first: LOG against LOG10 agrees on three
    // letters, then 3 < 5 gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One list, sorted once for a binary search.
class Liste_Triee {
  public:
    explicit Liste_Triee(std::span<const char* const> noms) : noms_(noms.begin(), noms.end()) {
        // Contient must search with this same order, or lower_bound would miss names that are
        // present.
        std::sort(noms_.begin(), noms_.end(),
                  [](std::string_view a, std::string_view b) { return Compare_Plie(a, b) < 0; });
    }
    bool Contient(std::string_view nom) const {
        const auto trouve = std::lower_bound(
            noms_.begin(), noms_.end(), nom,
            [](std::string_view a, std::string_view b) { return Compare_Plie(a, b) < 0; });
        // lower_bound stops at the first name not below the one sought, which may be a longer one:
        // LOG1 lands on LOG10, hence the equality test.
        return trouve != noms_.end() && Compare_Plie(*trouve, nom) == 0;
    }

  private:
    std::vector<std::string_view> noms_;
};

bool Est_Fonction_DLL(std::string_view nom) {
    // Entries count from 1, so the end is the count plus one, held within the table: 3 functions
    // in a table of 10 give 4, and indexes 1 to 3 are read. A negative count is taken as 0.
    const size_t fin =
        std::min(size_t(std::max(Nombre_Fonctions_DLL, 0)) + 1, Table_Fonctions_DLL.size());
    for (size_t i = 1; i < fin; ++i)
        if (Compare_Plie(Table_Fonctions_DLL[i].Nom, nom) == 0) return true;
    return false;
}

} // namespace

bool Est_Fonction_F(std::string_view nom) {
    static const Liste_Triee liste(Noms_Fonctions_F);
    return liste.Contient(nom) || Est_Fonction_DLL(nom);
}

bool Est_Fonction_W(std::string_view nom) {
    static const Liste_Triee liste(Noms_Fonctions_W);
    return liste.Contient(nom) || Est_Fonction_DLL(nom);
}
