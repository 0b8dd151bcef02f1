// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_GOTO() {}
void Commande_GOSUB() {}
void Commande_RETURN() {}
void Commande_LABEL() {}
void Commande_RESTORE_LABEL() {}
void Commande_ON_ERROR_GOTO() {}
void Commande_OFF_ERROR_GOTO() {}
void Commande_END() {}
void Commande_STOP() {}
void Commande_TERMINATE() {}
void Commande_CHAIN() {}
