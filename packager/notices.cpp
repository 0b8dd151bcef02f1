/*
 * Sends each message to a box or to the standard error, according to one flag for the whole
 * process that starts on boxes and is never switched back.
 */
#include "packager/notices.h"

#include <cstdio>

#include "platform/codepage.h"
#include "platform/message_box.h"

namespace packager {

namespace {
bool erreur_standard = false;
}

void Signale(std::string_view texte) {
    if (!erreur_standard) {
        boites::Affiche_Message(std::string(texte));
        return;
    }
    std::fprintf(stderr, "packager: %s\n", cp1252::Vers_Utf8(texte).c_str());
}

void Signale_Sur_Erreur_Standard() {
    erreur_standard = true;
}

} // namespace packager
