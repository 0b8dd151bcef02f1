/*
 * Replaces whatever file stands at the new executable's path with the interpreter held in the
 * packager's resources. The old file goes first, so a later failure does not bring it back.
 */
#include "packager/interpreter_copy.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "packager/files.h"
#include "packager/message_texts.h"
#include "packager/notices.h"
#include "platform/codepage.h"
#include "platform/resources.h"

namespace fs = std::filesystem;

namespace packager {

namespace {

// An existing file of that name is deleted; a folder of that name is never deleted.
bool Supprime_Ancien(const std::string& nom) {
    std::error_code erreur;
    const fs::path chemin = cp1252::Chemin(nom);
    // The link itself is examined, not its target: a symbolic link, even to a folder, is removed
    // and what it points to stays.
    const fs::file_status etat = fs::symlink_status(chemin, erreur);
    if (!fs::exists(etat)) return true;
    if (fs::is_directory(etat)) return false;
    return fs::remove(chemin, erreur) && !erreur;
}

} // namespace

bool Ecrit_Interpreteur(const Noms& noms) {
    const std::string chemin = noms.Chemin_Executable();
    if (!Supprime_Ancien(chemin)) {
        Signale(std::string(textes::Impossible_De_Creer) + noms.executable +
                std::string(textes::Fichier_Utilise));
        return false;
    }
    // Pending window events are handled here, before the copy occupies the thread.
    QCoreApplication::processEvents();
    std::string interpreteur;
    // The resource is looked up first, so nothing is written when it is not found; both failures
    // share one message.
    if (!ressources::Trouve_Ressource(ressources::Identifiant::Nombre(ressources::RT_RCDATA),
                                      ressources::Identifiant::Texte("QUILLMARK"), interpreteur) ||
        !Ecrit_Executable(chemin, interpreteur)) {
        Signale(textes::Interpreteur_Inutilisable);
        return false;
    }
    return true;
}

} // namespace packager
