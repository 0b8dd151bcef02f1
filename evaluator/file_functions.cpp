// Functions that read open files, memory, declared libraries and the command line:
// FILE_EOF, FILEBIN_POS, FILEBIN_READ, FILEBIN_SIZE and the PEEK functions, F(N);
// FILE_READ$, FILE_READLN$, LIBRARY$ and PARAM_VALUE$, W(N); FILEBIN_HEXA_READ$,
// W(N,N). The file slots are those of the FILE_ and FILEBIN_ commands.
#include "evaluator/file_functions.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "evaluator/calls.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/low_memory.h"

namespace {

constexpr int Fin_De_Fichier = 26; // Ctrl-Z ends a text file
constexpr int32_t Compte_Maximal = 2000;
constexpr size_t Tampon_Ligne = 1 << 16; // a longer line's buffer is given back

std::nullptr_t Echoue(const Appel& a, Detail detail) {
    a.Echec(detail);
    return nullptr;
}

// The slots of one kind of file and the context field of their highest number.
struct Slots {
    int32_t Contexte_Interpreteur::*capacite;
    std::vector<Tableau_Fichiers>& table;
    std::vector<std::FILE*>& flux;
};
const Slots Textes{&Contexte_Interpreteur::Capacite_Fichiers_Texte, Table_Fichiers_Texte,
                   Fichiers_Texte};
const Slots Binaires{&Contexte_Interpreteur::Capacite_Fichiers_Binaires, Table_Fichiers_Binaires,
                     Flux_Fichiers_Binaires};

// What a function needs of a slot: any open mode ("not defined" otherwise), the
// mode "R" ("not used for reading", a closed slot included), or both in turn.
enum class Exige { Ouvert, Lecture, Ouvert_En_Lecture };

// The stream of slot `n` once its number (1 to the capacity) and its mode pass.
std::FILE* Flux_Slot(const Appel& a, const Slots& s, int64_t n, Exige e) {
    if (n < 1 || n > Contexte.*s.capacite || size_t(n) >= s.table.size() ||
        size_t(n) >= s.flux.size())
        return Echoue(a, Detail::Fichier_Hors_Limites);
    const std::string& mode = s.table[size_t(n)].Mode;
    std::FILE* flux = s.flux[size_t(n)];
    if (e != Exige::Lecture && (mode.empty() || !flux))
        return Echoue(a, Detail::Fichier_Non_Defini);
    const bool lecture = mode.size() == 1 && mode[0] == 'R';
    if (e != Exige::Ouvert && (!lecture || !flux)) return Echoue(a, Detail::Fichier_Non_Lecture);
    return flux;
}

// The file number of an F(N) function: the argument rounded, ties to even; a value
// beyond the 32-bit range is out of range (never the slot of its low bits).
std::FILE* Slot_Arrondi(const Appel& a, const Slots& s, Exige e, int64_t* numero = nullptr) {
    double x;
    if (!a.Lit_Nombre(1, x)) return nullptr;
    const double r = std::nearbyint(x);
    const int64_t n = std::fabs(r) <= 2147483647.0 ? int64_t(r) : 0;
    if (numero) *numero = n;
    return Flux_Slot(a, s, n, e);
}

// The file number of a W function: a whole number.
std::FILE* Slot_Entier(const Appel& a, const Slots& s, Exige e) {
    int32_t n;
    return a.Lit_Entier(1, n) ? Flux_Slot(a, s, n, e) : nullptr;
}

// 1 at the end of a text file or in front of its Ctrl-Z; nothing is read away.
void File_Eof(const Appel& a) {
    std::FILE* flux = Slot_Arrondi(a, Textes, Exige::Ouvert_En_Lecture);
    if (!flux) return;
    // The next character is seen in the stream's buffer (glibc's read window) when
    // it holds one, else read and put back.
    int c;
    if (flux->_IO_read_ptr < flux->_IO_read_end) {
        c = static_cast<unsigned char>(*flux->_IO_read_ptr);
    } else {
        c = getc_unlocked(flux);
        if (c == EOF && std::ferror(flux)) {
            std::clearerr(flux);
            Echoue(a, Detail::Erreur_Fichier);
            return;
        }
        if (c != EOF) std::ungetc(c, flux);
    }
    a.Resultat(Nombre(c == EOF || c == Fin_De_Fichier));
}

void Filebin_Pos(const Appel& a) {
    std::FILE* flux = Slot_Arrondi(a, Binaires, Exige::Ouvert);
    if (!flux) return;
    const off_t position = ::ftello(flux);
    if (position < 0) {
        Echoue(a, Detail::Erreur_Fichier);
        return;
    }
    a.Resultat(Nombre(position));
}

// The size on disk, the bytes a writing slot still buffers included.
void Filebin_Size(const Appel& a) {
    int64_t n = 0;
    std::FILE* flux = Slot_Arrondi(a, Binaires, Exige::Ouvert, &n);
    if (!flux) return;
    struct stat etat {};
    if ((Table_Fichiers_Binaires[size_t(n)].Mode == "W" && std::fflush(flux) != 0) ||
        ::fstat(::fileno(flux), &etat) != 0) {
        Echoue(a, Detail::Erreur_Fichier);
        return;
    }
    a.Resultat(Nombre(etat.st_size));
}

void Filebin_Read(const Appel& a) {
    std::FILE* flux = Slot_Arrondi(a, Binaires, Exige::Lecture);
    if (!flux) return;
    unsigned char octet;
    if (!Lit_Octets(flux, &octet, 1)) {
        Echoue(a, Detail::Erreur_Fichier);
        return;
    }
    a.Resultat(Nombre(octet));
}

// One, two or four bytes at an address inside a live block of the interpreter's
// storage, the byte at the address most significant after PEEK_NORMAL; four bytes
// are a signed value.
template <int Octets> void Peek(const Appel& a) {
    int32_t adresse;
    if (!a.Lit_Entier(1, adresse, Detail::Erreur_Fonction)) return;
    if (adresse < 0 || !memoire_basse::Adresse_Valide(uint64_t(adresse), Octets)) {
        Echoue(a, Detail::Erreur_Fonction);
        return;
    }
    const auto* octets = reinterpret_cast<const unsigned char*>(uintptr_t(adresse));
    uint32_t valeur = 0;
    for (int i = 0; i < Octets; ++i)
        valeur = valeur << 8 | octets[Contexte.Ordre_PEEK_Normal ? i : Octets - 1 - i];
    a.Resultat(Octets == 4 ? Nombre(int32_t(valeur)) : Nombre(valeur));
}

template <bool Passe_Fin> void File_Read(const Appel& a) {
    static std::string ligne;
    std::FILE* flux = Slot_Entier(a, Textes, Exige::Lecture);
    if (!flux) return;
    switch (Lit_Ligne_Texte(flux, Passe_Fin, ligne)) {
    case Lecture_Ligne::Lue: a.Resultat(ligne); break;
    case Lecture_Ligne::Refusee: Echoue(a, Detail::Erreur_Fichier); break;
    case Lecture_Ligne::Trop_Longue: Echoue(a, Detail::Erreur_Fonction); break;
    }
    if (ligne.capacity() > Tampon_Ligne) std::string().swap(ligne);
}

// The file declared for a library number, "_" when none is.
void Library(const Appel& a) {
    int32_t n;
    if (!a.Lit_Entier(1, n)) return;
    if (n < 0 || n > Numero_Maximal_LIBRARY) {
        Echoue(a, n < 0 ? Detail::Valeur_Negative : Detail::Au_Dela_10000);
        return;
    }
    const bool declaree =
        size_t(n) < Table_LIBRARY.size() && !Table_LIBRARY[size_t(n)].Fichier.empty();
    a.Resultat(declaree ? std::string_view(Table_LIBRARY[size_t(n)].Fichier) : "_");
}

// The executable's path, then the parameters of the process; they do not change
// while it lives.
const std::vector<std::string>& Parametres_Processus() {
    static std::vector<std::string> parametres;
    if (parametres.empty() && QCoreApplication::instance()) {
        parametres.push_back(cp1252::Depuis_QString(QCoreApplication::applicationFilePath()));
        const QStringList arguments = QCoreApplication::arguments();
        for (qsizetype i = 1; i < arguments.size(); ++i)
            parametres.push_back(cp1252::Depuis_QString(arguments[i]));
    }
    return parametres;
}

// Parameter N rounded, ties to even; empty beyond the last one.
void Param_Value(const Appel& a) {
    double x;
    if (!a.Lit_Nombre(1, x)) return;
    const double n = std::nearbyint(x);
    const auto& parametres = Parametres_Processus();
    a.Resultat(n >= 0 && n < double(parametres.size()) ? std::string_view(parametres[size_t(n)])
                                                       : std::string_view());
}

// C bytes of a binary file as hexadecimal text.
void Filebin_Hexa_Read(const Appel& a) {
    static std::string texte;
    int32_t compte;
    std::FILE* flux = Slot_Entier(a, Binaires, Exige::Lecture);
    if (!flux || !a.Lit_Entier(2, compte)) return;
    if (compte < 1 || compte > Compte_Maximal) {
        Echoue(a, Detail::Hors_1_2000);
        return;
    }
    if (Lit_Octets_Hexa(flux, size_t(compte), texte))
        a.Resultat(texte);
    else
        Echoue(a, Detail::Erreur_Fichier);
}

const Fonction_Integree Un_Nombre[] = {
    {"FILE_EOF", File_Eof},
    {"FILEBIN_POS", Filebin_Pos},
    {"FILEBIN_READ", Filebin_Read},
    {"FILEBIN_SIZE", Filebin_Size},
    {"PEEK", Peek<1>},
    {"PEEK16", Peek<2>},
    {"PEEK32", Peek<4>},
};

const Fonction_Integree Textes_Un_Nombre[] = {
    {"FILE_READ$", File_Read<false>},
    {"FILE_READLN$", File_Read<true>},
    {"LIBRARY$", Library},
    {"PARAM_VALUE$", Param_Value},
};

const Fonction_Integree Textes_Deux_Nombres[] = {
    {"FILEBIN_HEXA_READ$", Filebin_Hexa_Read},
};

} // namespace

