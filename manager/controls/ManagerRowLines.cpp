#include "ManagerRowLines.h"

namespace manager_look {
namespace {

// A multiple of 100, 0 and negative multiples included.
bool Hundreds(int v) { return v % 100 == 0; }

}  // namespace

RowLines LinesFor(int id, int level) {
  RowLines lines;
  if (Hundreds(id - 9)) return lines;  // the creation links
  lines.any = true;
  lines.bottomDark = id > 100000 || (id < 100000 && (id < 100 || Hundreds(id) || Hundreds(id - 7)));
  lines.topLight = id > 100000;
  lines.nameDivider = level > 0;
  return lines;
}

}  // namespace manager_look
