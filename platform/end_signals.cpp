#include "platform/end_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Signaux[] = {SIGTERM, SIGINT, SIGHUP};

int tube[2] = {-1, -1}; // reading end, writing end

// Async-signal-safe: one byte to the pipe, errno kept; a full pipe already holds
// a signal to take.
void Gestionnaire(int numero) {
    const int erreur = errno;
    const unsigned char octet = static_cast<unsigned char>(numero);
    [[maybe_unused]] const ssize_t ecrit = ::write(tube[1], &octet, 1);
    errno = erreur;
}

void Ferme_Tube() {
    for (int& fd : tube) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

} // namespace

Signaux_Fin::Signaux_Fin(QObject* parent) : QObject(parent) {
    if (tube[0] >= 0 || ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notificateur_ = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &Signaux_Fin::Lit);
    struct sigaction action {};
    action.sa_handler = Gestionnaire;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on; the handler is taken once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int numero : Signaux) ::sigaction(numero, &action, nullptr);
}

Signaux_Fin::~Signaux_Fin() {
    if (!notificateur_) return;
    for (int numero : Signaux) std::signal(numero, SIG_DFL);
    delete notificateur_;
    Ferme_Tube();
}

void Signaux_Fin::Lit() {
    unsigned char octet;
    ssize_t lu;
    while ((lu = ::read(tube[0], &octet, 1)) == 1) emit Recu(octet);
}
