// A build: the interpreter copy, for an application the media of the current
// folder, then the expanded source, written as SOURCE.exe beside SOURCE.bas.
#pragma once

#include <string>

#include "packager/texts.h"

namespace packager {

// Embeds the source, each line followed by CR LF, as "SOURCE_6BQ7A_TXT" of type
// "RCDATA"; false when the resource could not be added.
bool Ajoute_Source(const std::string& executable, const Lignes& source);

enum class Demande { Menu, Option };

// Runs one build of the source `chemin` (a name ending in ".bas"). Every failure
// is shown; an executable whose build failed after it was written is deleted, so
// that no incomplete program is left to run.
void Construit(const std::string& chemin, bool application, Demande demande);

} // namespace packager
