/*
 * Stores rows as circular lists nested through their nodes and walks them in pre-order. An
 * iterator is a link plus its level; at the end of a level it climbs by the level's parent link,
 * and the sentinel marks both ends of a level. Constructing an iterator from a link, or assigning
 * one, moves on from a hidden row, while copy construction stays put, which matters wherever a
 * method must land on an exact row.
 */
#include "ItemTree.h"

#include "PropertyItem.h"

// ---- ItemIterator ----------------------------------------------------------------------------

ItemIterator::ItemIterator(ItemLink* link, ItemList* list) : link_(link), list_(list) {
  if (!IsEnd() && !RowShown()) NextVisible();
}

ItemIterator& ItemIterator::operator=(const ItemIterator& other) {
  link_ = other.link_;
  list_ = other.list_;
  reserved_ = other.reserved_;
  if (!IsEnd() && !RowShown()) NextVisible();
  return *this;
}

ItemIterator ItemIterator::FirstVisibleFrom(const ItemIterator& from) {
  ItemIterator it(from);
  if (!it.IsEnd() && !it.RowShown()) it.NextVisible();
  return it;
}

bool ItemIterator::IsEnd() const { return !list_ || !link_ || link_ == list_->Sentinel(); }

KVLPropertyItem* ItemIterator::GetItem() const {
  return IsEnd() ? nullptr : link_->node->GetItem();
}

bool ItemIterator::RowShown() const {
  KVLPropertyItem* item = GetItem();
  return item && item->IsShown();
}

ItemList* ItemIterator::GetChildList() const {
  return IsEnd() ? nullptr : link_->node->GetChildren();
}

bool ItemIterator::HasChildren() const {
  ItemList* kids = GetChildList();
  return kids && kids->GetCount() > 0;
}

bool ItemIterator::HasParent() const {
  return list_ && !list_->IsRoot() && list_->ParentLink() && list_->ParentLink()->node;
}

void ItemIterator::GetParent(ItemIterator* out) const {
  if (!out) return;
  if (HasParent()) {
    ItemLink* up = list_->ParentLink();
    // Set field by field, because assignment would move on from a hidden parent. up is read first,
    // so out may be this iterator itself, as in GetDepth.
    out->link_ = up;
    out->list_ = up->node->GetOwnerList();
    out->reserved_ = nullptr;
    return;
  }
  // A top-level row: the root level's end. A default iterator has no level: it stays nothing.
  if (list_)
    *out = list_->End();
  else
    *out = ItemIterator();
}

int ItemIterator::GetDepth() const {
  int depth = 0;
  for (ItemIterator it(*this); it.HasParent(); it.GetParent(&it)) ++depth;
  return depth;
}

void ItemIterator::Next() {
  if (IsEnd()) return;
  ItemList* kids = link_->node->GetChildren();
  if (kids->GetCount() > 0) {
    list_ = kids;
    link_ = kids->Sentinel()->next;
    return;
  }
  NextSkipChildren();
}

void ItemIterator::NextSkipChildren() {
  if (IsEnd()) return;
  // Climbs until some level has a following row. With A holding A1 and A2, and B after A, the step
  // from A2 goes up to A and then to B; from B it ends at the root's sentinel.
  for (;;) {
    if (link_->next != list_->Sentinel()) {
      link_ = link_->next;
      return;
    }
    if (!HasParent()) {
      link_ = list_->Sentinel();
      return;
    }
    ItemLink* up = list_->ParentLink();
    list_ = up->node->GetOwnerList();
    link_ = up;
  }
}

ItemIterator& ItemIterator::NextVisible() {
  do {
    if (IsEnd()) break;
    // Only expansion decides whether children are entered, so shown children of a hidden but
    // expanded row are still visited.
    if (GetItem()->IsExpanded())
      Next();
    else
      NextSkipChildren();
  } while (!IsEnd() && !RowShown());
  return *this;
}

ItemIterator ItemIterator::NextVisible(int) {
  ItemIterator before(*this);
  NextVisible();
  return before;
}

// Follows last children while rows are expanded, without asking whether they are shown;
// PrevVisible repeats the step for hidden ones.
void ItemIterator::DescendToLastVisible() {
  for (KVLPropertyItem* item = GetItem(); item && item->IsExpanded() && HasChildren();
       item = GetItem()) {
    list_ = link_->node->GetChildren();
    link_ = list_->Sentinel()->prev;
  }
}

void ItemIterator::StepPrevOnce() {
  if (IsEnd()) {
    if (list_->GetCount() == 0) return;
    link_ = list_->Sentinel()->prev;
    DescendToLastVisible();
    return;
  }
  if (link_->prev == list_->Sentinel()) {
    if (HasParent()) {
      ItemLink* up = list_->ParentLink();
      list_ = up->node->GetOwnerList();
      link_ = up;
    } else {
      // Before the first row comes the end, and from there a further step goes to the last row:
      // the walk is a ring.
      link_ = list_->Sentinel();
    }
    return;
  }
  link_ = link_->prev;
  DescendToLastVisible();
}

