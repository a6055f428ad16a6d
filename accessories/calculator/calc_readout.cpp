/*
 * Turns keys and button titles into calls of ApplyKey and shows the resulting sign and digits.
 * HandleEvent sends both sources through PressKey, which changes the inherited state before it
 * redraws. StoreCalcState and LoadCalcState take the same fields in the same order, so a change to
 * one needs the matching change in the other.
 */
#include "accessories/calculator/calc_readout.h"

#include <algorithm>
#include <array>

#include "platform/dialogs/button.h"

const TStreamRec RCalcReadout{idCalcReadout, "TCalcReadout", &TCalcReadout::Build};

TObject* TCalcReadout::Build(TStream& s) { return new TCalcReadout(s); }

const TStreamRec* TCalcReadout::GetStreamRec() const { return &RCalcReadout; }

TCalcReadout::TCalcReadout(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask = evKeyDown | evBroadcast;
  ResetCalc();
}

TCalcReadout::TCalcReadout(TStream& s) : TView(s) { LoadCalcState(s, *this); }

void TCalcReadout::Store(TStream& s) const {
  TView::Store(s);
  StoreCalcState(s, *this);
}

void StoreCalcState(TStream& s, const TCalcState& state) {
  s.WriteU8(state.EntryState);
  // The field is always 16 bytes, zero-filled past the digits, so the sign after it stands at a
  // fixed place.
  std::array<char, calcDigitsCapacity + 1> digits{};
  const std::size_t len =
      state.Digits.size() < calcDigitsCapacity ? state.Digits.size() : calcDigitsCapacity;
  digits[0] = static_cast<char>(len);
  state.Digits.copy(digits.data() + 1, len);
  s.Write(digits.data(), digits.size());
  s.WriteU8(static_cast<std::uint8_t>(state.SignChar));
  s.WriteU8(static_cast<std::uint8_t>(state.PendingOp));
  s.Write(state.Accumulator.ToBytes().data(), runtime::Real48::Bytes{}.size());
}

void LoadCalcState(TStream& s, TCalcState& state) {
  TCalcState read;
  read.EntryState = s.ReadU8();
  std::array<char, calcDigitsCapacity + 1> digits{};
  s.Read(digits.data(), digits.size());
  const auto len = static_cast<std::uint8_t>(digits[0]);
  // A length byte above 15 gives empty digits, which Consistent() refuses below.
  read.Digits.assign(digits.data() + 1, len <= calcDigitsCapacity ? len : 0);
  read.SignChar = static_cast<char>(s.ReadU8());
  read.PendingOp = static_cast<char>(s.ReadU8());
  runtime::Real48::Bytes acc{};
  s.Read(acc.data(), acc.size());
  read.Accumulator = runtime::Real48::FromBytes(acc);
  if (!s.Ok()) return;
  if (!read.Consistent()) {
    s.Error(stGetError, 0);
    return;
  }
  // Copied only here, so a failed read or a refused state leaves no half-read fields behind.
  state = read;
}

void TCalcReadout::Draw() {
  const int width = Size.x;
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(1));
  TDrawBuffer buf;
  buf.MoveChar(0, ' ', color, width);
  std::string text(1, SignChar);
  text += Digits;
  // The last digit in the column before the last; a display narrower than its text (only
  // a stored one can be) shows the text's end.
  int at = width - static_cast<int>(text.size()) - 1;
  std::string_view shown = text;
  // With 10 columns and 16 characters, at is -7: seven characters go and the last nine fill
  // columns 0 to 8. The min matters at width 0, where -at is one more than the text's length.
  if (at < 0) {
    shown.remove_prefix(std::min(static_cast<std::size_t>(-at), shown.size()));
    at = 0;
  }
  buf.MoveStr(at, shown, color);
  WriteLine(0, 0, width, 1, buf);
}

TPalette* TCalcReadout::GetPalette() const {
  static TPalette palette{calcReadoutColor};
  return &palette;
}

void TCalcReadout::PressKey(char key) {
  ApplyKey(key);
  DrawView();
}

void TCalcReadout::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evKeyDown) {
    PressKey(static_cast<char>(event.keyDown.charCode()));
    ClearEvent(event);
  } else if (event.what == evBroadcast && event.message.command == cmKeypadPress) {
    // infoPtr carries no type, so the sender must have stored a TView*; a view that is not a
    // button gives null and presses nothing.
    const auto* button = dynamic_cast<const TButton*>(static_cast<TView*>(event.message.infoPtr));
    if (button && !button->Title.empty()) PressKey(button->Title.front());
    ClearEvent(event);
  }
}
