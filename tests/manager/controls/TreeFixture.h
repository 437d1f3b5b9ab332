// A small property tree shared by the model tests:
//   1 A          (expanded)
//     2 A1
//       3 A1a
//     4 A2
//   5 B
//   6 C
//     7 C1
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ItemTree.h"
#include "PropertyItem.h"
#include "PropertyValue.h"

// Counts destructions so ownership faults show up as wrong counts (and ASan reports).
struct CountedItem : KVLPropertyItem {
  CountedItem(int id, int* deaths) : KVLPropertyItem(id), deaths_(deaths) {}
  ~CountedItem() override { ++*deaths_; }
  int* deaths_;
};

struct CountedValue : PropertyValue {
  CountedValue(int id, int* deaths) : PropertyValue(id, 0), deaths_(deaths) {}
  ~CountedValue() override { ++*deaths_; }
  int* deaths_;
};

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = Top(1);
    a1 = Child(a, 2);
    a1a = Child(a1, 3);
    a2 = Child(a, 4);
    b = Top(5);
    c = Top(6);
    c1 = Child(c, 7);
  }

  ItemIterator Top(int id) {
    ItemIterator it;
    root.Append(&it, new CountedItem(id, &itemDeaths));
    return it;
  }
  ItemIterator Child(const ItemIterator& parent, int id) {
    ItemIterator it;
    parent.GetLink()->node->AppendChild(&it, new CountedItem(id, &itemDeaths));
    return it;
  }
  static int Id(const ItemIterator& it) { return it.GetItem() ? it.GetItem()->GetID() : -1; }

  // Ids met by repeating step from `from` until an end (at most 50 steps).
  template <class Step>
  std::vector<int> Walk(ItemIterator from, Step step) {
    std::vector<int> ids;
    for (int guard = 0; !from.IsEnd() && guard < 50; ++guard) {
      ids.push_back(Id(from));
      step(from);
    }
    return ids;
  }
  std::vector<int> Visible() {
    ItemIterator it;
    root.BeginVisible(&it);
    return Walk(it, [](ItemIterator& i) { i.NextVisible(); });
  }

  int itemDeaths = 0;
  ItemList root;
  ItemIterator a, a1, a1a, a2, b, c, c1;
};
