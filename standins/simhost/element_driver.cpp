// The host's work on element lists: loading bitmaps and handing out images at install, element
// values at update, marking drawn elements at plot, releasing at kill.
#include <windows.h>

#include <cmath>
#include <cstring>

#include "element_math.h"
#include "host_impl.h"

namespace simhost {
namespace {

// Carries gauge elements through their life, keeping one ElementState per element header in the
// elements map. ElementsInstall creates the state, decodes bitmaps and publishes pointers to its
// images and text buffers in the gauge's own structures. ElementsInitialize and ElementsUpdate
// then fill source variables and turn them, through the gauge's callbacks, into positions, angles,
// icon indexes and rendered text. ElementsPlot takes a copy of DIB pixels, and ElementsKill
// withdraws the pointers and frees everything when the last install is undone. Update and plot
// skip elements that have no state, so install has to come first.
const char* GaugeNameOf(PELEMENT_HEADER e) {
  return e && e->gauge_header && e->gauge_header->gauge_name ? e->gauge_header->gauge_name : "?";
}

// A 16-bit (RGB 1555) top-down DIB section selected into its own memory DC.
bool CreateDib(ElementState& st, int w, int h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height makes row 0 the top row, so bits can be walked downwards from its start.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 16;
  bi.bmiHeader.biCompression = BI_RGB;  // 16-bit BI_RGB is x1r5g5b5
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib || !bits) return false;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(dib);
    return false;
  }
  // The DC's original bitmap is kept because ReleaseState must select it back before the DC and
  // the DIB can be deleted.
  st.old_bitmap = SelectObject(dc, dib);
  st.dc = dc;
  st.dib = dib;
  st.bits = static_cast<uint8_t*>(bits);
  // DIB rows are padded to four bytes: a width of 5 needs 10 bytes and gets a pitch of 12.
  st.pitch = ((w * 2) + 3) & ~3;
  st.final_image = IMAGE{};
  st.final_image.format = IMG_15_BIT;
  st.final_image.dim = {w, h};
  st.final_image.pitch = UINT32(st.pitch);
  st.final_image.len = UINT32(st.pitch * h);
  // The image shares the DIB's memory, so GDI drawing through the DC and direct pixel writes by
  // the gauge reach the same picture.
  st.final_image.image = reinterpret_cast<char*>(bits);
  return true;
}

// Frees the GDI objects and takes back the pointers that install put into the gauge's element. It
// must run while st still exists, since the element may point into it.
void ReleaseState(ElementState& st, PELEMENT_HEADER e) {
  if (st.dc) {
    // The DIB has to leave the DC first, because GDI does not delete a bitmap that is still
    // selected.
    SelectObject(static_cast<HDC>(st.dc), static_cast<HGDIOBJ>(st.old_bitmap));
    DeleteDC(static_cast<HDC>(st.dc));
  }
  if (st.dib) DeleteObject(static_cast<HGDIOBJ>(st.dib));
  if (e->element_type == ELEMENT_TYPE_STATIC_IMAGE) {
    auto* s = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e);
    // Cleared only if it is still the pointer published at install; an image the gauge set itself
    // is left alone.
    if (s->image_data.final == &st.final_image) s->image_data.final = nullptr;
    s->hdc = nullptr;
    s->hbmp = nullptr;
  } else if (e->element_type == ELEMENT_TYPE_STRING) {
    auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
    // Both strings point into buffers owned by the state, which disappear when ElementsKill erases
    // it.
    s->string = nullptr;
    s->string_old = nullptr;
  }
}

