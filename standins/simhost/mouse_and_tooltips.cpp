// Mouse events and tooltips, delivered to a gauge instance's MOUSERECT table.
#include <algorithm>
#include <cstdio>

#include "host_impl.h"
#include "mouse_hit_test.h"
#include "tooltip_format.h"

namespace simhost {

// Acts on the first area that the point hits for these flags. The row's own function wins over its
// event id, and a row with neither still counts as a hit and returns true. False means no
// instance, an unconnected one, or no matching area. The point is in gauge pixels.
bool Host::Mouse(Instance* inst, int x, int y, uint32_t flags) {
  Impl& I = *impl_;
  if (!inst || !inst->connected) return false;
  MouseHit hit;
  char what[96];
  std::snprintf(what, sizeof what, "mouse %s %d,%d 0x%08X", inst->name.c_str(), x, y, flags);
  if (!HitTest(inst->header->mouse_rect, x, y, flags, &hit)) {
    I.Event(std::string(what) + ": no area");
    return false;
  }
  const MOUSERECT* row = hit.row;
  I.Event(std::string(what) + ": area " + std::to_string(row - inst->header->mouse_rect));
  if (row->mouse_function) {
    // Starts from an empty record so that nothing of an earlier click stays in it. The relative
    // point counts from the area's box: with the box at 15,25 a click at 20,30 gives 5,5.
    I.mouse_callback = MOUSECALLBACK{};
    I.mouse_callback.relative_point = {x - hit.box.x, y - hit.box.y};
    I.mouse_callback.user_data = inst->header;
    I.mouse_callback.mouse = const_cast<PMOUSERECT>(row);
    I.mouse_callback.screen_point = {inst->x + x, inst->y + y};
    MOUSE_FUNCTION fn = row->mouse_function;
    // The function gets the address of the member, not of a copy, so the other fields filled above
    // lie around the point it receives.
    PIXPOINT* point = &I.mouse_callback.relative_point;
    I.CallIntoGauge(inst->name + " mouse function", [&] { fn(point, flags); });
  } else if (row->event_id) {
    I.panels.trigger_key_event(ID32(row->event_id), 0);
  }
  return true;
}

// Builds each argument in stages, every stage working on the result of the one before: variable,
// scale, number table and callback, id table and callback, string table and callback. The text is
// empty when there is no instance or no tooltip row.
std::string Host::Tooltip(Instance* inst, int x, int y) {
  Impl& I = *impl_;
  if (!inst) return std::string();
  const MOUSERECT* tip = nullptr;
  // The table is gauge memory: walked under the guard.
  I.CallIntoGauge(inst->name + " mouse table",
                  [&] { tip = TooltipAt(inst->header->mouse_rect, x, y); });
  if (!tip) return std::string();
  // A tooltip row reuses the fields of a mouse row: the function slot holds the format text,
  // api_data the arguments and event_id their count, used up to 16.
  const char* format = reinterpret_cast<const char*>(tip->mouse_function);
  auto* margs = static_cast<MOUSE_ARG*>(tip->api_data);
  const int count = margs ? std::min(tip->event_id, 16) : 0;
  const std::string where = inst->name + " tooltip callback";
  std::vector<TooltipArg> args;
  for (int i = 0; i < count; ++i) {
    MOUSE_ARG& m = margs[i];
    TooltipArg a;
    double number = 0;
    if (m.source_var.id != MODULE_VAR_NONE) {
      I.FillVar(&m.source_var);
      number = I.VarNumber(m.source_var);
    }
    // Scale 0 means that none is given; multiplying by it would wipe the number.
    if (m.scale != 0) number *= m.scale;
    // The match is exact and the first one wins; without a match the number stays as it is.
    for (UINT32 k = 0; m.numeric_table && k < m.numeric_table_size && k < 1024; ++k)
      if (m.numeric_table[k].source == number) {
        number = m.numeric_table[k].value;
        break;
      }
    if (m.numeric_callback)
      I.CallIntoGauge(where, [&] {
        number = m.numeric_callback(number, 0, nullptr, &m.source_var, inst->header);
      });
    a.number = number;
    // The fraction is cut off, so 2.9 looks up id 2.
    int id = int(number);
    for (UINT32 k = 0; m.id_table && k < m.id_table_size && k < 1024; ++k)
      if (m.id_table[k].source == id) {
        a.has_id = true;
        a.id = m.id_table[k].value;
        break;
      }
    if (m.id_callback) {
      ID got = 0;
      const ID given = a.has_id ? a.id : id;
      // The callback sees the table's id if there was one, else the cut-off number. Its answer
      // counts only when the guarded call returns true.
      if (I.CallIntoGauge(where, [&] {
            got = m.id_callback(number, given, nullptr, &m.source_var, inst->header);
          })) {
        a.has_id = true;
        a.id = got;
      }
    }
    const int key = a.has_id ? a.id : id;
    for (UINT32 k = 0; m.string_table && k < m.string_table_size && k < 1024; ++k)
      if (m.string_table[k].source == key && m.string_table[k].value) {
        a.has_string = true;
        a.string = m.string_table[k].value;
        break;
      }
    if (m.string_callback) {
      const std::string given = a.string;
      std::string copied;
      bool got_text = false;
      // The text is copied inside the guard: a bad pointer from the gauge is its fault.
      I.CallIntoGauge(where, [&] {
        PCSTRINGZ got = m.string_callback(number, key, a.has_string ? given.c_str() : nullptr,
                                          &m.source_var, inst->header);
        if (got) copied = got, got_text = true;
      });
      // A null answer from the callback keeps the text found in the string table.
      if (got_text) {
        a.has_string = true;
        a.string = copied;
      }
    }
    args.push_back(a);
  }
  std::string text;
  I.CallIntoGauge(where,
                  [&] { text = FormatTooltip(format, args); });  // the format is gauge memory
  I.Event("tooltip " + inst->name + " " + std::to_string(x) + "," + std::to_string(y) + ": \"" +
          text + "\"");
  return text;
}

}  // namespace simhost
