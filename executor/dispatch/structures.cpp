// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_IF() {}
void Commande_ELSE() {}
void Commande_FOR() {}
void Commande_NEXT() {}
void Commande_EXIT_FOR() {}
void Commande_WHILE() {}
void Commande_END_WHILE() {}
void Commande_EXIT_WHILE() {}
void Commande_UNTIL() {}
void Commande_EXIT_REPEAT() {}
void Commande_SELECT() {}
void Commande_CASE() {}
