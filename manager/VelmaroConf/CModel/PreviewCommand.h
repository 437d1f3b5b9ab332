// The work of the Preview button (the main dialog's OnPreviewAircraft): prepares the selected
// variation's textures, or the textures being cut for a new one, in the work folder, loads the
// aircraft type's model with them into the preview, and empties the work folder again.
#pragma once

// selectedItemId: the id of the aircraft list's selected item (a variation header, or a wizard
// item 100001 .. 100006 while the creation wizard runs). Returns true when the work folder
// could be emptied afterwards: the caller then shows the light-control dialog and names the
// button "Refresh Aircraft". The wait cursor is shown during the work and the work folder is
// emptied whatever failed on the way (each failure has been reported).
bool PreviewAircraft(int selectedItemId);
