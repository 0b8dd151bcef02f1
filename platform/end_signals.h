// The signals that ask a process to end (SIGTERM, SIGINT, SIGHUP), taken to the
// event loop of the main thread: the handler only writes the signal's number to
// a pipe, whose reading end a QSocketNotifier watches; Recu is emitted there, so
// that the application can end in order. A second signal of the same kind, once
// the first was taken, has its default action: a program that never lets the
// event loop run again can still be ended.
#pragma once

#include <QObject>

class QSocketNotifier;

class Signaux_Fin : public QObject {
    Q_OBJECT
  public:
    // One at a time per process: the handlers are installed here.
    explicit Signaux_Fin(QObject* parent = nullptr);
    ~Signaux_Fin() override; // the default actions back, the pipe closed

  signals:
    void Recu(int numero);

  private:
    void Lit();

    QSocketNotifier* notificateur_ = nullptr;
};
