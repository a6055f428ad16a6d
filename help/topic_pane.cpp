/*
 * Shows one topic page in a scroller and lets the user move between its cross-references and
 * follow them. Draw asks the page for the visible lines and the links on them; keys and clicks
 * change CurLink, a number from 1 that returns to 1 with each new page. Page lines count from 1
 * but Delta from 0, so the pane's top row shows line Delta.y + 1.
 */
#include "help/topic_pane.h"

#include <algorithm>
#include <string_view>

#include "help/help_file.h"
#include "platform/core/keys.h"
#include "platform/views/group.h"

TTopicPane::TTopicPane(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                       std::unique_ptr<THelpVolume> volume, std::uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), Volume(std::move(volume)) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Page = Volume ? Volume->ReadTopic(context) : THelpVolume::FallbackTopic();
  // The width has to be set before the lines are counted: a new page has width 0, which CutLine
  // takes as 1.
  Page->SetWrapWidth(Size.x);
  SetLimit(kHelpPaneLimitX, Page->GetLineCount());
  CurLink = 1;
}

TTopicPane::~TTopicPane() {
  Volume.reset();
  Page.reset();
}

void TTopicPane::ChangeBounds(const TRect& bounds) {
  // Laid out at the new width first, so the scroller restores the user's position within
  // the new line count and draws once; a limit set after it would pull the position in
  // behind the scroller's back, and it would take that for where the user left the text.
  Page->SetWrapWidth(bounds.Width());
  Limit.y = Page->GetLineCount();
  TScroller::ChangeBounds(bounds);
}

TPalette* TTopicPane::GetPalette() const {
  static TPalette palette(CTopicPane);
  return &palette;
}

void TTopicPane::Draw() {
  const auto normal = static_cast<std::uint8_t>(GetColor(1));
  const auto keyword = static_cast<std::uint8_t>(GetColor(2));
  const auto selKeyword = static_cast<std::uint8_t>(GetColor(3));
  Page->SetWrapWidth(Size.x);
  const int width = std::min(Size.x, TDrawBuffer::Capacity());

  // The cross-references on the rows shown, in the order of the rows.
  const auto links = Page->GetLinksOnLines(Delta.y + 1, Delta.y + Size.y);
  auto link = links.begin();

  TDrawBuffer b;
  for (int y = 1; y <= Size.y; ++y) {
    const int line = y + Delta.y;
    b.MoveChar(0, ' ', normal, width);
    const std::string text = Page->FetchLine(line);
    if (Delta.x < static_cast<int>(text.size()))
      b.MoveStr(0, std::string_view(text).substr(Delta.x, width), normal);
    for (; link != links.end() && link->Link.Place.y == line; ++link) {
      int x = link->Link.Place.x;
      int span = link->Link.Span;
      // Only the part right of the scroll position is coloured. With x 3, span 10 and Delta.x 5,
      // the span becomes 8 and cells 0 to 7 are painted; a link wholly to the left ends with no
      // span and paints nothing.
      if (x < Delta.x) {
        span -= Delta.x - x;
        x = Delta.x;
      }
      const std::uint8_t attr = link->Number == CurLink ? selKeyword : keyword;
      for (int cell = x - Delta.x; cell < std::min(x - Delta.x + span, width); ++cell)
        b.PutAttribute(cell, attr);
    }
    WriteLine(0, y - 1, Size.x, 1, b);
  }
}

void TTopicPane::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  switch (event.what) {
    case evKeyDown: HandleKey(event); break;
    case evMouseDown: HandleMouseDown(event); break;
    case evCommand:
      // Only a modal owner is ended here; otherwise the command stays uncleared for other
      // handlers.
      if (event.message.command == cmClose && Owner && (Owner->State & sfModal)) {
        EndModal(cmClose);
        ClearEvent(event);
      }
      break;
    default: break;
  }
}

void TTopicPane::HandleKey(TEvent& event) {
  const int count = Page->GetLinkCount();
  switch (event.keyDown.keyCode) {
    case kbTab:
      if (count > 0) {
        // Both directions wrap round: of 3 links, Tab goes from 3 to 1 and Shift+Tab from 1 to 3.
        CurLink = CurLink >= count ? 1 : CurLink + 1;
        BringLinkIntoView();
      }
      break;
    case kbShiftTab:
      if (count > 0) {
        CurLink = CurLink <= 1 ? count : CurLink - 1;
        BringLinkIntoView();
      }
      break;
    case kbEnter:
      // CurLink is 1 even on a page without links, so it is checked against the count first.
      if (CurLink <= count) FollowLink(Page->GetLink(CurLink).Target);
      break;
    case kbEsc: PutEvent(TEvent::Command(evCommand, cmClose)); break;
    // Other keys skip the redraw and leave the event uncleared.
    default: return;
  }
  DrawView();
  ClearEvent(event);
}

int TTopicPane::LinkAt(TPoint pagePoint) const {
  // Of links that overlap (a damaged file), the lowest number, as Tab would reach it first.
  int hit = 0;
  for (const auto& found : Page->GetLinksOnLines(pagePoint.y + 1, pagePoint.y + 1)) {
    const TLinkPlace& link = found.Link;
    if (pagePoint.x >= link.Place.x && pagePoint.x < link.Place.x + link.Span &&
        (hit == 0 || found.Number < hit))
      hit = found.Number;
  }
  return hit;
}

void TTopicPane::HandleMouseDown(TEvent& event) {
  // Adding Delta turns the pane position into a page position, which LinkAt expects to count from
  // 0.
  const int hit = LinkAt(MakeLocal(event.mouse.where) + Delta);
  if (hit == 0) return;
  CurLink = hit;
  DrawView();
  if (event.mouse.doubleClick) FollowLink(Page->GetLink(hit).Target);
  ClearEvent(event);
}

void TTopicPane::BringLinkIntoView() {
  const TLinkPlace link = Page->GetLink(CurLink);
  const TPoint at = link.Place;
  TPoint d = Delta;
  if (at.x < d.x)
    d.x = at.x;
  else if (at.x + link.Span > d.x + Size.x)
    d.x = at.x + link.Span - Size.x + 1;
  if (at.y <= d.y)
    d.y = at.y - 1;
  else if (at.y > d.y + Size.y)
    d.y = at.y - Size.y;
  if (d != Delta) ScrollTo(d.x, d.y);
}

void TTopicPane::FollowLink(std::uint16_t target) {
  // The target was passed by value, so it outlives the page whose link it came from.
  Page.reset();
  Page = Volume ? Volume->ReadTopic(target) : THelpVolume::FallbackTopic();
  Page->SetWrapWidth(Size.x);
  ScrollTo(0, 0);
  SetLimit(Limit.x, Page->GetLineCount());
  CurLink = 1;
  DrawView();
}
