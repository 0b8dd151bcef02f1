// The text-keyed store: entries found by their text through growth and removal,
// values that stay where they are, and the bound that empties it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_cache.h"

namespace {

std::string Cle(int i) {
    return "K" + std::to_string(i);
}

// Many entries: each found with its own value after the buckets grew, with the
// address it had when made; a text that is no key is not found.
TEST(CacheTexte, LesEntreesRestentTrouveesEtEnPlace) {
    Cache_Texte<int> cache;
    std::vector<int*> adresses;
    for (int i = 0; i < 1000; ++i)
        adresses.push_back(&cache.Obtient(Cle(i), [i](int& v) { v = i; }));
    EXPECT_EQ(cache.Taille(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        int* v = cache.Cherche(Cle(i));
        ASSERT_EQ(v, adresses[size_t(i)]) << i;
        EXPECT_EQ(*v, i);
    }
    EXPECT_EQ(cache.Cherche("K1000"), nullptr);
    EXPECT_EQ(cache.Cherche(""), nullptr);
    // An existing entry is not filled again.
    EXPECT_EQ(cache.Obtient("K7", [](int& v) { v = -1; }), 7);
}

// A removal, of the last entry made or of one before it, leaves every other
// entry found; removing an absent text changes nothing.
TEST(CacheTexte, UnRetraitLaisseLesAutres) {
    Cache_Texte<int> cache;
    for (int i = 0; i < 40; ++i) cache.Obtient(Cle(i), [i](int& v) { v = i; });
    cache.Retire("K39");
    cache.Retire("K3");
    cache.Retire("K3");
    cache.Retire("absent");
    EXPECT_EQ(cache.Taille(), 38u);
    for (int i = 0; i < 40; ++i) {
        const int* v = cache.Cherche(Cle(i));
        if (i == 3 || i == 39) {
            EXPECT_EQ(v, nullptr) << i;
        } else {
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(*v, i);
        }
    }
    cache.Obtient("K3", [](int& v) { v = 33; });
    EXPECT_EQ(*cache.Cherche("K3"), 33);
}

// Beyond its limit, a new entry empties the store first; a lookup of an entry
// already there does not. An emptied store takes entries again.
TEST(CacheTexte, LaLimiteVideAvantUneNouvelleEntree) {
    Cache_Texte<std::string> cache(2);
    for (const char* cle : {"a", "b", "c"}) cache.Obtient(cle, [cle](std::string& v) { v = cle; });
    EXPECT_EQ(cache.Taille(), 3u);
    EXPECT_EQ(cache.Obtient("b"), "b");
    EXPECT_EQ(cache.Taille(), 3u);
    EXPECT_EQ(cache.Obtient("d"), "");
    EXPECT_EQ(cache.Taille(), 1u);
    EXPECT_EQ(cache.Cherche("a"), nullptr);
    cache.Vide();
    EXPECT_EQ(cache.Taille(), 0u);
    EXPECT_EQ(cache.Cherche("d"), nullptr);
    cache.Obtient("e", [](std::string& v) { v = "E"; });
    EXPECT_EQ(*cache.Cherche("e"), "E");
}

} // namespace
