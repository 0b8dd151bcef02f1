// Placeholder: the commands of this family are being written.
#include "executor/dispatch/commands.h"

void Commande_FILE_OPEN_READ() {}
void Commande_FILE_OPEN_WRITE() {}
void Commande_FILE_OPEN_APPEND() {}
void Commande_FILE_CLOSE() {}
void Commande_FILE_WRITE() {}
void Commande_FILE_WRITELN() {}
void Commande_FILE_WRITEBUF() {}
void Commande_FILE_READ() {}
void Commande_FILE_READLN() {}
void Commande_FILE_READBUF() {}
