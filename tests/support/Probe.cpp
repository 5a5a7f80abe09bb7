/*
 * Registers Probe, whose members are all defined inline in its header.
 */
#include "support/Probe.h"

REGISTER_COMPONENT(Probe)
