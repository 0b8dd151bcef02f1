/*
 * Turns a command's argument texts into checked values, and serves window messages while a command
 * waits. The checks build on each other: file and object numbers go through the numeric
 * evaluation, which reads Erreur_Expression right after the evaluator and reports the error number
 * its caller chose. A value may already be written to the output parameter when a check answers
 * false, so callers use it only after true. References to scalars are cached against
 * Generation_Variables, while array elements are analysed at each call.
 */
#include "executor/dispatch/conventions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>

#include "evaluator/evaluator.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/variables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

int32_t Arrondi_Commande_Reel(double valeur) {
    const double r = std::nearbyint(valeur);
    // NaN, infinities and magnitudes from 9.2e18 give 0, since converting a double outside the
    // 64-bit range to int64_t is undefined.
    if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) return 0;
    // Going through unsigned types keeps the low 32 bits: 3000000000 gives -1294967296.
    return int32_t(uint32_t(uint64_t(int64_t(r))));
}

bool Argument_Nombre(std::string_view texte, double& valeur, Erreur erreur) {
    valeur = Evalue_Expression_Numerique(texte);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Argument_Entier(std::string_view texte, int32_t& valeur, Erreur erreur) {
    double nombre;
    if (!Argument_Nombre(texte, nombre, erreur)) return false;
    valeur = Arrondi_Commande(nombre);
    return true;
}

bool Argument_Texte(std::string_view texte, std::string& valeur, Erreur erreur) {
    Evalue_Expression_Chaine(texte, valeur);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Argument_Condition(std::string_view texte, bool& valeur, Erreur erreur) {
    valeur = Evalue_Expression_Logique(texte);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Taille_Image_Acceptable(int64_t largeur, int64_t hauteur) {
    constexpr int64_t cote = 32767, pixels = int64_t(1) << 26;
    // The sides are tested before the product, which then stays below 2^30. 8192 by 8192 is
    // exactly 2^26 and passes, 8193 by 8192 does not; a zero side passes.
    return largeur >= 0 && hauteur >= 0 && largeur <= cote && hauteur <= cote &&
           largeur * hauteur <= pixels;
}

bool Argument_Fichier(std::string_view texte, int32_t capacite, int32_t& numero) {
    if (!Argument_Entier(texte, numero, Erreur::Expression_Fichier)) return false;
    // The range applies to the rounded number: 0.6 becomes 1 and passes, 0.5 goes to the even 0
    // and is refused.
    if (numero >= 1 && numero <= capacite) return true;
    Erreur_Execution(Erreur::Fichier_Hors_Limites);
    return false;
}

bool Argument_Numero_Objet(std::string_view texte, double& valeur) {
    if (!Argument_Nombre(texte, valeur, Erreur::Expression_Objet)) return false;
    // Tested before rounding, so -0.4 is refused although it would round to 0; NaN fails both
    // comparisons.
    if (valeur >= 0 && valeur <= Contexte.Max_Objets) return true;
    Erreur_Execution(Erreur::Objet_Hors_Limites);
    return false;
}

bool Objet_Existant(double valeur, int32_t& numero) {
    numero = Arrondi_Commande(valeur);
    if (!Objet_Inexistant(numero)) return true;
    Erreur_Execution(Erreur::Objet_Inexistant);
    return false;
}

bool Argument_Objet(std::string_view texte, int32_t& numero) {
    double x;
    return Argument_Numero_Objet(texte, x) && Objet_Existant(x, numero);
}

void Pompe_Messages() {
    QCoreApplication::processEvents();
}

void Sert_Messages_Pendant(int32_t millisecondes) {
    using Horloge = std::chrono::steady_clock;
    const auto fin = Horloge::now() + std::chrono::milliseconds(millisecondes);
    QTimer reveil;
    reveil.setSingleShot(true);
    reveil.setTimerType(Qt::PreciseTimer);
    for (auto maintenant = Horloge::now(); maintenant <= fin; maintenant = Horloge::now()) {
        // The timer bounds the blocking wait below, which could otherwise outlast the deadline
        // when no event comes. Rounding up and adding 1 ms makes it fire past the deadline: 2.3 ms
        // left arms it for 4 ms.
        reveil.start(std::chrono::ceil<std::chrono::milliseconds>(fin - maintenant) +
                     std::chrono::milliseconds(1));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::optional<Reference_Variable> Argument_Variable(std::string_view texte) {
    size_t fin = texte.size();
    while (fin > 0 && Est_Blanc(texte[fin - 1])) --fin;
    // A closing parenthesis, trailing blanks aside, marks an array element; its indexes may have
    // changed since the last call, so it bypasses the cache.
    if (fin > 0 && texte[fin - 1] == ')') {
        std::optional<Reference_Variable> element(std::in_place);
        if (Analyse_Variable(texte, *element) && Est_Tableau(element->Type)) return element;
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return std::nullopt;
    }
    struct Cible {
        uint64_t generation = ~0ull;
        bool correcte = false;
        Reference_Variable reference;
    };
    static Cache_Texte<Cible> cibles{10000}; // texts built at run time
    Cible& c = cibles.Obtient(texte);
    // A refusal is cached like a success, until the generation changes.
    if (c.generation != Generation_Variables) {
        c.generation = Generation_Variables;
        c.correcte = Analyse_Variable(texte, c.reference) && !Est_Tableau(c.reference.Type);
    }
    if (c.correcte) return c.reference;
    Erreur_Execution(Erreur::Variable_Non_Definie);
    return std::nullopt;
}

bool Ecrit_Expression(int32_t index, const int32_t* indices, std::string_view texte) {
    // Element type 1 is text; the value is evaluated in full before the store, so a failure leaves
    // the variable as it was.
    if (Type_Element(Table_Variables[size_t(index)].Type) == 1) {
        static std::string chaine;
        if (!Argument_Texte(texte, chaine)) return false;
        indices ? Ecrit_Tableau_Chaine(index, indices, chaine)
                : Ecrit_Variable_Chaine(index, chaine);
        return true;
    }
    double x;
    if (!Argument_Nombre(texte, x)) return false;
    Ecrit_Nombre(index, indices, x);
    return true;
}
