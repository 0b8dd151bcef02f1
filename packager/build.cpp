/*
 * Builds in an order that limits what a failure leaves behind: the source is loaded before
 * anything is written, then the interpreter is copied, and that copy receives the media, if
 * wanted, and the program text last. The first step that fails ends the build.
 */
#include "packager/build.h"

#include <filesystem>
#include <system_error>

#include "packager/interpreter_copy.h"
#include "packager/media.h"
#include "packager/message_texts.h"
#include "packager/naming.h"
#include "packager/notices.h"
#include "packager/resource_writer.h"
#include "packager/source.h"
#include "platform/codepage.h"

namespace packager {

namespace {

void Supprime(const std::string& executable) {
    // The error code overload does not throw, so a removal that fails is ignored and the build
    // still ends normally.
    std::error_code erreur;
    std::filesystem::remove(cp1252::Chemin(executable), erreur);
}

} // namespace

bool Ajoute_Source(const std::string& executable, const Lignes& source) {
    return Ajoute_Ressource(executable, "SOURCE_6BQ7A_TXT", Texte_CRLF(source), "RCDATA");
}

void Construit(const std::string& chemin, bool application, Demande demande) {
    const Noms noms = Nomme(chemin);
    const std::string impossible = std::string(textes::Impossible_De_Creer) + noms.executable;
    Lignes source;
    if (!Charge_Source(chemin, source)) return;
    if (!Ecrit_Interpreteur(noms)) {
        // The option -A alone adds nothing to the message of the copy.
        if (demande == Demande::Menu || !application) Signale(impossible);
        return;
    }
    const std::string executable = noms.Chemin_Executable();
    if (application && !Ajoute_Medias(executable)) {
        Supprime(executable);
        return;
    }
    if (!Ajoute_Source(executable, source)) {
        Signale(impossible);
        // Without its source the copy is an interpreter with no program to run, so it goes, media
        // included.
        Supprime(executable);
    }
}

} // namespace packager
