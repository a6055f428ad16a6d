#include "platform/dialogs/history.h"

#include "platform/core/keys.h"
#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/history_list.h"
#include "platform/views/group.h"

const TStreamRec RHistory{otHistory, "THistory", &THistory::Build};

TObject* THistory::Build(TStream& s) { return new THistory(s); }

const TStreamRec* THistory::GetStreamRec() const { return &RHistory; }

namespace {
// The history module keeps one byte of id per entry.
constexpr std::uint16_t maxHistoryId = 0xFF;
}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

THistory::THistory(TStream& s) : TView(s), Link(nullptr) {
  GetPeerViewPtr(s, Link);
  HistoryId = s.ReadU16();
  if (HistoryId > maxHistoryId) {
    s.Error(stGetError, 0);
    HistoryId = 0;
  }
}

void THistory::Store(TStream& s) const {
  TView::Store(s);
  PutPeerViewPtr(s, Link);
  s.WriteU16(HistoryId);
}

TPalette* THistory::GetPalette() const {
  static TPalette palette(CHistory);
  return &palette;
}

void THistory::Draw() {
  TDrawBuffer b;
  // The sides in colour 2, the arrow (the marked part) in colour 1.
  b.MoveCStr(0, historyIcon, GetColor(0x0102));
  WriteLine(0, 0, Size.x, Size.y, b);
}

THistoryWindow* THistory::InitHistoryWindow(const TRect& bounds) {
  auto* w = new THistoryWindow(bounds, HistoryId);
  w->HelpCtx = Link ? Link->HelpCtx : hcNoContext;
  return w;
}

void THistory::RecordHistory(std::string_view text) {
  if (!text.empty() && HistoryId <= maxHistoryId)
    HistoryAdd(static_cast<std::uint8_t>(HistoryId), text);
}

TRect THistory::ListBounds() const {
  // Over the input line, one column wider on each side for the frame, from the row above it
  // to six rows below, kept inside the owner.
  TRect r = Link->GetBounds();
  r.a.x -= 1;
  r.b.x += 1;
  r.a.y -= 1;
  r.b.y += 7;
  r.Intersect(Owner->GetExtent());
  r.b.y -= 1;
  return r;
}

void THistory::OpenList() {
  if (!Link || !Owner || !Link->Focus()) return;
  RecordHistory(Link->Data);
  TRect r = ListBounds();
  if (r.b.x - r.a.x < 3 || r.b.y - r.a.y < 3) return;
  THistoryWindow* w = InitHistoryWindow(r);
  if (!w) return;
  // The newest entry is the text the line holds already; the one before is the likely
  // choice.
  if (!Link->Data.empty() && w->Viewer && w->Viewer->Range > 1) w->Viewer->FocusItem(1);
  std::uint16_t result = Owner->ExecView(w);
  if (result == cmOK) {
    Link->SetText(w->GetSelection());
    Link->SelectAll(true);
  }
  delete w;
  Link->DrawView();
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!Link) return;
  bool open =
      event.what == evMouseDown ||
      (event.what == evKeyDown && event.keyDown.keyCode == kbDown && (Link->State & sfFocused));
  if (open) {
    OpenList();
    ClearEvent(event);
  } else if (event.what == evBroadcast && event.message.command == cmRecordHistory) {
    // Every history button of the dialog records, so the broadcast is not cleared.
    RecordHistory(Link->Data);
  }
}
