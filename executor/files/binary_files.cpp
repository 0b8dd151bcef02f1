// Binary files: numbered slots opened for reading or writing, bytes read and
// written one at a time, as hexadecimal text or from and to integer arrays, and a
// position that may be moved past the end. Bytes past the end of the file read
// as 0.
//
// A file is locked (flock) while a slot holds it, so that another program that
// locks it too, and another slot of this one, cannot open it meanwhile. A slot is
// registered only once its file is open, so a failed open leaves it free.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "evaluator/evaluator.h"
#include "evaluator/file_functions.h"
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
#include "platform/strings.h"

namespace {

constexpr double Compte_Hexa_Maximal = 2000;
constexpr size_t Bloc = 4096; // bytes moved per read or write of the array commands

// How an open command opens its file: reading an existing file, or writing one
// without emptying it (created when missing).
struct Ouverture {
    int drapeaux;
    const char* mode_flux;
    const char* mode_slot;
    Erreur erreur;
};
constexpr Ouverture Lecture{O_RDONLY, "rb", "R", Erreur::Fichier_Inexistant};
constexpr Ouverture Ecriture{O_WRONLY | O_CREAT, "wb", "W", Erreur::Enregistrement_Impossible};

// The file of `nom` opened and locked, or null with the error to report. A folder
// is refused; a file that another holder has locked is "already used".
std::FILE* Ouvre_Verrouille(const std::string& nom, const Ouverture& o, Erreur& erreur) {
    erreur = o.erreur;
    const int fd = ::open(cp1252::Chemin(nom).c_str(), o.drapeaux | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat etat {};
    std::FILE* flux = nullptr;
    if (::fstat(fd, &etat) == 0 && !S_ISDIR(etat.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            flux = ::fdopen(fd, o.mode_flux);
        else
            erreur = Erreur::Fichier_Utilise;
    }
    if (!flux) ::close(fd);
    return flux;
}

// The slots of these files.
Slots_Fichiers Slots() {
    return {Table_Fichiers_Binaires, Flux_Fichiers_Binaires, Contexte.Capacite_Fichiers_Binaires};
}

void Ouvre_Slot(const Ouverture& o) {
    Ouvre_Slot(Slots(), o.mode_slot, [&o](const std::string& nom, Erreur& erreur) {
        return Ouvre_Verrouille(nom, o, erreur);
    });
}

// A number taken as an integer for a range test: rounded, ties to even, whole
// (no low bits of a huge value pass for a small one).
bool Argument_Arrondi(std::string_view texte, double& valeur) {
    if (!Argument_Nombre(texte, valeur)) return false;
    valeur = std::nearbyint(valeur);
    return true;
}

// The slot of a command that is not an open: N (55), then for the run commands
// the count C (29) and for FILEBIN_HEXA_WRITE the text S (52), in that order; N
// from 1 to the capacity (78); then the mode: "R" (else 103), "W" (else 109), or
// empty for any open slot (else 108). The stream, or null when refused.
std::FILE* Slot_Verifie(const char* mode, double* compte = nullptr, std::string* texte = nullptr,
                        int32_t* numero = nullptr) {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Argument_Entier(f.Parametre[1], n, Erreur::Expression_Fichier)) return nullptr;
    if (compte && !Argument_Arrondi(f.Parametre[2], *compte)) return nullptr;
    if (texte && !Argument_Texte(f.Parametre[3], *texte)) return nullptr;
    if (n < 1 || n > f.Capacite_Fichiers_Binaires) {
        Erreur_Execution(Erreur::Fichier_Hors_Limites);
        return nullptr;
    }
    const std::string& actuel = Table_Fichiers_Binaires[size_t(n)].Mode;
    const bool accepte = *mode ? actuel == mode : !actuel.empty();
    if (!accepte) {
        Erreur_Execution(*mode == 'R'   ? Erreur::Fichier_Non_Lecture
                         : *mode == 'W' ? Erreur::Fichier_Non_Ecriture
                                        : Erreur::Fichier_Non_Defini);
        return nullptr;
    }
    if (numero) *numero = n;
    return Flux_Fichiers_Binaires[size_t(n)];
}

// Writes bytes at the position; error 105 when the file refuses them.
bool Ecrit_Octets(std::FILE* flux, const unsigned char* octets, size_t n) {
    if (std::fwrite(octets, 1, n, flux) == n) return true;
    Erreur_Execution(Erreur::Enregistrement_Impossible);
    return false;
}

// Reads bytes at the position (0 past the end); error 63 when the file refuses.
bool Lit_Ou_Signale(std::FILE* flux, unsigned char* octets, size_t n) {
    if (Lit_Octets(flux, octets, n)) return true;
    Erreur_Execution(Erreur::Erreur_Fichier);
    return false;
}

// C of the array commands (79 below 1) and the element V%(P) of a one-dimension
// integer array (28, 145) whose elements P to P + C - 1 exist (30): the first of
// them, null when refused.
int32_t* Elements_Cibles(double compte) {
    if (compte < 1) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return nullptr;
    }
    Reference_Variable v;
    const std::string_view texte = Contexte.Parametre[3];
    if (!Analyse_Variable(texte, v)) {
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return nullptr;
    }
    size_t fin = texte.size();
    while (fin > 0 && Est_Blanc(texte[fin - 1])) --fin;
    if (v.Type != 4 || fin == 0 || texte[fin - 1] != ')') {
        Erreur_Execution(Erreur::Tableau_Entier_Seul);
        return nullptr;
    }
    Tableau_Variables& tableau = Table_Variables[size_t(v.Index)];
    if (double(v.Indices[0]) + compte - 1 >= double(tableau.Entiers.size())) {
        Erreur_Execution(Erreur::Indice_Hors_Limites);
        return nullptr;
    }
    return tableau.Entiers.data() + Position_Element(tableau, v.Indices);
}

} // namespace

