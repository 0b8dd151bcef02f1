// Text on the clipboard that outlives the packager. On X11 a selection lives only
// as long as its owner: the text is handed to a running clipboard manager when
// there is one, otherwise to a detached copy of the packager that serves it until
// another program takes the clipboard, or for ten minutes at most.
#pragma once

#include <string>

namespace packager {

// Puts the text (code page 1252) on the clipboard and returns once it is safe for
// this process to end.
void Publie_Presse_Papiers(const std::string& texte);

// Whether this process is such a detached copy (it is started with an environment
// variable set, never by anything on its command line).
bool Est_Serveur_Presse_Papiers();
// The detached copy: reads the text from its standard input and serves it.
int Sert_Presse_Papiers();

} // namespace packager
