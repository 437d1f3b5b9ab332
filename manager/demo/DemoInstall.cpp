/*
 * Builds the demo's work folder in two passes. Install clears out an earlier demo folder, makes
 * the folder tree, copies the fixture's files and draws the bitmaps; InstallGenerated then adds
 * the built model, background and textures, replacing drawn files of the same name. Within both
 * passes a failed step makes the later ones be skipped. A marker file left in the work folder is
 * what allows a later run to delete it.
 */
#include "DemoInstall.h"

#include <cstdio>

#include "FixtureFiles.h"

namespace {

// Only the presence of this file is tested, not its text. Renaming it makes Install refuse work
// folders made under the old name.
const char kMarker[] = "velmaro-demo.txt";

bool Exists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool Copy(const CString& fixture, const CString& work, const char* relative) {
  if (CopyFileA(fixture + "\\" + relative, work + "\\" + relative, FALSE)) return true;
  std::printf("cannot copy %s\n", relative);
  return false;
}

// Pictures are drawn here rather than kept in the repository.
bool DrawPictures(const CString& work) {
  const CString schemes = work + "\\Velmaro\\paint schemes\\";
  const CString aircraft = work + "\\FS9\\Aircraft\\cvt64\\";
  // Bands of 8 rows alternate, beginning with a stripe at the bottom. Row 10 gives 10 / 8 = 1, no
  // stripe: red left of x = 128 and blue from there on.
  bool ok = WriteBmp24(schemes + "red_blue.bmp", 256, 64, [](int x, int row, uint8_t p[3]) {
    bool stripe = (row / 8) % 2 == 0;
    p[0] = x < 128 ? 0x20 : 0xE0;
    p[1] = stripe ? 0xF0 : 0x20;
    p[2] = x < 128 ? 0xE0 : 0x20;
  });
  // At 256 pixels wide, x runs from 0 to 255 and fits the byte exactly, so the alpha ramp does not
  // wrap.
  ok = ok && WriteGreyBmp8(schemes + "red_blue_a.bmp", 256, 64,
                           [](int x, int) { return static_cast<uint8_t>(x); });
  ok = ok && WriteBmp24(aircraft + "texture\\cvt64_interior.bmp", 64, 64,
                        [](int x, int row, uint8_t p[3]) {
                          p[0] = static_cast<uint8_t>(x * 4);
                          p[1] = static_cast<uint8_t>(row * 4);
                          p[2] = 0x80;
                        });
  ok =
      ok && WriteTextFile(aircraft + "texture\\cvt64_glass.bmp", "glass texture, copied unchanged");
  // These files hold just the registration as text, not a picture; InstallGenerated overwrites
  // them when it runs.
  for (const char* reg : {"N64DX", "N64CL"})
    ok = ok && MakeFolders(aircraft + "texture." + reg) &&
         WriteTextFile(aircraft + "texture." + reg + "\\cvt64_t.bmp", reg);
  return ok;
}

bool Install(const CString& fixture, const CString& work) {
  if (Exists(work)) {
    // This test must come before RemoveTree: it keeps a mistyped work folder with someone's own
    // files from being deleted.
    if (!Exists(work + "\\" + kMarker)) {
      std::printf("%s exists and was not made by this demo; choose another work folder\n",
                  work.GetString());
      return false;
    }
    RemoveTree(work);
  }
  // The marker is written before the fixture copies, so an install that fails while copying can
  // still be cleared by the next run.
  bool ok = MakeFolders(work + "\\Velmaro\\config") && MakeFolders(work + "\\Velmaro\\temp") &&
            MakeFolders(work + "\\Velmaro\\paint schemes") &&
            MakeFolders(work + "\\FS9\\Aircraft\\cvt64\\texture") &&
            WriteTextFile(work + "\\" + kMarker, "made by velmaro_demo\r\n");
  ok = ok && Copy(fixture, work, "Velmaro\\config\\CVT64.ini") &&
       Copy(fixture, work, "Velmaro\\config\\Panel CVT64.ini") &&
       Copy(fixture, work, "FS9\\Aircraft\\cvt64\\aircraft.cfg") && DrawPictures(work);
  return ok;
}

// The model archive, the variations' own textures and back.jpg made by the build's modelgen.
bool InstallGenerated(const CString& generated, const CString& work) {
  bool ok =
      MakeFolders(work + "\\Velmaro\\Model") &&
      CopyFileA(generated + "\\Model\\CVT64.cvm", work + "\\Velmaro\\Model\\CVT64.cvm", FALSE) &&
      CopyFileA(generated + "\\back.jpg", work + "\\Velmaro\\back.jpg", FALSE);
  // The target folders already exist: Install makes texture, and DrawPictures the two registration
  // folders. CopyFileA does not create missing folders.
  for (const char* folder : {"texture", "texture.N64DX", "texture.N64CL"})
    for (const char* file : {"cvt64_t.bmp", "cvt64_wing.bmp"})
      ok = ok && CopyFileA(generated + "\\textures\\" + folder + "\\" + file,
                           work + "\\FS9\\Aircraft\\cvt64\\" + folder + "\\" + file, FALSE);
  // The canopy's glass is one of the aircraft's own textures, in its own folder only.
  ok = ok && CopyFileA(generated + "\\textures\\texture\\cvt64_glass.bmp",
                       work + "\\FS9\\Aircraft\\cvt64\\texture\\cvt64_glass.bmp", FALSE);
  if (!ok)
    std::printf("cannot install the generated demo aircraft from %s\n", generated.GetString());
  return ok;
}

}  // namespace

bool InstallDemo(const CString& fixture, const CString& work, const CString& generated) {
  // The order matters, since Install may empty the work folder and makes the folders the second
  // pass copies into.
  return Install(fixture, work) && (generated.IsEmpty() || InstallGenerated(generated, work));
}
