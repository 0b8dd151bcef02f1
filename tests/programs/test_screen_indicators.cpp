// The indicator objects on the screen: a lit and an unlit LED, the digits 0 to
// 9, "-" and "_" with and without the point, a switch in both positions.
#include "tests/programs/program_test.h"

#include <filesystem>
#include <thread>

namespace {

class EcranIndicateurs : public ProgrammeTest {};

// The segments in bit order, a point inside each, on the 50 by 80 grid.
constexpr QPoint Centres[] = {{5, 23}, {39, 23}, {5, 55}, {39, 55}, {22, 7}, {22, 39}, {22, 71}};
constexpr int Codes[] = {95, 10, 118, 122, 43, 121, 125, 26, 127, 123, 32, 64};
constexpr const char* Caracteres[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "_"};

TEST_F(EcranIndicateurs, LedsChiffresEtInterrupteurs) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    Lignes programme = {"LED1 1", "LED1 2", "LEFT 2,30", "MARK_ON 2"};
    int n = 10;
    for (int point = 0; point < 2; ++point)
        for (int i = 0; i < 12; ++i) {
            const std::string numero = std::to_string(++n);
            programme.push_back("DIGIT1 " + numero);
            programme.push_back("LEFT " + numero + "," + std::to_string(i * 50));
            programme.push_back("TOP " + numero + "," + std::to_string(40 + point * 90));
            programme.push_back("CAPTION " + numero + ",\"" + Caracteres[i] + (point ? "." : "") +
                                "\"");
        }
    for (const char* ligne :
         {"SWITCH1 50", "TOP 50,230", "SWITCH1 51", "TOP 51,230", "LEFT 51,40", "MARK_OFF 51",
          "FILE_OPEN_WRITE 1,\"ready.txt\"", "FILE_CLOSE 1", "END"})
        programme.push_back(ligne);
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(Joint(programme)));
    const std::string pret = dossier_ + "/ready.txt";
    for (int essai = 0; essai < 100 && !std::filesystem::exists(pret); ++essai)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(300ms); // the window has painted
    ASSERT_TRUE(std::filesystem::exists(pret));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(11, 11), QColor(192, 192, 192)); // unlit
    EXPECT_EQ(image.pixelColor(41, 11), QColor(0, 255, 0));     // lit
    EXPECT_EQ(image.pixelColor(35, 11), QColor(255, 255, 255)); // its highlight
    for (int point = 0; point < 2; ++point)
        for (int i = 0; i < 12; ++i) {
            const QPoint coin(i * 50, 40 + point * 90);
            SCOPED_TRACE(std::string(Caracteres[i]) + (point ? "." : ""));
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(image.pixelColor(coin + Centres[k]),
                          (Codes[i] >> k) & 1 ? QColor(0, 255, 0) : QColor(0, 24, 0))
                    << "segment " << k;
            EXPECT_EQ(image.pixelColor(coin + QPoint(47, 72)),
                      point ? QColor(0, 255, 0) : QColor(0, 24, 0));
        }
    // On: flat at the bottom; off: flat at the top.
    EXPECT_EQ(image.pixelColor(6, 230 + 28), QColor(0, 255, 255));
    EXPECT_EQ(image.pixelColor(10, 230 + 17), QColor(0, 128, 128));
    EXPECT_EQ(image.pixelColor(40 + 6, 230 + 7), QColor(0, 255, 255));
    EXPECT_EQ(image.pixelColor(40 + 11, 230 + 38), QColor(0, 128, 128));
}

} // namespace
