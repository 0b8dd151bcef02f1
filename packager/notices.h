// The packager's messages to its user: message boxes, or lines on the standard
// error where no display could show a box.
#pragma once

#include <string_view>

namespace packager {

void Signale(std::string_view texte); // code page 1252

// From now on messages go to the standard error (a run without any display).
void Signale_Sur_Erreur_Standard();

} // namespace packager
