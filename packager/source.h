// The program source of a build: loaded, then its #INCLUDE directives expanded.
#pragma once

#include <string>

#include "packager/texts.h"

namespace packager {

enum class Expansion {
    Faite,
    Refusee,          // "#INCLUDE : Error in line : " was shown
    Fichier_Illisible // the file-open error was shown
};

// Replaces each directive line by the lines of the file it names, and goes on with
// the first inserted line, so that included files may include others. A directive
// is refused when it is malformed or when it names a file that is already being
// included around it (`chemin_source` is the outermost one): a cycle.
Expansion Developpe_INCLUDE(Lignes& source, const std::string& chemin_source);

// Loads the file as lines and expands it. False after its messages ("#INCLUDE
// problem" after a refused directive, or the file-open error), with `source` emptied.
bool Charge_Source(const std::string& chemin, Lignes& source);

} // namespace packager
