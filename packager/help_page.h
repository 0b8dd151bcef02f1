// A keyword's help page: an HTML document built from its record of the reference,
// in English or in French. The reference's texts go into the page as they stand.
#pragma once

#include "packager/reference.h"

namespace packager {

Lignes Page_HTML(const Fiche& fiche, bool anglais);

// The page of the record of that ordinal (from 1; it must exist).
Lignes Page_HTML_Mot_Cle(const Lignes& reference, int ordinal, bool anglais);

} // namespace packager
