/*
 * Port 1 becomes /dev/ttyS0 and port 3 /dev/ttyS2, unless a non-empty environment variable gives
 * another path.
 */
#include "platform/serial_names.h"

#include <QByteArray>
#include <string>

QString Chemin_Port_Serie(int numero) {
    if (numero < 1) return {};
    const QByteArray autre = qgetenv(("QUILLMARK_COM" + std::to_string(numero)).c_str());
    if (!autre.isEmpty()) return QString::fromLocal8Bit(autre);
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}
