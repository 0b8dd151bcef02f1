// Text helpers of the packager beyond the shared ones (platform/strings.h). Texts
// are code page 1252 byte strings; lines written out end with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/strings.h"

namespace packager {

using Lignes = std::vector<std::string>;

// The ending compared upper-cased: "Prog.Bas" ends in ".BAS".
bool Finit_Par_Majuscules(std::string_view texte, std::string_view fin);

// The lines, each followed by CR LF (the last one included).
std::string Texte_CRLF(const Lignes& lignes);

} // namespace packager
