/*
 * Draws a window's border row by row and turns mouse presses on it into moves, resizes and
 * commands. Draw picks the colours and the kInitFrame row, FrameLine merges in the edges of framed
 * subviews, and the title, number and icons are written over the finished line. HandleEvent hands
 * a press to TrackIcon or DragWindow. The two paths meet in frameMode_, which tracking sets and
 * DrawTopIcons reads.
 */
#include "platform/views/frame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/views/views_const.h"
#include "platform/views/window.h"
#include "runtime/grapheme.h"
#include "runtime/text_columns.h"

namespace {

// Line-drawing characters by the directions they join: bit 0 up, bit 1 right, bit 2
// down, bit 3 left; bit 4 selects the double-line set.
constexpr std::uint8_t kFrameChars[32] = {
    ' ', ' ', ' ', 0xC0, ' ', 0xB3, 0xDA, 0xC3, ' ', 0xD9, 0xC4, 0xC1, 0xBF, 0xB4, 0xC2, 0xC5,
    ' ', ' ', ' ', 0xC8, ' ', 0xBA, 0xC9, 0xC7, ' ', 0xBC, 0xCD, 0xCF, 0xBB, 0xB6, 0xD1, ' '};

// Left, middle and right masks of the top, middle and bottom rows: passive (0), active (9).
constexpr std::uint8_t kInitFrame[18] = {0x06, 0x0A, 0x0C, 0x05, 0x00, 0x05, 0x03, 0x0A, 0x09,
                                         0x16, 0x1A, 0x1C, 0x15, 0x00, 0x15, 0x13, 0x1A, 0x19};

constexpr std::uint8_t fmCloseClicked = 0x01;
constexpr std::uint8_t fmZoomClicked = 0x02;

constexpr std::uint8_t kCloseIcon = 0xFE;    // ■
constexpr std::uint8_t kPressedIcon = 0x0F;  // ☼
constexpr std::uint8_t kZoomIcon = 0x18;     // ↑
constexpr std::uint8_t kUnzoomIcon = 0x12;   // ↕

// Gives nullptr when there is no owner or it is not a TWindow; the frame is then drawn without
// title, number, icons or corner.
TWindow* WindowOf(const TView* frame) { return dynamic_cast<TWindow*>(frame->Owner); }

}  // namespace

const TStreamRec RFrame{otFrame, "TFrame", &TFrame::Build};

TObject* TFrame::Build(TStream& s) { return new TFrame(s); }

const TStreamRec* TFrame::GetStreamRec() const { return &RFrame; }

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

TFrame::TFrame(TStream& s) : TView(s) {}

TPalette* TFrame::GetPalette() const {
  static TPalette palette(CFrame);
  return &palette;
}

// n is the index of a row's left mask, with the middle and right masks after it: 0, 3 and 6 for
// the passive rows, 9, 12 and 15 for the active ones. Masks are combined before they become
// characters: a separator meeting the passive left border gives 0x05 | 0x06 = 0x07, the tee 0xC3.
void TFrame::FrameLine(TDrawBuffer& buf, int y, int n, std::uint8_t color) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(std::max(Size.x, 1)), kInitFrame[n + 1]);
  mask[0] = kInitFrame[n];
  mask[static_cast<std::size_t>(Size.x - 1)] = kInitFrame[n + 2];
  if (Owner) {
    // The walk runs from the front and ends at the frame, so subviews behind the frame add no
    // lines.
    for (TView* v = Owner->First(); v && v != this; v = v->NextView()) {
      if (!(v->Options & ofFramed) || !(v->State & sfVisible)) continue;
      // low is the mask for the left end of the edge and high the one for the run between the
      // ends. low ^ high gives the right end: above a view 0x06 ^ 0x0A = 0x0C, which joins down
      // and left. Beside a view high is 0, so both ends get the vertical 0x05.
      std::uint8_t low = 0, high = 0;
      if (y == v->Origin.y - 1) {
        low = 0x06;
        high = 0x0A;
      } else if (y >= v->Origin.y && y < v->Origin.y + v->Size.y) {
        low = 0x05;
      } else if (y == v->Origin.y + v->Size.y) {
        low = 0x03;
        high = 0x0A;
      }
      if (!low) continue;
      // The limits keep start - 1 and end inside the row, so a view reaching the border joins it
      // instead of writing past it.
      int start = std::max(v->Origin.x, 1);
      int end = std::min(v->Origin.x + v->Size.x, Size.x - 1);
      if (start >= end) continue;
      mask[static_cast<std::size_t>(start - 1)] |= low;
      mask[static_cast<std::size_t>(end)] |= static_cast<std::uint8_t>(low ^ high);
      for (int i = start; i < end; ++i) mask[static_cast<std::size_t>(i)] |= high;
    }
  }
  for (int i = 0; i < Size.x && i < maxViewWidth; ++i) {
    buf[i] = TScreenCell(kFrameChars[mask[static_cast<std::size_t>(i)] & 0x1F], color);
  }
}