bool Lit_Octets(std::FILE* flux, unsigned char* octets, size_t n) {
    const size_t lus = std::fread(octets, 1, n, flux);
    if (lus < n && std::ferror(flux)) {
        std::clearerr(flux);
        return false;
    }
    std::fill(octets + lus, octets + n, 0);
    return true;
}

bool Lit_Octets_Hexa(std::FILE* flux, size_t n, std::string& texte) {
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    unsigned char bloc[512];
    texte.clear();
    while (n > 0) {
        const size_t k = std::min(n, sizeof bloc);
        if (!Lit_Octets(flux, bloc, k)) return false;
        for (size_t i = 0; i < k; ++i) {
            texte += Chiffres[bloc[i] >> 4];
            texte += Chiffres[bloc[i] & 15];
        }
        n -= k;
    }
    return true;
}

namespace {

// Takes the characters of the current line into `ligne` up to its LF or the end of
// the file: the LF is consumed, not taken. Runs of characters come straight from
// the stream's buffer (glibc's read window), one memchr each; the buffer is
// refilled by reading one character. At most one character past the limit is
// taken, and then one more is read away. Gives the last character read: LF, EOF,
// or that character past the limit.
int Prend_Ligne(std::FILE* flux, std::string& ligne) {
    size_t lus = 0;
    for (;;) {
        const char* debut = flux->_IO_read_ptr;
        const size_t disponibles = size_t(flux->_IO_read_end - debut);
        if (disponibles == 0) {
            const int c = getc_unlocked(flux);
            if (c == EOF || c == '\n' || lus > Limite_Texte) return c;
            ligne += char(c);
            ++lus;
            continue;
        }
        const auto* lf = static_cast<const char*>(std::memchr(debut, '\n', disponibles));
        const size_t suite = lf ? size_t(lf - debut) : disponibles;
        const size_t pris = std::min(suite, Limite_Texte + 1 - lus);
        ligne.append(debut, pris);
        lus += pris;
        if (pris < suite) { // past the limit: the next character is read away
            flux->_IO_read_ptr += pris + 1;
            return static_cast<unsigned char>(debut[pris]);
        }
        flux->_IO_read_ptr += suite + (lf ? 1 : 0);
        if (lf) return '\n';
    }
}

} // namespace

Lecture_Ligne Lit_Ligne_Texte(std::FILE* flux, bool passe_fin, std::string& ligne) {
    ligne.clear();
    const int c = Prend_Ligne(flux, ligne);
    if (c == EOF && std::ferror(flux)) {
        std::clearerr(flux);
        return Lecture_Ligne::Refusee;
    }
    long fin = 1;
    if (c == '\n' && !ligne.empty() && ligne.back() == '\r') {
        ligne.pop_back();
        ++fin;
    }
    if (ligne.size() > Limite_Texte || (c != EOF && c != '\n')) {
        std::string().swap(ligne);
        return Lecture_Ligne::Trop_Longue;
    }
    // A stream that cannot seek keeps the LF only.
    if (c == '\n' && !passe_fin && std::fseek(flux, -fin, SEEK_CUR) != 0) std::ungetc('\n', flux);
    return Lecture_Ligne::Lue;
}

extern const Fonctions Fonctions_Fichiers_Memoire{Un_Nombre};
extern const Fonctions Fonctions_Lectures_Fichiers{Textes_Un_Nombre};
extern const Fonctions Fonctions_Lectures_Binaires{Textes_Deux_Nombres};
