// The checks of the object commands: object N first evaluated (46) and within
// 0 and Max_Objets (47), then the command's other arguments, then N rounded and
// existing (51), then of a kind that serves the command's operation (50). Each
// check that fails reports its error and answers false.
#pragma once

#include <QColor>
#include <string>

#include "controls/kind_operations.h"
#include "executor/dispatch/conventions.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"

// Object n (FORM0 or existing) of a kind serving `operation`, else error 50.
inline bool Genre_Accepte(int32_t n, Operation operation) {
    if (Accepte(operation, Type_De(n))) return true;
    Erreur_Execution(Erreur::Genre_Refuse);
    return false;
}

// Object N of Parametre[1]; `arguments` reads the others between the range and
// the existence checks.
template <typename F> bool Objet_Puis(int32_t& n, Operation operation, F&& arguments) {
    double x;
    return Argument_Numero_Objet(Contexte.Parametre[1], x) && arguments() && Objet_Existant(x, n) &&
           Genre_Accepte(n, operation);
}

inline bool Objet_Seul(int32_t& n, Operation operation) {
    return Objet_Puis(n, operation, [] { return true; });
}

// A number evaluated (`erreur_expression`, 29 by default), checked by `valide`
// before rounding (else `erreur`), then rounded.
template <typename V>
bool Nombre_Verifie(const std::string& texte, int32_t& valeur, V&& valide, Erreur erreur,
                    Erreur erreur_expression = Erreur::Expression_Arithmetique) {
    double x;
    if (!Argument_Nombre(texte, x, erreur_expression)) return false;
    if (!valide(x)) {
        Erreur_Execution(erreur);
        return false;
    }
    valeur = Arrondi_Commande(x);
    return true;
}

inline bool Nombre(const std::string& texte, int32_t& valeur,
                   Erreur erreur_expression = Erreur::Expression_Arithmetique) {
    return Nombre_Verifie(
        texte, valeur, [](double) { return true; }, Erreur::Aucune, erreur_expression);
}

// A colour of three components in Parametre[premier..premier + 2]: each
// evaluated (29) and 0 to 255 before rounding (75), in order.
inline bool Couleur_Argument(QColor& couleur, size_t premier) {
    int32_t rgb[3];
    for (size_t i = 0; i < 3; ++i)
        if (!Nombre_Verifie(
                Contexte.Parametre[premier + i], rgb[i],
                [](double x) { return x >= 0 && x <= 255; }, Erreur::Hors_0_255))
            return false;
    couleur = QColor(rgb[0], rgb[1], rgb[2]);
    return true;
}
