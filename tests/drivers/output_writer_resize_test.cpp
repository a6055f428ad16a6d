// A resize: the part of the screen the terminal keeps is sent only where it differs, the
// rest painted. Where the screen loses rows, terminals disagree on which they keep: they are
// asked where their cursor went, and where the answer cannot tell, all of it is painted.
// The emulator is checked on its main screen and on its alternate one, which keep different
// rows when the screen loses some.
#include <gtest/gtest.h>

#include <string>

#include "platform/drivers/input_decoder.h"
#include "platform/drivers/output_writer.h"
#include "platform/drivers/resize_question.h"
#include "tests/drivers/writer_check.h"

namespace {

using namespace writer_check;

constexpr std::uint8_t kText = 0x1E, kFrame = 0x1F, kBar = 0x31, kMenu = 0x70;
constexpr std::uint32_t kWideGlyph = 0x4E2D;

// A menu row and a status row, an editor window between them the width of the screen, its
// scroll bar on the right frame; the text of row y is `y + shift` words long, and row 5
// has a wide character at column `wideAt` when that is not negative.
TScreenBuffer Desktop(int w, int h, int wideAt, int shift = 0) {
  TScreenBuffer s(w, h);
  for (int x = 0; x < w; ++x) {
    s.At(x, 0) = {' ', kMenu};
    s.At(x, h - 1) = {' ', kMenu};
  }
  const std::string menu = " File  Edit  Search  Window", status = " F1 Help  F2 Save  F10 Menu";
  for (int x = 0; x < static_cast<int>(menu.size()) && x < w; ++x)
    s.At(x, 0) = {static_cast<std::uint8_t>(menu[static_cast<std::size_t>(x)]), kMenu};
  for (int x = 0; x < static_cast<int>(status.size()) && x < w; ++x)
    s.At(x, h - 1) = {static_cast<std::uint8_t>(status[static_cast<std::size_t>(x)]), kMenu};
  for (int y = 1; y < h - 1; ++y)
    for (int x = 0; x < w; ++x) {
      bool edge = y == 1 || y == h - 2, side = x == 0 || x == w - 1;
      s.At(x, y) = {static_cast<std::uint8_t>(edge   ? 0xCD
                                              : side ? 0xBA
                                                     : ' '),
                    edge || side ? kFrame : kText};
    }
  for (int y = 2; y < h - 2; ++y) {
    s.At(w - 1, y) = {static_cast<std::uint8_t>(y == 2 ? 0x1E : y == h - 3 ? 0x1F : 0xB1), kBar};
    std::string text;
    for (int i = 0; i < y + shift; ++i) text += i % 3 ? "word " : "line ";
    for (int x = 1; x < w - 1 && x - 1 < static_cast<int>(text.size()); ++x)
      s.At(x, y) = {static_cast<std::uint8_t>(text[static_cast<std::size_t>(x - 1)]), kText};
  }
  if (wideAt >= 0 && wideAt + 1 < w) {
    s.At(wideAt, 5) = TScreenCell::OfGlyph(kWideGlyph | TScreenCell::kWide, kText);
    s.At(wideAt + 1, 5) = TScreenCell::Tail(kText);
  }
  return s;
}

TTerminalCaps KeepingCaps() {
  TTerminalCaps caps = With(Utf8Caps(256, true), "iderbl");
  caps.keepsCellsOnResize = true;
  return caps;
}

struct ResizeCase {
  const char* name;
  int fromW, fromH, toW, toH;
  int cursorRow;  // before the resize; negative: the last row
  int wideAt;     // the wide character's column in row 5 before the resize, -1 for none
  bool kept;      // the update leaves what the terminal kept (no clear)
  bool shifted;   // the frame's right edge goes out with the rows' insert function
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class WriterResizeKeeps : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(WriterResizeKeeps, TheTerminalShowsTheNewScreenFromWhatItKept) {
  const ResizeCase& c = GetParam();
  const TTerminalCaps caps = KeepingCaps();
  TGlyphTable glyphs(caps);
  for (bool alternate : {false, true}) {
    SCOPED_TRACE(alternate ? "alternate screen" : "main screen");
    TOutputWriter writer(caps);
    VtScreen vt(c.fromW, c.fromH, true);
    if (alternate) vt.UseAlternateScreen();
    const TPoint before{1, c.cursorRow < 0 ? c.fromH - 1 : c.cursorRow};
    vt.Feed(writer.Update(Desktop(c.fromW, c.fromH, c.wideAt), before, true, false));
    writer.Settled();
    vt.Resize(c.toW, c.toH);
    TResizeQuestion question;
    vt.Feed(question.Ask(writer.KnownCursor(), {c.fromW, c.fromH}, {c.toW, c.toH}, 0));
    TInputDecoder decoder;
    decoder.Feed(vt.TakeReplies(), 0);
    for (TPoint at; decoder.TakeCursorReport(at);) question.Hear(at);
    if (std::optional<int> dropped = question.TakeRowsDropped())
      writer.KeptBelow(*dropped, {c.toW, c.toH});
    const TScreenBuffer screen = Desktop(c.toW, c.toH, -1);
    const std::size_t whole = TOutputWriter(caps).Update(screen, {1, 2}, true, false).size();
    const std::string bytes = writer.Update(screen, {1, 2}, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, screen, caps, glyphs));
    EXPECT_EQ(vt.CursorX(), 1);
    EXPECT_EQ(vt.CursorY(), 2);
    EXPECT_EQ(bytes.find("\x1b[2J") == std::string::npos, c.kept)
        << ::testing::PrintToString(bytes);
    if (c.kept) {
      EXPECT_LT(bytes.size(), whole / 2) << ::testing::PrintToString(bytes);
    }
    EXPECT_EQ(CsiFinals(bytes).find('@') != std::string::npos, c.shifted)
        << ::testing::PrintToString(bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WriterResizeKeeps,
    ::testing::Values(
        ResizeCase{"wider_and_taller", 80, 25, 100, 30, 3, -1, true, true},
        ResizeCase{"wider_and_taller_cursor_at_the_bottom", 80, 25, 100, 30, -1, -1, true, true},
        ResizeCase{"wider_only", 80, 25, 100, 25, 3, -1, true, true},
        ResizeCase{"taller_only", 80, 25, 80, 30, 3, -1, true, false},
        ResizeCase{"narrower_only", 100, 25, 80, 25, 3, -1, true, false},
        ResizeCase{"narrower_cursor_beyond_the_new_edge", 100, 25, 80, 25, -1, -1, true, false},
        ResizeCase{"narrower_a_wide_character_cut_at_the_new_edge", 100, 25, 80, 25, 3, 79, true,
                   false},
        ResizeCase{"narrower_a_wide_character_just_inside", 100, 25, 80, 25, 3, 77, true, false},
        // Losing rows: xterm and tmux drop those below the cursor, then the top ones; this
        // emulator the bottom ones (alternate screen) or the top ones (main screen). With the
        // cursor on the last row, it may have been held there: which went cannot be told.
        ResizeCase{"lower_cursor_at_the_top", 80, 30, 80, 25, 3, -1, true, false},
        ResizeCase{"lower_cursor_at_the_bottom", 80, 30, 80, 25, -1, -1, false, false},
        ResizeCase{"narrower_and_lower", 100, 30, 80, 25, 3, -1, true, false},
        ResizeCase{"wider_and_lower_cursor_at_the_bottom", 80, 30, 100, 25, -1, -1, false, false},
        ResizeCase{"wider_and_lower", 80, 30, 100, 25, 8, -1, true, true}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

// Bytes written just before a resize may reach the terminal after it, at the new size: the
// rows they wrote (and the next, where a line wrapped at the new edge) are painted again.
// Once they have landed, the rows are kept.
struct LateCase {
  const char* name;
  int fromW, fromH, toW, toH;
};
void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }

class WriterResizeLateBytes : public ::testing::TestWithParam<LateCase> {};

TEST_P(WriterResizeLateBytes, RowsWrittenJustBeforeAreWrittenAgain) {
  const LateCase& c = GetParam();
  const TTerminalCaps caps = KeepingCaps();
  TGlyphTable glyphs(caps);
  std::size_t bytesAfterLanded = 0, bytesWhileLate = 0;
  for (bool landed : {true, false}) {
    SCOPED_TRACE(landed ? "landed before the resize" : "landing after it");
    TOutputWriter writer(caps);
    VtScreen vt(c.fromW, c.fromH, true);
    vt.Feed(writer.Update(Desktop(c.fromW, c.fromH, -1), {1, 3}, true, false));
    writer.Settled();
    // Longer lines of text, the longest reaching beyond the narrower edge.
    const std::string late = writer.Update(Desktop(c.fromW, c.fromH, -1, 12), {1, 3}, true, false);
    if (landed) {
      vt.Feed(late);
      writer.Settled();
      vt.Resize(c.toW, c.toH);
    } else {
      vt.Resize(c.toW, c.toH);
      vt.Feed(late);
    }
    const TScreenBuffer screen = Desktop(c.toW, c.toH, -1, 12);
    const std::string bytes = writer.Update(screen, {1, 3}, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, screen, caps, glyphs));
    (landed ? bytesAfterLanded : bytesWhileLate) = bytes.size();
  }
  EXPECT_LT(bytesAfterLanded, bytesWhileLate);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriterResizeLateBytes,
                         ::testing::Values(LateCase{"narrower", 100, 25, 80, 25},
                                           LateCase{"wider_and_taller", 80, 25, 100, 30}),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