// Draws a string element's text with GDI in its colours and font, into st.text.
void RenderText(ELEMENT_STRING* s, ElementState& st) {
  const int w = s->img_size.x > 0 ? s->img_size.x : 1, h = s->img_size.y > 0 ? s->img_size.y : 1;
  // An oversized element returns early and keeps whatever st.text held before.
  if (w > 4096 || h > 4096) return;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  // At 32 bits a row is exactly w * 4 bytes with no padding, which lets the copy below run over w
  // * h pixels as one flat array.
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  // Either object may have been created without the other, so each is released separately.
  if (!dib || !dc || !bits) {
    if (dib) DeleteObject(dib);
    if (dc) DeleteDC(dc);
    return;
  }
  HGDIOBJ old_bmp = SelectObject(dc, dib);
  const COLORREF fg = s->use_user_color ? s->user_color : s->fg_color;
  RECT r{0, 0, w, h};
  HBRUSH bg = CreateSolidBrush(s->bg_color);
  FillRect(dc, &r, bg);
  DeleteObject(bg);
  char face[33];
  // The 32-byte name may fill its field without a terminator, so the extra byte in face supplies
  // one.
  std::memcpy(face, s->font_name, 32);
  face[32] = '\0';
  HFONT font =
      CreateFontA(s->char_height > 0 ? s->char_height : h, s->char_width, 0, 0, s->font_weight, 0,
                  0, 0, s->font_charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  NONANTIALIASED_QUALITY, DEFAULT_PITCH, face[0] ? face : "Arial");
  HGDIOBJ old_font = SelectObject(dc, font);
  SetTextColor(dc, fg);
  // Keeps the filled background visible between the letters instead of painting a box behind the
  // text.
  SetBkMode(dc, TRANSPARENT);
  const UINT flags = s->draw_text_flags ? s->draw_text_flags : (DT_LEFT | DT_TOP | DT_SINGLELINE);
  if (s->string) DrawTextA(dc, s->string, -1, &r, flags | DT_NOPREFIX);
  // GDI may batch drawing calls; without the flush the pixels read below could be missing the
  // text.
  GdiFlush();
  st.text = Raster(w, h);
  const uint32_t* p = static_cast<const uint32_t*>(bits);
  // Drops the unused top byte, leaving 24 bits of colour per pixel.
  for (int i = 0; i < w * h; ++i) st.text.px[size_t(i)] = p[i] & 0xFFFFFF;
  // Font and bitmap are swapped out before deletion, as neither can be deleted properly while
  // selected.
  SelectObject(dc, old_font);
  DeleteObject(font);
  SelectObject(dc, old_bmp);
  DeleteDC(dc);
  DeleteObject(dib);
}

}  // namespace

