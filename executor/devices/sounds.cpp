// Sounds: FILE_LOAD opens a file in a SOUND's player, PLAY plays it on while the
// program runs, PLAY_WAIT returns once it ended. The player reports through the
// event loop, so the waits run one in which the player's own events pass while
// the interpreter's stay held: no user input, no socket (editor messages, serial
// ports), no tick of FORM0's timers. A watchdog of the sound's duration plus a
// margin ends the wait where the end is never reported.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include "controls/sound.h"
#include "executor/devices/devices_commands.h"
#include "kernel/host_window.h"
#include "platform/codepage.h"

namespace {

constexpr int Marge_Ms = 3000;      // the audio system's start and drain
constexpr int Ouverture_Ms = 10000; // the longest opening waited for

// Holds the timer events of FORM0's objects (Timer1, TIMER objects) while it lives.
class Minuteurs_Retenus : public QObject {
  public:
    Minuteurs_Retenus() { QCoreApplication::instance()->installEventFilter(this); }
    ~Minuteurs_Retenus() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Timer) return false;
        for (; o; o = o->parent())
            if (o == Form1) return true;
        return false;
    }
};

// Waits for `signal` of the player, at most `delai_ms` (restarted with the
// duration once known when `suit_duree`).
template <typename Signal>
void Attend(Objet_SOUND& son, Signal signal, int delai_ms, bool suit_duree) {
    QEventLoop boucle;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&son, signal, &boucle, &QEventLoop::quit);
    QObject::connect(&son, &QObject::destroyed, &boucle, &QEventLoop::quit);
    QObject::connect(&garde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    if (suit_duree)
        QObject::connect(&son, &Objet_SOUND::Duree_Connue, &garde, [&garde](qint64 ms) {
            garde.start(int(std::min<qint64>(ms, 1 << 30)) + Marge_Ms);
        });
    garde.start(delai_ms);
    Minuteurs_Retenus retenus;
    boucle.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace

bool Charge_Son(Objet_SOUND& son, const std::string& nom) {
    const QString chemin = QString::fromStdString(cp1252::Chemin(nom));
    if (!QFileInfo(chemin).isFile() || !QFileInfo(chemin).isReadable()) return false;
    son.Ouvre(chemin);
    if (!son.Ouverture_Finie()) Attend(son, &Objet_SOUND::Ouverture, Ouverture_Ms, false);
    return son.Pret();
}

bool Joue_Son(Objet_SOUND& son, bool attend) {
    if (!son.Pret()) return false;
    son.Joue();
    if (!attend) return true;
    const qint64 duree = son.Duree();
    if (!son.Fini())
        Attend(son, &Objet_SOUND::Fin,
               int(std::min<qint64>(std::max<qint64>(duree, 0), 1 << 30)) + Marge_Ms, true);
    return son.Pret();
}
