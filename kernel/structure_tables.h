// The structure passes run before every run: each checks that its openers and
// closers balance and pairs them in its table (kernel/tables.h), reporting a
// structure or run-time error that stops the run otherwise.
#pragma once

void Controle_Structure_IF();
void Controle_Structure_FOR();
void Controle_Structure_WHILE();
void Controle_Structure_REPEAT();
void Controle_Structure_SELECT();
