// Serves the frames of a listening socket on the main thread, one connection at a
// time, like window messages.
#include "platform/message_server.h"

#include <QPointer>
#include <QSocketNotifier>

namespace messages {

namespace {
constexpr int Delai_Trame_Ms = 2000; // a sender writes its frame at once after connecting
}

Serveur::Serveur(QObject* parent) : QObject(parent) {}

Serveur::~Serveur() {
    // The notifier goes before the socket it watches is closed.
    delete notificateur_;
}

bool Serveur::Ecoute_Sous(const std::string& nom, Gestionnaire gestionnaire) {
    if (notificateur_) {
        // Later: this may run inside a frame that the old notifier started.
        notificateur_->setEnabled(false);
        notificateur_->deleteLater();
        notificateur_ = nullptr;
    }
    refus_.clear();
    if (!ecoute_.Ouvre(nom, refus_)) return false;
    gestionnaire_ = std::move(gestionnaire);
    notificateur_ = new QSocketNotifier(ecoute_.Descripteur(), QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &Serveur::Sert);
    return true;
}

void Serveur::Sert() {
    // Off while one frame is served: the handler may pump events for a long time,
    // and the next frame must wait for this one's reply.
    notificateur_->setEnabled(false);
    if (Descripteur_Unique fd = ecoute_.Accepte(0)) {
        Trame trame;
        if (Lit_Trame(fd.Valeur(), trame, Delai_Trame_Ms)) {
            QPointer<Serveur> vivant(this);
            Gestionnaire gestionnaire = gestionnaire_; // the handler may replace it or delete us
            Ecrit_Reponse(fd.Valeur(), gestionnaire(trame));
            fd.Ferme();
            if (!vivant) return;
        }
    }
    if (notificateur_) notificateur_->setEnabled(true);
}

} // namespace messages
