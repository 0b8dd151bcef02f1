// Placeholder: the structure passes are being written.
#include "kernel/structures.h"
void Controle_Structure_IF() {}
void Controle_Structure_FOR() {}
void Controle_Structure_WHILE() {}
void Controle_Structure_REPEAT() {}
void Controle_Structure_SELECT() {}
