// Text and conversion functions of the second name table: the inspections of
// W(T) with number results (ASC, LEN, VAL...), the transformations of W(T) with
// text results (UPPER$, TRIM$, FILE_EXTRACT_NAME$...), the cutting and building
// functions LEFT$, RIGHT$, RIGHT_POS$, INSERT$, STRING$ and MID$, and CHR$, STR$
// and HEX$ of W(N). Positions count bytes from 1; texts are code page 1252.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <sys/stat.h>

#include "evaluator/calls.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/labels.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/strings.h"

namespace {

bool Echoue(const Appel& a, Detail detail) {
    a.Echec(detail);
    return false;
}

// ---- W(T) with a number result: a rule answers false for "Error in function".

bool Asc(std::string_view t, Nombre& r) {
    r = t.empty() ? 0 : static_cast<unsigned char>(t[0]);
    return true;
}

bool Len(std::string_view t, Nombre& r) {
    r = Nombre(t.size());
    return true;
}

// The kind of what a path names, from the program's text.
template <bool Dossier> bool Existe(std::string_view t, Nombre& r) {
    struct stat etat;
    r = ::stat(cp1252::Chemin(t).c_str(), &etat) == 0 && S_ISDIR(etat.st_mode) == Dossier;
    return true;
}

// The first top-level window of this process titled exactly so (menus, tool tips
// and other popups are no windows that a title finds).
bool Handle_Form(std::string_view t, Nombre& r) {
    r = 0;
    const QString titre = cp1252::Vers_QString(t);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
        if (w->windowTitle() != titre) continue;
        r = Nombre(w->winId());
        break;
    }
    return true;
}

// Hexadecimal digits, no sign and no blanks, of a value within 32 bits.
bool Hex(std::string_view t, Nombre& r) {
    if (t.empty()) return false;
    uint64_t v = 0;
    for (const char c : t) {
        const char u = Majuscule(c);
        int chiffre;
        if (u >= '0' && u <= '9')
            chiffre = u - '0';
        else if (u >= 'A' && u <= 'F')
            chiffre = u - 'A' + 10;
        else
            return false;
        v = v * 16 + uint64_t(chiffre);
        if (v > 0xFFFFFFFFu) return false;
    }
    r = int32_t(uint32_t(v));
    return true;
}

bool Label(std::string_view t, Nombre& r) {
    int32_t index;
    r = Is_Label(Majuscules(t), index); // names are compared in upper case
    return true;
}

bool Variable(std::string_view t, Nombre& r) {
    r = Variable_Existe(t);
    return true;
}

// A number as VAL and NUMERIC read it: the decimal separator in force, a value a
// double holds.
bool Lit_Valeur(std::string_view t, Nombre& r) {
    return Lit_Nombre(t, Separateur_Decimal, r) && std::isfinite(double(r));
}

bool Numeric(std::string_view t, Nombre& r) {
    Nombre x;
    r = Lit_Valeur(t, x);
    return true;
}

bool Val(std::string_view t, Nombre& r) {
    if (!Lit_Valeur(t, r)) return false;
    r = double(r);
    return true;
}

template <bool (*Regle)(std::string_view, Nombre&)> void Nombre_Du_Texte(const Appel& a) {
    Nombre r;
    if (Regle(a.Texte(1), r))
        a.Resultat(r);
    else
        a.Echec(Detail::Erreur_Fonction);
}

// ---- Text results: each rule builds into one buffer, which the call then holds.

// The text is built under a guard: memory running out gives "Error in function",
// and the call holds what was built; a result beyond the longest text fails so too.
constexpr size_t Tampon_Garde = 1 << 16;
template <typename Construction> void Construit(const Appel& a, Construction construction) {
    static std::string tampon;
    tampon.clear();
    try {
        construction(tampon);
    } catch (const std::exception&) {
        a.Echec(Detail::Erreur_Fonction);
    }
    try {
        // A long result (STRING$ of millions) moves into the call: it is neither
        // copied nor held by the buffer.
        if (tampon.capacity() > Tampon_Garde)
            a.Resultat_Deplace(std::move(tampon));
        else
            a.Resultat(tampon);
    } catch (const std::exception&) {
        a.Echec(Detail::Erreur_Fonction);
    }
    if (tampon.capacity() > Tampon_Garde) std::string().swap(tampon);
}

// A result of `longueur` characters is refused before it is built when it would
// pass the longest text.
bool Trop_Long(const Appel& a, size_t longueur) {
    if (longueur <= Limite_Texte) return false;
    a.Echec(Detail::Erreur_Fonction);
    return true;
}

// Upper and lower case by the letter rules of Unicode, byte by byte on code page
// 1252: a letter whose other case has no single 1252 character stays as it is
// (the German sharp s, the micro sign).
using Table_Casse = std::array<char, 256>;
Table_Casse Table_De(bool haut) {
    Table_Casse table;
    for (int i = 0; i < 256; ++i) {
        const char c = char(i);
        const QString lettre = cp1252::Vers_QString(std::string_view(&c, 1));
        const QString autre = haut ? lettre.toUpper() : lettre.toLower();
        const std::string octets = cp1252::Depuis_QString(autre);
        const bool simple = octets.size() == 1 && cp1252::Vers_QString(octets) == autre;
        table[size_t(i)] = simple ? octets[0] : c;
    }
    return table;
}

