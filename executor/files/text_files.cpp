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
#include <cstring>
#include <fcntl.h>
#include <stdio_ext.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "evaluator/evaluator.h"
#include "evaluator/file_functions.h"
#include "evaluator/numbers.h"
#include "executor/control/statement_slots.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "executor/files/file_commands.h"
#include "executor/files/file_slots.h"
#include "kernel/arrays.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/executor_entry.h"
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

// The arguments of a command that is not an open, N first: their texts and, when
// the command runs on the statement's analysis, the holds on their compiled forms,
// one per argument (null otherwise: every one is evaluated the usual way).
struct Arguments {
    std::string_view textes[3];
    Expression_Tenue* tenues = nullptr;
    const Analyse_Instruction* analyse = nullptr;
};

Arguments Arguments_Courants() {
    const Contexte_Interpreteur& f = Contexte;
    return {{f.Parametre[1], f.Parametre[2], f.Parametre[3]}};
}

Arguments Arguments_Analyses(Analyse_Instruction& a) {
    return {{a.parametres[1], a.parametres[2], a.parametres[3]}, a.tenues, &a};
}

// Argument k (from 0) as a number, on its compiled form when there is one (29, or
// `erreur`).
bool Nombre_Argument(const Arguments& a, int k, double& valeur,
                     Erreur erreur = Erreur::Expression_Arithmetique) {
    if (a.tenues && Nombre_Rapide(a.tenues[k], a.textes[k], valeur)) return true;
    return Argument_Nombre(a.textes[k], valeur, erreur);
}

// Argument k as a text (52): on its compiled form when it has one, else the
// usual way.
bool Texte_Argument(const Arguments& a, int k, std::string& valeur) {
    if (std::string_view vue; a.tenues && Texte_Rapide(a.tenues[k], a.textes[k], vue)) {
        valeur.assign(vue);
        return true;
    }
    return Argument_Texte(a.textes[k], valeur);
}

// The number N of a command that is not an open (55, 78). N written as digits
// alone, as programs write it, is its own value: no evaluation is needed.
bool Numero_Fichier(const Arguments& a, int32_t& n) {
    const std::string_view texte = a.textes[0];
    const int32_t capacite = Contexte.Capacite_Fichiers_Texte;
    if (!texte.empty() && texte.size() <= 9 &&
        std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        n = 0;
        for (const char c : texte) n = n * 10 + (c - '0');
        if (n >= 1 && n <= capacite) return true;
    }
    double x;
    if (!a.tenues || !Nombre_Rapide(a.tenues[0], texte, x))
        return Argument_Fichier(texte, capacite, n);
    n = Arrondi_Commande(x);
    if (n >= 1 && n <= capacite) return true;
    Erreur_Execution(Erreur::Fichier_Hors_Limites);
    return false;
}

// The file of a command that is not an open: number N (55, 78), then the slot's
// mode: "R" (else error 103) or "W" (else 109). Null when refused.
std::FILE* Fichier_Du_Mode(const Arguments& a, char mode, Erreur erreur) {
    int32_t n;
    if (!Numero_Fichier(a, n)) return nullptr;
    const std::string& mode_slot = Table_Fichiers_Texte[size_t(n)].Mode;
    if (mode_slot.size() != 1 || mode_slot[0] != mode) {
        Erreur_Execution(erreur);
        return nullptr;
    }
    return Fichiers_Texte[size_t(n)];
}
std::FILE* Fichier_En_Lecture(const Arguments& a) {
    return Fichier_Du_Mode(a, 'R', Erreur::Fichier_Non_Lecture);
}
std::FILE* Fichier_En_Ecriture(const Arguments& a) {
    return Fichier_Du_Mode(a, 'W', Erreur::Fichier_Non_Ecriture);
}

// Writes `n` bytes: straight into the stream's buffer (glibc's write window) when
// they fit there, as putc would one by one, else through fwrite.
bool Ecrit_Octets(std::FILE* flux, const char* octets, size_t n) {
    if (n == 0) return true;
    if (size_t(flux->_IO_write_end - flux->_IO_write_ptr) >= n) {
        std::memcpy(flux->_IO_write_ptr, octets, n);
        flux->_IO_write_ptr += n;
        return true;
    }
    return fwrite_unlocked(octets, 1, n, flux) == n;
}

