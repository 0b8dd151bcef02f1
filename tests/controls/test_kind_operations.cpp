/*
 * Checks the set type that holds object kinds, then the answers to which kinds each operation
 * accepts. The set is tried first on a range wider than 64, because the later tests build their
 * expected sets with its union and difference. Those sets are written out by hand and compared
 * with Genres_De as a whole and with Accepte one kind at a time, so the two ways of asking must
 * agree.
 */
#include "controls/kind_operations.h"

#include <gtest/gtest.h>

namespace {

TEST(EnsembleGenres, DesGenresAuDelaDu64e) {
    using Grand = Ensemble_Genres<130>;
    // 63 and 64 stand on either side of a 64-bit boundary, and 129 is the last kind of a range of
    // 130.
    constexpr Grand e{0, 63, 64, 129};
    for (int32_t t : {0, 63, 64, 129}) EXPECT_TRUE(e.Contient(t)) << t;
    // 1 and 65 leave the same remainder modulo 64 as 129, and 128 the same as 0 and 64, so a
    // lookup that confused its groups of 64 could answer true here. -1, 130 and 200 are out of
    // range.
    for (int32_t t : {-1, 1, 62, 65, 128, 130, 200}) EXPECT_FALSE(e.Contient(t)) << t;
    EXPECT_EQ((e | Grand{5, 100}), (Grand{0, 5, 63, 64, 100, 129}));
    // 100 is not in e, so removing it changes nothing.
    EXPECT_EQ((e - Grand{63, 64, 100}), (Grand{0, 129}));
    Grand f;
    f.Ajoute(130); // outside the range: no kind
    EXPECT_EQ(f, Grand{});
}

// FORM0 and the kinds of objects (1 to Nombre_Types_Objets but for 45, which no
// kind has) but for `refuses`.
Genres FORM0_Et_Tous_Sauf(const Genres& refuses) {
    Genres g{FORM0};
    for (int32_t t = 1; t <= Nombre_Types_Objets; ++t)
        if (t != 45) g.Ajoute(t);
    // Subtracted last, so a refused kind goes even though the loop has just added it.
    return g - refuses;
}

// Operations whose kinds differ from a neighbour's by one kind or by FORM0,
// with the kinds their commands and functions accepted when each wrote its own.
TEST(OperationsGenres, LesVoisinesDifferentOuIlFaut) {
    // Used by exclusion, which turns the arithmetic round: taking SUB_MENU out of this set adds it
    // to the kinds Visibilite accepts, while adding TAB to it makes Place refuse tabs.
    const Genres Sans_Fenetre{MAIN_MENU,       SUB_MENU,        SOUND,  OPEN_DIALOG,
                              SAVE_DIALOG,     DLIST,           TIMER,  MAIN_MENU_POP,
                              OPEN_DIALOG_PIC, SAVE_DIALOG_PIC, SERIAL, IMAGE};
    const Genres Touches{BUTTON, EDIT, MEMO, COMBO,     FORM,           LIST,    CHECK,
                         OPTION, SPIN, GRID, MEMO_RICH, BUTTON_PICTURE, SCENE2D, SYNEDIT};
    const Genres Changement{EDIT, MEMO, COMBO, TRACK_BAR, SCROLL_BAR, SPIN, MEMO_RICH, SYNEDIT};
    const Genres Legendes{BUTTON,           ALPHA,     FORM,           CHECK,
                          OPTION,           CONTAINER, BUTTON_PICTURE, PANEL,
                          CONTAINER_OPTION, TAB,       SUB_MENU};
    const Genres Avec_Police{
        BUTTON, EDIT,    MEMO,    COMBO,         ALPHA,     FORM,           LIST,  CHECK,
        OPTION, SPIN,    GRID,    CONTAINER,     MEMO_RICH, BUTTON_PICTURE, PANEL, CONTAINER_OPTION,
        TAB,    PICTURE, SCENE2D, CONTAINER_TAB, SYNEDIT,   CHART};
    // Neighbouring rows show the differences to keep: Lit_Clic refuses MEMO_RICH on top of what
    // Clic refuses, and Touche is Declenche_Touche with FORM0 added.
    const struct {
        Operation operation;
        Genres genres;
    } cas[] = {
        {Operation::Clic, FORM0_Et_Tous_Sauf({MAIN_MENU, SOUND, MOVIE, TRACK_BAR, OPEN_DIALOG,
                                              SAVE_DIALOG, SCROLL_BAR, PROGRESS_BAR, DLIST})},
        {Operation::Lit_Clic,
         FORM0_Et_Tous_Sauf({MAIN_MENU, SOUND, MOVIE, TRACK_BAR, OPEN_DIALOG, SAVE_DIALOG,
                             SCROLL_BAR, PROGRESS_BAR, MEMO_RICH, DLIST})},
        {Operation::Double_Clic,
         Genres{FORM0, SCENE3D, EDIT, MEMO, COMBO, ALPHA, FORM, LIST, PICTURE, OPTION, SPIN, GRID,
                CONTAINER, MEMO_RICH, PANEL, SYNEDIT}},
        {Operation::Lit_Double_Clic, Genres{FORM0, SCENE3D, EDIT, MEMO, COMBO, ALPHA, FORM, LIST,
                                            PICTURE, OPTION, SPIN, GRID, CONTAINER, PANEL}},
        {Operation::Touche, Touches | Genres{FORM0}},
        {Operation::Declenche_Touche, Touches},
        {Operation::Changement, Changement},
        {Operation::Fin_Changement, Changement | Genres{FORM0, CONTAINER}},
        {Operation::Edite_Texte, Genres{EDIT, MEMO, COMBO, SPIN, MEMO_RICH, SYNEDIT}},
        {Operation::Lit_Texte, Genres{EDIT, MEMO, COMBO, SPIN, MEMO_RICH, SYNEDIT}},
        {Operation::Legende, Legendes | Genres{FORM0, DIGIT1, SWITCH1}},
        {Operation::Lit_Legende, Legendes | Genres{FORM0}},
        {Operation::Marque, Genres{CHECK, OPTION, SUB_MENU, LED1, SWITCH1, TAB}},
        {Operation::Lit_Marque, Genres{CHECK, OPTION, LED1, SWITCH1, TAB}},
        {Operation::Avec_Fenetre, FORM0_Et_Tous_Sauf(Sans_Fenetre)},
        {Operation::Place, FORM0_Et_Tous_Sauf(Sans_Fenetre | Genres{TAB})},
        {Operation::Visibilite, FORM0_Et_Tous_Sauf(Sans_Fenetre - Genres{SUB_MENU})},
        {Operation::Activite, FORM0_Et_Tous_Sauf(Sans_Fenetre - Genres{SUB_MENU, TIMER})},
        {Operation::Police, Avec_Police | Genres{FORM0, LIST_VIEW}},
        {Operation::Cible_Commande, Genres{FORM0, FORM, CONTAINER, PANEL, TAB}},
        {Operation::Conteneur,
         Genres{FORM, CONTAINER, PANEL, TAB, CONTAINER_OPTION, CONTAINER_TAB}},
        {Operation::Dessin, Genres{FORM0, FORM, PICTURE, BUTTON_PICTURE}},
        {Operation::Pixel, Genres{FORM0, FORM, PICTURE}},
    };
    for (const auto& c : cas) {
        // Names the operation by its number in a failure, since the loop runs all rows through the
        // same two checks.
        SCOPED_TRACE(int(c.operation));
        EXPECT_EQ(Genres_De(c.operation), c.genres);
        // Goes one past each end, so Accepte must also match the set on numbers just outside the
        // kinds.
        for (int32_t t = -1; t <= Nombre_Types_Objets + 1; ++t)
            EXPECT_EQ(Accepte(c.operation, t), c.genres.Contient(t)) << "kind " << t;
    }
}

// Every kind has its row: each serves at least the registry queries, and a
// number that is no kind serves nothing.
TEST(OperationsGenres, ChaqueGenreASaLigne) {
    EXPECT_EQ(Genres_De(Operation::Registre), FORM0_Et_Tous_Sauf({}));
    // Walks the operations by number, so one added within Nombre_Operations is covered without a
    // change here; 45 is the gap inside the range.
    for (size_t o = 0; o < Nombre_Operations; ++o)
        for (int32_t t : {-1, 45, Nombre_Types_Objets + 1, 64, 1000})
            EXPECT_FALSE(Accepte(Operation(o), t)) << o << " " << t;
}

} // namespace
