#include "platform/dialogs/static_text.h"

#include "platform/dialogs/dialogs_const.h"
#include "runtime/grapheme.h"
#include "runtime/text_columns.h"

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

// How wide a piece of a paragraph shows, and where one that is too wide is cut.
struct TMeasure {
  bool utf8;
  int Width(std::string_view piece) const {
    return utf8 ? grapheme::TextWidth(piece) : static_cast<int>(piece.size());
  }
  // The bytes of the longest front that fits width; at least one character, so that a
  // character wider than the view still moves the layout on.
  std::size_t Fitting(std::string_view para, int width) const {
    if (!utf8) return static_cast<std::size_t>(width);
    const std::size_t fit = grapheme::FrontWithin(para, width);
    return fit > 0 ? fit : grapheme::ClusterEnd(para, 0);
  }
  // A space at pos that ends a character of its own (not the base of a mark).
  bool BreaksAt(std::string_view para, std::size_t pos) const {
    return !utf8 || grapheme::ClusterEnd(para, pos) == pos + 1;
  }
};

// Lays out one paragraph (the text between line breaks) into rows of at most width.
void WrapParagraph(std::string_view para, int width, int maxRows, const TMeasure& measure,
                   std::vector<TStaticLine>& rows) {
  bool centred = !para.empty() && para.front() == staticTextCentre;
  if (centred) para.remove_prefix(1);
  do {
    std::size_t take = para.size();
    std::size_t skip = 0;
    if (measure.Width(para) > width) {
      take = measure.Fitting(para, width);
      // The last space that fits, or the one just after what fits, ends the row.
      std::size_t space = para.rfind(' ', take);
      while (space != std::string_view::npos && space > 0 && !measure.BreaksAt(para, space))
        space = para.rfind(' ', space - 1);
      if (space != std::string_view::npos && space > 0) {
        take = space;
        skip = 1;
      }
    }
    std::string_view piece = para.substr(0, take);
    int indent = centred ? (width - measure.Width(piece)) / 2 : 0;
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

std::vector<TStaticLine> LayoutStaticText(std::string_view text, int width, int maxRows,
                                          bool utf8) {
  std::vector<TStaticLine> rows;
  if (width <= 0) return rows;
  const TMeasure measure{utf8};
  std::size_t pos = 0;
  while (static_cast<int>(rows.size()) < maxRows && pos <= text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    WrapParagraph(text.substr(pos, end - pos), width, maxRows, measure, rows);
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
  std::vector<TStaticLine> rows = LayoutStaticText(GetText(), Size.x, Size.y, TextInUtf8);
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, ' ', color, Size.x);
    if (y < static_cast<int>(rows.size())) {
      const TStaticLine& row = rows[static_cast<std::size_t>(y)];
      if (TextInUtf8)
        b.MoveUtf8(row.indent, row.text, color, Size.x);
      else
        b.MoveBuf(row.indent, reinterpret_cast<const std::uint8_t*>(row.text.data()), color,
                  static_cast<int>(row.text.size()));
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}
