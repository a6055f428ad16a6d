// The stored form of an editor (type 70; see platform/objects/STORED_FORMS.md).
#include <algorithm>
#include <new>

#include "platform/editors/editor.h"
#include "platform/editors/text_memory.h"

namespace {

constexpr std::uint8_t kCanUndo = 0x01;
constexpr std::uint8_t kOverwrite = 0x02;
constexpr std::uint8_t kAutoIndent = 0x04;
constexpr std::uint8_t kModified = 0x08;
constexpr std::uint8_t kCrLf = 0x10;
constexpr std::uint8_t kKnownFlags = 0x1F;

// In place of the 16-bit BufSize: the wide form follows, with BufSize, the text's length
// and the positions in 32 bits. A reader of the short form alone refuses a BufSize above
// maxShortTextSize, so it refuses this mark too rather than misread what follows.
constexpr std::uint16_t kWideFormMark = 0xFFFF;

struct TStoredLimit {
  std::size_t size = 0;
  bool wide = false;
};

TStoredLimit ReadBufSize(TStream& s) {
  std::size_t size = s.ReadU16();
  if (size == kWideFormMark) {
    std::size_t wide = s.ReadU32();
    if (wide <= EditorTextCap) return {wide, true};
  } else if (size < maxShortTextSize) {
    return {size, false};
  } else if (size == maxShortTextSize) {
    // The largest text of the short form stood for the largest an editor holds.
    return {EditorTextCap, false};
  }
  s.Error(stGetError, 0);
  return {};
}

bool TryResize(std::string& bytes, std::size_t length) {
  try {
    bytes.resize(length);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The short form gives back a limit up to its largest, and the cap (as its largest).
std::uint16_t ShortBufSize(std::size_t limit) {
  return static_cast<std::uint16_t>(std::min(limit, maxShortTextSize));
}
bool ShortFormHolds(std::size_t limit, std::size_t storedLength, const TSelection& place) {
  return (limit <= maxShortTextSize || limit == EditorTextCap) &&
         storedLength <= maxShortTextSize && place.anchor <= maxShortTextSize &&
         place.cursor <= maxShortTextSize;
}

}  // namespace

const TStreamRec REditor{otEditor, "TEditor", &TEditor::Build};

TObject* TEditor::Build(TStream& s) { return new TEditor(s); }

const TStreamRec* TEditor::GetStreamRec() const { return &REditor; }

TEditor::TEditor(TStream& s) : TView(s), text_(0) {
  const TStoredLimit limit = ReadBufSize(s);
  text_.SetLimit(limit.size);
  auto readSize = [&]() -> std::size_t { return limit.wide ? s.ReadU32() : s.ReadU16(); };
  GetPeerViewPtr(s, HScrollBar);
  GetPeerViewPtr(s, VScrollBar);
  GetPeerViewPtr(s, Indicator);
  std::uint8_t flags = s.ReadU8();
  std::uint8_t hasText = s.ReadU8();
  std::string bytes;
  bool noMemory = false;
  if (hasText == 1) {
    std::size_t length = readSize();
    if (length > text_.Limit() || static_cast<std::int64_t>(length) > s.Remaining()) {
      s.Error(stGetError, 0);
    } else if (text_memory::Refused(length) || !TryResize(bytes, length)) {
      // No memory for the text: this editor is lost, the rest of the stream is still read.
      s.Seek(s.GetPos() + static_cast<std::int64_t>(length));
      noMemory = true;
    } else {
      s.Read(bytes.data(), length);
    }
  }
  storedPlace_.anchor = readSize();
  storedPlace_.cursor = readSize();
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
  if (noMemory || (textStored_ && !text_.SetText(bytes))) IsValid = false;
  text_.SetCrLfLineEnds((flags & kCrLf) != 0);
  if (!(flags & kCanUndo)) text_.SetUndoEnabled(false);
  if (flags & kModified) text_.MarkModified();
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

void TEditor::Store(TStream& s) const {
  TView::Store(s);
  const bool withText = StoresText();
  const TTextBuffer& t = text_.Text();
  const bool wide = !ShortFormHolds(text_.Limit(), withText ? t.Length() : 0, text_.Selection());
  auto writeSize = [&](std::size_t v) {
    if (wide)
      s.WriteU32(static_cast<std::uint32_t>(v));
    else
      s.WriteU16(static_cast<std::uint16_t>(v));
  };
  if (wide) {
    s.WriteU16(kWideFormMark);
    s.WriteU32(static_cast<std::uint32_t>(text_.Limit()));
  } else {
    s.WriteU16(ShortBufSize(text_.Limit()));
  }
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
  s.WriteU8(withText ? 1 : 0);
  if (withText) {
    writeSize(t.Length());
    for (std::string_view part : {t.Front(), t.Back()})
      if (!part.empty()) s.Write(part.data(), part.size());
  }
  writeSize(text_.Selection().anchor);
  writeSize(text_.Selection().cursor);
  s.WriteI16(ClampI16(Delta.x));
  s.WriteI16(ClampI16(Delta.y));
}
