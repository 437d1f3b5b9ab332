#include <vector>

#include "TreeFixture.h"

using Ids = std::vector<int>;

TEST_F(TreeTest, NextWalksEveryRowInPreOrderWhateverIsCollapsed) {
  a.GetItem()->SetExpanded(false);
  c.GetItem()->SetExpanded(false);
  ItemIterator it;
  root.Begin(&it);
  EXPECT_EQ(Walk(it, [](ItemIterator& i) { i.Next(); }), (Ids{1, 2, 3, 4, 5, 6, 7}));
  it = a1a;
  it.Next();  // last child of a nested level: up to the ancestor's next sibling
  EXPECT_EQ(it, a2);
  it = c1;
  it.Next();  // the very last row: the root's end, not the nested level's
  EXPECT_EQ(it, root.End());
  it = a;
  it.NextSkipChildren();
  EXPECT_EQ(it, b);
}

TEST_F(TreeTest, NextVisibleSkipsTheSubtreesOfCollapsedRows) {
  EXPECT_EQ(Visible(), (Ids{1, 2, 3, 4, 5, 6, 7}));
  a1.GetItem()->SetExpanded(false);
  EXPECT_EQ(Visible(), (Ids{1, 2, 4, 5, 6, 7}));
  a.GetItem()->SetExpanded(false);
  EXPECT_EQ(Visible(), (Ids{1, 5, 6, 7}));
  c.GetItem()->SetExpanded(false);
  EXPECT_EQ(Visible(), (Ids{1, 5, 6}));

  ItemIterator it = b;
  ItemIterator old = it.NextVisible(0);  // postfix: answers the position before the step
  EXPECT_EQ(old, b);
  EXPECT_EQ(it, c);
}

TEST_F(TreeTest, PrevVisibleRetracesDisplayOrder) {
  ItemIterator end = root.End();
  EXPECT_EQ(Walk(end.BackVisible(1), [](ItemIterator& i) { i.PrevVisible(); }),
            (Ids{7, 6, 5, 4, 3, 2, 1}));

  ItemIterator it = a;
  it.PrevVisible();  // first top-level row: the root end
  EXPECT_EQ(it, root.End());
  EXPECT_EQ(it.GetItem(), nullptr);

  a1.GetItem()->SetExpanded(false);
  c.GetItem()->SetExpanded(false);
  it = root.End();
  it.PrevVisible();  // the last visible row, not the hidden child of the collapsed one
  EXPECT_EQ(it, c);
  it = b;
  it.PrevVisible();  // into A's last child, not further into its collapsed siblings' children
  EXPECT_EQ(it, a2);
  it.PrevVisible();
  EXPECT_EQ(it, a1);
  EXPECT_EQ(b.BackVisible(3), a);
  EXPECT_EQ(b.BackVisible(4), root.End());
  EXPECT_EQ(b.BackVisible(5), c);  // past the end, the walk starts again from the last row
}

TEST_F(TreeTest, PrevVisibleFromANestedLevelsEnd) {
  ItemList* kids = a.GetChildList();
  ItemIterator it = kids->End();
  it.PrevVisible();
  EXPECT_EQ(it, a2);
  ItemIterator empty = a1a.GetChildList()->End();
  empty.PrevVisible();  // an empty level has nothing before its end
  EXPECT_EQ(empty, a1a.GetChildList()->End());
}

TEST_F(TreeTest, ParentsAndDepths) {
  ItemIterator parent;
  a1a.GetParent(&parent);
  EXPECT_EQ(parent, a1);
  EXPECT_TRUE(a1a.HasParent());
  EXPECT_EQ(a1a.GetDepth(), 2);
  EXPECT_EQ(a2.GetDepth(), 1);
  EXPECT_EQ(b.GetDepth(), 0);

  EXPECT_FALSE(b.HasParent());
  b.GetParent(&parent);
  EXPECT_EQ(parent, root.End());
  EXPECT_EQ(parent.GetItem(), nullptr);
  root.End().GetParent(&parent);
  EXPECT_EQ(parent, root.End());
}

TEST_F(TreeTest, FindByIdTakesThePreOrderFirstMatchAndAnswersEndWhenAbsent) {
  a.GetItem()->SetExpanded(false);  // collapsed rows are searched too
  Child(c1, 3);                     // the same id again, later in pre-order
  ItemIterator found;
  root.FindById(&found, 3);
  EXPECT_EQ(found, a1a);
  root.FindById(&found, 7);
  EXPECT_EQ(found, c1);
  root.FindById(&found, 99);
  EXPECT_EQ(found, root.End());
  EXPECT_EQ(found.GetItem(), nullptr);
}

