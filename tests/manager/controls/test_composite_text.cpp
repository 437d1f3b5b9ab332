#include <string>
#include <vector>

#include "TreeFixture.h"

namespace {

std::string TextOf(const ItemIterator& it) {
  CString text;
  it.GetItem()->GetValue()->GetText(&text);
  return text.GetString();
}

// A text value with storage of its own.
PropertyValue* TextValue(int id) {
  PropertyValue* v = new PropertyValue(id, TagCString);
  v->SetStorage(nullptr, true);
  return v;
}

// A composite row "Size" with three children, each with a value.
class CompositeTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    size = Top(100);
    for (int i = 0; i < 3; ++i) parts[i] = Child(size, 101 + i);
    for (ItemIterator* it : {&size, &parts[0], &parts[1], &parts[2]}) {
      it->GetItem()->SetValue(TextValue(Id(*it)));
      it->GetItem()->GetValue()->SetText("old");
    }
  }
  void Store(const ItemIterator& it, const char* text) { it.GetItem()->GetValue()->SetText(text); }
  ItemIterator size, parts[3];
};

}  // namespace

TEST_F(CompositeTest, RowTextIsSplitIntoTheChildrenAndRejoined) {
  struct Case {
    const char* text;
    std::vector<std::string> children;
    std::string joined;
  };
  const Case cases[] = {
      {"1;2;3", {"1", "2", "3"}, "1; 2; 3"},
      {"  x ;   y", {"x ", "y", "old"}, "x ; y; old"},  // leading blanks go, trailing stay
      {"a;b;c;d", {"a", "b", "c"}, "a; b; c"},          // more parts than children: dropped
      {"only", {"only", "old", "old"}, "only; old; old"},
      {"", {"", "old", "old"}, "; old; old"},
      {"p;", {"p", "", "old"}, "p; ; old"},
  };
  for (const Case& k : cases) {
    for (ItemIterator& p : parts) Store(p, "old");
    Store(size, k.text);
    ApplyCompositeRule(size, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextOf(parts[i]), k.children[i]) << k.text << " #" << i;
    EXPECT_EQ(TextOf(size), k.joined) << k.text;
  }
}

TEST_F(CompositeTest, ALeafChangeRebuildsItsParentUnlessTheGuardIsSet) {
  Store(parts[0], "1");
  Store(parts[1], "2");
  Store(parts[2], "3");
  ApplyCompositeRule(parts[1], nullptr);
  EXPECT_EQ(TextOf(size), "1; 2; 3");

  bool guard = true;  // nested calls while the rule runs
  Store(parts[1], "9");
  ApplyCompositeRule(parts[1], &guard);
  EXPECT_EQ(TextOf(size), "1; 2; 3");
  guard = false;
  ApplyCompositeRule(parts[1], &guard);
  EXPECT_EQ(TextOf(size), "1; 9; 3");
  EXPECT_FALSE(guard);
}

TEST_F(CompositeTest, RowsWithoutValuesAreLeftAlone) {
  // A has no value (as a category), A1 has one over a child without one.
  a1.GetItem()->SetValue(TextValue(2));
  Store(a1, "x;y");
  ApplyCompositeRule(a1, nullptr);
  EXPECT_EQ(TextOf(a1), "");
  EXPECT_EQ(a.GetItem()->GetValue(), nullptr);
  ApplyCompositeRule(a1a, nullptr);  // a leaf without value under a valued parent
  ApplyCompositeRule(root.End(), nullptr);
}