// Writes the bytes of `texte`, `blancs` blanks and `fin`, then flushes when asked;
// error 105 when the file refuses them.
void Ecrit(std::FILE* flux, std::string_view texte, size_t blancs, std::string_view fin,
           bool vide_tampon) {
    bool reussi = Ecrit_Octets(flux, texte.data(), texte.size());
    if (blancs > 0) {
        static const std::string bloc_blancs(4096, ' ');
        while (reussi && blancs > 0) {
            const size_t bloc = std::min(blancs, bloc_blancs.size());
            reussi = Ecrit_Octets(flux, bloc_blancs.data(), bloc);
            blancs -= bloc;
        }
    }
    reussi = reussi && Ecrit_Octets(flux, fin.data(), fin.size());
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
std::FILE* Texte_A_Ecrire(const Arguments& a, std::string& texte) {
    std::FILE* flux = Fichier_En_Ecriture(a);
    if (flux && Texte_Argument(a, 1, texte)) return flux;
    return nullptr;
}

// FILE_WRITE (flushed at once) and FILE_WRITELN (left in the buffer) N,S.
template <bool Fin_De_Ligne> void Ecrit_Texte(const Arguments& a) {
    std::string& texte = Tampon_Texte();
    if (std::FILE* flux = Texte_A_Ecrire(a, texte))
        Ecrit(flux, texte, 0, Fin_De_Ligne ? "\r\n" : "", !Fin_De_Ligne);
}

// The count C of WRITEBUF or READBUF, the third argument: a number (29), 1 or more
// before rounding (79).
bool Argument_Compte(const Arguments& a, int32_t& compte) {
    double c;
    if (!Nombre_Argument(a, 2, c)) return false;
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

// The variable V of a read, the second argument (28). On the statement's analysis a
// variable without indexes is found once per analysis, program and store
// generation; an element's indexes are evaluated each time, and a refused V takes
// the usual way.
struct Variable_Trouvee {
    const Analyse_Instruction* analyse = nullptr;
    uint64_t programme = ~uint64_t(0), generation = ~uint64_t(0);
    bool correcte = false;
    Reference_Variable reference;
};
Par_Instruction<Variable_Trouvee> Variables_Trouvees;

const Reference_Variable* Variable_Argument(const Arguments& a,
                                            std::optional<Reference_Variable>& autre) {
    const std::string_view texte = a.textes[1];
    if (a.analyse && !texte.empty() && texte.back() != ')') {
        Variable_Trouvee& v = Variables_Trouvees[Contexte.Numero_Ligne];
        if (v.analyse != a.analyse || v.programme != Numero_Programme ||
            v.generation != Generation_Variables) {
            v.analyse = a.analyse;
            v.programme = Numero_Programme;
            v.generation = Generation_Variables;
            v.correcte = Analyse_Variable(texte, v.reference) && !Est_Tableau(v.reference.Type);
        }
        if (v.correcte) return &v.reference;
    }
    autre = Argument_Variable(texte);
    return autre ? &*autre : nullptr;
}

// FILE_READ and FILE_READLN N,V.
template <bool Passe_Fin> void Lit_Dans_Variable(const Arguments& a) {
    std::FILE* flux = Fichier_En_Lecture(a);
    if (!flux) return;
    std::optional<Reference_Variable> element;
    const Reference_Variable* v = Variable_Argument(a, element);
    if (!v) return;
    std::string& ligne = Tampon_Texte();
    if (Lit_Ligne(flux, Passe_Fin, ligne)) Stocke_Texte(*v, ligne);
}

// S cut to C characters, or followed by blanks up to C.
void Ecrit_Bloc(const Arguments& a) {
    std::string& texte = Tampon_Texte();
    std::FILE* flux = Texte_A_Ecrire(a, texte);
    int32_t compte;
    if (!flux || !Argument_Compte(a, compte)) return;
    const size_t garde = std::min(size_t(compte), texte.size());
    Ecrit(flux, std::string_view(texte).substr(0, garde), size_t(compte) - garde, "", true);
}

void Lit_Bloc(const Arguments& a) {
    std::FILE* flux = Fichier_En_Lecture(a);
    if (!flux) return;
    std::optional<Reference_Variable> element;
    const Reference_Variable* v = Variable_Argument(a, element);
    if (!v) return;
    // A string, or an element of a string array of one or two dimensions.
    if (v->Type != 2 && v->Type != 5 && v->Type != 8) {
        Erreur_Execution(Erreur::Variable_Chaine_Seule);
        return;
    }
    int32_t compte;
    if (!Argument_Compte(a, compte)) return;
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

// A command of N and its other arguments, the usual way (their texts in Parametre)
// and on the statement's analysis. The latter reports its errors itself, memory
// refused included, as Execute_Ligne would: the statement is never run twice.
template <void (*Action)(const Arguments&)> void Usuelle() {
    Action(Arguments_Courants());
}
template <void (*Action)(const Arguments&)> bool Rapide(Analyse_Instruction& a) {
    Sous_Memoire([&a] { Action(Arguments_Analyses(a)); }, Erreur_Memoire);
    return true;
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
    if (!Numero_Fichier(Arguments_Courants(), n)) return;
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
    Usuelle<Ecrit_Texte<false>>();
}
bool Rapide_FILE_WRITE(Analyse_Instruction& a) {
    return Rapide<Ecrit_Texte<false>>(a);
}
void Commande_FILE_WRITELN() {
    Usuelle<Ecrit_Texte<true>>();
}
bool Rapide_FILE_WRITELN(Analyse_Instruction& a) {
    return Rapide<Ecrit_Texte<true>>(a);
}
void Commande_FILE_WRITEBUF() {
    Usuelle<Ecrit_Bloc>();
}
bool Rapide_FILE_WRITEBUF(Analyse_Instruction& a) {
    return Rapide<Ecrit_Bloc>(a);
}
void Commande_FILE_READ() {
    Usuelle<Lit_Dans_Variable<false>>();
}
bool Rapide_FILE_READ(Analyse_Instruction& a) {
    return Rapide<Lit_Dans_Variable<false>>(a);
}
void Commande_FILE_READLN() {
    Usuelle<Lit_Dans_Variable<true>>();
}
bool Rapide_FILE_READLN(Analyse_Instruction& a) {
    return Rapide<Lit_Dans_Variable<true>>(a);
}
void Commande_FILE_READBUF() {
    Usuelle<Lit_Bloc>();
}
bool Rapide_FILE_READBUF(Analyse_Instruction& a) {
    return Rapide<Lit_Bloc>(a);
}
