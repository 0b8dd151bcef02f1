/*
 * Hands the parent to QGroupBox; Index_Choisi keeps its initial -1.
 */
#include "controls/option_container.h"

Objet_CONTAINER_OPTION::Objet_CONTAINER_OPTION(QWidget* pere) : QGroupBox(pere) {}
