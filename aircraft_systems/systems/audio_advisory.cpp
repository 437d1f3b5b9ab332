/*
 * Defines the single advisory flag, which starts switched on.
 */
#include "systems/audio_advisory.h"

FLOAT64 g_audioAdvisoryOn = 1.0;