bool Host::Impl::LoadBitmap(void* module, int id, Raster* out, std::string* error) {
  // Integer resource ids occupy 16 bits, so only 1 to 65535 can be looked up. Callers that do not
  // want the reason may pass a null error.
  if (id <= 0 || id > 0xFFFF) {
    if (error) *error = "no bitmap id";
    return false;
  }
  HMODULE m = static_cast<HMODULE>(module);
  HRSRC res = FindResourceA(m, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  HGLOBAL data = res ? LoadResource(m, res) : nullptr;
  const void* bytes = data ? LockResource(data) : nullptr;
  if (!bytes) {
    if (error) *error = "bitmap " + std::to_string(id) + " not found";
    return false;
  }
  // A bitmap resource has no file header and starts at its info header, hence the packed DIB
  // decoder. The locked resource memory belongs to the module and is not freed here.
  return DecodePackedDib(static_cast<const uint8_t*>(bytes), SizeofResource(m, res), out, error);
}

void Host::Impl::ElementsQuery(PELEMENT_HEADER root) {
  // Failure conditions are not simulated; nothing to register.
  (void)root;
}

// Prepares each element by type. The map entry is created on first sight, and pointers into it are
// handed to the gauge, so the state must stay in place until ElementsKill.
void Host::Impl::ElementsInstall(PELEMENT_HEADER root, void* resource) {
  ForEachElement(root, [&](PELEMENT_HEADER e) {
    ElementState& st = elements[e];
    // Counts users: the first install sees 0 and continues, a second sees 1 and returns. Each
    // install therefore needs its own ElementsKill.
    if (st.installs++ > 0) return;  // shared by another instance: already installed
    // Returns whether a picture was decoded. A failure becomes a gauge fault only for a positive
    // id on a non-string element; an element without an id is left without a picture quietly.
    auto load = [&](int id, Raster* out) {
      std::string why;
      if (LoadBitmap(resource, id, out, &why)) return true;
      // A gauge whose element has no picture shows nothing there: the gauge's fault.
      if (e->element_type != ELEMENT_TYPE_STRING && id > 0)
        RecordFault(std::string(GaugeNameOf(e)) + " element install",
                    "element bitmap missing: " + why);
      return false;
    };
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE: {
        auto* s = reinterpret_cast<ELEMENT_STATIC_IMAGE*>(e);
        Raster bmp;
        const bool have = load(e->resource_id, &bmp);
        if (have) st.bitmaps.push_back(bmp);
        if (s->image_flags & IMAGE_CREATE_DIBSECTION) {
          // Without a bitmap the image takes the gauge's size in pixels.
          PGAUGEHDR g = e->gauge_header;
          // With a 100 by 50 bitmap the DIB is 100 by 50; without one it takes the gauge's size,
          // and any dimension that is missing or not positive becomes 1.
          const int w = have ? bmp.w : (g && g->size.x > 0 ? g->size.x : 1);
          const int h = have ? bmp.h : (g && g->size.y > 0 ? g->size.y : 1);
          if (CreateDib(st, w, h)) {
            // Starts the drawing surface with the resource picture, so the gauge draws over it.
            if (have) ToRgb1555(bmp, st.bits, w, h, st.pitch);
            s->hdc = st.dc;
            s->hbmp = st.dib;
            s->image_data.final = &st.final_image;
          } else {
            Event(std::string(GaugeNameOf(e)) + ": cannot create the element's DIB section");
          }
        }
        break;
      }
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        Raster bmp;
        if (load(e->resource_id, &bmp)) st.bitmaps.push_back(bmp);
        n->reference = e->position;
        // Prepares the table with the element's position before ElementsUpdate passes the same
        // table to NeedleDegrees.
        CalibrateNonlinearity(n->nonlinearity_table, n->nonlinearity_table_size, e->position);
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* ic = reinterpret_cast<ELEMENT_ICON*>(e);
        // Icon bitmaps are consecutive resources from the element's id.
        const int count = ic->num_icons > 0 && ic->num_icons <= 256 ? ic->num_icons : 0;
        st.bitmaps.resize(size_t(count));
        // Each icon has its own slot, so a failed load leaves an empty raster there and the
        // following icons keep their index. With id 200 and 3 icons, resources 200, 201 and 202
        // fill slots 0, 1 and 2.
        for (int i = 0; i < count; ++i) load(e->resource_id + i, &st.bitmaps[size_t(i)]);
        // Marks that no icon is chosen until the first update.
        ic->cur_icon = -1;
        break;
      }
      case ELEMENT_TYPE_STRING: {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        // One extra byte for the terminator: a maximum length of 8 gives buffers of 9.
        const size_t n = size_t(s->max_string_length) + 1;
        st.string_buf.assign(n, '\0');
        st.string_old.assign(n, '\0');
        // The gauge writes straight into this buffer, so it must not be resized while the element
        // is installed.
        s->string = st.string_buf.data();
        s->string_old = st.string_old.data();
        s->sel_str = s->sel_end = -1;
        break;
      }
      case ELEMENT_TYPE_SLIDER:
      case ELEMENT_TYPE_MOVING_IMAGE:
      case ELEMENT_TYPE_SPRITE: {
        Raster bmp;
        if (load(e->resource_id, &bmp)) st.bitmaps.push_back(bmp);
        // A moving image's or a sprite's id names its window (the mask); the picture that
        // moves (and turns) behind it is the next id, as the host's moving images and sprites
        // are made. Without one the id's own bitmap moves unmasked.
        Raster image;
        std::string none;
        // The next id is tried only if the first bitmap loaded, so index 0 is always the element's
        // own picture. LoadBitmap is called directly because a missing second picture is allowed
        // and must not be recorded as a fault.
        if (e->element_type != ELEMENT_TYPE_SLIDER && !st.bitmaps.empty() &&
            LoadBitmap(resource, e->resource_id + 1, &image, &none))
          st.bitmaps.push_back(image);
        break;
      }
      default:
        Event(std::string(GaugeNameOf(e)) + ": unknown element type " +
              std::to_string(e->element_type));
        break;
    }
  });
}

