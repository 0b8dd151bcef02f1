/*
 * Builds the object with a null picture, from the member's initialiser.
 */
#include "controls/image.h"

Objet_IMAGE::Objet_IMAGE() = default;
