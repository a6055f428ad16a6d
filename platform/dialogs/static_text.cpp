/*
 * Lays out a text in rows and draws them, with word wrap, line breaks and centring by a mark. Draw
 * asks the virtual GetText for the text, so a derived class can supply another, and passes it to
 * LayoutStaticText, which splits it into paragraphs and has WrapParagraph break each into rows.
 * Layout is redone at each drawing, so nothing has to be updated when the text or size changes.
 */
#include "platform/dialogs/static_text.h"

#include "platform/dialogs/dialogs_const.h"

const TStreamRec RStaticText{otStaticText, "TStaticText", &TStaticText::Build};

TObject* TStaticText::Build(TStream& s) { return new TStaticText(s); }

const TStreamRec* TStaticText::GetStreamRec() const { return &RStaticText; }

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {}

namespace {

// A long text (an About box) does not fit a 255-byte string, so the length is 16-bit.
std::string ReadLongStr(TStream& s) {
  std::uint16_t len = s.ReadU16();
  // The length is checked against what the stream still holds before memory is set aside for it.
  if (!s.CheckRemaining(len)) return {};
  std::string text(len, '\0');
  s.Read(text.data(), len);
  return text;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Lays out one paragraph (the text between line breaks) into rows of at most width.
void WrapParagraph(std::string_view para, int width, int maxRows, std::vector<TStaticLine>& rows) {
  // The mark counts only as the first character of a paragraph and is removed before measuring, so
  // it takes no column.
  bool centred = !para.empty() && para.front() == staticTextCentre;
  if (centred) para.remove_prefix(1);
  const std::size_t w = static_cast<std::size_t>(width);
  // The body runs at least once, so an empty paragraph still gives a blank row.
  do {
    std::size_t take = para.size();
    std::size_t skip = 0;
    if (take > w) {
      // The search starts at index w, one past the last column, so a word that exactly fills the
      // row stays whole: at width 5 "hello world" gives "hello" and "world". A space at index 0 is
      // passed over, as it would give an empty row; the text is then cut at the width.
      std::size_t space = para.rfind(' ', w);
      if (space != std::string_view::npos && space > 0) {
        take = space;
        skip = 1;
      } else {
        take = w;
      }
    }
    std::string_view piece = para.substr(0, take);
    // An odd spare column goes to the right: 5 characters in a width of 10 are indented by 2.
    int indent = centred ? (width - static_cast<int>(piece.size())) / 2 : 0;
    rows.push_back({indent < 0 ? 0 : indent, std::string(piece)});
    para.remove_prefix(take + skip);
  } while (!para.empty() && static_cast<int>(rows.size()) < maxRows);
}

}  // namespace

TStaticText::TStaticText(TStream& s) : TView(s), Text(ReadLongStr(s)) {}

void TStaticText::Store(TStream& s) const {
  TView::Store(s);
  // The same capped length is used for the count and the bytes, so a longer text is cut but the
  // stream stays readable.
  std::size_t len = Text.size() > 0xFFFF ? 0xFFFF : Text.size();
  s.WriteU16(static_cast<std::uint16_t>(len));
  s.Write(Text.data(), len);
}

std::vector<TStaticLine> LayoutStaticText(std::string_view text, int width, int maxRows) {
  std::vector<TStaticLine> rows;
  if (width <= 0) return rows;
  std::size_t pos = 0;
  // Letting pos equal the size gives a text that ends in a line break one last blank row, and an
  // empty text a single one.
  while (static_cast<int>(rows.size()) < maxRows && pos <= text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    WrapParagraph(text.substr(pos, end - pos), width, maxRows, rows);
    if (end >= text.size()) break;
    // A CR LF pair is one break.
    pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return rows;
}

std::string TStaticText::GetText() { return Text; }

TPalette* TStaticText::GetPalette() const {
  static TPalette palette(CStaticText);
  return &palette;
}

void TStaticText::Draw() {
  std::uint8_t color = static_cast<std::uint8_t>(GetColor(1));
  std::vector<TStaticLine> rows = LayoutStaticText(GetText(), Size.x, Size.y);
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    // Each row is blanked first, so rows below the text and cells beside it show no old contents.
    b.MoveChar(0, ' ', color, Size.x);
    if (y < static_cast<int>(rows.size())) {
      const TStaticLine& row = rows[static_cast<std::size_t>(y)];
      b.MoveBuf(row.indent, reinterpret_cast<const std::uint8_t*>(row.text.data()), color,
                static_cast<int>(row.text.size()));
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}
