#include "packager/keyword_order.h"

#include <algorithm>
#include <utility>

namespace packager {

namespace {

// A character's place: its class (signs, digits, letters), then its upper-case code.
std::pair<int, unsigned char> Rang(char c) {
    const auto u = static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    const int classe = (u >= '0' && u <= '9') ? 1 : (u >= 'A' && u <= 'Z') ? 2 : 0;
    return {classe, u};
}

} // namespace

bool Precede(const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(a, b, {}, Rang, Rang);
}

void Trie_Mots_Cles(Lignes& mots) {
    std::ranges::stable_sort(mots, Precede);
}

} // namespace packager
