// Whole files and folders by name: copy, move, rename and delete a file, set or
// clear one of its four attributes, end the folder listing, make, enter and
// remove a folder.
//
// No command ever replaces an existing destination: a copy creates its file
// exclusively, a move or rename asks the system not to replace (or links then
// unlinks where the file system cannot), and a refusal is reported, never taken
// for success.
//
// Attributes: read-only is the owner's write permission. Hidden (2), system (4)
// and archive (32) have no place in the file's mode; they are kept as a decimal
// text of their bits in the extended attribute user.quillmark.attributes, which
// stays with the file when it is renamed or moved within its file system. A file
// system that refuses extended attributes cannot keep them: setting one there is
// error 63, and reading finds none set.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "executor/dispatch/conventions.h"
#include "executor/files/file_commands.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/system_variables.h"
#include "platform/codepage.h"

namespace {

constexpr const char* Nom_Attributs = "user.quillmark.attributes";
constexpr int Lecture_Seule = 1, Cache = 2, Systeme = 4, Archive = 32;
constexpr int Attributs_Etendus = Cache | Systeme | Archive;

// The name S (Parametre[1]) as a file-system path; false after error 52.
bool Chemin_Source(std::string& chemin) {
    std::string nom;
    if (!Argument_Texte(Contexte.Parametre[1], nom)) return false;
    chemin = cp1252::Chemin(nom);
    return true;
}

// S then D (Parametre[1] and [2]), each evaluated before the next.
bool Chemins_Source_Destination(std::string& source, std::string& destination) {
    std::string nom;
    if (!Chemin_Source(source) || !Argument_Texte(Contexte.Parametre[2], nom)) return false;
    destination = cp1252::Chemin(nom);
    return true;
}

// A file is anything that exists and is no folder (links followed).
bool Est_Fichier(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode);
}

// Writes all of `taille` bytes; false on a refusal.
bool Ecrit_Tout(int fd, const char* octets, size_t taille) {
    while (taille > 0) {
        const ssize_t ecrits = ::write(fd, octets, taille);
        if (ecrits < 0 && errno == EINTR) continue;
        if (ecrits <= 0) return false;
        octets += ecrits;
        taille -= size_t(ecrits);
    }
    return true;
}

// The bytes of `source` into `destination`, to their end; false on a refusal.
bool Copie_Contenu(int source, int destination) {
    static char tampon[1 << 16];
    for (;;) {
        const ssize_t lus = ::read(source, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) continue;
        if (lus < 0) return false;
        if (lus == 0) return true;
        if (!Ecrit_Tout(destination, tampon, size_t(lus))) return false;
    }
}

// The attribute bits kept beside the mode, copied along as the file is; a
// destination that cannot keep them still receives the contents.
void Copie_Attributs_Etendus(int source, int destination) {
    char texte[16];
    const ssize_t taille = ::fgetxattr(source, Nom_Attributs, texte, sizeof texte);
    if (taille > 0) ::fsetxattr(destination, Nom_Attributs, texte, size_t(taille), 0);
}

