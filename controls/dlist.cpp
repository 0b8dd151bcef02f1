/*
 * Defines the constructor, which leaves the list empty and unsorted.
 */
#include "controls/dlist.h"

Objet_DLIST::Objet_DLIST() = default;
