// Resource ids of the small controls' test art (small_controls.rc).
#pragma once

#define IDB_TEST_QUADRANTS 501      // 64 x 48: red, green / blue, yellow quadrants
#define IDB_TEST_BUTTON_NORMAL 502  // 140 x 28 each
#define IDB_TEST_BUTTON_PRESSED 503
#define IDB_TEST_BUTTON_DISABLED 504
