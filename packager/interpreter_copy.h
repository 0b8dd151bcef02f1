// The first step of every build: the interpreter that the packager carries,
// written out as the new executable.
#pragma once

#include "packager/naming.h"

namespace packager {

// Deletes an executable of that name, then writes the interpreter copy in its place
// (mode 0755). False after its message: the old file cannot be deleted, or the copy
// cannot be found or written (nothing of it is then left behind).
bool Ecrit_Interpreteur(const Noms& noms);

} // namespace packager