// Copies the file `source` to the new file `destination` with its contents,
// permissions, times and attributes. Aucune, or the error: 93 no such file (a folder is
// none), 113 the destination exists, 63 any other refusal (a pipe or device among
// them: opened without waiting, never read). A partial copy is removed.
Erreur Copie_Sans_Remplacer(const std::string& source, const std::string& destination) {
    const int entree = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (entree < 0)
        return errno == ENOENT || errno == ENOTDIR ? Erreur::Fichier_Inexistant
                                                   : Erreur::Erreur_Fichier;
    struct stat etat {};
    if (::fstat(entree, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(entree);
        return S_ISDIR(etat.st_mode) ? Erreur::Fichier_Inexistant : Erreur::Erreur_Fichier;
    }
    const int sortie =
        ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (sortie < 0) {
        const Erreur erreur = errno == EEXIST ? Erreur::Fichier_Existant : Erreur::Erreur_Fichier;
        ::close(entree);
        return erreur;
    }
    bool reussi = Copie_Contenu(entree, sortie);
    if (reussi) {
        Copie_Attributs_Etendus(entree, sortie);
        const timespec temps[2] = {etat.st_atim, etat.st_mtim};
        ::futimens(sortie, temps);
        reussi = ::fchmod(sortie, etat.st_mode & 0777) == 0; // no set-id bits
    }
    ::close(entree);
    reussi = ::close(sortie) == 0 && reussi;
    if (reussi) return Erreur::Aucune;
    ::unlink(destination.c_str());
    return Erreur::Erreur_Fichier;
}

// The error of a refused rename or link: 113 when the destination exists.
Erreur Erreur_Deplacement(int numero_errno) {
    return numero_errno == EEXIST ? Erreur::Fichier_Existant : Erreur::Erreur_Fichier;
}

// Gives the file `source` the name `destination` without replacing anything,
// onto another file system as a copy and a deletion when `autre_systeme` allows.
// Aucune, or the error: 93 no such file (a folder is none), 113 the destination
// exists, 63 any other refusal. Either both names end as before, or only the
// destination remains.
Erreur Deplace_Sans_Remplacer(const std::string& source, const std::string& destination,
                              bool autre_systeme) {
    if (!Est_Fichier(source)) return Erreur::Fichier_Inexistant;
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return Erreur::Aucune;
    int refus = errno;
    if (refus == EINVAL || refus == ENOSYS || refus == ENOTSUP) {
        // No exclusive rename here: a new link fails when the name exists.
        if (::link(source.c_str(), destination.c_str()) == 0) {
            if (::unlink(source.c_str()) == 0) return Erreur::Aucune;
            ::unlink(destination.c_str());
            return Erreur::Erreur_Fichier;
        }
        refus = errno;
    }
    if (refus != EXDEV || !autre_systeme) return Erreur_Deplacement(refus);
    if (const Erreur erreur = Copie_Sans_Remplacer(source, destination); erreur != Erreur::Aucune)
        return erreur;
    if (::unlink(source.c_str()) == 0) return Erreur::Aucune;
    ::unlink(destination.c_str()); // the source stays: the move is refused
    return Erreur::Erreur_Fichier;
}

// Reports `erreur` when it is one; Aucune is success.
void Signale(Erreur erreur) {
    if (erreur != Erreur::Aucune) Erreur_Execution(erreur);
}

// The hidden, system and archive bits of `chemin`, or -1 when they cannot be
// read. A file system without extended attributes keeps none of them.
int Lit_Attributs_Etendus(const std::string& chemin) {
    char texte[16];
    const ssize_t taille = ::getxattr(chemin.c_str(), Nom_Attributs, texte, sizeof texte);
    if (taille < 0) return errno == ENODATA || errno == ENOTSUP ? 0 : -1;
    int bits = 0;
    std::from_chars(texte, texte + taille, bits);
    return bits & Attributs_Etendus;
}

bool Ecrit_Attributs_Etendus(const std::string& chemin, int bits) {
    if (bits == 0) return ::removexattr(chemin.c_str(), Nom_Attributs) == 0 || errno == ENODATA;
    char texte[16];
    const auto fin = std::to_chars(texte, texte + sizeof texte, bits).ptr;
    return ::setxattr(chemin.c_str(), Nom_Attributs, texte, size_t(fin - texte), 0) == 0;
}

// Writes the bits of a read-only file too: user attributes need the write
// permission, lent for the time of the write.
bool Ecrit_Attributs_Permis(const std::string& chemin, mode_t mode, int bits) {
    if (Ecrit_Attributs_Etendus(chemin, bits)) return true;
    if (errno != EACCES || (mode & S_IWUSR)) return false;
    if (::chmod(chemin.c_str(), (mode & 07777) | S_IWUSR) != 0) return false;
    const bool ecrit = Ecrit_Attributs_Etendus(chemin, bits);
    return ::chmod(chemin.c_str(), mode & 07777) == 0 && ecrit;
}

// Sets (`mis`) or clears attribute `bit` of the file or folder S. A missing S
// changes nothing; an attribute already as asked is not written; a refusal to
// read or write is error 63.
void Change_Attribut(int bit, bool mis) {
    std::string chemin;
    if (!Chemin_Source(chemin)) return;
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) Erreur_Execution(Erreur::Erreur_Fichier);
        return;
    }
    if (bit == Lecture_Seule) {
        if (((etat.st_mode & S_IWUSR) == 0) == mis) return;
        const mode_t mode = mis ? etat.st_mode & ~mode_t(0222) : etat.st_mode | S_IWUSR;
        if (::chmod(chemin.c_str(), mode & 07777) != 0) Erreur_Execution(Erreur::Erreur_Fichier);
        return;
    }
    const int bits = Lit_Attributs_Etendus(chemin);
    if (bits < 0) {
        Erreur_Execution(Erreur::Erreur_Fichier);
        return;
    }
    if (((bits & bit) != 0) == mis) return;
    if (!Ecrit_Attributs_Permis(chemin, etat.st_mode, mis ? bits | bit : bits & ~bit))
        Erreur_Execution(Erreur::Erreur_Fichier);
}

