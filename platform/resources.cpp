// The resource block appended to an executable: reading, lookup in the running
// program, and the update calls that rewrite the file.
#include "platform/resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ressources {

namespace {

constexpr std::string_view Signature = "QMRSRC01";
constexpr uint64_t Taille_Pied = 24; // table offset, table size, signature
// The smallest entry: two numeric identifiers, language, offset, size.
constexpr uint64_t Taille_Entree_Min = (1 + 4) * 2 + 2 + 8 + 8;
constexpr uint8_t Genre_Nombre = 0;
constexpr uint8_t Genre_Texte = 1;

char Majuscule(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// ---- Little-endian encoding ----

template <typename T> void Ajoute(std::string& s, T valeur) {
    for (size_t i = 0; i < sizeof(T); ++i)
        s.push_back(static_cast<char>((static_cast<uint64_t>(valeur) >> (8 * i)) & 0xFF));
}

void Ajoute_Identifiant(std::string& s, const Identifiant& id) {
    Ajoute<uint8_t>(s, id.numerique ? Genre_Nombre : Genre_Texte);
    if (id.numerique) {
        Ajoute<uint32_t>(s, id.nombre);
    } else {
        Ajoute<uint32_t>(s, static_cast<uint32_t>(id.texte.size()));
        s += id.texte;
    }
}

// Reads fields from a byte range; after the first read past the end every further
// read fails too, so a caller checks `ok` once at the end.
struct Lecteur {
    std::string_view octets;
    size_t pos = 0;
    bool ok = true;

    bool Prend(size_t n, std::string_view& sortie) {
        if (!ok || octets.size() - pos < n) {
            ok = false;
            return false;
        }
        sortie = octets.substr(pos, n);
        pos += n;
        return true;
    }
    template <typename T> T Lit() {
        std::string_view champ;
        if (!Prend(sizeof(T), champ)) return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<uint64_t>(static_cast<unsigned char>(champ[i])) << (8 * i);
        return static_cast<T>(v);
    }
    Identifiant Lit_Identifiant() {
        const auto genre = Lit<uint8_t>();
        if (genre == Genre_Nombre) return Identifiant::Nombre(Lit<uint32_t>());
        if (genre != Genre_Texte) ok = false;
        std::string_view texte;
        Prend(Lit<uint32_t>(), texte);
        return Identifiant::Texte(std::string(texte));
    }
};

// ---- Files ----

class Fichier {
  public:
    explicit Fichier(int fd) : fd_(fd) {}
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    ~Fichier() {
        if (fd_ >= 0) ::close(fd_);
    }
    static Fichier Ouvre(const std::string& chemin) {
        return Fichier(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    }
    int fd() const { return fd_; }
    // The size of a regular file; nothing for anything else.
    std::optional<uint64_t> Taille() const {
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        return static_cast<uint64_t>(st.st_size);
    }
    bool Lit(uint64_t position, uint64_t n, std::string& sortie) const {
        sortie.resize(n);
        size_t fait = 0;
        while (fait < n) {
            const ssize_t r =
                ::pread(fd_, sortie.data() + fait, n - fait, static_cast<off_t>(position + fait));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            fait += static_cast<size_t>(r);
        }
        return true;
    }
    // Closes now, reporting a failed close (the last chance to see a write error).
    bool Ferme() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool Ecrit_Tout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t r = ::write(fd, octets.data(), octets.size());
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        octets.remove_prefix(static_cast<size_t>(r));
    }
    return true;
}

// ---- The block ----

struct Entree {
    Ressource ressource; // without its bytes
    uint64_t position = 0;
    uint64_t taille = 0;
};

struct Bloc {
    uint64_t debut = 0; // first byte of the block: the executable image ends here
    std::vector<Entree> entrees;
};

// Parses and checks the block at the end of the file. The table must sit just
// before the footer, parse to its exact size, and describe resource bytes that
// follow one another up to the table; anything else means no valid block.
std::optional<Bloc> Lit_Bloc(const Fichier& fichier, uint64_t taille_fichier) {
    if (taille_fichier < Taille_Pied) return std::nullopt;
    std::string pied;
    if (!fichier.Lit(taille_fichier - Taille_Pied, Taille_Pied, pied)) return std::nullopt;
    Lecteur lp{pied};
    const auto table_position = lp.Lit<uint64_t>();
    const auto table_taille = lp.Lit<uint64_t>();
    if (pied.substr(16) != Signature) return std::nullopt;
    const uint64_t fin_table = taille_fichier - Taille_Pied;
    if (table_position > fin_table || table_taille != fin_table - table_position ||
        table_taille < 4)
        return std::nullopt;

    std::string table;
    if (!fichier.Lit(table_position, table_taille, table)) return std::nullopt;
    Lecteur lt{table};
    const auto nombre = lt.Lit<uint32_t>();
    if (nombre > (table_taille - 4) / Taille_Entree_Min) return std::nullopt;
    Bloc bloc;
    bloc.entrees.reserve(nombre);
    for (uint32_t i = 0; i < nombre && lt.ok; ++i) {
        Entree e;
        e.ressource.type = lt.Lit_Identifiant();
        e.ressource.nom = lt.Lit_Identifiant();
        e.ressource.langue = lt.Lit<uint16_t>();
        e.position = lt.Lit<uint64_t>();
        e.taille = lt.Lit<uint64_t>();
        bloc.entrees.push_back(std::move(e));
    }
    if (!lt.ok || lt.pos != table.size()) return std::nullopt;

    bloc.debut = bloc.entrees.empty() ? table_position : bloc.entrees.front().position;
    uint64_t suivant = bloc.debut;
    for (const Entree& e : bloc.entrees) {
        if (e.position != suivant || e.taille > table_position - suivant) return std::nullopt;
        suivant += e.taille;
    }
    if (suivant != table_position) return std::nullopt;
    return bloc;
}

// The block for `liste`, placed after an image of `image` bytes.
std::string Ecrit_Bloc(const std::vector<Ressource>& liste, uint64_t image) {
    std::string octets, table;
    Ajoute<uint32_t>(table, static_cast<uint32_t>(liste.size()));
    for (const Ressource& r : liste) {
        Ajoute_Identifiant(table, r.type);
        Ajoute_Identifiant(table, r.nom);
        Ajoute<uint16_t>(table, r.langue);
        Ajoute<uint64_t>(table, image + octets.size());
        Ajoute<uint64_t>(table, r.octets.size());
        octets += r.octets;
    }
    const uint64_t table_position = image + octets.size();
    std::string bloc = std::move(octets) + table;
    Ajoute<uint64_t>(bloc, table_position);
    Ajoute<uint64_t>(bloc, table.size());
    bloc += Signature;
    return bloc;
}

// Copies the first `n` bytes of `source` to `fd`.
bool Copie(const Fichier& source, uint64_t n, int fd) {
    constexpr uint64_t Morceau = 1 << 20;
    std::string tampon;
    for (uint64_t fait = 0; fait < n; fait += tampon.size()) {
        if (!source.Lit(fait, std::min(Morceau, n - fait), tampon) || !Ecrit_Tout(fd, tampon))
            return false;
    }
    return true;
}

// Writes the image of `chemin` followed by the block of `liste` to a temporary file
// beside it, then renames it over `chemin`. The original stays untouched on failure.
bool Reecrit(const std::string& chemin, const std::vector<Ressource>& liste) {
    const Fichier original = Fichier::Ouvre(chemin);
    const auto taille = original.Taille();
    if (!taille) return false;
    // The image ends where a valid block begins; a file without one is all image.
    const auto ancien = Lit_Bloc(original, *taille);
    const uint64_t image = ancien ? ancien->debut : *taille;

    const size_t barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
    const std::string base = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string modele = dossier + "." + base + ".XXXXXX";
    Fichier temporaire(::mkostemp(modele.data(), O_CLOEXEC));
    if (temporaire.fd() < 0) return false;

    const bool ecrit = Copie(original, image, temporaire.fd()) &&
                       (liste.empty() || Ecrit_Tout(temporaire.fd(), Ecrit_Bloc(liste, image))) &&
                       ::fchmod(temporaire.fd(), 0755) == 0 && ::fsync(temporaire.fd()) == 0;
    if (temporaire.Ferme() && ecrit && ::rename(modele.c_str(), chemin.c_str()) == 0) return true;
    ::unlink(modele.c_str());
    return false;
}

} // namespace

struct Mise_A_Jour {
    std::string chemin;
    std::vector<Ressource> liste;
};

bool Identifiant::operator==(const Identifiant& autre) const {
    if (numerique != autre.numerique) return false;
    if (numerique) return nombre == autre.nombre;
    return std::ranges::equal(texte, autre.texte,
                              [](char a, char b) { return Majuscule(a) == Majuscule(b); });
}

std::vector<Ressource> Lit_Ressources(const std::string& chemin_fichier) {
    const Fichier fichier = Fichier::Ouvre(chemin_fichier);
    const auto taille = fichier.Taille();
    if (!taille) return {};
    auto bloc = Lit_Bloc(fichier, *taille);
    if (!bloc) return {};
    std::vector<Ressource> liste;
    liste.reserve(bloc->entrees.size());
    for (Entree& e : bloc->entrees) {
        if (!fichier.Lit(e.position, e.taille, e.ressource.octets)) return {};
        liste.push_back(std::move(e.ressource));
    }
    return liste;
}

bool Trouve_Ressource(const Identifiant& type, const Identifiant& nom, std::string& octets) {
    static const std::vector<Ressource> liste = Lit_Ressources("/proc/self/exe");
    for (const Ressource& r : liste) {
        if (r.type == type && r.nom == nom) {
            octets = r.octets;
            return true;
        }
    }
    return false;
}

Mise_A_Jour* BeginUpdateResource(const std::string& chemin_fichier, bool supprimer_existantes) {
    if (!Fichier::Ouvre(chemin_fichier).Taille()) return nullptr;
    auto* maj = new Mise_A_Jour{chemin_fichier, {}};
    if (!supprimer_existantes) maj->liste = Lit_Ressources(chemin_fichier);
    return maj;
}

bool UpdateResource(Mise_A_Jour* maj, const Identifiant& type, const Identifiant& nom,
                    uint16_t langue, const std::string& donnees, bool supprimer) {
    if (!maj || (supprimer && !donnees.empty())) return false;
    auto& liste = maj->liste;
    const auto present = std::ranges::find_if(liste, [&](const Ressource& r) {
        return r.type == type && r.nom == nom && r.langue == langue;
    });
    if (supprimer) {
        if (present != liste.end()) liste.erase(present);
    } else if (present != liste.end()) {
        *present = Ressource{type, nom, langue, donnees};
    } else {
        liste.push_back(Ressource{type, nom, langue, donnees});
    }
    return true;
}

bool EndUpdateResource(Mise_A_Jour* maj, bool abandonner) {
    if (!maj) return false;
    const bool ok = abandonner || Reecrit(maj->chemin, maj->liste);
    delete maj;
    return ok;
}

} // namespace ressources
