// The receiving side of the message layer inside a Qt program: frames are taken
// from the listening socket by the event loop of the main thread, one at a time in
// the order they arrive, and handed to the window's handler like window messages.
#pragma once

#include <QObject>
#include <functional>
#include <string>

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
    void Sert();

    Ecoute ecoute_;
    QSocketNotifier* notificateur_ = nullptr;
    Gestionnaire gestionnaire_;
    std::string refus_;
};

} // namespace messages
