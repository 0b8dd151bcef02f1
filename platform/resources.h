// Resources carried by an executable file: a block appended after the ELF image.
//
// Layout, appended to the executable, little-endian:
//   the resource bytes, one after the other;
//   the table: u32 count, then per entry
//     type: u8 kind (0 numeric, 1 string), then u32 number or (u32 length, bytes)
//     name: the same form as the type
//     u16 language, u64 offset of the bytes (from the start of the file), u64 size;
//   the footer (24 bytes): u64 table offset, u64 table size, 8 bytes "QMRSRC01".
// String types and names compare without regard to letter case (A-Z only), as the
// original resource calls do; a string type never matches a numeric type, so the
// string type "RCDATA" and the numeric type RT_RCDATA (10) are two different types.
// `strip` removes the block: strip an interpreter before resources are added to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ressources {

constexpr uint32_t RT_RCDATA = 10;

struct Identifiant {
    bool numerique = false;
    uint32_t nombre = 0;
    std::string texte; // code page 1252

    static Identifiant Nombre(uint32_t n) { return {true, n, {}}; }
    static Identifiant Texte(std::string t) { return {false, 0, std::move(t)}; }
    bool operator==(const Identifiant& autre) const; // letter case ignored for texts
};

struct Ressource {
    Identifiant type;
    Identifiant nom;
    uint16_t langue = 0;
    std::string octets;
};

// Reads every resource of the file; an empty list when it carries none or the
// block is damaged (a damaged block is never trusted partially).
std::vector<Ressource> Lit_Ressources(const std::string& chemin_fichier);

// Looks a resource up in the running executable (/proc/self/exe, read once and
// kept). True with its bytes when a resource of that type and name exists, in any
// language.
bool Trouve_Ressource(const Identifiant& type, const Identifiant& nom, std::string& octets);

// The update calls of the packager, with the semantics of their Windows originals:
// Begin opens an update of a file (false: the file cannot be read); with
// supprimer_existantes the file's resources are dropped, otherwise kept.
// Update adds or replaces the resource (type, name, language); an empty `donnees`
// with `supprimer` deletes it. End writes the file (unless `abandonner`): the
// executable image without its old block, the new block, to a temporary file in
// the same folder, mode 0755, renamed over the original. False when writing fails
// (the original file is then left as it was).
struct Mise_A_Jour;
Mise_A_Jour* BeginUpdateResource(const std::string& chemin_fichier, bool supprimer_existantes);
bool UpdateResource(Mise_A_Jour* maj, const Identifiant& type, const Identifiant& nom,
                    uint16_t langue, const std::string& donnees, bool supprimer = false);
bool EndUpdateResource(Mise_A_Jour* maj, bool abandonner);

} // namespace ressources
