// Functions of the first name table whose first argument is a text: the searches
// INSTR, INSTR_LAST, INSTR_RIGHT and INSTR_POS, the addresses ADR to ADR3, and
// the disk queries DISK_EXISTS, DISK_KILO_FREE and DISK_KILO_SIZE. FIND, REPLACE,
// TEXT_WIDTH and TEXT_HEIGHT of the same patterns come with their objects.
#include <QStorageInfo>
#include <QString>
#include <cstdint>

#include "evaluator/calls.h"
#include "kernel/arrays.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/strings.h"

namespace {

void Echec_Fonction(const Appel& a) {
    a.Echec(Detail::Erreur_Fonction);
}

// ---- Searches: exact comparisons, positions from 1, 0 when not found; an empty
// searched text is never found.

constexpr size_t Absent = std::string_view::npos;

size_t Instr(std::string_view s, std::string_view t) {
    const size_t p = t.empty() ? Absent : s.find(t);
    return p == Absent ? 0 : p + 1;
}

// The start of the last occurrence (occurrences may overlap).
size_t Instr_Last(std::string_view s, std::string_view t) {
    const size_t p = t.empty() ? Absent : s.rfind(t);
    return p == Absent ? 0 : p + 1;
}

// The last character of the last occurrence, counted from the end of s (its last
// character is 1).
size_t Instr_Right(std::string_view s, std::string_view t) {
    const size_t p = t.empty() ? Absent : s.rfind(t);
    return p == Absent ? 0 : s.size() - p - t.size() + 1;
}

template <size_t (*Regle)(std::string_view, std::string_view)> void Recherche(const Appel& a) {
    a.Resultat(Nombre(Regle(a.Texte(1), a.Texte(2))));
}

// The first occurrence that starts at position p or later.
void Instr_Pos(const Appel& a) {
    int32_t p;
    if (!a.Lit_Entier(3, p)) return;
    if (p <= 0) {
        a.Echec(Detail::Valeur_Negative_Ou_Nulle);
        return;
    }
    const std::string_view s = a.Texte(1), t = a.Texte(2);
    const size_t trouve = t.empty() || size_t(p) > s.size() ? Absent : s.find(t, size_t(p) - 1);
    a.Resultat(Nombre(trouve == Absent ? 0 : trouve + 1));
}

// ---- Addresses: the storage of a variable's value (of a text: its first
// character), which lives in low memory and so fits the language's numbers.

void Resultat_Adresse(const Appel& a, const void* adresse) {
    const uintptr_t valeur = reinterpret_cast<uintptr_t>(adresse);
    if (!adresse || valeur > uintptr_t(INT32_MAX)) {
        Echec_Fonction(a);
        return;
    }
    a.Resultat(Nombre(valeur));
}

// The kind of the variable named by argument 1; 0 with "Not defined variable (DIM)".
int32_t Type_Nomme(const Appel& a) {
    int32_t index;
    if (Cherche_Variable(a.Texte(1), index)) return Table_Variables[size_t(index)].Type;
    a.Echec(Detail::Variable_Non_Declaree);
    return 0;
}

void Adr(const Appel& a) {
    const std::string_view nom = a.Texte(1);
    switch (Type_Nomme(a)) {
    case 0: return;
    case Entier_Simple: Resultat_Adresse(a, Lit_Variable_Entiere(nom)); return;
    case Chaine_Simple: Resultat_Adresse(a, Lit_Variable_Chaine(nom)); return;
    case Reel_Simple: Resultat_Adresse(a, Lit_Variable_Reelle(nom)); return;
    default: Echec_Fonction(a); return; // an array has no scalar value
    }
}

// ADR1 to ADR3: the element of an array of `N` dimensions; the indexes are read
// before the name.
template <int N> void Adr_Element(const Appel& a) {
    int32_t indices[3] = {0, 0, 0};
    for (int k = 0; k < N; ++k)
        if (!a.Lit_Entier(k + 2, indices[k])) return;
    const int32_t type = Type_Nomme(a);
    if (type == 0) return;
    // A bad index is "Error in function" here, never the element read's own detail.
    Resultat_Adresse(a, Dimensions(type) == N ? Adresse_Element(a.Texte(1), N, indices) : nullptr);
}

// ---- Disks. A drive letter names a mount point: C is the root, any other letter
// the folder /mnt/x or /media/x (x the letter in lower case) where a file system is
// mounted on it. A letter with no mount point cannot be queried: -1 bytes.

QStorageInfo Lecteur(char lettre) {
    if (lettre == 'C') return QStorageInfo(QStringLiteral("/"));
    const char minuscule = char(lettre - 'A' + 'a');
    for (const char* dossier : {"/mnt/", "/media/"}) {
        const QString chemin = QString::fromLatin1(dossier) + QLatin1Char(minuscule);
        const QStorageInfo disque(chemin);
        if (disque.isValid() && disque.rootPath() == chemin) return disque;
    }
    return QStorageInfo();
}

qint64 Octets(char lettre, qint64 (QStorageInfo::*mesure)() const) {
    const QStorageInfo disque = Lecteur(lettre);
    if (!disque.isValid() || !disque.isReady()) return -1;
    const qint64 n = (disque.*mesure)();
    return n < 0 ? -1 : n;
}

Nombre Disk_Exists(char lettre) {
    return Octets(lettre, &QStorageInfo::bytesTotal) != -1;
}
Nombre Disk_Kilo_Free(char lettre) {
    return Nombre(Octets(lettre, &QStorageInfo::bytesAvailable)) / 1000;
}
Nombre Disk_Kilo_Size(char lettre) {
    return Nombre(Octets(lettre, &QStorageInfo::bytesTotal)) / 1000;
}

// The argument, upper-cased and trimmed, must be one letter A to Z.
template <Nombre (*Regle)(char)> void Disque(const Appel& a) {
    const std::string lettre = Sans_Blancs(Majuscules(a.Texte(1)));
    if (lettre.size() != 1 || lettre[0] < 'A' || lettre[0] > 'Z') {
        Echec_Fonction(a);
        return;
    }
    a.Resultat(Regle(lettre[0]));
}

const Fonction_Integree Un_Texte[] = {
    {"ADR", Adr},
    {"DISK_EXISTS", Disque<Disk_Exists>},
    {"DISK_KILO_FREE", Disque<Disk_Kilo_Free>},
    {"DISK_KILO_SIZE", Disque<Disk_Kilo_Size>},
};

const Fonction_Integree Deux_Textes[] = {
    {"INSTR", Recherche<Instr>},
    {"INSTR_LAST", Recherche<Instr_Last>},
    {"INSTR_RIGHT", Recherche<Instr_Right>},
};

const Fonction_Integree Deux_Textes_Nombre[] = {{"INSTR_POS", Instr_Pos}};
const Fonction_Integree Adresses1[] = {{"ADR1", Adr_Element<1>}};
const Fonction_Integree Adresses2[] = {{"ADR2", Adr_Element<2>}};
const Fonction_Integree Adresses3[] = {{"ADR3", Adr_Element<3>}};

} // namespace

extern const Fonctions Fonctions_Texte_Adresse_Disque{Un_Texte};
extern const Fonctions Fonctions_Recherches_Texte{Deux_Textes};
extern const Fonctions Fonctions_Recherche_Position{Deux_Textes_Nombre};
extern const Fonctions Fonctions_Adresse_Element1{Adresses1};
extern const Fonctions Fonctions_Adresse_Element2{Adresses2};
extern const Fonctions Fonctions_Adresse_Element3{Adresses3};
