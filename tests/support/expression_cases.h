// Cases of expressions for the evaluator's tests: an expression and the text it
// gives, or its failure with the detail that the failure leaves.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

#include "evaluator/evaluator.h"
#include "kernel/errors.h"
#include "tests/support/case_table.h"

struct Cas_Expression {
    std::string expression;
    const char* resultat; // nullptr: fails with `detail`
    const char* detail = "";
};

// Named and printed by the expression, in a table of cases.
inline std::string Texte_Du_Cas(const Cas_Expression& c) {
    return c.expression;
}
inline void PrintTo(const Cas_Expression& c, std::ostream* sortie) {
    Imprime_Texte(c.expression, sortie);
}

// Evaluated as a text.
inline void Verifie_Chaine(const Cas_Expression& c) {
    const std::string resultat = Evalue_Expression_Chaine(c.expression);
    if (!c.resultat) {
        EXPECT_TRUE(Erreur_Expression) << c.expression << " gave " << resultat;
        EXPECT_EQ(Texte_Erreur_Expression, c.detail) << c.expression;
        return;
    }
    ASSERT_FALSE(Erreur_Expression) << c.expression << ": " << Texte_Erreur_Expression;
    EXPECT_EQ(resultat, c.resultat) << c.expression;
}

inline void Verifie_Chaines(std::initializer_list<Cas_Expression> cas) {
    for (const Cas_Expression& c : cas) Verifie_Chaine(c);
}

// Evaluated as a number: the result text as PRINT would show it; a failure gives
// 0 and its own detail (a detail left by an earlier failure must not show).
inline void Verifie_Numerique(const Cas_Expression& c) {
    Texte_Erreur_Expression = "stale detail";
    const double valeur = Evalue_Expression_Numerique(c.expression);
    if (!c.resultat) {
        EXPECT_TRUE(Erreur_Expression) << c.expression;
        EXPECT_EQ(valeur, 0) << c.expression;
        EXPECT_EQ(Texte_Erreur_Expression, c.detail) << c.expression;
        return;
    }
    ASSERT_FALSE(Erreur_Expression) << c.expression << ": " << Texte_Erreur_Expression;
    EXPECT_EQ(Texte_Resultat(), c.resultat) << c.expression;
}

inline void Verifie_Numeriques(std::span<const Cas_Expression> cas) {
    for (const Cas_Expression& c : cas) Verifie_Numerique(c);
}
