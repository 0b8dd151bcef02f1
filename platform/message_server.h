// The receiving side of the message layer inside a Qt program: the event loop of
// the main thread reads every connection as its bytes come, never waiting for a
// sender, and hands each whole frame to the window's handler like a window
// message, one at a time, in the order the frames arrive: the order they become
// whole, so a slow sender accepted first goes after a quick one.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

class QSocketNotifier;

namespace messages {

class Serveur : public QObject {
    Q_OBJECT
  public:
    using Gestionnaire = std::function<int64_t(const Trame&)>;

    explicit Serveur(QObject* parent = nullptr);
    ~Serveur() override;

    // Listens as `nom`; false when the folder is refused or the socket cannot be
    // bound, with the reason in Refus() (empty while listening).
    bool Ecoute_Sous(const std::string& nom, Gestionnaire gestionnaire);
    const std::string& Refus() const { return refus_; }

  private:
    struct Connexion;
    void Accueille();
    void Lit(Connexion* connexion);
    void Lache(Connexion* connexion);
    void Balaie();
    void Sert();

    Ecoute ecoute_;
    QSocketNotifier* notificateur_ = nullptr;
    Gestionnaire gestionnaire_;
    std::vector<std::unique_ptr<Connexion>> connexions_; // accepted, until swept once closed
    std::deque<Connexion*> pretes_; // whole frames not served yet, first come first
    bool sert_ = false;             // a handler runs: the next frame waits for its reply
    std::string refus_;
};

} // namespace messages
