// The kinds of system objects.
#include "controls/kind.h"

static_assert(CHART == Nombre_Types_Objets);
