/*
 * Shows a caption that hands the focus to another view and mirrors that view's focus in its own
 * colours. Clicks and hot keys end in FocusLink, while the focus broadcasts of the linked view set
 * Light, which Draw turns into a colour pair. Light is not stored, so Awaken works it out again
 * from the link after loading.
 */
#include "platform/dialogs/label.h"

#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/hot_key.h"
#include "platform/views/group.h"

const TStreamRec RLabel{otLabel, "TLabel", &TLabel::Build};

TObject* TLabel::Build(TStream& s) { return new TLabel(s); }

const TStreamRec* TLabel::GetStreamRec() const { return &RLabel; }

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link)
    : TStaticText(bounds, text), Link(link) {
  // A label is not the focused view when its hot key is pressed, so it asks for keys both before
  // and after the focused view gets them.
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

TLabel::TLabel(TStream& s) : TStaticText(s), Link(nullptr) { GetPeerViewPtr(s, Link); }

void TLabel::Store(TStream& s) const {
  TStaticText::Store(s);
  PutPeerViewPtr(s, Link);
}

void TLabel::Awaken() { Light = Link && (Link->State & sfFocused); }

TPalette* TLabel::GetPalette() const {
  static TPalette palette(CLabel);
  return &palette;
}

void TLabel::Draw() {
  // The low byte is the colour of plain text and the high byte that of the hot letter.
  std::uint16_t colors = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(colors), Size.x);
    // Column 0 stays blank, so the text lines up one column in from its control.
    if (y == 0) b.MoveCStr(1, Text, colors);
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TLabel::FocusLink(TEvent& event) {
  // The event is used up even when the link is missing, disabled or not selectable.
  if (Link && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) Link->Focus();
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.what == evMouseDown) {
    FocusLink(event);
  } else if (event.what == evKeyDown) {
    // The bare letter counts only in the post-process phase; earlier it could be text meant for
    // the focused view.
    bool plain = Owner && Owner->Phase == TGroup::phPostProcess;
    if (IsHotKeyEvent(event, HotKey(Text), plain)) FocusLink(event);
  } else if (event.what == evBroadcast && Link && event.message.infoPtr == Link &&
             (event.message.command == cmReceivedFocus ||
              event.message.command == cmReleasedFocus)) {
    Light = event.message.command == cmReceivedFocus;
    DrawView();
  }
}
