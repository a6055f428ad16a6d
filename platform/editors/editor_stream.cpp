// The stored form of an editor (type 70; see platform/objects/STORED_FORMS.md).
#include <algorithm>

#include "platform/editors/editor.h"

namespace {

constexpr std::uint8_t kCanUndo = 0x01;
constexpr std::uint8_t kOverwrite = 0x02;
constexpr std::uint8_t kAutoIndent = 0x04;
constexpr std::uint8_t kModified = 0x08;
constexpr std::uint8_t kCrLf = 0x10;
constexpr std::uint8_t kKnownFlags = 0x1F;

// Sixteen bits reach 65535, above the limit of 65520. A larger size marks the stream as failed but
// still returns a usable limit, because text_ must be constructed before the constructor can test
// s.Ok().
std::size_t ReadBufSize(TStream& s) {
  std::size_t size = s.ReadU16();
  if (size <= maxEditorTextSize) return size;
  s.Error(stGetError, 0);
  return maxEditorTextSize;
}

}  // namespace

const TStreamRec REditor{otEditor, "TEditor", &TEditor::Build};

TObject* TEditor::Build(TStream& s) { return new TEditor(s); }

const TStreamRec* TEditor::GetStreamRec() const { return &REditor; }

// Reads the fields in exactly the order Store() writes them. Bad values only mark the stream, and
// the single s.Ok() test after the last field decides whether any of them is used.
TEditor::TEditor(TStream& s) : TView(s), text_(ReadBufSize(s)) {
  GetPeerViewPtr(s, HScrollBar);
  GetPeerViewPtr(s, VScrollBar);
  GetPeerViewPtr(s, Indicator);
  std::uint8_t flags = s.ReadU8();
  std::uint8_t hasText = s.ReadU8();
  std::string bytes;
  if (hasText == 1) {
    std::size_t length = s.ReadU16();
    // Checked before the resize, so a damaged length neither exceeds the buffer's limit nor reads
    // past the end of the stream.
    if (length > text_.Limit() || static_cast<std::int64_t>(length) > s.Remaining()) {
      s.Error(stGetError, 0);
    } else {
      bytes.resize(length);
      s.Read(bytes.data(), length);
    }
  }
  storedPlace_.anchor = s.ReadU16();
  storedPlace_.cursor = s.ReadU16();
  storedDelta_.x = s.ReadI16();
  storedDelta_.y = s.ReadI16();
  if ((flags & ~kKnownFlags) != 0 || hasText > 1) s.Error(stGetError, 0);
  if (!s.Ok()) {
    IsValid = false;
    return;
  }
  Overwrite = (flags & kOverwrite) != 0;
  AutoIndent = (flags & kAutoIndent) != 0;
  textStored_ = hasText == 1;
  if (textStored_ && !text_.SetText(bytes)) IsValid = false;
  text_.SetCrLfLineEnds((flags & kCrLf) != 0);
  if (!(flags & kCanUndo)) text_.SetUndoEnabled(false);
  if (flags & kModified) text_.MarkModified();
  // Without stored text there is nothing to place the cursor in, so the place just stays in
  // storedPlace_ and storedDelta_.
  if (textStored_) ApplyStoredPlace();
}

void TEditor::ApplyStoredPlace() {
  // Positions past the end move to the end: a cursor of 500 in a text of 120 bytes becomes 120.
  text_.Select(std::min(storedPlace_.anchor, text_.Length()),
               std::min(storedPlace_.cursor, text_.Length()));
  Delta = {std::max(0, storedDelta_.x), std::max(0, storedDelta_.y)};
  // The scroll position is kept only as far as the text reaches.
  Limit = {maxLineLength, static_cast<int>(text_.LineCount())};
  // The last line may be at the top of the view, but no further: with 10 lines a stored 50 becomes
  // 9.
  Delta.y = std::min(Delta.y, std::max(0, Limit.y - 1));
  Changed(true, false);
}

// Any change in the order or width of these fields must be matched in the stream constructor.
void TEditor::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU16(static_cast<std::uint16_t>(text_.Limit()));
  PutPeerViewPtr(s, HScrollBar);
  PutPeerViewPtr(s, VScrollBar);
  PutPeerViewPtr(s, Indicator);
  std::uint8_t flags = 0;
  if (text_.UndoEnabled()) flags |= kCanUndo;
  if (Overwrite) flags |= kOverwrite;
  if (AutoIndent) flags |= kAutoIndent;
  if (text_.Modified()) flags |= kModified;
  if (text_.CrLfLineEnds()) flags |= kCrLf;
  s.WriteU8(flags);
  // Asked once, so that the byte written and the presence of the text cannot disagree.
  bool withText = StoresText();
  s.WriteU8(withText ? 1 : 0);
  if (withText) {
    const TTextBuffer& t = text_.Text();
    s.WriteU16(static_cast<std::uint16_t>(t.Length()));
    // The buffer holds its text in two pieces; written one after the other they form the single
    // run of bytes that the constructor reads back.
    for (std::string_view part : {t.Front(), t.Back()})
      if (!part.empty()) s.Write(part.data(), part.size());
  }
  s.WriteU16(static_cast<std::uint16_t>(text_.Selection().anchor));
  s.WriteU16(static_cast<std::uint16_t>(text_.Selection().cursor));
  // Limited to the 16-bit range instead of wrapping, which could turn a far scroll position
  // negative.
  s.WriteI16(ClampI16(Delta.x));
  s.WriteI16(ClampI16(Delta.y));
}
