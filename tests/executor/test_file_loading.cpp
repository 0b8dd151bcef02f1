// Object contents from files and to files: lines, pictures from bitmaps and JPEG
// files, the extension and load errors.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <fstream>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Loads files into LIST, PICTURE and IMAGE objects and saves contents back. Each test writes its
// own input files under dossier_, runs a table of statements with the error number expected of
// each, then inspects the widget, the canvas or the saved file. Rows build on one another: an
// object has to be created before a later row can load into it.
class Chargement : public NoyauTest {
  protected:
    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
    static int Elements(int32_t n) { return static_cast<QListWidget*>(Widget_Objet(n))->count(); }
};

TEST_F(Chargement, LesLignes) {
    std::ofstream(Chemin("l.txt"), std::ios::binary) << "a\r\nb\r\nc\r\n";
    const std::string f = "\"" + Chemin("l.txt") + "\"";
    Execute_Etapes({{"LIST 1", 0},
                    {"FILE_LOAD 1," + f, 0},
                    {"FILE_ADD 1," + f, 0},
                    {"FILE_LOAD 1,\"" + Chemin("none.txt") + "\"", 99},
                    {"FILE_LOAD 0," + f, 50},
                    {"FILE_SAVE 0," + f, 50},
                    {"FILE_LOAD 1,LEN(1/0)", 52}});
    // Three lines loaded and three added; the failed loads that follow must not empty the list.
    EXPECT_EQ(Elements(1), 6);
    Execute_Etapes({{"FILE_LOAD 1," + f, 0},
                    {"FILE_SAVE 1,\"" + Chemin("out.txt") + "\"", 0},
                    {"FILE_SAVE 1,\"" + dossier_ + "/no/such/dir/x.txt\"", 105}});
    // FILE_LOAD replaces the lines, so 6 becomes 3, not 9.
    EXPECT_EQ(Elements(1), 3);
    EXPECT_EQ(Lit_Fichier(Chemin("out.txt")), "a\r\nb\r\nc\r\n");
}

TEST_F(Chargement, LesImages) {
    QImage bitmap(30, 20, QImage::Format_RGB32);
    bitmap.fill(QColor(0, 0, 255));
    ASSERT_TRUE(bitmap.save(QString::fromStdString(Chemin("p.bmp")), "BMP"));
    // p.jpeg does not exist, yet the error is 140 and not 99: the extension is checked before the
    // file is looked for.
    Execute_Etapes({{"PICTURE 1", 0},
                    {"FILE_LOAD 1,\"" + Chemin("p.jpeg") + "\"", 140},
                    {"FILE_LOAD 1,\"" + Chemin("missing.bmp") + "\"", 99},
                    {"FILE_LOAD 1,\"" + Chemin("p.bmp") + "\"", 0}});
    const QImage& canevas = Surface_Objet(1)->Canevas();
    EXPECT_EQ(canevas.pixelColor(5, 5), QColor(0, 0, 255));
    Execute_Etapes({{"FILE_SAVE 1,\"" + Chemin("copy.any") + "\"", 0}});
    EXPECT_FALSE(QImage(QString::fromStdString(Chemin("copy.any")), "BMP")
                     .isNull()); // a bitmap whatever the name
    // JPEG support is a Qt plugin, so this part runs only if the save worked. p.JpG passes the
    // extension check in any case of letters, but the name itself must match exactly, hence 99.
    if (bitmap.save(QString::fromStdString(Chemin("p.jpg")), "JPG")) {
        Execute_Etapes({{"PICTURE 2", 0},
                        {"FILE_LOAD 2,\"" + Chemin("p.JpG") + "\"", 99},
                        {"FILE_LOAD 2,\"" + Chemin("p.jpg") + "\"", 0}});
        // JPEG is lossy, so the blue may be off by up to 7.
        EXPECT_LT(std::abs(Surface_Objet(2)->Canevas().pixelColor(5, 5).blue() - 255), 8);
    }
    std::ofstream(Chemin("bad.jpg"), std::ios::binary) << "not a picture";
    Execute_Etapes({{"PICTURE 3", 0},
                    {"FILE_LOAD 3,\"" + Chemin("bad.jpg") + "\"", 99},
                    {"IMAGE 4", 0},
                    {"FILE_LOAD 4,\"" + Chemin("p.bmp") + "\"", 0}});
    EXPECT_EQ(static_cast<Objet_IMAGE*>(Table_Objets[4].Composant)->image.size(), QSize(30, 20));
}

} // namespace
