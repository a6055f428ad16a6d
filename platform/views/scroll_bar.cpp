/*
 * Keeps a value within a range and turns mouse and key input into changes of it. A hit or key is
 * mapped to a part number, ScrollStep turns the part into a signed step, and the result goes
 * through SetParams, the one place where a running bar's values are clamped, stored, redrawn and
 * announced to the owner. ThumbPos converts the value to a cell for drawing and hit tests, and the
 * end of a thumb drag does the reverse.
 */
#include "platform/views/scroll_bar.h"

#include <algorithm>

#include "platform/core/keys.h"
#include "platform/views/group.h"

const TStreamRec RScrollBar{otScrollBar, "TScrollBar", &TScrollBar::Build};

TObject* TScrollBar::Build(TStream& s) { return new TScrollBar(s); }

const TStreamRec* TScrollBar::GetStreamRec() const { return &RScrollBar; }

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  if (Size.x == 1) {
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    Chars = vChars;
  } else {
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Chars = hChars;
  }
}

TScrollBar::TScrollBar(TStream& s) : TView(s) {
  // A bar never takes the focus; a stored one that says it may would, as the bar of a list,
  // make the list and its group hand the focus back and forth without end.
  Options &= static_cast<std::uint16_t>(~ofSelectable);
  Value = s.ReadI16();
  Min = s.ReadI16();
  Max = s.ReadI16();
  PgStep = s.ReadI16();
  ArStep = s.ReadI16();
  s.Read(Chars.data(), Chars.size());
  // A Value outside the range would put the thumb outside the bar. The reset to 0..0 makes it draw
  // without a thumb.
  if (Min > Max || Value < Min || Value > Max) {
    s.Error(stGetError, 0);
    Value = Min = Max = 0;
  }
}

void TScrollBar::Store(TStream& s) const {
  TView::Store(s);
  for (int v : {Value, Min, Max, PgStep, ArStep}) s.WriteI16(ClampI16(v));
  s.Write(Chars.data(), Chars.size());
}

TPalette* TScrollBar::GetPalette() const {
  static TPalette palette(CScrollBar);
  return &palette;
}

// Counts the whole bar with both arrow cells. The minimum of 3 keeps the BarLength() - 3 in
// ThumbPos from going negative.
int TScrollBar::BarLength() const { return std::max(Size.x == 1 ? Size.y : Size.x, 3); }

int TScrollBar::ThumbPos() const {
  long range = static_cast<long>(Max) - Min;
  if (range <= 0) return 1;
  // Half the range is added to round to the nearest cell. On a bar of 10 with range 0..100, value
  // 50 gives (350 + 50) / 100 + 1 = 5, and 100 gives 8, the cell before the far arrow.
  return static_cast<int>(((static_cast<long>(Value) - Min) * (BarLength() - 3) + range / 2) /
                          range) +
         1;
}

void TScrollBar::DrawPos(int pos) {
  TDrawBuffer b;
  int s = BarLength() - 1;
  b.MoveChar(0, Chars[0], static_cast<std::uint8_t>(GetColor(2)), 1);
  // With nothing to scroll, one fill character replaces the page areas and the thumb.
  if (Max == Min) {
    b.MoveChar(1, Chars[4], static_cast<std::uint8_t>(GetColor(1)), s - 1);
  } else {
    b.MoveChar(1, Chars[2], static_cast<std::uint8_t>(GetColor(1)), s - 1);
    b.MoveChar(pos, Chars[3], static_cast<std::uint8_t>(GetColor(3)), 1);
  }
  b.MoveChar(s, Chars[1], static_cast<std::uint8_t>(GetColor(2)), 1);
  WriteBuf(0, 0, Size.x, Size.y, b);
}

void TScrollBar::Draw() { DrawPos(ThumbPos()); }

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

