// SERIAL objects: the settings, opening, closing and writes of the serial port
// behind each (a QSerialPort served on the main thread). COMn is the device that
// platform/serial_names.h gives. A port that cannot be opened, and a write to a
// closed port, are no numbered errors: they are said on standard error.
#include <QSerialPort>
#include <cmath>
#include <cstdio>

#include "executor/devices/devices_commands.h"
#include "executor/objects/object_checks.h"
#include "kernel/objects.h"
#include "platform/serial_names.h"

namespace {

QSerialPort* Port(int32_t n) {
    return static_cast<QSerialPort*>(Table_Objets[size_t(n)].Composant);
}

void Signale(const QSerialPort& port, const char* action) {
    std::fprintf(stderr, "quillmark: serial port %s: %s: %s\n", qPrintable(port.portName()), action,
                 qPrintable(port.errorString()));
}

// The port of a serial object given alone (46, 47, 51, 50).
QSerialPort* Port_Seul() {
    int32_t n;
    return Objet_Seul(n, Operation::Port_Serie) ? Port(n) : nullptr;
}

bool Parmi(int32_t v, std::initializer_list<int32_t> valeurs) {
    for (int32_t x : valeurs)
        if (v == x) return true;
    return false;
}

// Applies setting R of value x (rounded: v); false when the value is refused.
template <Reglage_Serie R> bool Applique(QSerialPort& port, double x, int32_t v) {
    using enum Reglage_Serie;
    if constexpr (R == Port) {
        if (v < 1 || v > 10) return false;
        port.setPortName(Chemin_Port_Serie(v));
    } else if constexpr (R == Parite) {
        constexpr QSerialPort::Parity parites[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                   QSerialPort::EvenParity};
        if (v < 0 || v > 2) return false;
        port.setParity(parites[v]);
    } else if constexpr (R == Vitesse) {
        if (!Parmi(v, {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600,
                       115200}))
            return false;
        port.setBaudRate(v);
    } else if constexpr (R == Bits_Donnees) {
        if (v < 5 || v > 8) return false;
        port.setDataBits(QSerialPort::DataBits(v));
    } else {
        if (x >= 1.499 && x <= 1.501)
            port.setStopBits(QSerialPort::OneAndHalfStop);
        else if (v == 1 || v == 2)
            port.setStopBits(v == 1 ? QSerialPort::OneStop : QSerialPort::TwoStop);
        else
            return false;
    }
    return true;
}

template <Reglage_Serie R> constexpr Erreur Refus() {
    using enum Reglage_Serie;
    switch (R) {
    case Port: return Erreur::Port_Serie_Hors_Limites;
    case Parite: return Erreur::PARITY_Incorrecte;
    case Vitesse: return Erreur::RATE_Incorrect;
    case Bits_Donnees: return Erreur::DATA_BITS_Incorrect;
    default: return Erreur::STOP_BITS_Incorrect;
    }
}

} // namespace

// Object n (46, 47), the value (48), n existing (51) and a SERIAL (50), then the
// value's own test.
template <Reglage_Serie R> void Commande_Reglage_Serie() {
    int32_t n;
    double x;
    if (!Objet_Puis(n, Operation::Port_Serie, [&] {
            return Argument_Nombre(Contexte.Parametre[2], x, Erreur::Expression_Incorrecte);
        }))
        return;
    if (!Applique<R>(*Port(n), x, Arrondi_Commande(x))) Erreur_Execution(Refus<R>());
}

template void Commande_Reglage_Serie<Reglage_Serie::Port>();
template void Commande_Reglage_Serie<Reglage_Serie::Parite>();
template void Commande_Reglage_Serie<Reglage_Serie::Vitesse>();
template void Commande_Reglage_Serie<Reglage_Serie::Bits_Donnees>();
template void Commande_Reglage_Serie<Reglage_Serie::Bits_Arret>();

void Commande_SERIAL_OPEN() {
    QSerialPort* port = Port_Seul();
    if (port && !port->isOpen() && !port->open(QIODevice::ReadWrite)) Signale(*port, "open");
}

void Commande_SERIAL_CLOSE() {
    if (QSerialPort* port = Port_Seul()) port->close();
}

// The text's bytes as they are; what the port can take at once is written now,
// the rest as the event loop turns.
void Commande_SERIAL_WRITE() {
    int32_t n;
    std::string texte;
    if (!Objet_Puis(n, Operation::Port_Serie,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    QSerialPort& port = *Port(n);
    if (!port.isOpen()) {
        std::fprintf(stderr, "quillmark: serial port %s: write: the port is not open\n",
                     qPrintable(port.portName()));
        return;
    }
    if (port.write(texte.data(), qint64(texte.size())) < 0) {
        Signale(port, "write");
        return;
    }
    port.flush();
}
