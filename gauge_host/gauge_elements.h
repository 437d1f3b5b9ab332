// Typed element builders and the chain linker.
//
// A builder returns a complete element record of its kind: the fields the host reads are set
// from the arguments, every other field is zero. A value function is a template argument: the
// builder puts its guard adapter (gauge_guard.h) into the record. A value may instead name a
// host token (Token::X, host_tokens.h), which the host then reads itself; nullptr means none.
//
//   ELEMENT_STATIC_IMAGE g_background = StaticImage(kBackgroundBitmap);
//   ELEMENT_NEEDLE g_needle = Needle<NeedleValue>(kNeedleBitmap, {128, 243}, {85, 85}, kScale);
//   ELEMENT_ICON g_lamp = Icon<LampValue>(kLampBitmap, {30, 91}, 2);
//   ElementChain g_elements(g_background, g_needle, g_lamp);  // drawing order
//
// The chain links each element to the next through its first next-element link (the order the
// host draws in and the positions FindListElement counts); its `first` is the gauge's element
// list (ElementList). Elements and chain are static; the chain links them when the library is
// loaded, before the host can read them.
#pragma once

#include <cstring>
#include <type_traits>

#include "gauge_guard.h"
#include "host_abi.h"

namespace gauge_kit_detail {

template <auto Source>
constexpr bool kIsToken = std::is_integral_v<decltype(Source)> || std::is_enum_v<decltype(Source)>;

// Puts a value source into an element: a token into its source record, a function into its
// update callback.
template <typename Element, auto Source, typename Callback>
void SetSource(MODULE_VAR& var, Callback& callback) {
  if constexpr (kIsToken<Source>) {
    var.id = static_cast<GAUGE_TOKEN>(Source);
    callback = nullptr;
  } else {
    var.id = MODULE_VAR_NONE;
    callback = ElementValueOf<Element, Source, Callback>();
  }
}

template <typename Element>
Element ElementOf(ELEMENT_TYPE_ENUM type, ID bitmap, PIXPOINT position, FLAGS flags) {
  Element e{};
  e.element_type = type;
  e.resource_id = bitmap;
  e.position = position;
  e.image_flags = flags;
  return e;
}

}  // namespace gauge_kit_detail

inline ELEMENT_STATIC_IMAGE StaticImage(ID bitmap, PIXPOINT position = {0, 0}, FLAGS flags = 0) {
  return gauge_kit_detail::ElementOf<ELEMENT_STATIC_IMAGE>(ELEMENT_TYPE_STATIC_IMAGE, bitmap,
                                                           position, flags);
}

// A needle turning about `position` on the gauge; `pivot` is the turning point in its bitmap.
// The host calibrates `table` (value to direction) at install. maxDegreesPerTick 0: no limit.
template <auto Value, unsigned N>
ELEMENT_NEEDLE Needle(ID bitmap, PIXPOINT position, PIXPOINT pivot, NONLINEARITY (&table)[N],
                      FLAGS flags = IMAGE_USE_TRANSPARENCY, SINT32 maxDegreesPerTick = 0) {
  auto e =
      gauge_kit_detail::ElementOf<ELEMENT_NEEDLE>(ELEMENT_TYPE_NEEDLE, bitmap, position, flags);
  e.ofs = pivot;
  gauge_kit_detail::SetSource<ELEMENT_NEEDLE, Value>(e.source_var, e.update_cb);
  e.nonlinearity_table = table;
  e.nonlinearity_table_size = N;
  e.max_degrees_per_tick = maxDegreesPerTick;
  return e;
}

// An icon of `count` consecutive bitmaps from `bitmap`; the value selects one (-1: none).
template <auto Value>
ELEMENT_ICON Icon(ID bitmap, PIXPOINT position, SINT32 count,
                  FLAGS flags = IMAGE_USE_TRANSPARENCY) {
  auto e = gauge_kit_detail::ElementOf<ELEMENT_ICON>(ELEMENT_TYPE_ICON, bitmap, position, flags);
  gauge_kit_detail::SetSource<ELEMENT_ICON, Value>(e.source_var, e.update_cb);
  e.switch_type = ICON_SWITCH_TYPE_SET_CUR_ICON;
  e.scale = 1.0;
  e.num_icons = count;
  return e;
}

// A bitmap moved from `position` by value x scale pixels along each axis.
template <auto ValueX, auto ValueY>
ELEMENT_SLIDER Slider(ID bitmap, PIXPOINT position, FLOAT64 scaleX, FLOAT64 scaleY,
                      FLAGS flags = IMAGE_USE_TRANSPARENCY) {
  auto e =
      gauge_kit_detail::ElementOf<ELEMENT_SLIDER>(ELEMENT_TYPE_SLIDER, bitmap, position, flags);
  gauge_kit_detail::SetSource<ELEMENT_SLIDER, ValueX>(e.source_var_x, e.update_x_cb);
  gauge_kit_detail::SetSource<ELEMENT_SLIDER, ValueY>(e.source_var_y, e.update_y_cb);
  e.scale_x = scaleX;
  e.scale_y = scaleY;
  return e;
}

struct ValueRange {
  FLOAT64 min, max;
};

