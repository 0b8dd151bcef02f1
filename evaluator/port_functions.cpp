// Functions that read ports, F(N): PARALLEL_INP (a byte of the parallel port,
// through the library PARALLEL_ON loaded) and SERIAL_PORT_EXISTS (whether the
// port COMn can be opened now).
#include <QSerialPort>
#include <cmath>

#include "evaluator/calls.h"
#include "kernel/objects.h"
#include "kernel/parallel_port.h"
#include "platform/serial_names.h"

namespace {

// The port's state is tested before its number; the bounds apply to the number as
// written (1000.4 is refused, 999.6 reads port 1000).
void Parallel_Inp(const Appel& a) {
    double x;
    if (!a.Lit_Nombre(1, x)) return;
    if (!Port_Parallele.Actif) {
        a.Echec(Detail::Port_Parallele_Non_ON);
        return;
    }
    if (!(x >= 0 && x <= 1000)) {
        a.Echec(Detail::Port_Hors_Limites);
        return;
    }
    a.Resultat(Lit_Port_Parallele(int32_t(std::nearbyint(x))));
}

// A port that a SERIAL object of the program holds open counts as taken, as
// another program's does.
bool Tenu_Par_Le_Programme(const QString& nom) {
    for (QObject* o : Instances_Objets[SERIAL])
        if (auto* port = qobject_cast<QSerialPort*>(o);
            port && port->isOpen() && port->portName() == nom)
            return true;
    return false;
}

// Never fails: 1 when the port opens with the default settings, else 0.
void Serial_Port_Exists(const Appel& a) {
    int32_t n;
    if (!a.Lit_Arrondi(1, n)) return;
    const QString chemin = Chemin_Port_Serie(n);
    bool existe = false;
    if (!chemin.isEmpty()) {
        QSerialPort port(chemin);
        existe = !Tenu_Par_Le_Programme(port.portName()) && port.open(QIODevice::ReadWrite);
    }
    a.Resultat(existe ? 1 : 0);
}

const Fonction_Integree Ports[] = {
    {"PARALLEL_INP", Parallel_Inp},
    {"SERIAL_PORT_EXISTS", Serial_Port_Exists},
};

} // namespace

extern const Fonctions Fonctions_Ports{Ports};
