// Placeholder: the procedure passes are being written.
#include "kernel/procedures.h"
void Controle_Structure_SUB() {}
void Controle_Structure_FNC() {}
void Extrait_Appels_FNC() {}
