// The indicator controls on their own: the LED and its picture, the
// seven-segment digit, the switch; what each shows is read from a picture of
// the widget.
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/digit.h"
#include "controls/led.h"
#include "controls/switch.h"
#include "tests/support/case_table.h"

namespace {

QImage Image(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QColor Lime(0, 255, 0), Argent(192, 192, 192), Blanc(255, 255, 255), Noir(0, 0, 0);

TEST(LLED, LImageDuProgramme) {
    const QImage lled = Objet_LED1::Image_LLED();
    ASSERT_EQ(lled.size(), QSize(22, 22));
    EXPECT_EQ(lled.pixelColor(11, 11), Lime);              // the lamp
    EXPECT_EQ(lled.pixelColor(5, 11), Blanc);              // its highlight
    EXPECT_EQ(lled.pixelColor(1, 11), Noir);               // the ring
    EXPECT_EQ(lled.pixelColor(0, 5), Blanc);               // the left column
    EXPECT_EQ(lled.pixelColor(21, 5), QColor(0, 128, 0));  // the right column
    EXPECT_EQ(lled.pixelColor(10, 21), QColor(0, 128, 0)); // the bottom row
    EXPECT_EQ(lled.pixelColor(2, 2), Argent);              // the ground
}

class Led : public testing::Test {
  protected:
    void SetUp() override {
        led.show();
        QApplication::processEvents();
    }
    QColor Lampe() { return Image(led).pixelColor(11, 11); }
    QWidget fenetre;
    Objet_LED1 led{&fenetre};
};

TEST_F(Led, EteintePuisAllumeeDansSesCouleurs) {
    EXPECT_EQ(led.size(), QSize(22, 22));
    EXPECT_EQ(Lampe(), Argent);
    EXPECT_FALSE(led.Allumee());
    led.Montre_Allumee();
    EXPECT_EQ(Lampe(), Lime);
    EXPECT_TRUE(led.Allumee());
    // A new colour stops the blinking for the change, which shows the image of
    // the value (unlit).
    led.Fixe_Couleur_Vraie(QColor(255, 0, 0));
    EXPECT_EQ(Lampe(), Argent);
    led.Montre_Allumee();
    EXPECT_EQ(Lampe(), QColor(255, 0, 0));
    const QImage image = Image(led);
    EXPECT_EQ(image.pixelColor(5, 11), Blanc); // the highlight keeps its colour
    EXPECT_EQ(image.pixelColor(1, 11), Noir);
    led.Montre_Eteinte();
    EXPECT_EQ(Lampe(), Argent);
    // Doubled, the picture doubles.
    led.resize(44, 44);
    const QImage double_ = Image(led);
    EXPECT_EQ(double_.pixelColor(22, 22), Argent);
    EXPECT_EQ(double_.pixelColor(2, 22), Noir);
    EXPECT_EQ(double_.pixelColor(3, 22), Noir);
}

TEST_F(Led, ClignoteQuandAllumee) {
    QSignalSpy tics(&led, &Objet_LED1::tic);
    led.Fixe_Valeur(true);
    EXPECT_EQ(Lampe(), Lime);
    // Two pictures a second apart differ.
    QTest::qWait(1100);
    EXPECT_EQ(Lampe(), Argent); // the first step shows the unlit image
    ASSERT_EQ(tics.count(), 1);
    EXPECT_NE(qobject_cast<QTimer*>(tics.at(0).at(0).value<QObject*>()), nullptr);
    led.Fixe_Intervalle(100);
    ASSERT_TRUE(tics.wait(1000));
    EXPECT_EQ(Lampe(), Lime);
    // A colour change starts again from the lit image.
    led.Fixe_Couleur_Vraie(QColor(0, 0, 255));
    EXPECT_EQ(Lampe(), QColor(0, 0, 255));
    led.Fixe_Clignote(false);
    tics.clear();
    EXPECT_FALSE(tics.wait(300));
    EXPECT_EQ(Lampe(), QColor(0, 0, 255));
    led.Fixe_Clignote(true);
    led.Fixe_Valeur(false);
    EXPECT_EQ(Lampe(), Argent);
    EXPECT_FALSE(tics.wait(300));
}

// The segments in bit order, each at a point inside it on the design grid.
constexpr QPoint Centres[] = {{5, 23}, {39, 23}, {5, 55}, {39, 55}, {22, 7}, {22, 39}, {22, 71}};
const QColor Allume(0, 255, 0), Eteint(0, 24, 0);

struct Cas_Chiffre {
    const char* nom;
    const char* segment;
    int code; // the segments lit
    bool point;
};
CAS_NOMMES_PAR(Cas_Chiffre, nom)

class Chiffre : public Table_Sur<testing::Test, Cas_Chiffre> {};

TEST_P(Chiffre, SegmentsEtPoint) {
    const Cas_Chiffre& c = GetParam();
    QWidget fenetre;
    Objet_DIGIT1 chiffre(&fenetre);
    chiffre.Fixe_Segment(QString::fromLatin1(c.segment));
    const QImage image = Image(chiffre);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(image.pixelColor(Centres[k]), (c.code >> k) & 1 ? Allume : Eteint) << k;
    EXPECT_EQ(image.pixelColor(47, 72), c.point ? Allume : Eteint);
    EXPECT_EQ(image.pixelColor(44, 78), Noir); // the body
}

const Cas_Chiffre cas_chiffres[] = {
    {"0", "0", 95, false},
    {"1", "1", 10, false},
    {"2", "2", 118, false},
    {"3", "3", 122, false},
    {"4", "4", 43, false},
    {"5", "5", 121, false},
    {"6", "6", 125, false},
    {"7", "7", 26, false},
    {"8", "8", 127, false},
    {"9", "9", 123, false},
    {"moins", "-", 32, false},
    {"souligne", "_", 64, false},
    {"7 point", "7.", 26, true},
    {"5x", "5x", 121, true},
    {"moins point", "-.", 32, true},
    {"souligne point", "_.", 64, true},
    {"A", "A", 0, false},
    {"vide", "", 0, false},
    {"123", "123", 10, false},
};
TABLE_DE_CAS(Caracteres, Chiffre, cas_chiffres);

TEST(Chiffre, NeufEstZeroPointeEtSEtire) {
    QWidget fenetre;
    Objet_DIGIT1 chiffre(&fenetre);
    EXPECT_EQ(chiffre.size(), QSize(50, 80));
    QImage image = Image(chiffre);
    EXPECT_EQ(image.pixelColor(22, 39), Eteint); // "0": the middle is dark
    EXPECT_EQ(image.pixelColor(22, 7), Allume);
    EXPECT_EQ(image.pixelColor(47, 72), Allume); // the point
    // At 100 by 160 every coordinate doubles.
    chiffre.resize(100, 160);
    chiffre.Fixe_Couleur_Allumee(QColor(255, 0, 0));
    image = Image(chiffre);
    EXPECT_EQ(image.pixelColor(44, 14), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(44, 78), Eteint);
}

class Interrupteur : public testing::Test {
  protected:
    void SetUp() override {
        s.show();
        QApplication::processEvents();
        Image(s); // painted once: the zones are set
    }
    void Clique(int x, int y) { QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(x, y)); }
    QWidget fenetre;
    Objet_SWITCH1 s{&fenetre};
};

const QColor Aqua(0, 255, 255), Sarcelle(0, 128, 128);

TEST_F(Interrupteur, NeufAllumeDebout) {
    EXPECT_EQ(s.size(), QSize(25, 54));
    EXPECT_TRUE(s.Allume());
    const QImage image = Image(s);
    EXPECT_EQ(image.pixelColor(6, 28), Aqua);      // the flat half at the bottom
    EXPECT_EQ(image.pixelColor(10, 17), Sarcelle); // the lever tilted at the top
    EXPECT_EQ(image.pixelColor(1, 1), QColor(128, 128, 128));
}

TEST_F(Interrupteur, UnClicSurLeLevierLeBascule) {
    QSignalSpy changes(&s, &Objet_SWITCH1::change);
    QSignalSpy appuis(&s, &Objet_SWITCH1::appui_souris);
    Clique(10, 30); // the flat half: nothing
    EXPECT_TRUE(s.Allume());
    Clique(10, 10); // the lever
    EXPECT_FALSE(s.Allume());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    const QImage image = Image(s);
    EXPECT_EQ(image.pixelColor(6, 7), Aqua);       // now flat at the top
    EXPECT_EQ(image.pixelColor(11, 38), Sarcelle); // tilted at the bottom
    Clique(10, 40);
    EXPECT_TRUE(s.Allume());
    EXPECT_EQ(appuis.count(), 3);
    // Disabled: the press is told, the state stays.
    s.setEnabled(false);
    Clique(10, 10);
    EXPECT_TRUE(s.Allume());
}

TEST_F(Interrupteur, UnVetoGardeLEtat) {
    QObject::connect(&s, &Objet_SWITCH1::avant_extinction, [](bool* bascule) { *bascule = false; });
    QSignalSpy changes(&s, &Objet_SWITCH1::change);
    s.Declenche();
    Clique(10, 10);
    EXPECT_TRUE(s.Allume());
    s.Enclenche(); // already on
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(Interrupteur, LeviersBornesEtFond) {
    s.Fixe_Largeur(0);
    EXPECT_EQ(s.Largeur(), 1);
    s.Fixe_Largeur(500);
    EXPECT_EQ(s.Largeur(), 100);
    EXPECT_EQ(s.width(), 219);
    s.Fixe_Longueur(-3);
    EXPECT_EQ(s.Longueur(), 1);
    s.Fixe_Couleur_Fond(Qt::black);
    EXPECT_EQ(s.Couleur_Fond(), QColor(128, 128, 128));
    s.Fixe_Largeur(3);
    s.Fixe_Longueur(3);
    s.Fixe_Vertical(false);
    EXPECT_EQ(s.size(), QSize(56, 24));
}

} // namespace
