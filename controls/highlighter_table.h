// The keyword table of the language highlighter: every word gets a hash, the
// sum of a value per character (letters and "_" count their place after "@",
// digits, "$" and "%" count 0); the hash picks one of 378 slots, and only the
// keywords of that slot are compared with the word. Letters compare without
// regard to case; digits, "$" and "%" compare equal to one another.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace coloration {

constexpr int Nombre_Cases = 378; // hashes 0 to 377; a higher one is no keyword

// The keyword list of the highlighter, in its order (not the language
// reference: the names it lacks are coloured as identifiers).
extern const std::span<const std::string_view> Mots_Cles;

// The two character tables, one entry per code: true for "$", "%", "0" to "9",
// "A" to "Z", "_" and "a" to "z"; the upper-case letter's place after "@" for a
// letter or "_", else 0.
struct Tables_Caracteres {
    std::array<bool, 256> mot{};
    std::array<unsigned char, 256> valeur{};
    constexpr Tables_Caracteres() {
        for (int c = 0; c < 256; ++c) {
            const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            mot[size_t(c)] = lettre || (c >= '0' && c <= '9') || c == '$' || c == '%';
            valeur[size_t(c)] =
                lettre ? static_cast<unsigned char>((c >= 'a' && c <= 'z' ? c - 32 : c) - 64) : 0;
        }
    }
};
inline constexpr Tables_Caracteres Caracteres{};

// The hash of a keyword.
constexpr int Hachage(std::string_view mot) {
    int h = 0;
    for (char c : mot) h += Caracteres.valeur[static_cast<unsigned char>(c)];
    return h;
}

// The keywords whose hash is `h` (empty outside 0 to 377).
std::span<const std::string_view> Case(int h);

} // namespace coloration