// DIR_MAKE, DIR_CHANGE, DIR_REMOVE: the folder D, and the error of a refusal.
void Sur_Dossier(int (*action)(const char*), Erreur erreur) {
    std::string chemin;
    if (Chemin_Source(chemin) && action(chemin.c_str()) != 0) Erreur_Execution(erreur);
}

} // namespace

void Commande_FILE_COPY() {
    std::string source, destination;
    if (Chemins_Source_Destination(source, destination))
        Signale(Copie_Sans_Remplacer(source, destination));
}

void Commande_FILE_MOVE() {
    std::string source, destination;
    if (Chemins_Source_Destination(source, destination))
        Signale(Deplace_Sans_Remplacer(source, destination, true));
}

// Within one file system, as a rename is; an existing file D is refused first.
void Commande_FILE_RENAME() {
    std::string source, destination;
    if (!Chemins_Source_Destination(source, destination)) return;
    Signale(Est_Fichier(destination) ? Erreur::Fichier_Existant
                                     : Deplace_Sans_Remplacer(source, destination, false));
}

// A read-only file is protected: its deletion is refused, as its writing is.
void Commande_FILE_DELETE() {
    std::string chemin;
    if (!Chemin_Source(chemin)) return;
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0 || S_ISDIR(etat.st_mode))
        Erreur_Execution(Erreur::Fichier_Inexistant);
    else if ((etat.st_mode & S_IWUSR) == 0 || ::unlink(chemin.c_str()) != 0)
        Erreur_Execution(Erreur::Erreur_Fichier);
}

void Commande_FILE_READ_ONLY() {
    Change_Attribut(Lecture_Seule, true);
}
void Commande_FILE_READ_ONLY_OFF() {
    Change_Attribut(Lecture_Seule, false);
}
void Commande_FILE_HIDE() {
    Change_Attribut(Cache, true);
}
void Commande_FILE_HIDE_OFF() {
    Change_Attribut(Cache, false);
}
void Commande_FILE_SYSTEM() {
    Change_Attribut(Systeme, true);
}
void Commande_FILE_SYSTEM_OFF() {
    Change_Attribut(Systeme, false);
}
void Commande_FILE_ARCHIVE() {
    Change_Attribut(Archive, true);
}
void Commande_FILE_ARCHIVE_OFF() {
    Change_Attribut(Archive, false);
}

void Commande_FILE_FIND_CLOSE() {
    Ferme_Recherche_Fichiers();
}

// The parent must exist; an existing D is refused.
void Commande_DIR_MAKE() {
    Sur_Dossier([](const char* d) { return ::mkdir(d, 0777); }, Erreur::Creation_Dossier);
}
// The process's folder: it stays when a run ends or the next one starts.
void Commande_DIR_CHANGE() {
    Sur_Dossier(::chdir, Erreur::Dossier_Inconnu);
}
// Only an empty folder goes; anything else is refused.
void Commande_DIR_REMOVE() {
    Sur_Dossier(::rmdir, Erreur::Suppression_Dossier);
}
