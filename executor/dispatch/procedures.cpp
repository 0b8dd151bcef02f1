// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_END_SUB() {}
void Commande_END_FNC() {}
void Commande_RESULT() {}

#include "executor/dispatch/statement.h"
bool Appel_Procedure() { return false; }