void Commande_FILEBIN_OPEN_READ() {
    Ouvre_Slot(Lecture);
}
void Commande_FILEBIN_OPEN_WRITE() {
    Ouvre_Slot(Ecriture);
}

void Commande_FILEBIN_CLOSE() {
    int32_t n = 0;
    std::FILE* flux = Slot_Verifie("", nullptr, nullptr, &n);
    if (!flux) return;
    Table_Fichiers_Binaires[size_t(n)] = Tableau_Fichiers{};
    Flux_Fichiers_Binaires[size_t(n)] = nullptr;
    // The buffered bytes are written now: a refusal is the program's to know.
    if (std::fclose(flux) != 0) Erreur_Execution(Erreur::Enregistrement_Impossible);
}

// A byte into a numeric variable or element; a string has no byte to hold (117).
void Commande_FILEBIN_READ() {
    std::FILE* flux = Slot_Verifie("R");
    if (!flux) return;
    const std::optional<Reference_Variable> v = Argument_Variable(Contexte.Parametre[2]);
    if (!v) return;
    if (Type_Element(v->Type) == 1) {
        Erreur_Execution(Erreur::Variable_Chaine_Seule);
        return;
    }
    unsigned char octet;
    if (!Lit_Ou_Signale(flux, &octet, 1)) return;
    const int32_t* indices = Est_Tableau(v->Type) ? v->Indices : nullptr;
    if (Type_Element(v->Type) == 0)
        indices ? Ecrit_Tableau_Entier(v->Index, indices, octet)
                : Ecrit_Variable_Entiere(v->Index, octet);
    else
        indices ? Ecrit_Tableau_Reel(v->Index, indices, octet)
                : Ecrit_Variable_Reelle(v->Index, octet);
}

void Commande_FILEBIN_WRITE() {
    std::FILE* flux = Slot_Verifie("W");
    double octet;
    if (!flux || !Argument_Arrondi(Contexte.Parametre[2], octet)) return;
    if (octet < 0 || octet > 255) {
        Erreur_Execution(Erreur::Hors_0_255);
        return;
    }
    const auto b = static_cast<unsigned char>(octet);
    Ecrit_Octets(flux, &b, 1);
}

