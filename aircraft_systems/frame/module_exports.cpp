// The library's two exports: ImportTable, which the host fills with its panel services, and
// Linkage, the module record with every gauge header in the order of gauge_list.h. The first
// gauge (ASI) owns the element list the shared element routines act on.
#include "frame/gauge_frame.h"
#include "frame/gauge_list.h"

#define CVT64SYS_LINK_GAUGE(NAME) &gauge_##NAME,
GAUGE_LIBRARY(CVT64SYS_GAUGE_LIST(CVT64SYS_LINK_GAUGE))
