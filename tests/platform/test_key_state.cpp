// The state of keys and buttons: down now, or pressed since the last query.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/key_state.h"

namespace {

void Touche(QWidget& w, QEvent::Type type, int touche) {
    QKeyEvent e(type, touche, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

TEST(EtatTouches, EnfonceeOuPresseeDepuisLaDerniereLecture) {
    Etat_Touches& etat = Etat_Touches::Instance();
    QWidget w;
    etat.Code_Le_Plus_Haut(); // forget what came before
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0);
    Touche(w, QEvent::KeyPress, Qt::Key_A);
    Touche(w, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0x41); // the highest code held
    Touche(w, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0x1B);
    Touche(w, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0);
    // A press and release between two queries still counts once.
    Touche(w, QEvent::KeyPress, Qt::Key_Z);
    Touche(w, QEvent::KeyRelease, Qt::Key_Z);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0x5A);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 0);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &appui);
    EXPECT_EQ(etat.Code_Le_Plus_Haut(), 2);
}

} // namespace
