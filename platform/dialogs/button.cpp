/*
 * Draws a push button and turns clicks, keys and broadcasts into a press of its command.
 * HandleEvent sorts the input: clicks go to TrackMouse, broadcasts to HandleBroadcast, keys are
 * tested in place, and all three routes end in Press. AmDefault is the role that buttons of one
 * owner pass around: a focus change reaches MakeDefault through SetState, and its broadcast makes
 * the bfDefault button give up the role or take it back.
 */
#include "platform/dialogs/button.h"

#include "platform/core/keys.h"
#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/hot_key.h"
#include "platform/views/group.h"

const TStreamRec RButton{otButton, "TButton", &TButton::Build};

TObject* TButton::Build(TStream& s) { return new TButton(s); }

const TStreamRec* TButton::GetStreamRec() const { return &RButton; }

TButton::TButton(const TRect& bounds, std::string_view title, std::uint16_t command,
                 std::uint8_t flags)
    : TView(bounds),
      Title(title),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

TButton::TButton(TStream& s) : TView(s) {
  Title = s.ReadStr();
  Command = s.ReadU16();
  Flags = s.ReadU8();
  std::uint8_t amDefault = s.ReadU8();
  // AmDefault is stored apart from Flags because focus can move the role away from the bfDefault
  // button. Only 0 and 1 are valid here.
  if (amDefault > 1) s.Error(stGetError, 0);
  AmDefault = amDefault == 1;
  // Whether the command is enabled is a fact of the running program, not of the file.
  if (CommandEnabled(Command))
    State &= static_cast<std::uint16_t>(~sfDisabled);
  else
    State |= sfDisabled;
}

void TButton::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Title);
  s.WriteU16(Command);
  s.WriteU8(Flags);
  s.WriteU8(AmDefault ? 1 : 0);
}

TPalette* TButton::GetPalette() const {
  static TPalette palette(CButton);
  return &palette;
}

void TButton::Draw() { DrawState(false); }

// A title of length 4 on a face 9 wide starts at (9 - 4) / 2 = 2, or at 3 while pressed. One too
// long for the face starts at its left edge.
void TButton::DrawTitle(TDrawBuffer& buf, int width, int indent, std::uint16_t colors, bool down) {
  int len = CStrLen(Title);
  int at = (Flags & bfLeftJust) ? 1 : (width - len) / 2;
  if (at < 0) at = 0;
  buf.MoveCStr(indent + at + (down ? 1 : 0), Title, colors);
}

void TButton::DrawState(bool down) {
  if (Size.x <= 0 || Size.y <= 0) return;
  std::uint16_t colors;
  // The order of the tests is the priority: disabled, then selected in an active window, then
  // default. The low byte of each pair colours the text, the high byte the hot letter.
  if (State & sfDisabled)
    colors = GetColor(0x0404);
  else if ((State & (sfSelected | sfActive)) == (sfSelected | sfActive))
    colors = GetColor(0x0703);
  else if (AmDefault)
    colors = GetColor(0x0602);
  else
    colors = GetColor(0x0501);
  auto face = static_cast<std::uint8_t>(colors);
  auto shadow = static_cast<std::uint8_t>(GetColor(8));
  const int faceWidth = Size.x - 1;
  // At 10 by 2 the face is 9 columns by one row: columns 0 to 8 when raised, 1 to 9 when pressed.
  // A button one row high has no bottom shadow.
  const int faceRows = Size.y > 1 ? Size.y - 1 : 1;
  const int titleRow = (faceRows - 1) / 2;
  TDrawBuffer b;
  for (int y = 0; y < faceRows; ++y) {
    b.MoveChar(0, ' ', shadow, Size.x);
    if (down) {
      b.MoveChar(1, ' ', face, faceWidth);
    } else {
      b.MoveChar(0, ' ', face, faceWidth);
      b.MoveChar(faceWidth, y == 0 ? buttonShadowSide : 0xDB, shadow, 1);
    }
    if (y == titleRow) DrawTitle(b, faceWidth, 0, colors, down);
    WriteLine(0, y, Size.x, 1, b);
  }
  if (Size.y > 1) {
    b.MoveChar(0, ' ', shadow, Size.x);
    if (!down) b.MoveChar(1, buttonShadowBottom, shadow, Size.x - 1);
    WriteLine(0, Size.y - 1, Size.x, 1, b);
  }
}

void TButton::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfActive)) DrawView();
  if (aState & sfFocused) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  if (Flags & bfDefault) return;
  Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
  } else {
    PutEvent(TEvent::Command(evCommand, Command, this));
  }
}

bool TButton::IsHotKey(const TEvent& event) const {
  bool plain = (State & sfFocused) || (Owner && Owner->Phase == TGroup::phPostProcess);
  return IsHotKeyEvent(event, HotKey(Title), plain);
}

void TButton::TrackMouse(TEvent& event) {
  if (Flags & bfGrabFocus) Focus();
  bool down = false;
  // The body runs once before waiting, so the button shows as pressed at once. Dragging out before
  // the release leaves down false and cancels the press.
  do {
    bool inside = MouseInView(event.mouse.where);
    if (inside != down) {
      down = inside;
      DrawState(down);
    }
  } while (MouseEvent(event, evMouseMove));
  if (down) {
    DrawState(false);
    Press();
  }
}

void TButton::FollowCommandState() {
  bool disabled = !CommandEnabled(Command);
  if (disabled != ((State & sfDisabled) != 0)) {
    SetState(sfDisabled, disabled);
    DrawView();
  }
}

void TButton::HandleBroadcast(TEvent& event) {
  switch (event.message.command) {
    case cmDefault:
      // Clearing the event marks this Enter as used.
      if (AmDefault && !(State & sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      if ((Flags & bfDefault) && event.message.infoPtr != this) {
        AmDefault = event.message.command == cmReleaseDefault;
        DrawView();
      }
      break;
    case cmCommandSetChanged: FollowCommandState(); break;
    default: break;
  }
}

void TButton::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    // A disabled button still uses up the click.
    if (!(State & sfDisabled)) TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    std::uint16_t key = event.keyDown.keyCode;
    // A focused button takes Enter itself, before the dialog can turn it into cmDefault.
    bool own = (State & sfFocused) && (key == kbSpace || key == kbEnter);
    if (!(State & sfDisabled) && (own || IsHotKey(event))) {
      Press();
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast) {
    HandleBroadcast(event);
  }
}
