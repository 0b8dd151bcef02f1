// Serves the frames of a listening socket on the main thread like window messages:
// every connection is read as its bytes come, and whole frames are served one at a
// time in the order they completed.
#include "platform/message_server.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

namespace messages {

namespace {
constexpr int Delai_Trame_Ms = 2000;   // a sender writes its frame at once after connecting
constexpr size_t Max_Connexions = 128; // more wait in the queue of the listening socket
} // namespace

// A sender's connection, from its accept until its frame is whole or it is dropped.
struct Serveur::Connexion {
    explicit Connexion(Descripteur_Unique socket)
        : fd(std::move(socket)), notificateur(fd.Valeur(), QSocketNotifier::Read) {
        delai.setSingleShot(true);
    }

    Descripteur_Unique fd;        // none once answered or dropped: then swept
    QSocketNotifier notificateur; // declared after fd: it goes before the socket is closed
    QTimer delai;                 // the frame must be whole before it fires
    Lecteur_Trame lecteur;
};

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
    notificateur_->setEnabled(connexions_.size() < Max_Connexions);
    connect(notificateur_, &QSocketNotifier::activated, this, &Serveur::Accueille);
    return true;
}

void Serveur::Accueille() {
    while (connexions_.size() < Max_Connexions) {
        Descripteur_Unique fd = ecoute_.Accepte(0);
        if (!fd) return;
        Connexion* connexion =
            connexions_.emplace_back(std::make_unique<Connexion>(std::move(fd))).get();
        connect(&connexion->notificateur, &QSocketNotifier::activated, this,
                [this, connexion] { Lit(connexion); });
        connect(&connexion->delai, &QTimer::timeout, this, [this, connexion] { Lache(connexion); });
        connexion->delai.start(Delai_Trame_Ms);
    }
    notificateur_->setEnabled(false); // until some are swept
}

void Serveur::Lit(Connexion* connexion) {
    switch (connexion->lecteur.Lit_Disponible(connexion->fd.Valeur())) {
    case Lecteur_Trame::Etat::Incomplete: return;
    case Lecteur_Trame::Etat::Refusee: Lache(connexion); return;
    case Lecteur_Trame::Etat::Complete:
        connexion->notificateur.setEnabled(false);
        connexion->delai.stop();
        pretes_.push_back(connexion);
        // Served from the event loop, not inside this notifier's signal.
        QMetaObject::invokeMethod(this, &Serveur::Sert, Qt::QueuedConnection);
    }
}

// Closes the connection now (the sender sees it at once); it is deleted by the
// sweep, as this may run inside one of its own signals.
void Serveur::Lache(Connexion* connexion) {
    connexion->notificateur.setEnabled(false);
    connexion->delai.stop();
    connexion->fd.Ferme();
    QMetaObject::invokeMethod(this, &Serveur::Balaie, Qt::QueuedConnection);
}

void Serveur::Balaie() {
    std::erase_if(connexions_, [](const std::unique_ptr<Connexion>& c) { return !c->fd; });
    if (notificateur_) notificateur_->setEnabled(connexions_.size() < Max_Connexions);
}

void Serveur::Sert() {
    // One frame at a time: the handler may pump events for a long time, and a frame
    // completed meanwhile waits for this one's reply, then this loop serves it.
    if (sert_) return;
    sert_ = true;
    QPointer<Serveur> vivant(this);
    while (!pretes_.empty()) {
        Connexion* connexion = pretes_.front();
        pretes_.pop_front();
        // Taken out first: the handler may delete us, and our connections with us.
        Descripteur_Unique fd = std::move(connexion->fd);
        const Trame trame = std::move(connexion->lecteur.Lue());
        Lache(connexion);
        Gestionnaire gestionnaire = gestionnaire_; // the handler may replace it or delete us
        Ecrit_Reponse(fd.Valeur(), gestionnaire(trame));
        fd.Ferme();
        if (!vivant) return;
    }
    sert_ = false;
}

} // namespace messages