ItemIterator& ItemIterator::PrevVisible() {
  if (!list_ || !link_) return *this;
  do {
    ItemLink* before = link_;
    StepPrevOnce();
    if (link_ == before) break;  // an empty level's end: nothing before it
  } while (!IsEnd() && !RowShown());
  return *this;
}

ItemIterator ItemIterator::PrevVisible(int) {
  ItemIterator before(*this);
  PrevVisible();
  return before;
}

ItemIterator ItemIterator::BackVisible(int n) const {
  ItemIterator it(*this);
  // Wraps past the first row: with A and B alone, three steps from A give the end, B and A. A zero
  // or negative n returns the position unchanged.
  for (int i = 0; i < n; ++i) it.PrevVisible();
  return it;
}

// ---- ItemCursor ------------------------------------------------------------------------------

ItemCursor::ItemCursor(ItemList* level) : link_(level->Sentinel()->next), list_(level) {}

bool ItemCursor::AtEnd() const { return link_ == list_->Sentinel(); }

void ItemCursor::Next() {
  if (!AtEnd()) link_ = link_->next;
}

KVLPropertyItem* ItemCursor::GetItem() const { return AtEnd() ? nullptr : link_->node->GetItem(); }

// ---- ItemList --------------------------------------------------------------------------------

ItemList::ItemList() : parentLink_(&sentinel_) {
  // A sentinel linked to itself is an empty level; parentLink_ on the own sentinel marks a root
  // until Insert sets it.
  sentinel_.prev = sentinel_.next = &sentinel_;
  sentinel_.node = nullptr;
  visibleEnd_ = new ItemIterator(&sentinel_, this);
  end_ = new ItemIterator(&sentinel_, this);
}

ItemList::~ItemList() {
  DeleteAll();
  delete visibleEnd_;
  delete end_;
}

void ItemList::Begin(ItemIterator* out) {
  if (!out) return;
  *out = ItemIterator(sentinel_.next, this);
}

void ItemList::BeginVisible(ItemIterator* out) {
  if (!out) return;
  Begin(out);
  *out = ItemIterator::FirstVisibleFrom(*out);
}

void ItemList::Insert(ItemIterator* out, ItemLink* before, KVLPropertyItem* item) {
  if (!item) {  // a row without an item could not be drawn or found; place nothing
    if (out) *out = *end_;
    return;
  }
  if (!before) before = &sentinel_;
  ItemNode* node = new ItemNode(this, item);
  ItemLink* link = new ItemLink{before->prev, before, node};
  before->prev->next = link;
  before->prev = link;
  ++count_;
  // Ties the new level to its row; until then it counts as a root and an iterator could not climb
  // out of it.
  node->children_.parentLink_ = link;
  // Moves on when the item is hidden, so out may stand on a later row or the end.
  if (out) *out = ItemIterator(link, this);
}

// Writes out only on a match, which lets FindById supply the end itself.
bool ItemList::FindInSubtree(int id, ItemIterator* out) {
  for (ItemLink* l = sentinel_.next; l != &sentinel_; l = l->next) {
    KVLPropertyItem* item = l->node->GetItem();
    if (item && item->GetID() == id) {
      *out = ItemIterator(l, this);
      return true;
    }
    if (l->node->GetChildren()->FindInSubtree(id, out)) return true;
  }
  return false;
}

void ItemList::FindById(ItemIterator* out, int id) {
  if (!out) return;
  if (!FindInSubtree(id, out)) *out = *end_;
}

void ItemList::DeleteAll() {
  ItemLink* l = sentinel_.next;
  // Unlink first: an item's destructor may look at the tree while the level is being emptied.
  sentinel_.prev = sentinel_.next = &sentinel_;
  count_ = 0;
  while (l != &sentinel_) {
    // Read before the link is freed. The last link still points to the sentinel, which ends the
    // loop.
    ItemLink* next = l->next;
    delete l->node;
    delete l;
    l = next;
  }
}

// ---- ItemNode --------------------------------------------------------------------------------

ItemNode::ItemNode(ItemList* owner, KVLPropertyItem* item) : item_(item), owner_(owner) {
  if (item_) item_->AddRef();
}

ItemNode::~ItemNode() {
  // Children go first, so the row's item is still referenced while they are destroyed.
  children_.DeleteAll();
  if (item_) item_->Release();
}

void ItemNode::AppendChild(ItemIterator* out, KVLPropertyItem* item) {
  children_.Insert(out, children_.Sentinel(), item);
}
