/*
 * Closes the library if loaded, then clears its handle and entry points.
 */
#include "kernel/parallel_port.h"

#include <dlfcn.h>

void Libere_Port_Parallele() {
    if (Port_Parallele.Handle_Inpout32) dlclose(Port_Parallele.Handle_Inpout32);
    Port_Parallele = {};
}