int TScrollBar::ScrollStep(int part) {
  // Bit 1 of the part chooses page over arrow, bit 0 forward over back. The 4 that PartAt adds for
  // a vertical bar leaves both bits alone.
  int step = (part & 2) ? PgStep : ArStep;
  return (part & 1) ? step : -step;
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  // std::clamp needs min <= max, so this has to come first.
  if (max < min) max = min;
  value = std::clamp(value, min, max);
  int old = Value;
  if (old != value || Min != min || Max != max) {
    Value = value;
    Min = min;
    Max = max;
    DrawView();
    // Sent just for a new Value, not for a new range. This is what stops a list and its bar from
    // answering each other forever.
    if (old != value) ScrollDraw();
  }
  PgStep = pgStep;
  ArStep = arStep;
}

void TScrollBar::SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }

void TScrollBar::SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }

void TScrollBar::SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }

int TScrollBar::PartAt(TPoint local) const {
  TRect extent = GetExtent();
  extent.Grow(1, 1);
  if (!extent.Contains(local)) return -1;
  int mark = Size.x == 1 ? local.y : local.x;
  int pos = ThumbPos();
  int s = BarLength() - 1;
  if (mark == pos) return sbIndicator;
  int part;
  // On a bar of 10 with the thumb at 5, cells 1 to 4 page back, 6 to 8 page forward and 9 is the
  // far arrow. Hits in the margin before or after the bar count as the arrows.
  if (mark < 1)
    part = sbLeftArrow;
  else if (mark < pos)
    part = sbPageLeft;
  else if (mark < s)
    part = sbPageRight;
  else
    part = sbRightArrow;
  return Size.x == 1 ? part + 4 : part;
}

void TScrollBar::TrackMouse(TEvent& event) {
  int part = PartAt(MakeLocal(event.mouse.where));
  if (part != sbIndicator) {
    do {
      // Steps repeat just while the mouse is on the part first pressed, so paging stops once the
      // thumb arrives under it.
      if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(Value + ScrollStep(part));
    } while (MouseEvent(event, evMouseAuto));
    return;
  }
  TRect extent = GetExtent();
  extent.Grow(1, 1);
  int s = BarLength() - 1;
  int pos = ThumbPos();
  bool tracking = false;
  do {
    TPoint m = MakeLocal(event.mouse.where);
    tracking = extent.Contains(m);
    int i = pos;
    if (tracking)
      i = std::clamp(Size.x == 1 ? m.y : m.x, 1, s - 1);
    else
      i = ThumbPos();
    // Dragging moves the picture alone; Value changes after the loop. Outside the margin the thumb
    // returns to its real place, and a release there changes nothing.
    if (i != pos) {
      DrawPos(i);
      pos = i;
    }
  } while (MouseEvent(event, evMouseMove));
  if (tracking && s > 2) {
    // The reverse of ThumbPos, also rounded: on a bar of 10 with range 0..100, cell 5 gives (400 +
    // 3) / 7 = 57. The s > 2 test keeps span from being 0.
    long span = s - 2;
    SetValue(
        static_cast<int>(((pos - 1) * (static_cast<long>(Max) - Min) + span / 2) / span + Min));
  }
}

bool TScrollBar::HandleKey(TEvent& event) {
  int part = sbIndicator;
  int value = Value;
  std::uint16_t key = event.keyDown.keyCode;
  if (Size.y == 1) {
    switch (key) {
      case kbLeft: part = sbLeftArrow; break;
      case kbRight: part = sbRightArrow; break;
      case kbCtrlLeft: part = sbPageLeft; break;
      case kbCtrlRight: part = sbPageRight; break;
      case kbHome: value = Min; break;
      case kbEnd: value = Max; break;
      default: return false;
    }
  } else {
    switch (key) {
      case kbUp: part = sbUpArrow; break;
      case kbDown: part = sbDownArrow; break;
      case kbPgUp: part = sbPageUp; break;
      case kbPgDn: part = sbPageDown; break;
      case kbCtrlPgUp: value = Min; break;
      case kbCtrlPgDn: value = Max; break;
      default: return false;
    }
  }
  // Sent before the value changes, as for a mouse press, so that a list owning the bar can select
  // itself first.
  Message(Owner, evBroadcast, cmScrollBarClicked, this);
  if (part != sbIndicator) value = Value + ScrollStep(part);
  SetValue(value);
  return true;
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    Message(Owner, evBroadcast, cmScrollBarClicked, this);
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown && (State & sfVisible)) {
    if (HandleKey(event)) ClearEvent(event);
  }
}
