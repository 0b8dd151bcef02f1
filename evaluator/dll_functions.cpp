// Calls into shared libraries from expressions: DLL_CALL0 to DLL_CALL6 on the
// library opened by DLL_ON (F(T) to F(T,N,N,N,N,N,N), whole-number arguments),
// and the functions declared with FUNCTION (loop order 29), called by their own
// names with numbers rounded to 32-bit integers. Both give the entry's 32-bit
// result, signed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "evaluator/calls.h"
#include "evaluator/reducers.h"
#include "evaluator/tokens.h"
#include "kernel/dll_libraries.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "platform/shared_libraries.h"
#include "platform/strings.h"

namespace {

using bibliotheques::Argument;
using Arguments = std::array<Argument, bibliotheques::Arguments_Maximum>;

// DLL_CALLn(f, a1, ..., an): the arguments first, then the library, then the
// entry, looked up again at every call.
template <int N> void DLL_Call(const Appel& a) {
    Arguments arguments{};
    for (int k = 1; k <= N; ++k)
        if (!a.Lit_Entier(k + 1, arguments[size_t(k - 1)].entier)) return;
    if (!Contexte.DLL_Chargee) {
        a.Echec(Detail::Aucune_DLL_Chargee);
        return;
    }
    void* entree = bibliotheques::Entree(Contexte.Handle_DLL, a.Texte(1));
    int32_t resultat = 0;
    if (!entree || !bibliotheques::Appelle(entree, {arguments.data(), size_t(N)}, resultat)) {
        a.Echec(Detail::Erreur_Fonction);
        return;
    }
    a.Resultat(Nombre(resultat));
}

const Fonction_Integree DLL_Call0[] = {{"DLL_CALL0", DLL_Call<0>}};
const Fonction_Integree DLL_Call1[] = {{"DLL_CALL1", DLL_Call<1>}};
const Fonction_Integree DLL_Call2[] = {{"DLL_CALL2", DLL_Call<2>}};
const Fonction_Integree DLL_Call3[] = {{"DLL_CALL3", DLL_Call<3>}};
const Fonction_Integree DLL_Call4[] = {{"DLL_CALL4", DLL_Call<4>}};
const Fonction_Integree DLL_Call5[] = {{"DLL_CALL5", DLL_Call<5>}};
const Fonction_Integree DLL_Call6[] = {{"DLL_CALL6", DLL_Call<6>}};

// The declaration of a function name (compared upper-cased), 0 when none; the
// last declaration of the name counts.
int32_t Declaration(std::string_view nom) {
    const int32_t dernier = std::min(Nombre_Fonctions_DLL, int32_t(Table_Fonctions_DLL.size()) - 1);
    for (int32_t i = dernier; i >= 1; --i) {
        const std::string& declare = Table_Fonctions_DLL[size_t(i)].Nom;
        if (declare.size() != nom.size() || declare.empty()) continue;
        bool egal = true;
        for (size_t c = 0; c < nom.size() && egal; ++c) egal = Majuscule(nom[c]) == declare[c];
        if (egal) return i;
    }
    return 0;
}

// The call's own argument list from `debut` (after its opening parenthesis): n
// numbers with commas between them and the closing parenthesis; ")" for none.
// The number of letters from the name to that parenthesis, 0 when it is not so.
size_t Lettres_Appel(size_t debut, int n) {
    const std::string_view motif = Motif_Expression;
    size_t i = debut;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && (i >= motif.size() || motif[i++] != ',')) return 0;
        if (i >= motif.size() || motif[i++] != 'N') return 0;
    }
    if (i >= motif.size() || motif[i] != ')') return 0;
    return i + 1 - (debut - 2);
}

// Number k of the call, rounded to the nearest integer (ties to even), as its
// low 32 bits.
bool Lit_Argument(const Appel& a, int k, int32_t& valeur) {
    double x;
    if (!a.Lit_Nombre(k, x)) return false;
    const double r = std::nearbyint(x);
    if (std::fabs(r) >= 9.2e18) {
        a.Echec(Detail::Erreur_Fonction);
        return false;
    }
    valeur = int32_t(uint32_t(uint64_t(int64_t(r))));
    return true;
}

void Appelle_Declaree(size_t position, size_t lettres, const Tableau_Declaration_DLL& d) {
    // The library and its entry first: their errors are numbered and reported
    // here, once; the statement then ends without an error of its own.
    if (Erreur_Signalee) {
        Echec_Sans_Detail();
        return;
    }
    void* entree = Entree_Declaration_DLL(d);
    if (!entree) {
        Erreur_Signalee = true;
        Echec_Sans_Detail();
        return;
    }
    const Appel a(position, lettres);
    Arguments arguments{};
    for (int k = 1; k <= d.Nombre_Parametres; ++k)
        if (!Lit_Argument(a, k, arguments[size_t(k - 1)].entier)) return;
    int32_t resultat = 0;
    if (!bibliotheques::Appelle(entree, {arguments.data(), size_t(d.Nombre_Parametres)},
                                resultat)) {
        a.Echec(Detail::Erreur_Fonction);
        return;
    }
    a.Resultat(Nombre(resultat));
}

} // namespace

extern const Fonctions Fonctions_DLL_Call0{DLL_Call0};
extern const Fonctions Fonctions_DLL_Call1{DLL_Call1};
extern const Fonctions Fonctions_DLL_Call2{DLL_Call2};
extern const Fonctions Fonctions_DLL_Call3{DLL_Call3};
extern const Fonctions Fonctions_DLL_Call4{DLL_Call4};
extern const Fonctions Fonctions_DLL_Call5{DLL_Call5};
extern const Fonctions Fonctions_DLL_Call6{DLL_Call6};

// Every call of a declared function whose arguments are all numbers, the leftmost
// first (calls inside its arguments were reduced before); one call per pass.
void Reduit_Fonction_DLL_Declaree() {
    const std::string& motif = Motif_Expression;
    for (size_t p = motif.find("F("); p != std::string::npos; p = motif.find("F(", p + 1)) {
        const int32_t d = Declaration(Jetons[p].Texte);
        if (d == 0) continue;
        const size_t lettres =
            Lettres_Appel(p + 2, Table_Fonctions_DLL[size_t(d)].Nombre_Parametres);
        if (lettres == 0) continue;
        Fonction_DLL_Courante = d;
        Appelle_Declaree(p, lettres, Table_Fonctions_DLL[size_t(d)]);
        return;
    }
}
