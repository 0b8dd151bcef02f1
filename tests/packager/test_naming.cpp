// Naming: the executable is named after the source with ".exe" and lies beside it.
#include <gtest/gtest.h>

#include "packager/naming.h"

namespace {

TEST(Nommage, ExecutableACoteDuSource) {
    struct Cas {
        const char* chemin;
        const char* source;
        const char* dossier;
        const char* executable;
    };
    // The folder keeps its final slash, so folder and name join without a separator; it is empty
    // for a bare name. A source without .bas gives an empty executable name, even when its folder
    // ends in .bas.
    const Cas cas[] = {
        {"prog.bas", "prog.bas", "", "prog.exe"},
        {"/work/Prog.BAS", "Prog.BAS", "/work/", "Prog.exe"},
        {"a/b/x.Bas", "x.Bas", "a/b/", "x.exe"},
        {"dir.bas/notes.txt", "notes.txt", "dir.bas/", ""},
        {"/top/.bas", ".bas", "/top/", ".exe"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        const packager::Noms noms = packager::Nomme(c.chemin);
        EXPECT_EQ(noms.source, c.source);
        EXPECT_EQ(noms.dossier, c.dossier);
        EXPECT_EQ(noms.executable, c.executable);
        EXPECT_EQ(noms.Chemin_Executable(), std::string(c.dossier) + c.executable);
    }
}

TEST(Nommage, NomsDeSourceAcceptes) {
    EXPECT_TRUE(packager::Est_Nom_Source("x.bas"));
    EXPECT_TRUE(packager::Est_Nom_Source("X.BaS"));
    // Something must come before the extension, although Nomme turns the same name into ".exe".
    EXPECT_FALSE(packager::Est_Nom_Source(".bas"));
    // Blanks are not trimmed here, so the caller has to do it first.
    EXPECT_FALSE(packager::Est_Nom_Source("x.bas "));
    EXPECT_FALSE(packager::Est_Nom_Source("x.basic"));
}

} // namespace