void TFrame::DrawTitle(TDrawBuffer& buf, std::uint8_t color) {
  TWindow* w = WindowOf(this);
  // At width 40 the title is asked for with 30 columns, 24 when there is an icon and 20 when there
  // is a number as well.
  int room = Size.x - 10;
  if (w && (w->Flags & (wfClose | wfZoom))) room -= 6;
  if (w && w->Number != wnNoNumber && w->Number < 10) room -= 4;
  std::string title = w ? w->GetTitle(std::max(room, 0)) : std::string();
  if (title.empty()) return;
  // Cut by whole characters: a wide one that does not fit is left out, never halved.
  title.resize(grapheme::FrontWithin(title, std::max(Size.x - 10, 0)));
  const int len = grapheme::TextWidth(title);
  // At width 40 a title of 10 columns starts at 15, with blanks at 14 and 25 to part it from the
  // line.
  const int at = (Size.x - len) / 2;
  buf.MoveChar(at - 1, ' ', color, 1);
  buf.MoveUtf8(at, title, color, at + len);
  buf.MoveChar(at + len, ' ', color, 1);
}

void TFrame::DrawTopIcons(TDrawBuffer& buf, std::uint16_t colors) {
  TWindow* w = WindowOf(this);
  if (!w || !(State & sfActive)) return;
  if (w->Flags & wfClose) {
    const std::uint8_t icon = (frameMode_ & fmCloseClicked) ? kPressedIcon : kCloseIcon;
    // The tildes switch colours and take no cell, so the brackets stand at columns 2 and 4 around
    // the icon at 3. These are the columns onClose accepts in HandleEvent, so both must change
    // together.
    buf.MoveCStr(2, "[~ ~]", colors);
    buf.PutChar(3, icon);
  }
  if (w->Flags & wfZoom) {
    buf.MoveCStr(Size.x - 5, "[~ ~]", colors);
    TPoint min, max;
    w->SizeLimits(min, max);
    std::uint8_t icon = kZoomIcon;
    if (frameMode_ & fmZoomClicked)
      icon = kPressedIcon;
    else if (w->Size == max)
      icon = kUnzoomIcon;
    buf.PutChar(Size.x - 4, icon);
  }
}

void TFrame::Draw() {
  std::uint16_t frameColors, titleColor;
  int f;
  // Dragging is tested first, so an active window loses its double line while it is moved or
  // resized.
  if (State & sfDragging) {
    frameColors = 0x0505;
    titleColor = 0x0005;
    f = 0;
  } else if (!(State & sfActive)) {
    frameColors = 0x0101;
    titleColor = 0x0002;
    f = 0;
  } else {
    // The low byte selects the palette entry for the border, the high byte the one for the icons
    // and the resize corner.
    frameColors = 0x0503;
    titleColor = 0x0004;
    f = 9;
  }
  frameColors = GetColor(frameColors);
  std::uint8_t frameAttr = static_cast<std::uint8_t>(frameColors & 0xFF);
  std::uint8_t titleAttr = static_cast<std::uint8_t>(GetColor(titleColor) & 0xFF);
  if (Size.x <= 0 || Size.y <= 0) return;

  TDrawBuffer buf;
  FrameLine(buf, 0, f, frameAttr);
  TWindow* w = WindowOf(this);
  if (w && w->Number != wnNoNumber && w->Number < 10) {
    // At width 40 the number stands at column 33, left of the zoom icon in 35 to 37, or at 37 when
    // there is no such icon.
    int at = Size.x - ((w->Flags & wfZoom) ? 7 : 3);
    buf.PutChar(at, static_cast<std::uint8_t>('0' + w->Number));
  }
  DrawTitle(buf, titleAttr);
  DrawTopIcons(buf, frameColors);
  WriteLine(0, 0, Size.x, 1, buf);
  for (int y = 1; y < Size.y - 1; ++y) {
    FrameLine(buf, y, f + 3, frameAttr);
    WriteLine(0, y, Size.x, 1, buf);
  }
  // A frame of one row is complete with its top line; going on would draw the bottom line over it.
  if (Size.y < 2) return;
  FrameLine(buf, Size.y - 1, f + 6, frameAttr);
  if ((State & sfActive) && w && (w->Flags & wfGrow)) {
    static constexpr char corner[] = {'~', static_cast<char>(0xC4), static_cast<char>(0xD9), '~',
                                      0};
    buf.MoveCStr(Size.x - 2, corner, frameColors);
  }
  WriteLine(0, Size.y - 1, Size.x, 1, buf);
}