// A bitmap seen through the gauge's window, shifted across [min, max] of each axis' value.
template <auto ValueX, auto ValueY>
ELEMENT_MOVING_IMAGE MovingImage(ID bitmap, PIXPOINT position, ValueRange x, ValueRange y,
                                 FLAGS flags = IMAGE_USE_TRANSPARENCY) {
  auto e = gauge_kit_detail::ElementOf<ELEMENT_MOVING_IMAGE>(ELEMENT_TYPE_MOVING_IMAGE, bitmap,
                                                             position, flags);
  gauge_kit_detail::SetSource<ELEMENT_MOVING_IMAGE, ValueX>(e.source_var_x, e.update_x_cb);
  gauge_kit_detail::SetSource<ELEMENT_MOVING_IMAGE, ValueY>(e.source_var_y, e.update_y_cb);
  e.min_x = x.min, e.max_x = x.max;
  e.min_y = y.min, e.max_y = y.max;
  return e;
}

// A bitmap shifted along x and y and turned (value 0) about `reference`, its centre in the
// bitmap.
template <auto ValueX, auto ValueY, auto Angle>
ELEMENT_SPRITE Sprite(ID bitmap, PIXPOINT position, PIXPOINT reference, FLOAT64 scaleX,
                      FLOAT64 scaleY, FLOAT64 scaleAngle, FLAGS flags = IMAGE_USE_TRANSPARENCY) {
  auto e =
      gauge_kit_detail::ElementOf<ELEMENT_SPRITE>(ELEMENT_TYPE_SPRITE, bitmap, position, flags);
  gauge_kit_detail::SetSource<ELEMENT_SPRITE, ValueX>(e.source_var_x, e.update_x_cb);
  gauge_kit_detail::SetSource<ELEMENT_SPRITE, ValueY>(e.source_var_y, e.update_y_cb);
  gauge_kit_detail::SetSource<ELEMENT_SPRITE, Angle>(e.source_var_0, e.update_0_cb);
  e.scale_x = scaleX, e.scale_y = scaleY, e.scale_0 = scaleAngle;
  e.texture_scale_x = e.texture_scale_y = 1.0f;
  e.reference = reference;
  e.ofs = reference;  // the host turns the bitmap about its header's offset
  return e;
}

// How a string element draws: colours (COLORREF), font face, weight and cell height, and the
// DrawText flags (0: left, top, one line).
struct TextLook {
  COLOR32 foreground, background, highlight;
  const char* font;
  SINT32 weight;
  SINT32 charHeight;
  UINT32 drawTextFlags;
};

// The text function writes the element's text: `PCSTRINGZ Text()` (the kit copies it into the
// host's buffer, cut to maxLength) or `double Text(ELEMENT_STRING*)` (writes it itself).
template <auto Text>
FLOAT64 FSAPI GuardedStringText(ELEMENT_STRING* e) noexcept {
  return GuardedRun(0.0, [&]() -> FLOAT64 {
    if constexpr (std::is_invocable_v<decltype(Text), ELEMENT_STRING*>) {
      return Text(e);
    } else {
      PCSTRINGZ text = Text();
      if (e && e->string) {
        const size_t n = text ? std::strlen(text) : 0;
        const size_t keep = n < e->max_string_length ? n : e->max_string_length;
        if (keep) std::memcpy(e->string, text, keep);
        e->string[keep] = '\0';
      }
      return 0.0;
    }
  });
}

// A text of at most maxLength characters in a box of `size` pixels at `position`.
template <auto Text>
ELEMENT_STRING String(PIXPOINT position, PIXPOINT size, UINT16 maxLength, const TextLook& look) {
  auto e = gauge_kit_detail::ElementOf<ELEMENT_STRING>(ELEMENT_TYPE_STRING, -1, position, 0);
  e.img_size = size;
  e.max_string_length = maxLength;
  e.fg_color = look.foreground;
  e.bg_color = look.background;
  e.hilite_color = look.highlight;
  if (look.font) std::strncpy(e.font_name, look.font, sizeof e.font_name - 1);
  e.font_weight = look.weight;
  e.char_height = look.charHeight;
  e.draw_text_flags = look.drawTextFlags;
  e.update_cb = &GuardedStringText<Text>;
  return e;
}

// Links elements in drawing order; see the top of the file.
template <unsigned N>
class ElementChain {
 public:
  template <typename... Elements>
  explicit ElementChain(Elements&... elements) {
    static_assert(sizeof...(Elements) == N && N > 0, "one chain entry per element");
    PELEMENT_HEADER list[N] = {reinterpret_cast<PELEMENT_HEADER>(&elements)...};
    first = list[0];
    for (unsigned i = 0; i < N; ++i) {
      next_[i][0] = i + 1 < N ? list[i + 1] : nullptr;
      next_[i][1] = nullptr;
      list[i]->next_element = i + 1 < N ? next_[i] : nullptr;
    }
  }
  ElementChain(const ElementChain&) = delete;
  ElementChain& operator=(const ElementChain&) = delete;

  PELEMENT_HEADER first;  // the gauge header's element list points here

 private:
  PELEMENT_HEADER next_[N][2];
};
template <typename... Elements>
ElementChain(Elements&...) -> ElementChain<sizeof...(Elements)>;

// A header's element list: a chain, or nullptr for a gauge without elements (the host then
// finds an empty list).
template <unsigned N>
constexpr PPELEMENT_HEADER ElementList(ElementChain<N>& chain) {
  return &chain.first;
}
inline PELEMENT_HEADER g_noElements = nullptr;
constexpr PPELEMENT_HEADER ElementList(std::nullptr_t) { return &g_noElements; }