template <bool Haut> void Casse(std::string_view t, std::string& r) {
    static const Table_Casse table = Table_De(Haut);
    r.resize(t.size());
    for (size_t i = 0; i < t.size(); ++i) r[i] = table[static_cast<unsigned char>(t[i])];
}

void Trim(std::string_view t, std::string& r) {
    r = Sans_Blancs(t);
}
void Ltrim(std::string_view t, std::string& r) {
    r = Sans_Blancs_Gauche(t);
}
void Rtrim(std::string_view t, std::string& r) {
    size_t fin = t.size();
    while (fin > 0 && Est_Blanc(t[fin - 1])) --fin;
    r.assign(t.substr(0, fin));
}
void Reverse(std::string_view t, std::string& r) {
    r.assign(t.rbegin(), t.rend());
}

// Paths as the language writes them: "\" and ":" separate, "\\server\share" is a
// network drive.
size_t Apres_Separateur(std::string_view t) {
    const size_t p = t.find_last_of("\\:");
    return p == std::string_view::npos ? 0 : p + 1;
}

void Extract_Disk(std::string_view t, std::string& r) {
    if (t.size() >= 2 && t[1] == ':') {
        r.assign(t.substr(0, 2));
    } else if (t.starts_with("\\\\")) {
        const size_t serveur = t.find('\\', 2);
        const size_t partage =
            serveur == std::string_view::npos ? serveur : t.find('\\', serveur + 1);
        r.assign(t.substr(0, partage));
    }
}
void Extract_Path(std::string_view t, std::string& r) {
    r.assign(t.substr(0, Apres_Separateur(t)));
}
void Extract_Name(std::string_view t, std::string& r) {
    r.assign(t.substr(Apres_Separateur(t)));
}
void Extract_Extension(std::string_view t, std::string& r) {
    const std::string_view nom = t.substr(Apres_Separateur(t));
    const size_t point = nom.rfind('.');
    if (point != std::string_view::npos) r.assign(nom.substr(point));
}

template <void (*Regle)(std::string_view, std::string&)> void Texte_Du_Texte(const Appel& a) {
    const std::string_view t = a.Texte(1);
    Construit(a, [t](std::string& r) { Regle(t, r); });
}

// ---- Cutting and building: whole-number arguments, checked in the order of
// their failures.

// A count or position that may not be below `minimum` (0 or 1).
inline bool Lit_Borne(const Appel& a, int k, int32_t minimum, int32_t& n) {
    if (!a.Lit_Entier(k, n)) return false;
    if (n < minimum)
        return Echoue(a, minimum == 0 ? Detail::Valeur_Negative : Detail::Valeur_Negative_Ou_Nulle);
    return true;
}

// A part of an argument's text as the result. Where the argument's token may be
// gone when the result is written, the part is copied first: a short one onto
// the stack, a longer one into the guarded buffer.
void Resultat_Partie(const Appel& a, std::string_view partie) {
    char courte[64];
    if (!a.Arguments_Gardes()) {
        if (partie.size() > sizeof courte) {
            Construit(a, [partie](std::string& r) { r.assign(partie); });
            return;
        }
        std::copy(partie.begin(), partie.end(), courte);
        partie = std::string_view(courte, partie.size());
    }
    try {
        a.Resultat(partie);
    } catch (const std::exception&) {
        a.Echec(Detail::Erreur_Fonction);
    }
}

// LEFT$, RIGHT$ and RIGHT_POS$: the text cut by `decoupe` at a whole number of 0
// or more.
template <typename Decoupe> void Partie(const Appel& a, Decoupe decoupe) {
    int32_t n;
    if (!Lit_Borne(a, 2, 0, n)) return;
    Resultat_Partie(a, decoupe(std::string_view(a.Texte(1)), size_t(n)));
}

void Left(const Appel& a) {
    Partie(a, [](std::string_view t, size_t n) { return t.substr(0, n); });
}
void Right(const Appel& a) {
    Partie(a,
           [](std::string_view t, size_t n) { return t.substr(t.size() - std::min(n, t.size())); });
}
void Right_Pos(const Appel& a) {
    Partie(a, [](std::string_view t, size_t p) {
        return p == 0 || p > t.size() ? std::string_view() : t.substr(p - 1);
    });
}

void Mid(const Appel& a) {
    int32_t p, n;
    if (!Lit_Borne(a, 2, 1, p) || !Lit_Borne(a, 3, 0, n)) return;
    const std::string_view t = a.Texte(1);
    const size_t debut = size_t(p) - 1;
    Resultat_Partie(a, debut < t.size() ? t.substr(debut, size_t(n)) : std::string_view());
}

