// The device behind a serial port's name COMn: /dev/ttyS(n-1), or the path the
// environment variable QUILLMARK_COMn gives (a pseudo-terminal, a USB adapter).
#pragma once

#include <QString>

// An empty path for a number below 1: no such port.
QString Chemin_Port_Serie(int numero);
