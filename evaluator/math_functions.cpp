// Mathematical functions of one number, F(N). The trigonometric functions follow
// RADIANS and DEGREES; every result is a double before it is written back.
#include <chrono>
#include <cmath>
#include <random>

#include "evaluator/calls.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"

namespace {

using Reel = long double;
constexpr Reel Facteur = 57.295779513082320873L; // degrees per radian

bool Degres() {
    return !Contexte.Mode_Radians;
}
Reel Angle(double x) {
    return Degres() ? x / Facteur : x;
}
Reel Vers_Degres(Reel r) {
    return Degres() ? r * Facteur : r;
}

Reel Echoue(const Appel& a, Detail detail) {
    a.Echec(detail);
    return 0;
}

// A guarded computation: a result that is no number is "Error in function".
Reel Garde(const Appel& a, Reel r) {
    return std::isnan(r) ? Echoue(a, Detail::Erreur_Fonction) : r;
}

Reel Un_Sur_Un(const Appel& a, double x, Reel (*f)(Reel)) {
    return (x < -1 || x > 1) ? Echoue(a, Detail::Hors_Moins_1_1) : Garde(a, Vers_Degres(f(x)));
}

Reel Logarithme(const Appel& a, double x, Reel (*f)(Reel), Detail detail) {
    return x <= 0 ? Echoue(a, detail) : Garde(a, f(x));
}

// The process's generator, seeded once from the clock.
std::mt19937_64& Generateur() {
    static std::mt19937_64 g(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

// The rules, one per name: x is the argument read as a number.
Reel Abs(const Appel&, double x) {
    return std::fabs(Reel(x));
}
Reel Acos(const Appel& a, double x) {
    return Un_Sur_Un(a, x, [](Reel v) { return std::acos(v); });
}
Reel Asin(const Appel& a, double x) {
    return Un_Sur_Un(a, x, [](Reel v) { return std::asin(v); });
}
Reel Atn(const Appel&, double x) {
    return Vers_Degres(std::atan(Reel(x)));
}
Reel Cos(const Appel&, double x) {
    return std::cos(Angle(x));
}
Reel Degre_Vers_Radian(const Appel&, double x) {
    return x / Facteur;
}
Reel Exp(const Appel&, double x) {
    return std::exp(Reel(x));
}
Reel Frac(const Appel&, double x) {
    return x - std::trunc(Reel(x));
}
Reel Hcos(const Appel&, double x) {
    return std::cosh(Reel(x));
}
Reel Hsin(const Appel&, double x) {
    return std::sinh(Reel(x));
}
Reel Htan(const Appel&, double x) {
    return std::tanh(Reel(x));
}
Reel Int(const Appel&, double x) {
    return std::floor(Reel(x));
} // INT(-2) is -2
Reel Log(const Appel& a, double x) {
    return Logarithme(
        a, x, [](Reel v) { return std::log(v); }, Detail::LOG_Impossible);
}
Reel Log10(const Appel& a, double x) {
    return Logarithme(
        a, x, [](Reel v) { return std::log10(v); }, Detail::LOG10_Impossible);
}
Reel Log2(const Appel& a, double x) {
    return Logarithme(
        a, x, [](Reel v) { return std::log2(v); }, Detail::LOG2_Impossible);
}
Reel Radian_Vers_Degre(const Appel&, double x) {
    return x * Facteur;
}
// Uniform in [0, x).
Reel Rnd(const Appel& a, double x) {
    if (x <= 0) return Echoue(a, Detail::Valeur_Negative_Ou_Nulle);
    double r;
    do r = std::uniform_real_distribution<double>(0.0, x)(Generateur());
    while (r >= x);
    return r;
}
Reel Sgn(const Appel&, double x) {
    return x == 0 ? 0 : (x < 0 ? -1 : 1);
}
Reel Sin(const Appel&, double x) {
    return std::sin(Angle(x));
}
Reel Sqr(const Appel& a, double x) {
    return x < 0 ? Echoue(a, Detail::Valeur_Negative_Ou_Nulle) : Garde(a, std::sqrt(Reel(x)));
}
Reel Tan(const Appel&, double x) {
    return std::tan(Angle(x));
}
Reel Wrap_Value(const Appel&, double x) {
    const Reel r = x - std::trunc(x / 360.0L) * 360.0L;
    return r < 0 ? r + 360 : r;
}

// A function of the argument read as a number.
template <Reel (*Regle)(const Appel&, double)> void Sur_Nombre(const Appel& a) {
    double x;
    if (!a.Lit_Nombre(1, x)) return;
    const Reel r = Regle(a, x);
    if (!Erreur_Expression) a.Resultat(Nombre(double(r)));
}

// EVEN and ODD take a whole number; any other argument is "Error in function".
template <bool Pair> void Parite(const Appel& a) {
    int32_t n;
    if (a.Lit_Entier(1, n, Detail::Erreur_Fonction)) a.Resultat(((n & 1) == 0) == Pair);
}

const Fonction_Integree Table[] = {
    {"ABS", Sur_Nombre<Abs>},
    {"ACOS", Sur_Nombre<Acos>},
    {"ASIN", Sur_Nombre<Asin>},
    {"ATN", Sur_Nombre<Atn>},
    {"COS", Sur_Nombre<Cos>},
    {"DEGREE_TO_RADIAN", Sur_Nombre<Degre_Vers_Radian>},
    {"EVEN", Parite<true>},
    {"EXP", Sur_Nombre<Exp>},
    {"FIX", Sur_Nombre<Int>},
    {"FRAC", Sur_Nombre<Frac>},
    {"HCOS", Sur_Nombre<Hcos>},
    {"HSIN", Sur_Nombre<Hsin>},
    {"HTAN", Sur_Nombre<Htan>},
    {"INT", Sur_Nombre<Int>},
    {"LOG", Sur_Nombre<Log>},
    {"LOG10", Sur_Nombre<Log10>},
    {"LOG2", Sur_Nombre<Log2>},
    {"ODD", Parite<false>},
    {"RADIAN_TO_DEGREE", Sur_Nombre<Radian_Vers_Degre>},
    {"RND", Sur_Nombre<Rnd>},
    {"SGN", Sur_Nombre<Sgn>},
    {"SIN", Sur_Nombre<Sin>},
    {"SQR", Sur_Nombre<Sqr>},
    {"TAN", Sur_Nombre<Tan>},
    {"WRAP_VALUE", Sur_Nombre<Wrap_Value>},
};

} // namespace

extern const Fonctions Fonctions_Mathematiques{Table};
