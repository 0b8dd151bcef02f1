/*
 * Relates a page to its tab widget by climbing Qt's parents, since QTabWidget keeps its pages
 * inside a QStackedWidget.
 */
#include "controls/tab.h"

#include <QStackedWidget>
#include <QTabWidget>

Objet_TAB::Objet_TAB(QWidget* pere) : QWidget(pere) {}

QTabWidget* Onglets_De(const QWidget* page) {
    auto* pile = qobject_cast<QStackedWidget*>(page->parentWidget());
    return pile ? qobject_cast<QTabWidget*>(pile->parentWidget()) : nullptr;
}

bool Page_Courante(const QWidget& page) {
    // The nearest tab widget decides, so a widget nested deeper inside a page gives false.
    for (const QWidget* p = page.parentWidget(); p; p = p->parentWidget())
        if (auto* onglets = qobject_cast<const QTabWidget*>(p))
            return onglets->indexOf(&page) >= 0 && onglets->currentWidget() == &page;
    return false;
}
