/*
 * Gives both key strings their one definition, constructed during static initialisation.
 */
#include "app/AppGlobals.h"

const std::string SIM = "SIM";
const std::string DATA = "DATA";
