// The host window FORM0: it receives the program (embedded, from the editor, or
// by CHAIN), starts its run on a tick of Timer1 and receives the messages of
// other programs. The interpreter context it serves is the kernel's (context.h).
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "kernel/components.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "platform/message_server.h"

class TForm1 : public QWidget, public Surface_Dessin {
    Q_OBJECT
  public:
    explicit TForm1(Contexte_Interpreteur& contexte = Contexte);

    Contexte_Interpreteur& contexte; // the interpreter context this window serves

    // The window's creation: limits and tables, FORM0 in the registry, English
    // messages, the embedded program if the executable carries one, and the
    // socket on which other programs reach this window. False, the reason shown,
    // when there is no program to run and no socket to receive one by.
    bool FormCreate();
    void Timer1Timer();
    void OnUserEvent(int32_t wParam, int32_t lParam);
    // An exception that escaped a statement or a message: the two boxes, then the
    // run is abandoned so that the next program is accepted.
    void Gestion_Erreurs_Externes(const std::string& message);
    // Memory refused outside a statement: the ordinary run-time error report (not
    // diverted: the run is over), then the run is abandoned.
    void Memoire_Epuisee();
    void Teste_Separateur_Decimal();

    // The reset's part of the window: FORM0's events go to the program from the
    // first run on, and FORM0 takes its starting look.
    void Attache_Evenements() { evenements_attaches_ = true; }
    bool Evenements_Attaches() const { return evenements_attaches_; }
    void Aspect_Initial();

    // Runs `action`, taking any exception that escapes it to Gestion_Erreurs_Externes.
    template <typename F> void Protege(F&& action);

    QTimer Timer1;

    // FORM0's canvas: what is drawn on it is kept and shown by every repaint. At
    // least as large as the window; new parts take the window's colour.
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }

  protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    int64_t Recoit_Message(const messages::Trame& trame);

    messages::Serveur serveur_;
    Canevas_Persistant canevas_;
    bool evenements_attaches_ = false;
};

template <typename F> void TForm1::Protege(F&& action) {
    try {
        Sous_Memoire(action, [this] { Memoire_Epuisee(); });
    } catch (const std::exception& e) {
        Gestion_Erreurs_Externes(e.what());
    } catch (...) {
        Gestion_Erreurs_Externes("Unknown exception");
    }
}
