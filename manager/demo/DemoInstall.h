// The bundled demo installation: a simulator folder with the demo aircraft (its aircraft.cfg,
// textures and texture folders) and a manager folder (aircraft-type and panel files, a paint
// template with its alpha map, the model archive and the preview background), written into
// a work folder by the demo command, the walk through the manager program and the tests.
#pragma once

#include "afxwin.h"

// Installs into work (work\FS9 is the simulator folder, work\Velmaro the manager's) from the
// bundled fixture folder and, when generated is not empty, the build's generated demo
// aircraft (model archive, variation textures, back.jpg). A work folder this function did not
// make is never removed: false then, as for any failure (told on stdout).
bool InstallDemo(const CString& fixture, const CString& work, const CString& generated);
