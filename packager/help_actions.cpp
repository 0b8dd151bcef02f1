/*
 * Answers the two requests on the language reference: it loads the reference, draws lines from it
 * and publishes them as one CR LF text. A reference that cannot be loaded ends either request
 * after its message, before the clipboard is touched.
 */
#include "packager/help_actions.h"

#include "packager/clipboard.h"
#include "packager/help_page.h"
#include "packager/keyword_order.h"
#include "packager/message_texts.h"
#include "packager/notices.h"
#include "packager/reference.h"

namespace packager {

namespace {

bool Reference(Lignes& reference) {
    if (Charge_Reference(reference)) return true;
    Signale(textes::Reference_Inutilisable);
    return false;
}

} // namespace

void Copie_Liste_Mots_Cles() {
    Lignes reference;
    if (!Reference(reference)) return;
    Lignes mots = Mots_Cles(reference);
    Trie_Mots_Cles(mots);
    Publie_Presse_Papiers(Texte_CRLF(mots));
}

void Copie_Page_Mot_Cle(const std::string& mot, bool anglais) {
    Lignes reference;
    if (!Reference(reference)) return;
    const int ordinal = Cherche_Mot_Cle(reference, mot);
    // Ordinals count from 1, which leaves 0 to mean that no record matched; Page_HTML_Mot_Cle
    // needs an ordinal that exists.
    if (ordinal == 0) {
        Signale(std::string(textes::Mot_Cle_Inconnu) + mot);
        return;
    }
    Publie_Presse_Papiers(Texte_CRLF(Page_HTML_Mot_Cle(reference, ordinal, anglais)));
}

} // namespace packager
