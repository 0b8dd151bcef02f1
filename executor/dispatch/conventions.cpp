#include "executor/dispatch/conventions.h"

#include <QCoreApplication>
#include <cmath>

#include "evaluator/evaluator.h"
#include "kernel/errors.h"

int32_t Arrondi_Commande(double valeur) {
    const double r = std::nearbyint(valeur);
    if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) return 0;
    return int32_t(uint32_t(uint64_t(int64_t(r))));
}

bool Argument_Nombre(std::string_view texte, double& valeur, int erreur) {
    valeur = Evalue_Expression_Numerique(texte);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Argument_Entier(std::string_view texte, int32_t& valeur, int erreur) {
    double nombre;
    if (!Argument_Nombre(texte, nombre, erreur)) return false;
    valeur = Arrondi_Commande(nombre);
    return true;
}

bool Argument_Texte(std::string_view texte, std::string& valeur, int erreur) {
    Evalue_Expression_Chaine(texte, valeur);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Argument_Condition(std::string_view texte, bool& valeur, int erreur) {
    valeur = Evalue_Expression_Logique(texte);
    if (!Erreur_Expression) return true;
    Erreur_Execution(erreur);
    return false;
}

bool Argument_Fichier(std::string_view texte, int32_t capacite, int32_t& numero) {
    if (!Argument_Entier(texte, numero, 55)) return false;
    if (numero >= 1 && numero <= capacite) return true;
    Erreur_Execution(78);
    return false;
}

void Pompe_Messages() { QCoreApplication::processEvents(); }
