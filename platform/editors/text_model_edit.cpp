// The editing operations the keys stand for, built on Replace.
#include <algorithm>

#include "platform/editors/text_model.h"

bool TTextModel::TypeChar(std::uint8_t c, bool overwrite) {
  char ch = static_cast<char>(c);
  return TypeText(std::string_view(&ch, 1), overwrite);
}

bool TTextModel::TypeText(std::string_view character, bool overwrite) {
  // At a line end overwriting inserts instead, so the break survives. Overwriting "ab" with "xy"
  // merges into one record: the second edit adds "b" to the removed "a".
  if (HasSelection() || !overwrite || Cursor() >= LineEndAt(Cursor()))
    return ReplaceSelection(character, TEditKind::typing);
  return Replace(Cursor(), NextChar(Cursor()) - Cursor(), character, TEditKind::typing);
}

bool TTextModel::NewLine(bool autoIndent) {
  std::string text(LineBreak());
  if (autoIndent) {
    std::size_t from = LineStartAt(SelStart());
    // Stopping at the cursor keeps the indent right inside the blanks: with four blanks and the
    // cursor after two, two are copied and the other two move down with the rest.
    std::size_t to = from;
    while (to < SelStart() && (buffer_.At(to) == ' ' || buffer_.At(to) == '\t')) ++to;
    text += Copy(from, to - from);
  }
  return ReplaceSelection(text, TEditKind::other);
}

void TTextModel::Backspace() {
  if (HasSelection()) return DeleteSelection();
  // At the start of the text PrevChar gives 0, the range is empty and nothing happens. At a line
  // start it takes the whole break and joins the lines.
  DeleteRange(PrevChar(Cursor()), Cursor(), TEditKind::backspace);
}

void TTextModel::DeleteChar() {
  if (HasSelection()) return DeleteSelection();
  DeleteRange(Cursor(), NextChar(Cursor()), TEditKind::deleteForward);
}

void TTextModel::DeleteWord() { DeleteRange(Cursor(), NextWord(Cursor()), TEditKind::other); }

void TTextModel::DeleteLine() {
  // On the last line this reaches the end of the text, and the break before the line stays.
  DeleteRange(LineStartAt(Cursor()), NextLineStart(Cursor()), TEditKind::other);
}

void TTextModel::DeleteToLineStart() {
  DeleteRange(LineStartAt(Cursor()), Cursor(), TEditKind::other);
}

void TTextModel::DeleteToLineEnd() { DeleteRange(Cursor(), LineEndAt(Cursor()), TEditKind::other); }

void TTextModel::DeleteSelection() { DeleteRange(SelStart(), SelEnd(), TEditKind::other); }

bool TTextModel::HasOwnLineEnds(std::string_view text) const {
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1))
    if ((lf > 0 && text[lf - 1] == '\r') != crlf_) return false;
  return true;
}

std::string TTextModel::AdaptLineEnds(std::string_view text) const {
  std::string out;
  // The sixteenth is only a guess at the CRs to be added; the string still grows if there are
  // more.
  out.reserve(text.size() + (crlf_ ? text.size() / 16 : 0));
  // Line by line, each line's text in one piece: a large paste costs a copy, not a byte loop.
  for (std::size_t from = 0;;) {
    std::size_t lf = text.find('\n', from);
    if (lf == std::string_view::npos) {
      out.append(text.substr(from));
      return out;
    }
    // With lf == from the line is empty, and the byte before it, if there is one, is the previous
    // LF. A CR without an LF is kept as text.
    std::size_t end = lf > from && text[lf - 1] == '\r' ? lf - 1 : lf;  // the LF writes the end
    out.append(text.substr(from, end - from));
    out += LineBreak();
    from = lf + 1;
  }
}
