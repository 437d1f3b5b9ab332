// Microseconds per draw of the SN3308's busiest map page at 430 x 430: the display's own drawing
// (as the gauge's pre-draw does it: frame buffer, clear, page, copy into the element) against
// the same primitives, recorded once through the drawing's sink, replayed through cairo.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "cairo_painter.h"
#include "display_frame.h"
#include "display_scenes.h"
#include "display_states.h"
#include "draw_kit.h"
#include "raster_state.h"

namespace {

// Times one map page two ways and prints the ratio. SetUpScene brings the display to its busy page
// and draws it once with kRecorder as the sink, which stores each primitive in g_commands.
// BM_Sn3308MapPage then times the real drawing through DrawOnce, and BM_Sn3308MapPageCairo times
// Replay of the stored list through CairoPainter. Both call SetUpScene first, and its static flag
// keeps the list to a single recording however often they run.
constexpr unsigned kSide = 430;

// aligned_alloc wants a size that is a multiple of the alignment; 0x208000 is a multiple of 64.
void* AllocBlock(uint32_t size, uint32_t alignment) { return std::aligned_alloc(alignment, size); }
void FreeBlock(void* p) { std::free(p); }

// One recorded primitive.
struct Command {
  // The kind says which fields below hold data; pts has two points for lines, one for circles and
  // text, n for polygons.
  enum Kind { kLine, kPolygon, kOutside, kDashedLine, kCircle, kDashedCircle, kText } kind;
  std::vector<GfxPoint> pts;
  uint32_t rgb = 0, boxRgb = 0;
  bool wide = false, bold = false, box = false;
  float radius = 0, angle = 0, size = 0, hAlign = 0;
  uint16_t pattern = 0;
  std::string text;
};
std::vector<Command> g_commands;

// The entries follow the order of DrawSink's members. They store copies of the points and text, so
// the list does not depend on the caller's arrays after the call.
const DrawSink kRecorder = {
    [](GfxPoint a, GfxPoint b, uint32_t rgb, bool wide) {
      Command c{Command::kLine, {a, b}, rgb};
      c.wide = wide;
      g_commands.push_back(c);
    },
    [](const GfxPoint* p, int n, uint32_t rgb) {
      g_commands.push_back({Command::kPolygon, std::vector<GfxPoint>(p, p + n), rgb});
    },
    [](const GfxPoint* p, int n, uint32_t rgb) {
      g_commands.push_back({Command::kOutside, std::vector<GfxPoint>(p, p + n), rgb});
    },
    [](GfxPoint a, GfxPoint b, uint16_t pattern, uint32_t rgb) {
      Command c{Command::kDashedLine, {a, b}, rgb};
      c.pattern = pattern;
      g_commands.push_back(c);
    },
    [](GfxPoint centre, float radius, uint32_t rgb) {
      Command c{Command::kCircle, {centre}, rgb};
      c.radius = radius;
      g_commands.push_back(c);
    },
    [](GfxPoint centre, float radius, float start, uint16_t pattern, uint32_t rgb) {
      Command c{Command::kDashedCircle, {centre}, rgb};
      c.radius = radius;
      c.angle = start;
      c.pattern = pattern;
      g_commands.push_back(c);
    },
    [](float x, float y, const char* text, const TextStyle& style, uint32_t rgb, uint32_t boxRgb) {
      Command c{Command::kText, {{x, y}}, rgb, boxRgb};
      c.text = text;
      // Undoes FontSetStyleEx, which divides the size by 26: a scale of 0.5 gives 13.
      // FontSetHeight changes yScale but leaves xScale alone.
      c.size = style.xScale * 26;
      c.bold = style.bold != 0;
      c.hAlign = style.hAlign;
      c.box = (style.flags & (kTextBox | kTextBoxSmooth)) != 0;
      g_commands.push_back(c);
    },
};

void Replay(ScenePainter& p) {
  p.Clear(0);
  // Replayed in recorded order, since later shapes cover earlier ones.
  for (const Command& c : g_commands) {
    switch (c.kind) {
      case Command::kLine:
        p.Line(c.pts[0], c.pts[1], c.rgb, c.wide);
        break;
      case Command::kPolygon:
        p.ConvexPolygon(c.pts.data(), int(c.pts.size()), c.rgb, 0, {0, 0}, true);
        break;
      case Command::kOutside:
        p.OutsideOf(c.pts.data(), int(c.pts.size()), c.rgb);
        break;
      case Command::kDashedLine:
        p.DashedLine(c.pts[0], c.pts[1], c.pattern, c.rgb);
        break;
      case Command::kCircle:
        p.Circle(c.pts[0], c.radius, c.rgb);
        break;
      case Command::kDashedCircle:
        p.DashedCircle(c.pts[0], c.radius, c.angle, c.pattern, c.rgb);
        break;
      case Command::kText:
        p.Text(c.pts[0].x, c.pts[0].y, c.text.c_str(), c.size, c.bold, c.hAlign, c.rgb, c.boxRgb,
               c.box);
        break;
    }
  }
}

// The gauge's pre-draw of one page.
void DrawOnce(uint16_t* element) {
  GfxResetClearColor(0, 1);
  GfxSetDesignSizeClip(430, 430);
  GfxBeginFrame(kSide, kSide);
  // The pitch is 860 bytes; keep = 0 clears the target to the colour set above.
  GfxSetTarget(element, kSide * 2, 0);
  DrawDisplayFrame(g_sndlMachine.pageCode);
  // Copies only when a shared buffer is held; otherwise the page was drawn straight into element
  // and this returns at once.
  GfxCopyToSurface(element, kSide * 2);
  GfxEndFrame();
}

void SetUpScene() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  // The reset clears tablesReady, so it must come before GfxInitTables.
  Gfx() = RasterState{};
  GfxInitTables();
  ehsitest::RunToBusyMap();
  std::vector<uint16_t> element(kSide * kSide);
  g_drawSink = &kRecorder;
  DrawOnce(element.data());
  // Switched off again, so timed draws do not add to g_commands.
  g_drawSink = nullptr;
}

