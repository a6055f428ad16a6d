/*
 * Loads and stores the fields common to all views, restores links between siblings, and puts off
 * deleting views whose code may still be running. A link is stored as an index; ReadPeerLink
 * queues it with a callback in the innermost open scope, and EndLinkScope hands that queue over
 * for resolving. Scopes form a stack, so each successful BeginLinkScope needs its EndLinkScope.
 * The stream constructor must read the fields in the order Store writes them.
 */
#include <vector>

#include "platform/objects/stream.h"
#include "platform/views/group.h"
#include "platform/views/load_links.h"
#include "platform/views/view.h"
#include "platform/views/views_const.h"

namespace {

// State bits that describe the view itself; the others describe its place in a running
// program (focus, modality, exposure) and are set again when it is inserted.
constexpr std::uint16_t kStoredState =
    sfVisible | sfCursorVis | sfCursorIns | sfShadow | sfDisabled | sfDefault;

std::vector<std::vector<TLinkFixup>>& Scopes() {
  static std::vector<std::vector<TLinkFixup>> scopes;
  return scopes;
}

TPoint ReadPoint(TStream& s) {
  TPoint p;
  p.x = s.ReadI16();
  p.y = s.ReadI16();
  return p;
}

void WritePoint(TStream& s, TPoint p) {
  s.WriteI16(static_cast<std::int16_t>(p.x));
  s.WriteI16(static_cast<std::int16_t>(p.y));
}

}  // namespace

bool BeginLinkScope() {
  // On false no scope was opened, so EndLinkScope must not be called for it.
  if (static_cast<int>(Scopes().size()) >= MaxGetDepth) return false;
  Scopes().emplace_back();
  return true;
}

std::vector<TLinkFixup> EndLinkScope() {
  std::vector<TLinkFixup> fixups = std::move(Scopes().back());
  Scopes().pop_back();
  return fixups;
}

bool AddLinkFixup(TLinkFixup fixup) {
  if (Scopes().empty()) return false;
  Scopes().back().push_back(std::move(fixup));
  return true;
}

const TStreamRec RView{otView, "TView", &TView::Build};

TObject* TView::Build(TStream& s) { return new TView(s); }

const TStreamRec* TView::GetStreamRec() const { return &RView; }

TView::TView(TStream& s) {
  Origin = ReadPoint(s);
  Size = ReadPoint(s);
  Cursor = ReadPoint(s);
  GrowMode = s.ReadU8();
  DragMode = s.ReadU8();
  HelpCtx = s.ReadU16();
  State = static_cast<std::uint16_t>(s.ReadU16() & kStoredState);
  Options = s.ReadU16();
  EventMask = s.ReadU16();
  // A size out of range becomes 0x0, which Exposed rejects, so the damaged view never draws.
  if (Size.x < 0 || Size.y < 0 || Size.x > maxViewWidth || Size.y > maxViewWidth) {
    s.Error(stGetError, 0);
    Size = {0, 0};
  }
}

void TView::Store(TStream& s) const {
  WritePoint(s, Origin);
  WritePoint(s, Size);
  WritePoint(s, Cursor);
  s.WriteU8(GrowMode);
  s.WriteU8(DragMode);
  s.WriteU16(HelpCtx);
  s.WriteU16(State);
  s.WriteU16(Options);
  s.WriteU16(EventMask);
}

void TView::PutPeerViewPtr(TStream& s, const TView* peer) const {
  // Index 0 stands for no link: ReadPeerLink queues nothing for it and the pointer stays null.
  int index = (peer && Owner) ? Owner->IndexOf(peer) : 0;
  s.WriteU16(static_cast<std::uint16_t>(index));
}

void TView::ReadPeerLink(TStream& s, std::function<bool(TView*)> resolve) {
  int index = s.ReadU16();
  if (index == 0) return;
  if (!AddLinkFixup(TLinkFixup{index, std::move(resolve)})) s.Error(stGetError, index);
}

// --- deferred deletion ------------------------------------------------------------------

namespace {

// Defined before the reaper so that it is destroyed after it.
std::vector<TView*> doomedViews;

std::vector<TView*>& Doomed() { return doomedViews; }

// Whatever is still queued when the program ends goes with it.
struct TDoomedReaper {
  ~TDoomedReaper() { FlushDeferredDeletes(); }
} reaper;

}  // namespace

void DeferDelete(TView* p) {
  if (!p) return;
  if (p->Owner) p->Owner->Delete(p);
  // Queue a view only once; duplicates are not looked for, and each entry is deleted.
  Doomed().push_back(p);
}

void FlushDeferredDeletes() {
  while (!Doomed().empty()) {
    std::vector<TView*> batch;
    // The queue is emptied before the deletions because a destructor may call DeferDelete, and
    // growing the vector would break the loop over it. The outer loop picks up such late entries.
    batch.swap(Doomed());
    for (TView* p : batch) delete p;
  }
}
