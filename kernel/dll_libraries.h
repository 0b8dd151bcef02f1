// The libraries of the LIBRARY table as COMMAND and FUNCTION declarations reach
// them: a library is loaded at the first call of one of its declarations and
// stays loaded, shared by every declaration of its number, until the reset.
#pragma once

struct Tableau_Declaration_DLL;

// The entry point of a declaration. Its library is loaded first when its slot is
// not loaded: error 136 "Impossible to load DLL" when it cannot be; error 183
// when the library exports no function of the entry's name. Both errors are
// reported here, and the answer is then null.
void* Entree_Declaration_DLL(const Tableau_Declaration_DLL& declaration);