void BM_Sn3308MapPage(benchmark::State& state) {
  SetUpScene();
  const FrameBufferSource src{&AllocBlock, &FreeBlock};
  GfxSetFrameBufferSource(&src);
  // The source must be set first: with none, nothing is allocated and the page is drawn directly
  // into element.
  GfxAcquireFrameBuffer();
  std::vector<uint16_t> element(kSide * kSide);
  for (auto _ : state) {
    DrawOnce(element.data());
    benchmark::DoNotOptimize(element.data());
  }
  if (const char* dir = std::getenv("QVX_RENDER_PNG_DIR"))
    ehsitest::WritePng(std::string(dir) + "/sn3308_busy_map_ours.png", element, kSide, kSide);
  // Released while the source is still set, since its release function frees the block.
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
  state.counters["primitives"] = double(g_commands.size());
}
BENCHMARK(BM_Sn3308MapPage)->Unit(benchmark::kMicrosecond);

void BM_Sn3308MapPageCairo(benchmark::State& state) {
  SetUpScene();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  CairoPainter painter(cr);
  for (auto _ : state) {
    Replay(painter);
    // Finishes pending drawing before the image bytes are read, inside the timed part.
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  if (const char* dir = std::getenv("QVX_RENDER_PNG_DIR"))
    cairo_surface_write_to_png(surface, (std::string(dir) + "/sn3308_busy_map_cairo.png").c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_Sn3308MapPageCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  auto t = RunBenchmarksTimed(&argc, argv);
  const double ours = t["BM_Sn3308MapPage"], cairo = t["BM_Sn3308MapPageCairo"];
  // Both times are needed for a ratio, and a filter can leave one benchmark out. Times are in
  // seconds, so 0.0002 prints as 200.0 us.
  if (ours > 0 && cairo > 0)
    std::printf(
        "\nSN3308 map page 430x430 (%zu primitives): ours %.1f us, cairo %.1f us, "
        "cairo/ours %.2fx\n",
        g_commands.size(), ours * 1e6, cairo * 1e6, cairo / ours);
  benchmark::Shutdown();
  return 0;
}
