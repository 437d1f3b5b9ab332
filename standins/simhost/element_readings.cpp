// What a gauge's elements show, as the host last updated them: for tests and scenarios.
#include "host_impl.h"

namespace simhost {

bool Host::ReadElement(Instance* inst, int index, ElementReading* out) {
  Impl& I = *impl_;
  *out = ElementReading{};
  if (!inst || index < 0) return false;
  PELEMENT_HEADER found = nullptr;
  // The element records are gauge memory: walked and read under the guard.
  const bool ok = I.CallIntoGauge(inst->name + " element read", [&] {
    int i = 0;
    ForEachElement(inst->header->elements_list ? inst->header->elements_list[0] : nullptr,
                   [&](PELEMENT_HEADER e) {
                     if (i++ == index) found = e;
                   });
    if (!found) return;
    out->type = int(found->element_type);
    out->hidden = (found->image_flags & IMAGE_HIDDEN) != 0;
    auto it = I.elements.find(found);
    if (it == I.elements.end()) return;
    const ElementState& st = it->second;
    out->installed = true;
    switch (found->element_type) {
      case ELEMENT_TYPE_SLIDER:
      case ELEMENT_TYPE_MOVING_IMAGE:
        out->value = st.value_x;
        out->value_y = st.value_y;
        break;
      case ELEMENT_TYPE_SPRITE:
        out->value = st.value_0;
        out->value_y = st.value_y;
        break;
      case ELEMENT_TYPE_STRING:
        if (!st.string_buf.empty()) out->text = st.string_buf.data();
        break;
      default:
        out->value = st.value_0;
        break;
    }
  });
  return ok && found;
}

}  // namespace simhost
