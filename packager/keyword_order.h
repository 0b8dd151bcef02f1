// The order of the keyword list: ascending, letter case ignored, with signs before
// digits and digits before letters, as a sorted list box of the desktop shows it.
#pragma once

#include "packager/texts.h"

namespace packager {

bool Precede(const std::string& a, const std::string& b);
// Sorts in that order; keywords that compare equal keep their order.
void Trie_Mots_Cles(Lignes& mots);

} // namespace packager
