// Cases of expressions for the evaluator's tests: an expression and the text it
// gives, or its failure with the detail that the failure leaves.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

#include "evaluator/compiled.h"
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

// Each case is also evaluated through both paths: the reduction loop, then the
// compiled form recorded and replayed, which must give the same result, failure
// and detail, and never hand the evaluation back. Tables whose functions change
// what they read (files) turn this off: their cases run once, in order.
inline bool Compare_Les_Chemins = true;
struct Un_Seul_Chemin {
    Un_Seul_Chemin() { Compare_Les_Chemins = false; }
    ~Un_Seul_Chemin() { Compare_Les_Chemins = true; }
};

struct Issue_Chemin {
    std::string resultat;
    bool erreur;
    std::string detail;
};

template <class Evaluation> void Compare_Chemins(const Cas_Expression& c, Evaluation&& evalue) {
    if (!Compare_Les_Chemins) return;
    const auto issue = [&] {
        Texte_Erreur_Expression = "stale detail";
        std::string resultat = evalue();
        return Issue_Chemin{std::move(resultat), Erreur_Expression, Texte_Erreur_Expression};
    };
    Chemin_Litteral = true;
    const Issue_Chemin litteral = issue();
    Chemin_Litteral = false;
    Oublie_Expressions();
    issue(); // reduced
    issue(); // recorded
    const uint64_t replis = Replis_Compiles;
    const Issue_Chemin compile = issue();
    EXPECT_EQ(compile.resultat, litteral.resultat) << c.expression;
    EXPECT_EQ(compile.erreur, litteral.erreur) << c.expression;
    EXPECT_EQ(compile.detail, litteral.detail) << c.expression;
    EXPECT_EQ(Replis_Compiles, replis) << c.expression << ": the compiled path fell back";
}

// Evaluated as a text.
inline void Verifie_Chaine(const Cas_Expression& c) {
    Compare_Chemins(c, [&] { return Evalue_Expression_Chaine(c.expression); });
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
    Compare_Chemins(c, [&] {
        const double valeur = Evalue_Expression_Numerique(c.expression);
        return Erreur_Expression ? std::to_string(valeur) : Texte_Resultat();
    });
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
