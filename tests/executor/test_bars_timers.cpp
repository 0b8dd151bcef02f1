// Bars and spins, scroll bars, timers, PLAY and the settings of file dialogs.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Drives ranged controls, timers, media objects and file dialogs by statements, then checks the Qt
// object behind each number. Values out of range are mostly brought back within the limits without
// an error, while a wrong kind of object is refused with 50. The timer test depends on order,
// since the on state and the interval together decide whether the timer ticks.
class Barres : public NoyauTest {
  protected:
    // The cast is unchecked: T must be the class, or a base, of the component that the statement
    // made for n.
    template <typename T> static T* C(int32_t n) {
        return static_cast<T*>(Table_Objets[size_t(n)].Composant);
    }
};

TEST_F(Barres, BornesEtPositions) {
    Execute_Etapes({{"TRACK_BAR 1", 0},
                    {"POSITION 1,15", 0},
                    {"MIN 1,20", 0},
                    {"SPIN 2", 0},
                    {"POSITION 2,-500", 0},
                    {"PROGRESS_BAR 3", 0},
                    {"POSITION 3,150", 0},
                    {"EDIT 4", 0},
                    {"POSITION 4,1", 50},
                    {"POSITION 1,X", 29}});
    EXPECT_EQ(C<QSlider>(1)->value(), 10);    // kept within 0 to 10
    EXPECT_EQ(C<QSlider>(1)->minimum(), 0);   // a minimum above the maximum is ignored
    EXPECT_EQ(C<QSpinBox>(2)->value(), -500); // no limits while both are 0
    EXPECT_EQ(C<QProgressBar>(3)->value(), 100);
    // Once the limits are 1 and 9 they apply: 50 is held at 9, where -500 was kept before.
    Execute_Etapes({{"MIN 2,1", 0}, {"MAX 2,9", 0}, {"POSITION 2,50", 0}});
    EXPECT_EQ(C<QSpinBox>(2)->value(), 9);
}

TEST_F(Barres, OrientationEtDefilement) {
    Execute_Etapes({{"TRACK_BAR 1", 0}, {"VERTICAL 1", 0}});
    EXPECT_EQ(C<QWidget>(1)->size(), QSize(45, 150));
    // A second VERTICAL must not swap width and height back.
    Execute_Etapes({{"VERTICAL 1", 0}});
    EXPECT_EQ(C<QWidget>(1)->size(), QSize(45, 150));
    Execute_Etapes({{"MEMO 2", 0}, {"BAR_NONE 2", 0}, {"EDIT 3", 0}, {"BAR_BOTH 3", 50}});
    EXPECT_EQ(C<QPlainTextEdit>(2)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(Barres, Minuteurs) {
    // An interval of 0 is refused, but 0.6 passes and rounds to 1 millisecond.
    Execute_Etapes({{"TIMER 2", 0},
                    {"TIMER 40", 0},
                    {"TIMER_INTERVAL 2,0", 79},
                    {"TIMER_INTERVAL 2,0.6", 0},
                    {"TIMER_OFF_ALL", 0}});
    EXPECT_EQ(C<QTimer>(2)->interval(), 1);
    EXPECT_FALSE(C<QTimer>(2)->isActive());
    EXPECT_FALSE(C<QTimer>(40)->isActive());
    // 0.4 passes the same check, then rounds to 0.
    Execute_Etapes({{"TIMER_ON 40", 0}, {"TIMER_INTERVAL 40,0.4", 0}});
    EXPECT_FALSE(C<QTimer>(40)->isActive()); // an interval of 0 gives no ticks
    // TIMER 40 is still switched on, so a usable interval starts it without another TIMER_ON.
    Execute_Etapes({{"TIMER_INTERVAL 40,250", 0}});
    EXPECT_TRUE(C<QTimer>(40)->isActive());
}

TEST_F(Barres, SonsEtDialogues) {
    Execute_Etapes({{"SOUND 1", 0},
                    {"PLAY 1", 49},
                    {"MOVIE 2", 0},
                    {"PLAY 2", 0},
                    {"PLAY_WAIT 2", 50},
                    {"OPEN_DIALOG 3", 0},
                    {"FILTER 3,\"Programs|*.bas|All|*.*\"", 0},
                    {"DIR_DIALOG 3,\"/tmp\"", 0},
                    {"FILTER 2,\"x\"", 50}});
    // The filter text is read in pairs, a label and then its pattern, and each pair makes one Qt
    // filter.
    EXPECT_EQ(C<QFileDialog>(3)->nameFilters(), (QStringList{"Programs (*.bas)", "All (*.*)"}));
    EXPECT_EQ(C<QFileDialog>(3)->directory().path(), "/tmp");
}

} // namespace
