// Which lines the manager's look draws around a row, from the row's item id and level. The
// manager numbers its rows so that the ids say what a row is (categories, variations, their
// properties, links); the lines follow that numbering.
#pragma once

namespace manager_look {

struct RowLines {
  bool any = false;          // false: the row gets no lines at all
  bool bottomDark = false;   // the line below the row: dark, else light
  bool topLight = false;     // a light line along the row's top
  bool nameDivider = false;  // a light line at the name column's right edge
};

RowLines LinesFor(int id, int level);

}  // namespace manager_look
