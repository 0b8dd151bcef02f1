// Memory access and diagnostics: POKE, POKE16 and POKE32 into the values of
// variables, the byte orders of those writes and of PEEK16 and PEEK32, the trace
// file, the three test boxes and the list of the program's variables.
//
// A POKE writes only into what the address functions hand out: the value of an
// integer or real variable, the characters of a string, the elements of a numeric
// array or of a string array's texts. Any other address, even one inside the
// interpreter's own storage (the cell that refers to a string's text, a name, the
// variable table itself), is refused with error 79: writing there would corrupt it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "evaluator/numbers.h"
#include "executor/dispatch/conventions.h"
#include "executor/runtime/runtime_commands.h"
#include "executor/runtime/runtime_state.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/trace.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/low_memory.h"
#include "platform/message_box.h"

namespace {

// POKE, POKE16, POKE32: the bytes written, the largest value and its error.
struct Ecriture {
    size_t octets;
    double maximum;
    Erreur erreur;
};
constexpr Ecriture Octet{1, 255.0, Erreur::Hors_0_255}, Mot{2, 65535.0, Erreur::Hors_0_65535},
    Double_Mot{4, 4294967295.0, Erreur::Hors_0_4294967295};

// [adresse, adresse + n) lies inside the `taille` bytes from `debut`.
bool Dans(uint64_t adresse, size_t n, const void* debut, size_t taille) {
    const uint64_t d = reinterpret_cast<uintptr_t>(debut);
    return adresse >= d && adresse - d < taille && n <= taille - (adresse - d);
}

// [adresse, adresse + n) lies inside one value of variable `v`.
bool Dans_Valeur(uint64_t adresse, size_t n, const Tableau_Variables& v) {
    const int32_t element = Type_Element(v.Type);
    if (!Est_Tableau(v.Type)) {
        if (element == 0) return Dans(adresse, n, &v.Entier, sizeof v.Entier);
        if (element == 2) return Dans(adresse, n, &v.Reel, sizeof v.Reel);
        return Dans(adresse, n, v.Chaine.data(), v.Chaine.size());
    }
    if (element == 0) return Dans(adresse, n, v.Entiers.data(), v.Entiers.size() * sizeof(int32_t));
    if (element == 2) return Dans(adresse, n, v.Reels.data(), v.Reels.size() * sizeof(double));
    for (const Texte_Bas& texte : v.Chaines)
        if (Dans(adresse, n, texte.data(), texte.size())) return true;
    return false;
}

bool Valeur_Inscriptible(uint64_t adresse, size_t n) {
    if (!memoire_basse::Adresse_Valide(adresse, n)) return false;
    const size_t fin = std::min(size_t(Prochaine_Variable), Table_Variables.size());
    for (size_t i = 1; i < fin; ++i)
        if (Table_Variables[i].Type != Aucune && Dans_Valeur(adresse, n, Table_Variables[i]))
            return true;
    return false;
}

// POKE A,V: A above 0 (79), V from 0 to the maximum (its error), both tested
// unrounded; then both rounded, and the bytes of V written at A, most significant
// first in the normal order.
void Ecrit_Memoire(const Ecriture& e) {
    Contexte_Interpreteur& f = Contexte;
    double a, v;
    if (!Argument_Nombre(f.Parametre[1], a)) return;
    if (!(a > 0.0)) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return;
    }
    if (!Argument_Nombre(f.Parametre[2], v)) return;
    if (!(v >= 0.0 && v <= e.maximum)) {
        Erreur_Execution(e.erreur);
        return;
    }
    const double arrondie = std::nearbyint(a);
    const uint64_t adresse = arrondie < 4294967296.0 ? uint64_t(arrondie) : 0;
    if (!Valeur_Inscriptible(adresse, e.octets)) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return;
    }
    const uint32_t valeur = uint32_t(std::nearbyint(v));
    auto* octets = reinterpret_cast<unsigned char*>(uintptr_t(adresse));
    for (size_t i = 0; i < e.octets; ++i) {
        const size_t rang =
            Runtime.Ordre_POKE_Normal ? e.octets - 1 - i : i; // from the least significant
        octets[i] = static_cast<unsigned char>(valeur >> (8 * rang));
    }
}

// The three arguments of a test box, each read as its text.
using Lecture = bool (*)(std::string_view argument, std::string& texte);

bool Lit_Entier(std::string_view argument, std::string& texte) {
    int32_t n;
    if (!Argument_Entier(argument, n)) return false;
    texte = std::to_string(n);
    return true;
}

bool Lit_Reel(std::string_view argument, std::string& texte) {
    double x;
    if (!Argument_Nombre(argument, x)) return false;
    texte = Texte_Nombre(Arrondi_15(x), Separateur_Decimal);
    return true;
}

bool Lit_Texte(std::string_view argument, std::string& texte) {
    return Argument_Texte(argument, texte);
}

// The keyword, then P1=, P2= and P3= with the values, each line after LF CR.
void Boite_Test(const char* mot, Lecture lecture) {
    std::string texte = mot, valeur;
    for (int i = 1; i <= 3; ++i) {
        if (!lecture(Contexte.Parametre[size_t(i)], valeur)) return;
        texte += "\n\rP" + std::to_string(i) + "=" + valeur;
    }
    boites::Affiche_Message(texte);
}

} // namespace

void Commande_POKE() {
    Ecrit_Memoire(Octet);
}
void Commande_POKE16() {
    Ecrit_Memoire(Mot);
}
void Commande_POKE32() {
    Ecrit_Memoire(Double_Mot);
}

// A file that cannot be created leaves the trace off, with no error.
void Commande_TRACE_ON() {
    std::string nom;
    if (!Argument_Texte(Contexte.Parametre[1], nom)) return;
    if (Trace_Active) {
        Erreur_Execution(Erreur::TRACE_Deja_Active);
        return;
    }
    Ouvre_Trace(nom);
}

void Commande_TRACE_OFF() {
    if (!Trace_Active) {
        Erreur_Execution(Erreur::TRACE_Inactive);
        return;
    }
    Ferme_Trace("*** TRACE OFF ***");
}

void Commande_TESTIII() {
    Boite_Test("TESTIII", Lit_Entier);
}
void Commande_TESTRRR() {
    Boite_Test("TESTRRR", Lit_Reel);
}
void Commande_TESTSSS() {
    Boite_Test("TESTSSS", Lit_Texte);
}

// The program's own variables, one name per line in the order of the table: the
// system variables and the hidden variables of FNC results ("§" in their names)
// are left out. A file that cannot be written is no error.
void Commande_FILE_VARIABLES() {
    std::string nom;
    if (!Argument_Texte(Contexte.Parametre[1], nom)) return;
    std::string contenu;
    const size_t fin = std::min(size_t(Prochaine_Variable), Table_Variables.size());
    for (size_t i = Nombre_Variables_Systeme + 1; i < fin; ++i) {
        const std::string& variable = Table_Variables[i].Nom;
        if (variable.find('\xA7') == std::string::npos) contenu += variable + "\r\n";
    }
    if (std::FILE* fichier = std::fopen(cp1252::Chemin(nom).c_str(), "wb")) {
        std::fwrite(contenu.data(), 1, contenu.size(), fichier);
        std::fclose(fichier);
    }
}
