// The low region: blocks below 2^31, the registry of live blocks, reuse of freed
// memory, exhaustion, and use from several threads.
#include "platform/low_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

using memoire_basse::Adresse_Valide;
using memoire_basse::Alloue;
using memoire_basse::Libere;

// First address past the region. A block may end exactly on it, so ends are compared with
// EXPECT_LE and starts with EXPECT_LT.
constexpr uint64_t Limite = uint64_t(1) << 31;
constexpr size_t Mio = size_t(1) << 20;

uint64_t Adresse(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

TEST(MemoireBasse, ChaqueBlocEstSousLaLimiteEtConnuJusquaSaLiberation) {
    const size_t tailles[] = {1, 15, 16, 17, 100, 4095, 4096, 4097, 70000, 3 * Mio};
    for (size_t taille : tailles) {
        SCOPED_TRACE(taille);
        void* p = Alloue(taille);
        ASSERT_NE(p, nullptr);
        EXPECT_LE(Adresse(p) + taille, Limite);
        EXPECT_EQ(Adresse(p) % 16, 0u);
        std::memset(p, 0xA5, taille);
        EXPECT_TRUE(Adresse_Valide(Adresse(p), taille));
        EXPECT_TRUE(Adresse_Valide(Adresse(p) + taille - 1, 1));
        EXPECT_FALSE(Adresse_Valide(Adresse(p), taille + 1)); // one byte past its end
        EXPECT_FALSE(Adresse_Valide(Adresse(p) - 1, 2));
        Libere(p, taille);
        EXPECT_FALSE(Adresse_Valide(Adresse(p), 1));
    }
}

TEST(MemoireBasse, UnBlocVideEstUniqueEtNonNul) {
    void* a = Alloue(0);
    void* b = Alloue(0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_LT(Adresse(a), Limite);
    Libere(a, 0);
    Libere(b, 0);
}

TEST(MemoireBasse, LesAdressesHorsDesBlocsSontRefusees) {
    int sur_la_pile = 0;
    const auto tas = std::make_unique<int>(0);
    EXPECT_FALSE(Adresse_Valide(Adresse(&sur_la_pile), sizeof sur_la_pile));
    EXPECT_FALSE(Adresse_Valide(Adresse(tas.get()), sizeof(int)));
    EXPECT_FALSE(Adresse_Valide(0, 1));
    void* p = Alloue(64);
    // p + 32 plus the largest size_t wraps to p + 31, an address inside the block, so a check that
    // merely added the two would accept the range.
    EXPECT_FALSE(Adresse_Valide(Adresse(p) + 32, ~size_t(0))); // no wrap-around
    Libere(p, 64);
}

TEST(MemoireBasse, LaMemoireLibereeSertDeNouveau) {
    // Far more than the region holds, in small, medium and large blocks.
    for (size_t taille : {size_t(3000), size_t(8000), 5 * Mio}) {
        SCOPED_TRACE(taille);
        // Each size goes through about 4 GiB in total, twice what lies below 2^31: 5 MiB blocks
        // take 4096 / 5 = 819 turns. Nothing is asserted, because a failure to reuse shows as a
        // bad_alloc out of Alloue.
        const size_t tours = 4096 * Mio / taille;
        for (size_t i = 0; i < tours; ++i) Libere(Alloue(taille), taille);
    }
    // Blocks of one class freed out of order are all reused.
    std::vector<void*> blocs;
    for (int tour = 0; tour < 3; ++tour) {
        for (int i = 0; i < 100000; ++i) blocs.push_back(Alloue(48));
        for (size_t i = 0; i < blocs.size(); i += 2) Libere(blocs[i], 48);
        for (size_t i = 1; i < blocs.size(); i += 2) Libere(blocs[i], 48);
        blocs.clear();
    }
}

TEST(MemoireBasse, UneRegionPleineRefuseEtLesBlocsLibresSeRejoignent) {
    constexpr size_t Taille = 32 * Mio;
    std::vector<void*> blocs;
    try {
        // Ends only by the exception. At most 64 blocks of 32 MiB lie below 2 GiB, so the loop is
        // short.
        for (;;) blocs.push_back(Alloue(Taille));
    } catch (const std::bad_alloc&) {
    }
    ASSERT_GE(blocs.size(), 2u);
    const size_t nombre = blocs.size();
    for (void* p : blocs) Libere(p, Taille);
    // Freed neighbours join: half the region in one block.
    void* grand = Alloue(nombre / 2 * Taille);
    // The division comes first: 63 blocks would give 31 * 32 = 992 MiB, which no single freed
    // block could hold.
    EXPECT_TRUE(Adresse_Valide(Adresse(grand), nombre / 2 * Taille));
    Libere(grand, nombre / 2 * Taille);
    EXPECT_THROW(Alloue(size_t(1) << 40), std::bad_alloc);
}

TEST(MemoireBasse, PlusieursFilsAllouentEnMemeTemps) {
    auto travail = [](int graine) {
        std::vector<std::pair<unsigned char*, size_t>> blocs;
        bool intacts = true;
        for (int i = 0; i < 20000; ++i) {
            // Sizes run from 1 to 9000; seed 1 starts with 104729 % 9000 + 1 = 5730. The largest
            // product, 19999 * 7919, fits in an int.
            const size_t taille = size_t((i * 7919 + graine * 104729) % 9000) + 1;
            auto* p = static_cast<unsigned char*>(Alloue(taille));
            std::memset(p, graine, taille);
            blocs.emplace_back(p, taille);
            if (blocs.size() > 64) {
                auto [q, n] = blocs.front();
                // The whole block was filled with the thread's seed, so an overlap with another
                // thread's block can show as a foreign value at either end.
                intacts = intacts && q[0] == graine && q[n - 1] == graine;
                Libere(q, n);
                blocs.erase(blocs.begin());
            }
        }
        for (auto [q, n] : blocs) Libere(q, n);
        return intacts;
    };
    bool resultats[4] = {};
    std::vector<std::thread> fils;
    // f is copied because the loop changes it while threads start. Each thread writes only its own
    // element, and a plain bool array keeps the elements apart in memory, which std::vector<bool>
    // would not.
    for (int f = 0; f < 4; ++f) fils.emplace_back([&, f] { resultats[f] = travail(f + 1); });
    for (auto& f : fils) f.join();
    for (bool intact : resultats) EXPECT_TRUE(intact);
}

TEST(MemoireBasse, TextesEtVecteursVontEnMemoireBasse) {
    // 300 characters are more than a string keeps inside its own object, so data() points to an
    // allocated block.
    Texte_Bas texte(300, 'x');
    Vecteur_Bas<double> reels(1000, 1.5);
    EXPECT_TRUE(Adresse_Valide(Adresse(texte.data()), texte.size()));
    EXPECT_TRUE(Adresse_Valide(Adresse(reels.data()), reels.size() * sizeof(double)));
    EXPECT_LE(Adresse(reels.data() + reels.size()), Limite);
}

} // namespace
