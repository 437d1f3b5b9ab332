// qvx_ehsi.gau: the SN3308 electronic HSI and its dimmer on the avionics framework.
#include "gauge_module.h"

extern GAUGEHDR gauge_SN3308;
extern GAUGEHDR gauge_DIMMER;

GAUGE_LIBRARY(&gauge_SN3308, &gauge_DIMMER, &gauge_WICL)
