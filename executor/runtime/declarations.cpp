// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_DIM() {}
void Commande_DIM_LOCAL() {}
void Commande_FREE() {}
