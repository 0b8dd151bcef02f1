// The reset before a run: first sizes again, the system variables, and what the
// previous program left open is closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>

#include "kernel/event_handlers.h"
#include "kernel/objects.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Puts the shared kernel state out of shape, with enlarged tables, open files and loaded
// libraries, then calls the reset and checks that the starting state is back. The system variable
// test does not call the reset itself but reads the state the fixture hands over. Several tests
// put something beyond the first size of a table, where it would be lost if the table were shrunk
// before its contents were released.
class Reinitialisation : public NoyauTest {};

TEST_F(Reinitialisation, LesTablesReprennentLeursPremieresTailles) {
    Contexte.Max_Objets = 50;
    // The table has one entry more than Max_Objets because entry 0 holds the main form. Entry 40
    // vanishes with the shrinking, but entry 1 survives a plain resize and so shows that kept
    // entries are cleared too.
    Table_Objets.resize(51);
    Table_Objets[40].Type_Objet = 2;
    Table_Objets[1].Type_Objet = 3;
    Table_Labels.resize(60);
    Contexte.Taille_Pile_Retours = 12;
    Init_Analyseur_De_Ligne();
    EXPECT_EQ(Contexte.Max_Objets, 35);
    EXPECT_EQ(Table_Objets.size(), 36u);
    EXPECT_EQ(Table_Objets[1].Type_Objet, 0);
    EXPECT_EQ(Table_Objets[1].Parent, -1);
    EXPECT_EQ(Table_Objets[0].Composant, Form1);
    EXPECT_EQ(Table_Labels.size(), 41u);
    EXPECT_EQ(Pile_Retours.size(), 6u);
    EXPECT_EQ(Contexte.Taille_Pile_Retours, 5);
}

TEST_F(Reinitialisation, LesVariablesSystemeOccupentLesEntrees1A52) {
    EXPECT_EQ(Prochaine_Variable, 53);
    EXPECT_EQ(Table_Variables[1].Nom, "CLIPBOARD_STRING_PASTE$");
    EXPECT_EQ(Table_Variables[1].Type, 2);
    EXPECT_EQ(Table_Variables[17].Nom, "PI");
    EXPECT_EQ(Table_Variables[17].Type, 3);
    EXPECT_EQ(Table_Variables[52].Nom, "NUMBER_3D_TARGET");
    // Entry 53 is the first free one after the system variables, so the new variable must land
    // there, with its name in capitals.
    Cree_Variable_Entiere("a%");
    EXPECT_EQ(Table_Variables[53].Nom, "A%");
}

TEST_F(Reinitialisation, LesFichiersOuvertsSontEcritsEtFermes) {
    const std::string texte = dossier_ + "/out.txt", binaire = dossier_ + "/out.bin";
    Fichiers_Texte[3] = std::fopen(texte.c_str(), "wb");
    Table_Fichiers_Texte[3] = {"W", "out.txt"};
    Fichiers_Texte.resize(10);
    // Slot 9 lies beyond the 6 slots that remain after the reset, so its file must be closed
    // before the vector shrinks.
    Fichiers_Texte[9] = std::fopen((dossier_ + "/nine.txt").c_str(), "wb");
    Flux_Fichiers_Binaires[1] = std::fopen(binaire.c_str(), "wb");
    std::fputs("buffered line\r\n", Fichiers_Texte[3]);
    std::fputs("nine", Fichiers_Texte[9]);
    std::fputc(0x42, Flux_Fichiers_Binaires[1]);
    Init_Analyseur_De_Ligne();
    // Nothing was flushed by the test, so short texts like these reach the disk when the reset
    // closes the files.
    EXPECT_EQ(Lit_Fichier(texte), "buffered line\r\n");
    EXPECT_EQ(Lit_Fichier(dossier_ + "/nine.txt"), "nine");
    EXPECT_EQ(Lit_Fichier(binaire), "B");
    EXPECT_EQ(Fichiers_Texte.size(), 6u);
    for (std::FILE* f : Fichiers_Texte) EXPECT_EQ(f, nullptr);
    EXPECT_TRUE(Table_Fichiers_Texte[3].Mode.empty());
}

TEST_F(Reinitialisation, ToutesLesLibrariesSontLiberees) {
    Table_LIBRARY.resize(80);
    // The slots include the first, 0, and one past the 51 that remain, 79, so a loop that starts
    // at 1 or stops at the first size would miss a module.
    for (size_t slot : {size_t(0), size_t(3), size_t(12), size_t(79)}) {
        Table_LIBRARY[slot].Module = dlopen("libm.so.6", RTLD_NOW);
        ASSERT_NE(Table_LIBRARY[slot].Module, nullptr);
        Table_LIBRARY[slot].Chargee = true;
    }
    Init_Analyseur_De_Ligne();
    EXPECT_EQ(Table_LIBRARY.size(), 51u);
    for (const auto& library : Table_LIBRARY) {
        EXPECT_EQ(library.Module, nullptr);
        EXPECT_FALSE(library.Chargee);
    }
}

} // namespace