void Host::Impl::ElementsInitialize(PELEMENT_HEADER root) {
  // Token records of the elements are bound here, as initialize_var would.
  ForEachElement(root, [&](PELEMENT_HEADER e) {
    // The source variables sit at different places in each element type, so the header is cast by
    // its type. Types without any, such as static images, fall to the default.
    switch (e->element_type) {
      case ELEMENT_TYPE_NEEDLE:
        FillVar(&reinterpret_cast<ELEMENT_NEEDLE*>(e)->source_var);
        break;
      case ELEMENT_TYPE_ICON:
        FillVar(&reinterpret_cast<ELEMENT_ICON*>(e)->source_var);
        break;
      case ELEMENT_TYPE_STRING:
        for (auto& v : reinterpret_cast<ELEMENT_STRING*>(e)->source_var) FillVar(&v);
        break;
      case ELEMENT_TYPE_SLIDER: {
        auto* s = reinterpret_cast<ELEMENT_SLIDER*>(e);
        FillVar(&s->source_var_x), FillVar(&s->source_var_y);
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        FillVar(&m->source_var_x), FillVar(&m->source_var_y);
        break;
      }
      case ELEMENT_TYPE_SPRITE: {
        auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
        FillVar(&s->source_var_x), FillVar(&s->source_var_y), FillVar(&s->source_var_0);
        break;
      }
      default:
        break;
    }
  });
}

// Computes each element's current value in a fixed order: source variable, variable callback, then
// the element's update callback. Results go into the state and, for most types, back into the
// element for the gauge to read.
void Host::Impl::ElementsUpdate(PELEMENT_HEADER root) {
  ForEachElement(root, [&](PELEMENT_HEADER e) {
    // Checked before the lookup because operator[] would otherwise create an empty state for the
    // element.
    if (!elements.count(e)) return;  // never installed
    ElementState& st = elements[e];
    const std::string where = std::string(GaugeNameOf(e)) + " element callback";
    // A source value: the token, then its MODULE_VAR callback.
    auto source = [&](MODULE_VAR& var, MODULE_VAR_CB cb) {
      // A variable without a token is not refilled; its present contents are used as the starting
      // value.
      if (var.id != MODULE_VAR_NONE) FillVar(&var);
      double v = VarNumber(var);
      // The callback's result replaces the token's value; v changes only once the callback has
      // returned.
      if (cb)
        CallIntoGauge(where, [&] { TimedAs(nullptr, timed_phase, true, [&] { v = cb(&var); }); });
      return v;
    };
    // Then the element's own update callback, which has the last word.
    auto update = [&](double v, auto* el, auto cb) {
      // Without a callback the source value passes through unchanged.
      if (cb)
        CallIntoGauge(where, [&] { TimedAs(nullptr, timed_phase, true, [&] { v = cb(el); }); });
      return v;
    };
    // Sliders, moving images and sprites share their x/y fields by name.
    auto update_xy = [&](auto* el) {
      st.value_x = update(source(el->source_var_x, el->source_var_x_cb), el, el->update_x_cb);
      st.value_y = update(source(el->source_var_y, el->source_var_y_cb), el, el->update_y_cb);
      // Stored after both callbacks, so during those calls the fields can still show the previous
      // update's position.
      el->previous_x = st.value_x, el->previous_y = st.value_y;
    };
    switch (e->element_type) {
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        const double v = update(source(n->source_var, n->source_var_cb), n, n->update_cb);
        st.value_0 = v;
        // The angle comes from the value after the update callback, so a correction made there
        // moves the needle.
        st.needle_degrees = NeedleDegrees(n->nonlinearity_table, n->nonlinearity_table_size, v);
        n->readout_goal = v;
        // Goal and current angle are set together, so the needle jumps without easing. The fields
        // hold radians: 90 degrees is stored as about 1.5708.
        n->theta_goal = n->theta = st.needle_degrees * 3.14159265358979323846 / 180.0;
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* ic = reinterpret_cast<ELEMENT_ICON*>(e);
        const double v = update(source(ic->source_var, ic->source_var_cb), ic, ic->update_cb);
        st.value_0 = v;
        st.icon = IconIndex(ic->switch_type, v, ic->scale, ic->offset, ic->num_icons);
        // Current and target icon are equal, so no transition is left pending.
        ic->cur_icon = ic->dst_icon = st.icon;
        break;
      }
      case ELEMENT_TYPE_STRING: {
        auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
        // All three values are saved first, so the update callback can use them when it composes
        // the text.
        for (int i = 0; i < 3; ++i) s->save_var[i] = source(s->source_var[i], s->source_var_cb[i]);
        // The returned number is ignored; a string callback delivers its result by writing the
        // element's string buffer.
        update(0.0, s, s->update_cb);
        if (s->string && !st.string_buf.empty()) {
          st.string_buf.back() = '\0';  // whatever the callback wrote, the text ends in the buffer
          // Rendering is costly, so it runs only when no text image exists yet or the string
          // differs from the one last rendered.
          if (st.text.empty() || std::strcmp(s->string, st.string_old.data()) != 0) {
            // Both buffers were given the same length at install, so the whole buffer can be
            // copied, and the next update compares against it.
            std::memcpy(st.string_old.data(), st.string_buf.data(), st.string_buf.size());
            RenderText(s, st);
          }
        }
        break;
      }
      case ELEMENT_TYPE_SLIDER:
        update_xy(reinterpret_cast<ELEMENT_SLIDER*>(e));
        break;
      case ELEMENT_TYPE_MOVING_IMAGE:
        update_xy(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e));
        break;
      case ELEMENT_TYPE_SPRITE: {
        auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
        update_xy(s);
        // The third value is worked out after x and y, so its callback already sees their new
        // previous_x and previous_y.
        st.value_0 = update(source(s->source_var_0, s->source_var_0_cb), s, s->update_0_cb);
        s->previous_0 = st.value_0;
        break;
      }
      default:
        break;
    }
  });
}

