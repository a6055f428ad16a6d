/*
 * A dialog editor that carries its text in and out of a fixed-size data record. Both constructors
 * hold the limit to maxShortTextSize, which lets GetData and SetData keep the length in two bytes
 * ahead of the text. Other than the palette and the Tab key, editing is left to TEditor.
 */
#include "platform/editors/memo.h"

#include <algorithm>
#include <cstring>

#include "platform/core/keys.h"

const TStreamRec RMemo{otMemo, "TMemo", &TMemo::Build};

TObject* TMemo::Build(TStream& s) { return new TMemo(s); }

const TStreamRec* TMemo::GetStreamRec() const { return &RMemo; }

TMemo::TMemo(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
             TIndicator* indicator, std::size_t bufSize)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator, std::min(bufSize, maxShortTextSize)) {}

TMemo::TMemo(TStream& s) : TEditor(s) {
  // The short form's largest size reads as the largest an editor holds; a memo's record
  // keeps 16 bits of length.
  if (Text().Length() > maxShortTextSize) {
    // A constructor has no result to give, so the refusal shows in the stream's error and in
    // IsValid.
    s.Error(stGetError, 0);
    IsValid = false;
  }
  Model().SetLimit(std::min(BufSize(), maxShortTextSize));
}

std::size_t TMemo::DataSize() { return sizeof(std::uint16_t) + BufSize(); }

void TMemo::GetData(void* rec) {
  auto* out = static_cast<std::uint8_t*>(rec);
  std::memset(out, 0, DataSize());
  std::string text = Text().Copy(0, Text().Length());
  // Low byte first: 300 bytes of text store 0x2C, 0x01, which SetData reads back as 44 + 256.
  out[0] = static_cast<std::uint8_t>(text.size() & 0xFF);
  out[1] = static_cast<std::uint8_t>(text.size() >> 8);
  std::memcpy(out + 2, text.data(), text.size());
}

void TMemo::SetData(const void* rec) {
  const auto* in = static_cast<const std::uint8_t*>(rec);
  std::size_t length = std::min<std::size_t>(in[0] | (in[1] << 8), BufSize());
  (void)SetText(std::string_view(reinterpret_cast<const char*>(in + 2), length));
}

TPalette* TMemo::GetPalette() const {
  static TPalette palette(CMemo);
  return &palette;
}

void TMemo::HandleEvent(TEvent& event) {
  // The event is not cleared, so it is still a key press for whoever handles it next.
  if (event.what == evKeyDown && event.keyDown.keyCode == kbTab) return;
  TEditor::HandleEvent(event);
}
