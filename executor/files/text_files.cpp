// Text files: numbered slots opened for reading, writing or appending, lines and
// fixed-width fields written, lines, line parts and character counts read into
// variables. Lines are written with CR LF; a line read ends at LF or CR LF.
//
// A slot is registered (mode and name) only once its file is open, so a failed
// open leaves it free. Other programs are not kept from writing an open file:
// the platform's locks are advisory and no other program would honour them.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <stdio_ext.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "evaluator/evaluator.h"
#include "evaluator/file_functions.h"
#include "evaluator/numbers.h"
#include "executor/dispatch/conventions.h"
#include "executor/files/file_commands.h"
#include "executor/files/file_slots.h"
#include "kernel/arrays.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/codepage.h"

namespace {

constexpr char Fin_De_Fichier = 26;      // what READBUF reads past the end
constexpr size_t Tampon_Garde = 1 << 16; // a larger READBUF buffer is given back

// How each open command opens its file, and what a failure reports.
struct Ouverture {
    int drapeaux;
    const char* mode_flux;
    const char* mode_slot;
    Erreur erreur_absent; // the file (or its folder) does not exist
    Erreur erreur_autre;  // any other refusal
};
constexpr Ouverture Lecture{O_RDONLY, "rb", "R", Erreur::Fichier_Inexistant,
                            Erreur::Fichier_Inexistant};
constexpr Ouverture Ecriture{O_WRONLY | O_CREAT | O_TRUNC, "wb", "W",
                             Erreur::Enregistrement_Impossible, Erreur::Enregistrement_Impossible};
constexpr Ouverture Ajout{O_WRONLY | O_APPEND, "ab", "W", Erreur::Fichier_Inexistant,
                          Erreur::Enregistrement_Impossible};

// The file of `nom` opened as `o` says, or null with the error to report. A folder
// is refused: it would open for reading and fail at the first read.
std::FILE* Ouvre(const std::string& nom, const Ouverture& o, Erreur& erreur) {
    const int fd = ::open(cp1252::Chemin(nom).c_str(), o.drapeaux | O_CLOEXEC, 0666);
    if (fd < 0) {
        erreur = errno == ENOENT ? o.erreur_absent : o.erreur_autre;
        return nullptr;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || S_ISDIR(etat.st_mode)) {
        ::close(fd);
        erreur = o.erreur_absent;
        return nullptr;
    }
    std::FILE* flux = ::fdopen(fd, o.mode_flux);
    if (!flux) {
        ::close(fd);
        erreur = o.erreur_autre;
        return nullptr;
    }
    // Only the interpreter's thread uses the file: its calls take no lock.
    __fsetlocking(flux, FSETLOCKING_BYCALLER);
    return flux;
}

// The slots of these files.
Slots_Fichiers Slots() {
    return {Table_Fichiers_Texte, Fichiers_Texte, Contexte.Capacite_Fichiers_Texte};
}

void Ouvre_Slot(const Ouverture& o) {
    Ouvre_Slot(Slots(), o.mode_slot,
               [&o](const std::string& nom, Erreur& erreur) { return Ouvre(nom, o, erreur); });
}

// The number N of a command that is not an open (55, 78). N written as digits
// alone, as programs write it, is its own value: no evaluation is needed.
bool Numero_Fichier(int32_t& n) {
    const std::string_view texte = Contexte.Parametre[1];
    if (!texte.empty() && texte.size() <= 9 &&
        std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        n = 0;
        for (const char c : texte) n = n * 10 + (c - '0');
        if (n >= 1 && n <= Contexte.Capacite_Fichiers_Texte) return true;
    }
    return Argument_Fichier(texte, Contexte.Capacite_Fichiers_Texte, n);
}

// The file of a command that is not an open: number N (55, 78), then the slot's
// mode: "R" (else error 103) or "W" (else 109). Null when refused.
std::FILE* Fichier_Du_Mode(char mode, Erreur erreur) {
    int32_t n;
    if (!Numero_Fichier(n)) return nullptr;
    const std::string& mode_slot = Table_Fichiers_Texte[size_t(n)].Mode;
    if (mode_slot.size() != 1 || mode_slot[0] != mode) {
        Erreur_Execution(erreur);
        return nullptr;
    }
    return Fichiers_Texte[size_t(n)];
}
std::FILE* Fichier_En_Lecture() {
    return Fichier_Du_Mode('R', Erreur::Fichier_Non_Lecture);
}
std::FILE* Fichier_En_Ecriture() {
    return Fichier_Du_Mode('W', Erreur::Fichier_Non_Ecriture);
}

// Writes the bytes of `texte`, `blancs` blanks and `fin`, then flushes when asked;
// error 105 when the file refuses them.
void Ecrit(std::FILE* flux, std::string_view texte, size_t blancs, std::string_view fin,
           bool vide_tampon) {
    static const std::string bloc_blancs(4096, ' ');
    bool reussi = fwrite_unlocked(texte.data(), 1, texte.size(), flux) == texte.size();
    while (reussi && blancs > 0) {
        const size_t bloc = std::min(blancs, bloc_blancs.size());
        reussi = fwrite_unlocked(bloc_blancs.data(), 1, bloc, flux) == bloc;
        blancs -= bloc;
    }
    for (size_t i = 0; reussi && i < fin.size(); ++i) reussi = putc_unlocked(fin[i], flux) != EOF;
    if (reussi && vide_tampon) reussi = fflush_unlocked(flux) == 0;
    if (!reussi) Erreur_Execution(Erreur::Enregistrement_Impossible);
}

// The text of a write, or the line of a read: kept from one command to the next
// so that no command allocates once warm; a long one is given back.
constexpr size_t Tampon_Ligne = 1 << 16;
std::string& Tampon_Texte() {
    static std::string texte;
    if (texte.capacity() > Tampon_Ligne) std::string().swap(texte);
    return texte;
}

// The file (mode "W") and the text S of a write command; null when refused.
std::FILE* Texte_A_Ecrire(std::string& texte) {
    std::FILE* flux = Fichier_En_Ecriture();
    if (flux && Argument_Texte(Contexte.Parametre[2], texte)) return flux;
    return nullptr;
}

// FILE_WRITE (flushed at once) and FILE_WRITELN (left in the buffer) N,S.
void Ecrit_Texte(bool fin_de_ligne) {
    std::string& texte = Tampon_Texte();
    if (std::FILE* flux = Texte_A_Ecrire(texte))
        Ecrit(flux, texte, 0, fin_de_ligne ? "\r\n" : "", !fin_de_ligne);
}

// A count C of WRITEBUF or READBUF: a number (29), 1 or more before rounding (79).
bool Argument_Compte(std::string_view texte, int32_t& compte) {
    double c;
    if (!Argument_Nombre(texte, c)) return false;
    if (c < 1) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return false;
    }
    compte = Arrondi_Commande(c);
    if (compte >= 1) return true;
    Erreur_Execution(
        Erreur::Valeur_Nulle_Ou_Negative); // beyond the 32-bit range, the low bits are no count
    return false;
}

