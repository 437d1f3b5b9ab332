// The prefix the host runs in maps the GDI faces the gauges name to installed fonts: without the
// mapping a string element falls back to the default face and a seven-segment window reads as
// plain text.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FaceCase {
  const char* requested;
  const char* family;  // the installed family GDI must pick
};

const FaceCase kFaces[] = {
    {"QUARTZ", "DSEG7 Classic"},
    {"ARIAL", "Liberation Sans"},
    {"ARIAL NARROW", "Liberation Sans Narrow"},
};

std::string FamilyOf(const char* face) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  HGDIOBJ old = SelectObject(dc, font);
  std::string family;
  UINT size = GetOutlineTextMetricsA(dc, 0, nullptr);
  if (size > 0) {
    std::vector<char> buf(size);
    auto* otm = reinterpret_cast<OUTLINETEXTMETRICA*>(buf.data());
    if (GetOutlineTextMetricsA(dc, size, otm) != 0)
      family = buf.data() + reinterpret_cast<UINT_PTR>(otm->otmpFamilyName);
  }
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  return family;
}

TEST(WineFonts, GaugeFacesMapToInstalledFamilies) {
  for (const FaceCase& c : kFaces) EXPECT_EQ(FamilyOf(c.requested), c.family) << c.requested;
}

}  // namespace
