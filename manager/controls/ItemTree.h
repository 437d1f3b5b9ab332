// The item tree of the property-list control: levels (ItemList) of nodes (ItemNode), each node
// holding one counted reference to its row's item and owning the level of its children, and the
// by-value ItemIterator that every part of the control and the manager uses to address a row.
// Nodes are never moved between levels and never removed singly, so a link stays valid until
// its level is emptied (DeleteAll) or destroyed; an iterator owns nothing and must not outlive it.
#pragma once

class KVLPropertyItem;
class ItemList;
class ItemNode;

// One place in a level's doubly linked sequence. The level's end sentinel is a link too (its
// node is null, next is the first link, prev the last).
struct ItemLink {
  ItemLink* prev;
  ItemLink* next;
  ItemNode* node;
};

class ItemIterator {
 public:
  ItemIterator() = default;
  ItemIterator(const ItemIterator& other) = default;
  // Positions on link in list, moving forward to the first shown row when link's row is hidden.
  ItemIterator(ItemLink* link, ItemList* list);
  virtual ~ItemIterator() = default;
  // Copies and moves forward to the first shown row (a plain copy while every row is shown).
  ItemIterator& operator=(const ItemIterator& other);
  static ItemIterator FirstVisibleFrom(const ItemIterator& from);

  bool operator==(const ItemIterator& o) const { return link_ == o.link_ && list_ == o.list_; }
  bool operator!=(const ItemIterator& o) const { return !(*this == o); }

  KVLPropertyItem* GetItem() const;  // null at an end and for a default-constructed iterator
  bool IsEnd() const;                // at its level's end (or addressing nothing)
  ItemList* GetList() const { return list_; }
  ItemLink* GetLink() const { return link_; }
  ItemList* GetChildList() const;  // the row's children; null at an end
  bool HasChildren() const;

  void GetParent(ItemIterator* out) const;
  bool HasParent() const;
  int GetDepth() const;

  void Next();              // pre-order over all rows, collapsed ones included
  void NextSkipChildren();  // the same without entering this row's children
  ItemIterator& NextVisible();
  ItemIterator NextVisible(int);  // postfix form
  ItemIterator& PrevVisible();
  ItemIterator PrevVisible(int);  // postfix form
  ItemIterator BackVisible(int n) const;

 private:
  bool RowShown() const;
  void DescendToLastVisible();
  void StepPrevOnce();

  ItemLink* link_ = nullptr;
  ItemList* list_ = nullptr;
  void* reserved_ = nullptr;  // copied with the rest, never compared
};

// A forward cursor over the direct children of one row: no descent.
class ItemCursor {
 public:
  explicit ItemCursor(ItemList* level);  // at the level's first row (or its end)
  bool AtEnd() const;
  void Next();
  KVLPropertyItem* GetItem() const;
  ItemIterator GetIterator() const { return ItemIterator(link_, list_); }

 private:
  ItemLink* link_;
  ItemList* list_;
};

class ItemList {
 public:
  ItemList();
  ~ItemList();
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  void Begin(ItemIterator* out);
  void BeginVisible(ItemIterator* out);
  const ItemIterator& End() const { return *end_; }
  const ItemIterator& VisibleEnd() const { return *visibleEnd_; }

  // Places item in a new node before `before` (a link of this level or its end sentinel) and
  // takes one reference on it. A null item is not placed (out: End()).
  void Insert(ItemIterator* out, ItemLink* before, KVLPropertyItem* item);
  void Append(ItemIterator* out, KVLPropertyItem* item) { Insert(out, &sentinel_, item); }
  // The first row of this level's subtree, in pre-order, whose item has id; End() when none.
  void FindById(ItemIterator* out, int id);
  void DeleteAll();  // destroys every node of the level and their subtrees

  int GetCount() const { return count_; }
  bool IsRoot() const { return parentLink_ == &sentinel_; }
  ItemLink* Sentinel() { return &sentinel_; }
  ItemLink* ParentLink() const { return parentLink_; }

 private:
  friend class ItemNode;
  bool FindInSubtree(int id, ItemIterator* out);

  ItemLink sentinel_;
  int count_ = 0;
  ItemLink* parentLink_;  // the link holding the node that owns this level; own sentinel at root
  ItemIterator* visibleEnd_;
  ItemIterator* end_;
};

class ItemNode {
 public:
  ItemNode(ItemList* owner, KVLPropertyItem* item);  // takes one reference on item
  virtual ~ItemNode();                               // releases it and destroys the children
  ItemNode(const ItemNode&) = delete;
  ItemNode& operator=(const ItemNode&) = delete;

  void AppendChild(ItemIterator* out, KVLPropertyItem* item);
  KVLPropertyItem* GetItem() const { return item_; }
  ItemList* GetChildren() { return &children_; }
  ItemList* GetOwnerList() const { return owner_; }

 private:
  friend class ItemList;
  KVLPropertyItem* item_;
  ItemList children_;
  ItemList* owner_;
};
