// Stored forms of menu trees and status definitions (layouts in STORED_FORMS.md).
#include "platform/menus/menu_view.h"
#include "platform/menus/status_line.h"

namespace {

// Bounds that no real menu reaches; deeper or longer forms are damaged.
constexpr int kMaxMenuDepth = 8;
constexpr int kMaxItems = 512;

constexpr std::uint8_t kMore = 1;
constexpr std::uint8_t kEnd = 0;

// A flag byte is 0 or 1; anything else is a damaged form.
bool ReadFlag(TStream& s) {
  std::uint8_t v = s.ReadU8();
  if (v > 1) s.Error(stGetError, v);
  return v == 1;
}

// A list stored as kMore + fields per node, then kEnd. Builds it in order; on a damaged form
// (a bad tag, more than kMaxItems, or tooDeep) returns what was read so far, which the caller
// disposes of with the view.
template <class TNode, class ReadFields>
TNode* LoadList(TStream& s, bool tooDeep, ReadFields readFields) {
  TNode* first = nullptr;
  TNode** link = &first;
  for (int count = 0; s.Ok(); ++count) {
    std::uint8_t tag = s.ReadU8();
    if (tag == kEnd) break;
    if (tag != kMore || count >= kMaxItems || tooDeep) {
      s.Error(stGetError, tag);
      break;
    }
    auto* node = new TNode;
    *link = node;
    link = &node->Next;
    readFields(*node);
  }
  return first;
}

void StoreItems(TStream& s, const TMenuItem* p) {
  for (; p; p = p->Next) {
    s.WriteU8(kMore);
    s.WriteStr(p->Name);
    s.WriteU16(p->Command);
    s.WriteU8(p->Disabled ? 1 : 0);
    s.WriteU16(p->KeyCode);
    s.WriteU16(p->HelpCtx);
    s.WriteStr(p->Param);
    s.WriteU8(p->SubMenu ? 1 : 0);
    if (p->SubMenu) StoreItems(s, p->SubMenu->Items);
  }
  s.WriteU8(kEnd);
}

TMenuItem* LoadItems(TStream& s, int depth) {
  return LoadList<TMenuItem>(s, depth >= kMaxMenuDepth, [&](TMenuItem& item) {
    item.Name = s.ReadStr();
    item.Command = s.ReadU16();
    item.Disabled = ReadFlag(s);
    item.KeyCode = s.ReadU16();
    item.HelpCtx = s.ReadU16();
    item.Param = s.ReadStr();
    if (ReadFlag(s)) item.SubMenu = new TMenu(LoadItems(s, depth + 1));
  });
}

void StoreStatusItems(TStream& s, const TStatusItem* t) {
  for (; t; t = t->Next) {
    s.WriteU8(kMore);
    s.WriteStr(t->Text);
    s.WriteU16(t->KeyCode);
    s.WriteU16(t->Command);
  }
  s.WriteU8(kEnd);
}

TStatusItem* LoadStatusItems(TStream& s) {
  return LoadList<TStatusItem>(s, false, [&](TStatusItem& t) {
    t.Text = s.ReadStr();
    t.KeyCode = s.ReadU16();
    t.Command = s.ReadU16();
  });
}

}  // namespace

void StoreMenu(TStream& s, const TMenu* menu) {
  s.WriteU8(menu ? 1 : 0);
  if (menu) StoreItems(s, menu->Items);
}

TMenu* LoadMenu(TStream& s) {
  if (!ReadFlag(s)) return nullptr;
  return new TMenu(LoadItems(s, 0));
}

TMenuView::TMenuView(TStream& s) : TView(s), Menu(LoadMenu(s)) {}

void TMenuView::Store(TStream& s) const {
  TView::Store(s);
  StoreMenu(s, Menu);
}

TStatusLine::TStatusLine(TStream& s) : TView(s) {
  Defs = LoadList<TStatusDef>(s, false, [&](TStatusDef& def) {
    def.Min = s.ReadU16();
    def.Max = s.ReadU16();
    def.Items = LoadStatusItems(s);
  });
  FindItems();
}

void TStatusLine::Store(TStream& s) const {
  TView::Store(s);
  for (const TStatusDef* d = Defs; d; d = d->Next) {
    s.WriteU8(kMore);
    s.WriteU16(d->Min);
    s.WriteU16(d->Max);
    StoreStatusItems(s, d->Items);
  }
  s.WriteU8(kEnd);
}
