// How the keyboard and the mouse move the preview's camera (the fields of CModel). Each change
// shows at the next timer frame; distance is kept within 0 .. 30 when drawn.
#pragma once

#include <windows.h>

class CModel;

// The preview-camera keys of the keyboard hook (the numeric keypad, + and -, the arrow keys),
// applied for one key-down message; other keys change nothing. Returns whether the key is one
// of them.
bool ApplyPreviewKey(CModel& model, UINT virtualKey);

// The camera change of one mouse-move message in the preview frame (key flags as WM_MOUSEMOVE
// gives them); lastX and lastY are the previous message's position and become this one's.
void ApplyPreviewDrag(CModel& model, UINT flags, int x, int y, int& lastX, int& lastY);
