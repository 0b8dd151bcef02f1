// The clipboard and objects: a memo's selection cut and copied, lines pasted
// into a list, pictures copied and pasted.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Every statement here runs through Execute_Etapes, which pairs it with the error code it must
// return, 0 for success.
class PressePapiers : public NoyauTest {};

TEST_F(PressePapiers, TextesEtImages) {
    // SELECT_TEXT counts from 1, so 1,5 covers "hello" and the cut leaves " world". The two
    // refused statements must leave the clipboard as it was, hence "hello" is still there
    // afterwards.
    Execute_Etapes({{"MEMO 1", 0},
                    {"TEXT 1,\"hello world\"", 0},
                    {"SELECT_TEXT 1,1,5", 0},
                    {"CLIPBOARD_CUT 1", 0},
                    {"EDIT 2", 0},
                    {"CLIPBOARD_CUT 2", 50},
                    {"CLIPBOARD_COPY 0", 50}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(Widget_Objet(1))->toPlainText(), " world");
    // The closing CR LF adds no fourth line. The count of 3 also shows that pasting replaces the
    // list, since "old" would have made it 4.
    QGuiApplication::clipboard()->setText("a\r\nb\r\nc\r\n");
    Execute_Etapes({{"LIST 3", 0}, {"ITEM_ADD 3,\"old\"", 0}, {"CLIPBOARD_PASTE 3", 0}});
    EXPECT_EQ(static_cast<QListWidget*>(Widget_Objet(3))->count(), 3);
    Execute_Etapes({{"PICTURE 4", 0},
                    {"COLOR 4,0,255,0", 0},
                    {"CLIPBOARD_COPY 4", 0},
                    {"IMAGE 5", 0},
                    {"CLIPBOARD_PASTE 5", 0}});
    // Stops here on a null image, so that the pixel tests below read a real picture.
    const QImage& image = static_cast<Objet_IMAGE*>(Table_Objets[5].Composant)->image;
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 255, 0));
    EXPECT_EQ(Surface_Objet(4)->Canevas().pixelColor(10, 10),
              QColor(0, 255, 0)); // the copy keeps the picture
}

} // namespace
