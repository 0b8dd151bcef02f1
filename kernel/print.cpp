// PRINT output. FORM0 is the only target until the objects exist: the text is
// drawn on its canvas at the rounded cursor, over the window's colour.
#include "kernel/print.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "kernel/host_window.h"
#include "platform/codepage.h"

void Imprime(const std::string& texte, bool reste_sur_ligne) {
    TForm1& f = *Form1;
    QCoreApplication::processEvents();
    const QString t = cp1252::Vers_QString(texte);
    if (f.Cible_PRINT == 0 && !t.isEmpty()) {
        QPainter peintre(&f.Canevas());
        peintre.setFont(f.font());
        peintre.setPen(f.palette().color(QPalette::WindowText));
        peintre.setBackgroundMode(Qt::OpaqueMode);
        peintre.setBackground(f.palette().color(QPalette::Window));
        const QPoint coin(int(std::nearbyint(f.Curseur_PRINT_X)),
                          int(std::nearbyint(f.Curseur_PRINT_Y)));
        peintre.drawText(QRect(coin, QSize(1 << 20, f.fontMetrics().height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
        f.update();
    }
    if (reste_sur_ligne) {
        f.Curseur_PRINT_X += f.fontMetrics().horizontalAdvance(t);
        return;
    }
    f.Curseur_PRINT_X = 0;
    f.Curseur_PRINT_Y += f.Taille_PRINT + f.Interligne_PRINT;
}