// The text of the current line, from the position up to the line end (CR LF or
// LF) or the end of the file. The line end is skipped when `passe_fin` is set,
// else the position stays in front of it. False with error 63 when reading fails,
// with error 29 ("Error in function") when the line passes the longest text.
bool Lit_Ligne(std::FILE* flux, bool passe_fin, std::string& ligne) {
    switch (Lit_Ligne_Texte(flux, passe_fin, ligne)) {
    case Lecture_Ligne::Lue: return true;
    case Lecture_Ligne::Refusee: Erreur_Execution(Erreur::Erreur_Fichier); return false;
    case Lecture_Ligne::Trop_Longue: Erreur_Memoire(); return false;
    }
    return false;
}

// Stores `texte` into V by its kind: a string as is, an integer as a whole number,
// a real written with the decimal separator in force; error 48 when it is none.
void Stocke_Texte(const Reference_Variable& v, std::string_view texte) {
    const int32_t* indices = Est_Tableau(v.Type) ? v.Indices : nullptr;
    switch (Type_Element(v.Type)) {
    case 0: {
        int32_t entier;
        if (!Lit_Nombre_Entier(texte, entier)) {
            Erreur_Execution(Erreur::Expression_Incorrecte);
            return;
        }
        indices ? Ecrit_Tableau_Entier(v.Index, indices, entier)
                : Ecrit_Variable_Entiere(v.Index, entier);
        return;
    }
    case 1:
        indices ? Ecrit_Tableau_Chaine(v.Index, indices, texte)
                : Ecrit_Variable_Chaine(v.Index, texte);
        return;
    default: {
        Nombre reel;
        if (!Lit_Nombre(texte, Separateur_Decimal, reel) || !std::isfinite(double(reel))) {
            Erreur_Execution(Erreur::Expression_Incorrecte);
            return;
        }
        indices ? Ecrit_Tableau_Reel(v.Index, indices, double(reel))
                : Ecrit_Variable_Reelle(v.Index, double(reel));
        return;
    }
    }
}

