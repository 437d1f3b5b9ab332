// The window messages the parts of the property-list control exchange (list window, owning
// control, in-place editors), registered by name so no fixed numbers are needed. Every
// ItemIterator* carried in wParam is valid for the duration of a sent message; receivers copy it.
#pragma once

#include <windows.h>

extern UINT WM_KVL_WANTFOCUS;                 // wParam: virtual key (9); not -1: editor takes Tab
extern UINT WM_PROPERTY_CHANGED;              // wParam: ItemIterator*; lParam 0 or -1
extern UINT WM_PROPERTYBUTTON_CLICKED;        // wParam: ItemIterator*; answer 1 or 0
extern UINT WM_KVLPROPERTYBUTTONBKG_CLICKED;  // wParam: ItemIterator*
extern UINT WM_KVLINPLACE_LOOSEFOCUS;         // wParam: CWnd* receiving the focus
extern UINT WM_KVLINPLACE_GAINFOCUS;          // wParam: the editor (CWnd*), posted
extern UINT WM_KVLINPLACE_SHOW;               // wParam: the editor (CWnd*)
extern UINT WM_KVLREQUESTLISTBOX;             // wParam: ItemIterator*; to the owning control
extern UINT WM_KVLHOTLINK_CLICKED;            // wParam: heap ItemIterator* owned by the receiver
extern UINT WM_KVLFEEL_LIST_SETHEIGHT;        // wParam: visible rows of a drop-down list
extern UINT WM_KVL_NOTIFYPARENT_ARROWKEY;     // wParam: key (Up or Down)

// Registers the eleven messages and sets up the start-up values. Runs once before the
// application object (static initialisation of this library); calling it again is harmless
// and yields the same numbers, since the system registers by name.
void RegisterPropertyListMessages();

// Width of a drop-down button: the height of a horizontal scroll bar.
extern int DropDownButtonWidth;
