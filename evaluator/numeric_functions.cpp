// Functions of two or three numbers, F(N,N) and F(N,N,N): bit operations, MAX,
// MIN, MOD, POWER and the interpolations. The grid, pixel, collision and
// animation functions of the same patterns come with their objects.
#include <cmath>
#include <cstdint>

#include "evaluator/calls.h"
#include "kernel/errors.h"

namespace {

using Reel = long double;

// A function of two numbers, or of two rounded integers.
template <Reel (*Regle)(const Appel&, double, double)> void Sur_Deux_Nombres(const Appel& a) {
    double x, y;
    if (!a.Lit_Nombre(1, x) || !a.Lit_Nombre(2, y)) return;
    const Reel r = Regle(a, x, y);
    if (!Erreur_Expression) a.Resultat(Nombre(double(r)));
}

template <int32_t (*Regle)(int32_t, int32_t)> void Sur_Deux_Entiers(const Appel& a) {
    double x, y;
    if (!a.Lit_Nombre(1, x) || !a.Lit_Nombre(2, y)) return;
    // The low 32 bits of the rounded values.
    auto bas = [](double v) { return int32_t(uint32_t(uint64_t(int64_t(std::nearbyint(v))))); };
    a.Resultat(Nombre(Regle(bas(x), bas(y))));
}

Reel Echec_Fonction(const Appel& a) {
    a.Echec(Detail::Erreur_Fonction);
    return 0;
}

Reel Max(const Appel&, double x, double y) {
    return x > y ? x : y;
}
Reel Min(const Appel&, double x, double y) {
    return x < y ? x : y;
}
Reel Mod(const Appel& a, double x, double y) {
    if (y == 0) return Echec_Fonction(a);
    return x - std::trunc(Reel(x) / y) * y;
}

Reel Power(const Appel& a, double x, double y) {
    Reel r;
    if (y == 0) return 1;
    if (y == std::trunc(y) && std::fabs(y) <= 2147483647.0) {
        Reel base = x, p = 1;
        for (uint64_t n = uint64_t(std::fabs(y)); n; n >>= 1, base *= base)
            if (n & 1) p *= base;
        r = y < 0 ? 1 / p : p;
    } else if (x == 0) {
        return 0;
    } else if (x > 0) {
        r = std::exp(y * std::log(Reel(x)));
    } else {
        return Echec_Fonction(a);
    }
    if (!std::isfinite(r) || std::fabs(r) > 1.7976931348623157e308L) return Echec_Fonction(a);
    return r;
}

int32_t Bin_And(int32_t a, int32_t b) {
    return a & b;
}
int32_t Bin_Or(int32_t a, int32_t b) {
    return a | b;
}
int32_t Bin_Xor(int32_t a, int32_t b) {
    return a ^ b;
}

// b + (t / 4) × (a − b): t = 0 gives b, t = 4 gives a.
void Courbe(const Appel& a) {
    double x, y, t;
    if (!a.Lit_Nombre(1, x) || !a.Lit_Nombre(2, y) || !a.Lit_Nombre(3, t)) return;
    a.Resultat(Nombre(double(y + (Reel(t) / 4) * (Reel(x) - y))));
}

const Fonction_Integree Deux[] = {
    {"BIN_AND", Sur_Deux_Entiers<Bin_And>}, {"BIN_OR", Sur_Deux_Entiers<Bin_Or>},
    {"BIN_XOR", Sur_Deux_Entiers<Bin_Xor>}, {"MAX", Sur_Deux_Nombres<Max>},
    {"MIN", Sur_Deux_Nombres<Min>},         {"MOD", Sur_Deux_Nombres<Mod>},
    {"POWER", Sur_Deux_Nombres<Power>},
};

const Fonction_Integree Trois[] = {
    {"CURVE_ANGLE", Courbe},
    {"CURVE_VALUE", Courbe},
};

} // namespace

extern const Fonctions Fonctions_Plusieurs_Nombres{Deux};
extern const Fonctions Fonctions_Trois_Nombres{Trois};