// FILE_READ and FILE_READLN N,V.
void Lit_Dans_Variable(bool passe_fin) {
    std::FILE* flux = Fichier_En_Lecture();
    if (!flux) return;
    const std::optional<Reference_Variable> v = Argument_Variable(Contexte.Parametre[2]);
    if (!v) return;
    std::string& ligne = Tampon_Texte();
    if (Lit_Ligne(flux, passe_fin, ligne)) Stocke_Texte(*v, ligne);
}

} // namespace

void Commande_FILE_OPEN_READ() {
    Ouvre_Slot(Lecture);
}
void Commande_FILE_OPEN_WRITE() {
    Ouvre_Slot(Ecriture);
}
void Commande_FILE_OPEN_APPEND() {
    Ouvre_Slot(Ajout);
}

void Commande_FILE_CLOSE() {
    int32_t n;
    if (!Numero_Fichier(n)) return;
    if (!Slot_Ouvert(Slots(), n)) {
        Erreur_Execution(Erreur::Fichier_Non_Defini);
        return;
    }
    Table_Fichiers_Texte[size_t(n)] = Tableau_Fichiers{};
    std::FILE* flux = Fichiers_Texte[size_t(n)];
    Fichiers_Texte[size_t(n)] = nullptr;
    // The buffered lines are written now: a refusal is the program's to know.
    if (flux && std::fclose(flux) != 0) Erreur_Execution(Erreur::Enregistrement_Impossible);
}

void Commande_FILE_WRITE() {
    Ecrit_Texte(false);
}
void Commande_FILE_WRITELN() {
    Ecrit_Texte(true);
}

// S cut to C characters, or followed by blanks up to C.
void Commande_FILE_WRITEBUF() {
    std::string& texte = Tampon_Texte();
    std::FILE* flux = Texte_A_Ecrire(texte);
    int32_t compte;
    if (!flux || !Argument_Compte(Contexte.Parametre[3], compte)) return;
    const size_t garde = std::min(size_t(compte), texte.size());
    Ecrit(flux, std::string_view(texte).substr(0, garde), size_t(compte) - garde, "", true);
}

void Commande_FILE_READ() {
    Lit_Dans_Variable(false);
}
void Commande_FILE_READLN() {
    Lit_Dans_Variable(true);
}

void Commande_FILE_READBUF() {
    std::FILE* flux = Fichier_En_Lecture();
    if (!flux) return;
    const std::optional<Reference_Variable> v = Argument_Variable(Contexte.Parametre[2]);
    if (!v) return;
    // A string, or an element of a string array of one or two dimensions.
    if (v->Type != 2 && v->Type != 5 && v->Type != 8) {
        Erreur_Execution(Erreur::Variable_Chaine_Seule);
        return;
    }
    int32_t compte;
    if (!Argument_Compte(Contexte.Parametre[3], compte)) return;
    if (size_t(compte) > Limite_Texte) {
        Erreur_Memoire();
        return;
    }
    static std::string texte;
    texte.resize(size_t(compte));
    const size_t lus = std::fread(texte.data(), 1, texte.size(), flux);
    if (lus < texte.size() && std::ferror(flux)) {
        std::clearerr(flux);
        Erreur_Execution(Erreur::Erreur_Fichier);
        return;
    }
    std::fill(texte.begin() + std::ptrdiff_t(lus), texte.end(), Fin_De_Fichier);
    Stocke_Texte(*v, texte);
    if (texte.capacity() > Tampon_Garde) std::string().swap(texte);
}
