// The stored form of a group: its view form, its subviews front to back (each through Put),
// a nil, and the index of the current subview.
#include "platform/views/group.h"
#include "platform/views/load_links.h"
#include "platform/views/views_const.h"

namespace {
// More subviews than any real group has; a longer list is a damaged form.
constexpr int kMaxSubViews = 4096;
}  // namespace

const TStreamRec RGroup{otGroup, "TGroup", &TGroup::Build};

TObject* TGroup::Build(TStream& s) { return new TGroup(s); }

const TStreamRec* TGroup::GetStreamRec() const { return &RGroup; }

TGroup::TGroup(TStream& s) : TView(s) {
  Clip = GetExtent();
  if (!BeginLinkScope()) {
    s.Error(stGetError, 0);
    return;
  }
  ReadSubViews(s);
  std::vector<TLinkFixup> fixups = EndLinkScope();
  // After a failed read a fix-up may point into a subview that was already disposed of;
  // the group is going too, so nothing is resolved.
  if (!s.Ok()) return;
  for (TLinkFixup& f : fixups) {
    TView* target = At(f.index);
    if (!target || !f.resolve(target)) s.Error(stGetError, f.index);
  }
  TView* current = GetSubViewPtr(s);
  if (!s.Ok()) return;
  if (current) SetCurrent(current, TSelectMode::normalSelect);
  for (TView* p = First(); p; p = p->NextView()) p->Awaken();
}

void TGroup::ReadSubViews(TStream& s) {
  for (int count = 0; s.Ok(); ++count) {
    if (count > kMaxSubViews) {
      s.Error(stGetError, count);
      return;
    }
    TObject* o = s.Get();
    if (!o) return;
    auto* v = dynamic_cast<TView*>(o);
    if (!v) {
      delete o;
      s.Error(stGetError, count);
      return;
    }
    InsertView(v, nullptr);
  }
}

void TGroup::Store(TStream& s) const {
  TView::Store(s);
  for (TView* p = First(); p; p = p->NextView()) s.Put(p);
  s.Put(nullptr);
  PutSubViewPtr(s, Current);
}

void TGroup::PutSubViewPtr(TStream& s, const TView* p) const {
  s.WriteU16(static_cast<std::uint16_t>(p ? IndexOf(p) : 0));
}

TView* TGroup::GetSubViewPtr(TStream& s) const {
  int index = s.ReadU16();
  if (index == 0) return nullptr;
  TView* p = At(index);
  if (!p) s.Error(stGetError, index);
  return p;
}