void TFrame::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Of the frame's own state, Draw reads just these two flags, so other changes need no redraw.
  if (aState & (sfActive | sfDragging)) DrawView();
}

void TFrame::DragWindow(TEvent& event, std::uint8_t mode) {
  TWindow* w = WindowOf(this);
  // HandleEvent has already made sure that there is a window. Without an owner the window has no
  // area to limit the drag, and the event is left as it is.
  if (!w->Owner) return;
  TRect limits = w->Owner->GetExtent();
  TPoint min, max;
  w->SizeLimits(min, max);
  w->DragView(event, w->DragMode | mode, limits, min, max);
  ClearEvent(event);
}

namespace {

// Tracks a press on an icon until release; true when it was released on the icon.
template <class OnIcon>
bool TrackIcon(TFrame& frame, TEvent& event, std::uint8_t& frameMode, std::uint8_t pressed,
               OnIcon onIcon) {
  bool inside = true;
  do {
    TPoint m = frame.MakeLocal(event.mouse.where);
    inside = onIcon(m);
    std::uint8_t want = inside ? pressed : 0;
    // Redraws when the pointer enters or leaves the icon, not for every move.
    if (frameMode != want) {
      frameMode = want;
      frame.DrawView();
    }
  } while (frame.MouseEvent(event, evMouseMove | evMouseAuto));
  // The event that ended the loop has not been tested yet, and its position decides whether the
  // press counts.
  inside = onIcon(frame.MakeLocal(event.mouse.where));
  frameMode = 0;
  frame.DrawView();
  return inside;
}

}  // namespace

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  TWindow* w = WindowOf(this);
  if (event.what != evMouseDown || !w) return;
  TPoint m = MakeLocal(event.mouse.where);
  // Icons are drawn only on an active window, so on a passive one a press in their place drags the
  // window if it can move.
  bool active = (State & sfActive) != 0;
  auto onClose = [](TPoint p) { return p.y == 0 && p.x >= 2 && p.x <= 4; };
  auto onZoom = [this](TPoint p) { return p.y == 0 && p.x >= Size.x - 5 && p.x <= Size.x - 3; };
  if (m.y == 0) {
    if ((w->Flags & wfClose) && active && onClose(m)) {
      if (TrackIcon(*this, event, frameMode_, fmCloseClicked, onClose)) {
        // The command is queued instead of carried out here, so the window is not closed while its
        // frame is still handling the press.
        TEvent close = TEvent::Command(evCommand, cmClose, w);
        PutEvent(close);
      }
      ClearEvent(event);
    } else if ((w->Flags & wfZoom) && active && (event.mouse.doubleClick || onZoom(m))) {
      // A double click zooms at once, without tracking, anywhere on the top line except on a
      // working close icon.
      if (event.mouse.doubleClick || TrackIcon(*this, event, frameMode_, fmZoomClicked, onZoom)) {
        TEvent zoom = TEvent::Command(evCommand, cmZoom, w);
        PutEvent(zoom);
      }
      ClearEvent(event);
    } else if (w->Flags & wfMove) {
      DragWindow(event, dmDragMove);
    }
  } else if (active && m.x >= Size.x - 2 && m.y >= Size.y - 1 && (w->Flags & wfGrow)) {
    DragWindow(event, dmDragGrow);
  }
}
