// Every row of the table of kinds: each adapter a row names serves the
// component its factory makes (a row naming another class's adapter would read
// its component as what it is not).
#include <QImage>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "controls/drawing_surface.h"
#include "controls/kinds.h"

namespace {

TEST(Genres, UnRangParGenreEtUnRangVideAuDela) {
    // Each row must carry the number it is reached by; a row inserted or moved out of order fails
    // here.
    for (int32_t type = 0; type <= Nombre_Types_Objets; ++type)
        EXPECT_EQ(Descripteur(type).type, type);
    // Descripteur returns a reference, so a number out of range must still yield a row, one whose
    // pointers are null.
    for (int32_t type : {-1, Nombre_Types_Objets + 1, 1 << 30}) {
        const Descripteur_Genre& g = Descripteur(type);
        EXPECT_EQ(g.fabrique, nullptr);
        EXPECT_EQ(g.legende, nullptr);
        EXPECT_EQ(g.elements, nullptr);
    }
}

// What each adapter writes, it reads back.
TEST(Genres, LesAdaptateursServentLeComposantDeLaFabrique) {
    QWidget fenetre;
    for (int32_t type = 1; type <= Nombre_Types_Objets; ++type) {
        const Descripteur_Genre& g = Descripteur(type);
        // Without a factory there is no component to try the adapters on.
        if (!g.fabrique) continue;
        SCOPED_TRACE(type);
        // A windowless kind gets no parent unless its row has a signal; the others are made inside
        // the window.
        QObject* c =
            g.fabrique(g.place == Place_Genre::Sans_Fenetre && !g.signal ? nullptr : &fenetre);
        // Declared after fenetre, so the component is deleted first and leaves its parent's list
        // of children; the window then does not delete it again.
        const std::unique_ptr<QObject> garde(c);
        EXPECT_EQ(c->isWidgetType(), g.place != Place_Genre::Sans_Fenetre);
        if (g.legende) {
            g.legende->ecrit(c, "Titre");
            EXPECT_EQ(g.legende->lit(c), "Titre");
        }
        if (g.edition) {
            g.edition->Ecrit(c, "12");
            EXPECT_EQ(g.edition->Texte(c), "12");
            g.edition->Selectionne(c, 0, 1);
            EXPECT_EQ(g.edition->Selection(c), "1");
            EXPECT_EQ(g.edition->Debut_Selection(c), 0);
        }
        if (g.elements) {
            const Elements_Genre& e = *g.elements;
            // Emptied first, so the count of 2 below does not depend on what the factory put in.
            e.vide(c);
            e.insere(c, 0, "b");
            // Inserted before "b": an adapter that ignored the index and appended would give b, a.
            e.insere(c, 0, "a");
            ASSERT_EQ(e.compte(c), 2);
            EXPECT_EQ(e.texte(c, 0), "a");
            EXPECT_EQ(e.texte(c, 1), "b");
            if (e.choisit) e.choisit(c, 1);
            if (e.choisi) {
                EXPECT_EQ(e.choisi(c), 1);
            }
            e.supprime(c, 0);
            ASSERT_EQ(e.compte(c), 1);
            EXPECT_EQ(e.texte(c, 0), "b");
            e.vide(c);
            EXPECT_EQ(e.compte(c), 0);
        }
        if (g.valeur) {
            // The maximum comes first, so that position 7 is not above it.
            g.valeur->fixe(c, Borne::Maximum, 50);
            g.valeur->fixe(c, Borne::Position, 7);
            EXPECT_EQ(g.valeur->lit(c), 7);
            if (g.valeur->sens) {
                g.valeur->oriente(c, Qt::Vertical);
                EXPECT_EQ(g.valeur->sens(c), Qt::Vertical);
            }
        }
        if (g.coche) {
            EXPECT_EQ(g.coche(c), type == SWITCH1); // a new switch is on, the others off
        }
        if (g.surface) {
            EXPECT_EQ(&g.surface(c)->Widget(), c);
        }
        if (g.image) {
            EXPECT_NE(g.image(c), nullptr);
        }
        if (g.etat && g.etat->actif) {
            if (g.etat->active) g.etat->active(c, false);
            // With a setter the state has just been turned off and must read false; without one it
            // must read true as made.
            EXPECT_EQ(g.etat->actif(c), !g.etat->active);
        }
        // Called without a null test: a row that has etat must also provide arrete.
        if (g.etat) g.etat->arrete(c);
        if (g.etat && g.etat->visible) {
            // Neither the window nor the component has been shown.
            EXPECT_FALSE(g.etat->visible(c));
        }
    }
}

} // namespace
