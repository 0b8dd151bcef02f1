// The two requests on the language reference: the keyword list (-L) and one
// keyword's help page (-K), each put on the clipboard.
#pragma once

#include <string>

namespace packager {

// Every keyword of the reference, sorted, one per line.
void Copie_Liste_Mots_Cles();
// The page of the first record whose keyword is `mot` (letter case counts); a
// keyword that no record holds is said in a message box and nothing is copied.
void Copie_Page_Mot_Cle(const std::string& mot, bool anglais);

} // namespace packager