// Byte P from the start; past the end is allowed (a write there leaves zeros between).
void Commande_FILEBIN_POSITION() {
    std::FILE* flux = Slot_Verifie("");
    double position;
    if (!flux || !Argument_Arrondi(Contexte.Parametre[2], position)) return;
    if (position < 0) {
        Erreur_Execution(Erreur::Valeur_Negative);
        return;
    }
    if (position >= 9.2e18 || ::fseeko(flux, off_t(position), SEEK_SET) != 0)
        Erreur_Execution(Erreur::Erreur_Fichier);
}

void Commande_FILEBIN_HEXA_READ() {
    double compte;
    std::FILE* flux = Slot_Verifie("R", &compte);
    if (!flux) return;
    if (compte < 1 || compte > Compte_Hexa_Maximal) {
        Erreur_Execution(Erreur::Hors_1_2000);
        return;
    }
    const std::optional<Reference_Variable> v = Argument_Variable(Contexte.Parametre[3]);
    if (!v) return;
    if (v->Type != Chaine_Simple) {
        Erreur_Execution(Erreur::Variable_Chaine_Seule);
        return;
    }
    std::string texte;
    if (!Lit_Octets_Hexa(flux, size_t(compte), texte)) {
        Erreur_Execution(Erreur::Erreur_Fichier);
        return;
    }
    Ecrit_Variable_Chaine(v->Index, texte);
}

// C bytes from the first 2 x C hexadecimal digits of S (either case); a pair that
// is no byte stops the statement after the bytes before it (48).
void Commande_FILEBIN_HEXA_WRITE() {
    std::string texte;
    double compte;
    std::FILE* flux = Slot_Verifie("W", &compte, &texte);
    if (!flux) return;
    if (compte < 1 || compte > Compte_Hexa_Maximal) {
        Erreur_Execution(Erreur::Hors_1_2000);
        return;
    }
    const size_t n = size_t(compte);
    if (texte.size() < 2 * n) {
        Erreur_Execution(Erreur::Taille_Tableau);
        return;
    }
    auto chiffre = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        c = Majuscule(c);
        return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    unsigned char octets[size_t(Compte_Hexa_Maximal)];
    size_t lus = 0;
    for (; lus < n; ++lus) {
        const int fort = chiffre(texte[2 * lus]), faible = chiffre(texte[2 * lus + 1]);
        if (fort < 0 || faible < 0) break;
        octets[lus] = static_cast<unsigned char>(fort * 16 + faible);
    }
    if (Ecrit_Octets(flux, octets, lus) && lus < n) Erreur_Execution(Erreur::Expression_Incorrecte);
}

void Commande_FILEBIN_BLOCK_READ() {
    double compte;
    std::FILE* flux = Slot_Verifie("R", &compte);
    int32_t* elements = flux ? Elements_Cibles(compte) : nullptr;
    if (!elements) return;
    unsigned char octets[Bloc];
    for (size_t reste = size_t(compte); reste > 0;) {
        const size_t k = std::min(reste, Bloc);
        if (!Lit_Ou_Signale(flux, octets, k)) return;
        elements = std::copy(octets, octets + k, elements);
        reste -= k;
    }
}

// Each element from P on must hold a byte: one that does not stops the statement
// after the bytes of the elements before it (75).
void Commande_FILEBIN_BLOCK_WRITE() {
    double compte;
    std::FILE* flux = Slot_Verifie("W", &compte);
    const int32_t* elements = flux ? Elements_Cibles(compte) : nullptr;
    if (!elements) return;
    unsigned char octets[Bloc];
    for (size_t reste = size_t(compte); reste > 0;) {
        const size_t k = std::min(reste, Bloc);
        const int32_t* fin = elements + k;
        const int32_t* hors =
            std::find_if(elements, fin, [](int32_t e) { return e < 0 || e > 255; });
        std::copy(elements, hors, octets);
        if (!Ecrit_Octets(flux, octets, size_t(hors - elements))) return;
        if (hors != fin) {
            Erreur_Execution(Erreur::Hors_0_255);
            return;
        }
        elements = fin;
        reste -= k;
    }
}