void Host::Impl::ElementsGenerate(PELEMENT_HEADER root, UINT32 phase) {
  (void)root, (void)phase;  // images are composed when rendered
}

void Host::Impl::ElementsPlot(PELEMENT_HEADER root) {
  // An element is drawn when its ON_SCREEN bit is clear (it never was, or the gauge cleared the
  // bit to say its image changed); drawing sets the bit. A DIB image is shown as it was then.
  ForEachElement(root, [&](PELEMENT_HEADER e) {
    auto it = elements.find(e);
    // A hidden element keeps its ON_SCREEN bit clear, so it is drawn at the first plot after it is
    // shown again.
    if (it == elements.end() || (e->image_flags & IMAGE_HIDDEN)) return;
    if (e->image_flags & IMAGE_ON_SCREEN) return;
    ElementState& st = it->second;
    if (st.bits) {
      // Copies the pixels, so later drawing by the gauge does not show until it clears the bit and
      // another plot takes a new copy. Elements without a DIB only have their bit set.
      st.plotted = FromRgb1555(st.bits, st.final_image.dim.x, st.final_image.dim.y, st.pitch);
      st.has_plotted = true;
    }
    e->image_flags |= IMAGE_ON_SCREEN;
  });
}

// Undoes one install per element. An element with no state is skipped.
void Host::Impl::ElementsKill(PELEMENT_HEADER root) {
  ForEachElement(root, [&](PELEMENT_HEADER e) {
    auto it = elements.find(e);
    // After two installs the first kill lowers the count from 2 to 1 and stops; the second reaches
    // 0 and releases the element.
    if (it == elements.end() || --it->second.installs > 0) return;
    ReleaseState(it->second, e);
    // With the bit cleared, an element that is installed again will be drawn at its next plot.
    e->image_flags &= ~IMAGE_ON_SCREEN;
    // Comes last because it destroys the bitmaps, text buffers and image record that ReleaseState
    // has just detached from the element.
    elements.erase(it);
  });
}

}  // namespace simhost