TEST_F(TreeTest, InsertKeepsOrderAndPlacesBeforeTheGivenLink) {
  ItemIterator mid;
  root.Insert(&mid, b.GetLink(), new CountedItem(50, &itemDeaths));
  EXPECT_EQ(root.GetCount(), 4);
  EXPECT_EQ(mid.GetDepth(), 0);
  EXPECT_EQ(Visible(), (Ids{1, 2, 3, 4, 50, 5, 6, 7}));
  EXPECT_FALSE(mid.GetChildList()->IsRoot());
  ItemIterator parent;
  Child(mid, 51).GetParent(&parent);  // the new node's child level knows its parent link
  EXPECT_EQ(parent, mid);
  ItemIterator none;
  root.Insert(&none, b.GetLink(), nullptr);  // nothing to show: nothing placed
  EXPECT_EQ(none, root.End());
  EXPECT_EQ(root.GetCount(), 4);
}

TEST_F(TreeTest, IteratorEqualityIgnoresHowTheCopyWasMade) {
  EXPECT_EQ(ItemIterator::FirstVisibleFrom(a2), a2);
  ItemIterator copy(a2);
  EXPECT_EQ(copy, a2);
  EXPECT_NE(copy, a1);
  // Two ends of different levels are different positions.
  EXPECT_NE(a.GetChildList()->End(), root.End());
  EXPECT_EQ(root.VisibleEnd(), root.End());
}

TEST(ItemIteratorDefault, AddressesNothingAndToleratesEveryWalk) {
  ItemIterator it;
  EXPECT_TRUE(it.IsEnd());
  EXPECT_EQ(it.GetItem(), nullptr);
  EXPECT_FALSE(it.HasParent());
  EXPECT_EQ(it.GetDepth(), 0);
  it.Next();
  it.NextVisible();
  it.PrevVisible();
  ItemIterator parent;
  it.GetParent(&parent);
  EXPECT_EQ(parent, ItemIterator());
  KVLPropertyItem::SetSelected(it.GetItem(), true);  // the selection may be at an end
}

TEST(ItemListOwnership, RowsDieWithTheirNodesAndTakeTheirValues) {
  int items = 0, values = 0;
  KVLPropertyItem* kept = nullptr;
  {
    ItemList root;
    ItemIterator top, child;
    auto* item = new CountedItem(1, &items);
    item->SetValue(new CountedValue(1, &values));
    root.Append(&top, item);
    EXPECT_EQ(item->GetRefCount(), 1);
    top.GetLink()->node->AppendChild(&child, new CountedItem(2, &items));
    top.GetLink()->node->AppendChild(nullptr, new CountedItem(3, &items));
    kept = new CountedItem(4, &items);
    child.GetLink()->node->AppendChild(nullptr, kept);
    kept->AddRef();  // someone outside still holds it

    root.DeleteAll();
    EXPECT_EQ(items, 3);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(root.GetCount(), 0);
    ItemIterator it;
    root.Begin(&it);
    EXPECT_EQ(it, root.End());  // the end iterators outlive the emptying

    root.Append(&top, new CountedItem(5, &items));  // and the level is usable again
  }
  EXPECT_EQ(items, 4);  // the list's destructor released the new row
  kept->Release();
  EXPECT_EQ(items, 5);
}

TEST(PropertyItemBase, FieldsStartAsRowsExpectAndOnlyLineCountsTouchTheLayout) {
  static int staleCalls = 0;
  KVLPropertyItem::SetLayoutStaleHandler([](PropertiesCtrl*) { ++staleCalls; });
  KVLPropertyItem item(42);
  EXPECT_EQ(item.GetID(), 42);
  EXPECT_TRUE(item.IsEnabled());
  EXPECT_TRUE(item.IsShown());
  EXPECT_TRUE(item.IsExpanded());
  EXPECT_FALSE(item.IsSelected());
  EXPECT_EQ(item.GetLineCount(), 1);
  EXPECT_EQ(item.GetValue(), nullptr);
  EXPECT_STREQ(item.GetRuntimeClass()->m_lpszClassName, "KVLPropertyItem");
  EXPECT_TRUE(item.IsKindOf(RUNTIME_CLASS(CObject)));
  item.SetHelp(nullptr);
  EXPECT_TRUE(item.GetHelp()->IsEmpty());

  auto* owner = reinterpret_cast<PropertiesCtrl*>(&item);  // any non-null owner will do
  item.SetOwner(owner);
  item.SetExpanded(false);
  EXPECT_EQ(staleCalls, 0);
  item.SetLineCount(3);
  EXPECT_EQ(staleCalls, 1);
  EXPECT_EQ(item.GetLineCount(), 3);
  KVLPropertyItem::SetLayoutStaleHandler(nullptr);
}

TEST_F(TreeTest, IndentFollowsLevelAndChildren) {
  struct Case {
    ItemIterator* row;
    int level;
    int indent;
  };
  const int step = 9;  // TextMargin is 0 until a list font is measured
  Case cases[] = {{&a, 0, 0}, {&a1, 1, step}, {&a2, 1, 0}, {&a1a, 2, step}};
  for (const Case& k : cases) {
    k.row->GetItem()->SetLevel(k.level);
    EXPECT_EQ(k.row->GetItem()->GetIndent(*k.row), k.indent) << Id(*k.row);
  }
}
