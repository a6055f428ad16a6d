// The editing operations the keys stand for, built on Replace.
#include <algorithm>

#include "platform/editors/text_model.h"

// Overwriting replaces one byte, but at a line end the character is inserted instead, so typing
// there cannot eat the line break and join two lines.
bool TTextModel::TypeChar(std::uint8_t c, bool overwrite) {
  char ch = static_cast<char>(c);
  if (HasSelection() || !overwrite || Cursor() >= LineEndAt(Cursor()))
    return ReplaceSelection(std::string_view(&ch, 1), TEditKind::typing);
  return Replace(Cursor(), 1, std::string_view(&ch, 1), TEditKind::typing);
}

bool TTextModel::NewLine(bool autoIndent) {
  std::string text(LineBreak());
  if (autoIndent) {
    // The copied indentation stops at the selection start: in a line led by four blanks with the
    // cursor after two, two are copied and the other two move down behind them, so the text keeps
    // its column.
    std::size_t from = LineStartAt(SelStart());
    std::size_t to = from;
    while (to < SelStart() && (buffer_.At(to) == ' ' || buffer_.At(to) == '\t')) ++to;
    text += Copy(from, to - from);
  }
  return ReplaceSelection(text, TEditKind::other);
}

void TTextModel::Backspace() {
  if (HasSelection()) return DeleteSelection();
  DeleteRange(PrevChar(Cursor()), Cursor(), TEditKind::backspace);
}

void TTextModel::DeleteChar() {
  if (HasSelection()) return DeleteSelection();
  DeleteRange(Cursor(), NextChar(Cursor()), TEditKind::deleteForward);
}

void TTextModel::DeleteWord() {
  DeleteRange(Cursor(), NextWord(Cursor()), TEditKind::other);
}

void TTextModel::DeleteLine() {
  // NextLineStart takes the line's own break along; on the last line it gives the text's end, so
  // the break before that line stays.
  DeleteRange(LineStartAt(Cursor()), NextLineStart(Cursor()), TEditKind::other);
}

void TTextModel::DeleteToLineStart() {
  DeleteRange(LineStartAt(Cursor()), Cursor(), TEditKind::other);
}

void TTextModel::DeleteToLineEnd() {
  DeleteRange(Cursor(), LineEndAt(Cursor()), TEditKind::other);
}

void TTextModel::DeleteSelection() {
  DeleteRange(SelStart(), SelEnd(), TEditKind::other);
}

// CR LF and a lone LF both come out as LineBreak(), while a CR without an LF after it is kept.
std::string TTextModel::AdaptLineEnds(std::string_view text) const {
  std::string out;
  out.reserve(text.size() + (crlf_ ? text.size() / 16 : 0));
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool crBeforeLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (crBeforeLf) continue;  // the LF that follows writes the line end
    if (c == '\n') out += LineBreak(); else out += c;
  }
  return out;
}
