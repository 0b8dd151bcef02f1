// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_READ() {}
void Commande_RESTORE() {}
void Commande_INPUT() {}
void Commande_INPUT_SOURCE_IS() {}
void Commande_INPUT_MARK_ON() {}
void Commande_INPUT_MARK_OFF() {}
void Commande_INPUT_REDO_ON() {}
void Commande_INPUT_REDO_OFF() {}
void Commande_INPUT_VISIBLE_ON() {}
void Commande_INPUT_VISIBLE_OFF() {}
