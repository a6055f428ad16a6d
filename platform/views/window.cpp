#include "platform/views/window.h"

#include <algorithm>

#include "platform/core/keys.h"
#include "runtime/utf8_text.h"

const TStreamRec RWindow{otWindow, "TWindow", &TWindow::Build};

TObject* TWindow::Build(TStream& s) { return new TWindow(s); }

const TStreamRec* TWindow::GetStreamRec() const { return &RWindow; }

TWindow::TWindow(const TRect& bounds, std::string_view title, int number)
    : TGroup(bounds), Number(number), Title(title) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = InitFrame(GetExtent());
  if (Frame) Insert(Frame);
  ZoomRect = GetBounds();
}

TWindow::~TWindow() {
  // Leave while still a window, so that losing the selection disables its commands.
  if (Owner) Owner->Delete(this);
}

TWindow::TWindow(TStream& s) : TGroup(s) {
  Flags = s.ReadU8();
  ZoomRect.a.x = s.ReadI16();
  ZoomRect.a.y = s.ReadI16();
  ZoomRect.b.x = s.ReadI16();
  ZoomRect.b.y = s.ReadI16();
  Number = s.ReadI16();
  Palette = s.ReadI16();
  TView* frame = GetSubViewPtr(s);
  Title = s.ReadStr();
  Frame = dynamic_cast<TFrame*>(frame);
  // A stored frame that is not a TFrame is an error, but a window stored without one is accepted.
  // On error Palette and Number return to values the rest of the class can use.
  if ((frame && !Frame) || Palette < wpBlueWindow || Palette > wpGrayWindow || Number < 0) {
    s.Error(stGetError, 0);
    Palette = wpBlueWindow;
    Number = wnNoNumber;
  }
}

void TWindow::Store(TStream& s) const {
  TGroup::Store(s);
  s.WriteU8(Flags);
  // These six values travel as 16 bits each, so they must lie in -32768..32767 to come back
  // unchanged.
  for (int v : {ZoomRect.a.x, ZoomRect.a.y, ZoomRect.b.x, ZoomRect.b.y, Number, Palette})
    s.WriteI16(static_cast<std::int16_t>(v));
  PutSubViewPtr(s, Frame);
  s.WriteStr(Title);
}

TFrame* TWindow::InitFrame(const TRect& bounds) { return new TFrame(bounds); }

void TWindow::Close() {
  if (Valid(cmClose)) DeferDelete(this);
}

TPalette* TWindow::GetPalette() const {
  // All windows share these three palettes. Index 3 in a cyan window gives 18, which is then
  // looked up in the owner's palette.
  static TPalette blue(CBlueWindow), cyan(CCyanWindow), gray(CGrayWindow);
  switch (Palette) {
    case wpCyanWindow: return &cyan;
    case wpGrayWindow: return &gray;
    default: return &blue;
  }
}

std::string TWindow::GetTitle(int) { return utf8_text::FromCp437(Title); }

void TWindow::DragByKeyboard(TEvent& event) {
  if (!(Flags & (wfMove | wfGrow)) || !Owner) return;
  TRect limits = Owner->GetExtent();
  TPoint min, max;
  SizeLimits(min, max);
  DragView(event, static_cast<std::uint8_t>(DragMode | (Flags & (wfMove | wfGrow))), limits, min,
           max);
  ClearEvent(event);
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  bool forMe = event.message.infoPtr == nullptr || event.message.infoPtr == this;
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmResize: DragByKeyboard(event); break;
      case cmClose:
        if ((Flags & wfClose) && forMe) {
          ClearEvent(event);
          if (!(State & sfModal)) {
            Close();
          } else {
            // A modal window closes by ending its run as if cancelled.
            PutEvent(TEvent::Command(evCommand, cmCancel));
          }
        }
        break;
      case cmZoom:
        if ((Flags & wfZoom) && forMe) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default: break;
    }
  } else if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbTab) {
      FocusNext(false);
      ClearEvent(event);
    } else if (event.keyDown.keyCode == kbShiftTab) {
      FocusNext(true);
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
             event.message.infoLong == Number && Number != wnNoNumber && (Options & ofSelectable)) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
  TGroup::SetState(aState, enable);
  // The nested call passes sfActive, which matches neither test here, so it goes no deeper.
  if (aState == sfSelected) SetState(sfActive, enable);
  if (aState == sfSelected || (aState == sfExposed && (State & sfSelected))) {
    // Disabling builds the set from the current Flags too, so a bit dropped while the window is
    // selected would leave its command enabled.
    TCommandSet commands{cmNext, cmPrev};
    if (Flags & (wfGrow | wfMove)) commands += cmResize;
    if (Flags & wfClose) commands += cmClose;
    if (Flags & wfZoom) commands += cmZoom;
    SetCmdState(commands, enable);
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = {minWinSizeX, minWinSizeY};
}

TScrollBar* TWindow::StandardScrollBar(std::uint16_t options) {
  TRect r = GetExtent();
  // The bar lies on the frame's edge and spares the corners: a 40 x 12 window gets a vertical bar
  // at (39, 1)-(40, 11) or a horizontal one at (2, 11)-(38, 12).
  if (options & sbVertical)
    r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
  else
    r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* bar = new TScrollBar(r);
  Insert(bar);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return bar;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // The size alone decides, so a window dragged to the full size also goes back to ZoomRect.
  if (Size != max) {
    ZoomRect = GetBounds();
    Locate(TRect(TPoint{0, 0}, max));
  } else {
    Locate(ZoomRect);
  }
}
