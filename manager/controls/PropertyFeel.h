// Editor kinds: a PropertyFeel owns one in-place editor window of its kind and places it over
// the value cell of whichever row is selected. The control registers the seventeen kinds at
// construction; a row carries one (KVLPropertyItem::SetFeel) or none (not editable).
//
// A feel of this base class alone has no editor window: Show answers null and the row shows
// no editor. CreateFeelOfKind gives each kind its class.
#pragma once

#include "ItemTree.h"
#include "afxwin.h"

class PropertiesCtrl;
class PropertyListWnd;

class PropertyFeel : public CObject {
 public:
  PropertyFeel() = default;
  ~PropertyFeel() override;
  PropertyFeel(const PropertyFeel&) = delete;
  PropertyFeel& operator=(const PropertyFeel&) = delete;

  // Places the editor over cell for the row and answers the editor window (null: none).
  virtual CWnd* Show(RECT cell, const ItemIterator* item);
  // Moves the shown editor with its row (scrolling, resizing, column width).
  virtual void Move(RECT cell, const ItemIterator* item);
  // Sends the editor the owner's current list font.
  void ApplyFont();

  void Bind(PropertiesCtrl* owner, PropertyListWnd* list, int kindId, const char* kindName);
  int GetKindId() const { return kindId_; }
  const CString& GetKindName() const { return kindName_; }
  CWnd* GetEditor() const { return editor_; }

 protected:
  // Makes `editor`'s window a child of the list window (zero rectangle, the kind's id as its
  // control id), sends it the list font and keeps it as this kind's editor.
  void CreateEditor(CWnd* editor, LPCSTR className, LPCSTR text, DWORD style);
  // Tells the list window (and through it the owner) that the editor is about to be shown, so
  // the owner can adjust it first.
  void AnnounceEditor();

  CWnd* editor_ = nullptr;  // owned; created by the kind's first Show
  int kindId_ = 0;
  PropertyListWnd* listWnd_ = nullptr;
  PropertiesCtrl* owner_ = nullptr;
  CString kindName_;
};

// The class of the editors that are plain child windows: no class styles, the arrow cursor.
LPCSTR PlainEditorClass();

// The seventeen kind names in registration order (kind id = position + 1).
extern const char* const FeelKindNames[17];
// A new feel of the kind at that position.
PropertyFeel* CreateFeelOfKind(int index);