void Insert(const Appel& a) {
    int32_t p;
    if (!Lit_Borne(a, 3, 1, p)) return;
    const std::string_view t = a.Texte(1), ajout = a.Texte(2);
    const size_t avant = std::min(size_t(p) - 1, t.size());
    if (Trop_Long(a, t.size() + ajout.size())) return;
    Construit(a, [&](std::string& r) {
        r.reserve(t.size() + ajout.size());
        r.append(t.substr(0, avant)).append(ajout).append(t.substr(avant));
    });
}

void String(const Appel& a) {
    int32_t n;
    if (!Lit_Borne(a, 1, 1, n)) return;
    const std::string_view c = a.Texte(2);
    if (c.size() != 1) {
        Echoue(a, Detail::Caractere_Invalide);
        return;
    }
    if (Trop_Long(a, size_t(n))) return;
    Construit(a, [&](std::string& r) { r.assign(size_t(n), c[0]); });
}

// ---- W(N): conversions of numbers.

void Chr(const Appel& a) {
    int32_t n;
    if (!Lit_Borne(a, 1, 0, n)) return;
    if (n > 255) {
        Echoue(a, Detail::Au_Dela_255);
        return;
    }
    const char c = char(n);
    a.Resultat(std::string_view(&c, 1));
}

// A whole number below 1E15, the usual argument, is written straight from its
// digits; the text of a number is too short to need the guard of a built text.
void Str(const Appel& a) {
    double x;
    if (!a.Lit_Nombre(1, x)) return;
    if (Entier_Sous_1E15(x)) {
        char chiffres[24];
        const char* fin = std::to_chars(chiffres, chiffres + sizeof chiffres, int64_t(x)).ptr;
        a.Resultat(std::string_view(chiffres, size_t(fin - chiffres)));
        return;
    }
    static std::string texte;
    texte.clear();
    Ecrit_Nombre(Arrondi_15(x), Separateur_Decimal, texte);
    a.Resultat(texte);
}

// Upper-case digits without leading zeros; a negative number as its 32-bit two's
// complement.
void Hex_Texte(const Appel& a) {
    int32_t n;
    if (!a.Lit_Entier(1, n)) return;
    char chiffres[8];
    size_t debut = sizeof chiffres;
    uint32_t v = uint32_t(n);
    do chiffres[--debut] = "0123456789ABCDEF"[v & 15];
    while (v >>= 4);
    a.Resultat(std::string_view(chiffres + debut, sizeof chiffres - debut));
}

const Fonction_Integree Texte_Vers_Nombre[] = {
    {"ASC", Nombre_Du_Texte<Asc>},
    {"DIR_EXISTS", Nombre_Du_Texte<Existe<true>>},
    {"FILE_EXISTS", Nombre_Du_Texte<Existe<false>>},
    {"HANDLE_FORM", Nombre_Du_Texte<Handle_Form>},
    {"HEX", Nombre_Du_Texte<Hex>},
    {"LABEL", Nombre_Du_Texte<Label>},
    {"LEN", Nombre_Du_Texte<Len>},
    {"NUMERIC", Nombre_Du_Texte<Numeric>},
    {"VAL", Nombre_Du_Texte<Val>},
    {"VARIABLE", Nombre_Du_Texte<Variable>},
};

const Fonction_Integree Texte_Texte[] = {
    {"FILE_EXTRACT_DISK$", Texte_Du_Texte<Extract_Disk>},
    {"FILE_EXTRACT_EXTENSION$", Texte_Du_Texte<Extract_Extension>},
    {"FILE_EXTRACT_NAME$", Texte_Du_Texte<Extract_Name>},
    {"FILE_EXTRACT_PATH$", Texte_Du_Texte<Extract_Path>},
    {"LOWER$", Texte_Du_Texte<Casse<false>>},
    {"LTRIM$", Texte_Du_Texte<Ltrim>},
    {"REVERSE$", Texte_Du_Texte<Reverse>},
    {"RTRIM$", Texte_Du_Texte<Rtrim>},
    {"TRIM$", Texte_Du_Texte<Trim>},
    {"UPPER$", Texte_Du_Texte<Casse<true>>},
};

const Fonction_Integree Conversions[] = {
    {"CHR$", Chr},
    {"HEX$", Hex_Texte},
    {"STR$", Str},
};

const Fonction_Integree Texte_Entier[] = {
    {"LEFT$", Left},
    {"RIGHT$", Right},
    {"RIGHT_POS$", Right_Pos},
};

const Fonction_Integree Deux_Textes_Entier[] = {{"INSERT$", Insert}};
const Fonction_Integree Entier_Texte[] = {{"STRING$", String}};
const Fonction_Integree Texte_Deux_Entiers[] = {{"MID$", Mid}};

} // namespace

extern const Fonctions Fonctions_Textes_Nombres{Texte_Vers_Nombre};
extern const Fonctions Fonctions_Textes_Transformes{Texte_Texte};
extern const Fonctions Fonctions_Conversions_Texte{Conversions};
extern const Fonctions Fonctions_Texte_Entier{Texte_Entier};
extern const Fonctions Fonctions_Deux_Textes_Entier{Deux_Textes_Entier};
extern const Fonctions Fonctions_Entier_Texte{Entier_Texte};
extern const Fonctions Fonctions_Texte_Deux_Entiers{Texte_Deux_Entiers};
