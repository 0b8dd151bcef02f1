/*
 * Events seen by the application filter become codes that set or clear bits in two sets, and a
 * query reads both but clears only the set of presses.
 */
#include "platform/key_state.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/virtual_keys.h"

Etat_Touches& Etat_Touches::Instance() {
    static Etat_Touches* etat = [] {
        auto* e = new Etat_Touches;
        // The application object must exist by the first call; events before it go unrecorded.
        QCoreApplication::instance()->installEventFilter(e);
        return e;
    }();
    return *etat;
}

int32_t Etat_Touches::Code_Le_Plus_Haut() {
    // A key pressed and released between two queries is still reported: 65 is gone from bas_ but
    // remains in presses_, so this query can give 65 and the next 0.
    const std::bitset<256> actifs = bas_ | presses_;
    presses_.reset();
    for (int code = 255; code > 0; --code)
        if (actifs.test(size_t(code))) return code;
    return 0;
}

void Etat_Touches::Change(uint16_t code, bool bas) {
    // Code 0 stands for a button without a code; above 255, bitset::set would throw.
    if (code == 0 || code > 255) return;
    bas_.set(code, bas);
    if (bas) presses_.set(code);
}

namespace {

uint16_t Code_Bouton(Qt::MouseButton bouton) {
    switch (bouton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

bool Etat_Touches::eventFilter(QObject* objet, QEvent* evenement) {
    // A widget's event reaches the filter once for the widget itself; events of
    // the window system's own objects are not key events.
    if (!objet->isWidgetType()) return false;
    switch (evenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(evenement);
        // A held key can repeat as release and press pairs; skipping those releases keeps it down
        // throughout.
        if (e->isAutoRepeat() && evenement->type() == QEvent::KeyRelease) break;
        Change(Code_Touche_Virtuelle(e->key(), e->modifiers() & Qt::KeypadModifier),
               evenement->type() == QEvent::KeyPress);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Change(Code_Bouton(static_cast<QMouseEvent*>(evenement)->button()),
               evenement->type() == QEvent::MouseButtonPress);
        break;
    default: break;
    }
    return false;
}
