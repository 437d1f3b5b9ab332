// Creating a variation of the selected aircraft: its texture folder, the textures copied,
// converted or cut from the paint template, and the new fltsim section in aircraft.cfg.
#pragma once

#include <windows.h>

#include "afxwin.h"

struct IDirect3D8;
struct IDirect3DDevice8;

// The creation's progress display (the main dialog's text progress bar).
class CreationProgress {
 public:
  virtual ~CreationProgress() = default;
  virtual void SetRange(int lower, int upper) = 0;
  virtual void SetPos(int pos) = 0;
  // Bar gradient from..to, background and text colour (COLORREF).
  virtual void SetColours(COLORREF from, COLORREF to, COLORREF background, COLORREF text) = 0;
};

class CreatePlane {
 public:
  // The converter works on this Direct3D device (not owned; null means every conversion fails
  // with its report). progress may be null.
  CreatePlane(IDirect3D8* d3d, IDirect3DDevice8* device, CreationProgress* progress);

  // Fills a new texture folder (folder ends with "\") for the selected aircraft; FALSE when
  // the folder cannot be made or a cut failed (the caller removes the folder then).
  BOOL MakeTextures(const CString& folder);
  // Completes the new entry (the last one) from fltsim.0 with the given texture-folder name
  // and writes every variation of the selected aircraft; FALSE when aircraft.cfg cannot be
  // written (why, when given, says what happened; the file is left as it was).
  BOOL WriteVariation(const CString& textureName, bool reuseTexture, CString* why = nullptr);
  // One rectangle of a loaded template (a DIB section) as a 24-bit BMP file.
  static BOOL CutTexture(const CString& outputPath, int width, int height, HBITMAP templateBitmap,
                         int left, int top);

 private:
  BOOL CutSlot(int slot, HBITMAP templateBitmap, HBITMAP alphaBitmap);

  IDirect3D8* d3d_;
  IDirect3DDevice8* device_;
  CreationProgress* progress_;
  bool toldNoAlpha_ = false;  // the missing _a.bmp is told once per creation
};

enum class CreateResult {
  kCreated,         // aircraft.cfg holds the new or changed variation
  kRefused,         // nothing done; a message said why
  kTexturesFailed,  // a texture could not be cut: no section written, the new folder removed
  kWriteFailed,     // aircraft.cfg could not be written; a message said so
};

// The work of the Create button on the selected aircraft, whose entry fltsimCount holds the
// wizard's answers (or, with modify, whose entries were edited in place): checks the answers,
// makes the texture folder and textures (unless reuseTexture), writes aircraft.cfg and empties
// the work folder. The caller refills the lists afterwards in every case.
CreateResult CreateVariation(bool modify, bool reuseTexture, CreationProgress* progress);

// Deletes every file of programFolder\temp\; false when the folder cannot be listed.
bool EmptyWorkFolder();

// A paint template or alpha map as a DIB section, its headers checked against the file's length
// first: the system's loader would read past the end of a file cut short. Null when the file
// cannot be opened (*missing, when given, set if it does not exist) or is damaged; *problem
// then says why, starting with the file's name.
HBITMAP LoadCheckedBitmap(const CString& path, CString* problem, bool* missing = nullptr);

// True when value can be one folder name in the aircraft's folder; otherwise tells the user
// why ("The <what> \"<value>\" cannot be used as a folder name: ...") and returns false.
bool AcceptFolderName(const char* what, const CString& value);
