/* The manager program's resource ids, shared by its resource script and its code (plain
   preprocessor lines: the resource compiler reads this file too). */
#pragma once

#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
#define IDI_APPLICATION_ICON 128
#define IDB_BUTTON_NORMAL 130
#define IDB_BUTTON_PRESSED 131
#define IDC_PREVIEW_DRAG 136
#define IDB_BACKGROUND 141
#define IDB_HEADER 145
#define IDB_CREATED 146
#define IDD_LIGHT_CONTROL 147

/* Main dialog */
#define IDC_AIRCRAFT_LIST 1000
#define IDC_INSTALLED_LIST 1001
#define IDC_DELETE 1002
#define IDC_EXIT 1003
#define IDC_PROGRESS 1004
#define IDC_PREVIEW 1005
#define IDC_CREATE 1006
#define IDC_PREVIEW_AREA 1007
#define IDC_CANCEL_WIZARD 1008
#define IDC_CREATED_PICTURE 1009
#define IDC_MODIFY 1010

/* About box and light-control dialog */
#define IDC_VERSION_TEXT 1010
#define IDC_LIGHT_LIST 1010

/* The system-menu command of the About box */
#define IDM_ABOUTBOX 0x0010
