// A page (TAB) that shows only once it belongs to a CONTAINER_TAB.
#pragma once

#include <QWidget>

class QTabWidget;

class Objet_TAB : public QWidget {
    Q_OBJECT
  public:
    explicit Objet_TAB(QWidget* pere);
};

// The CONTAINER_TAB a page belongs to, or null.
QTabWidget* Onglets_De(const QWidget* page);

// Whether the page is the current page of the CONTAINER_TAB holding it.
bool Page_Courante(const QWidget& page);
