// The output writer against a real terminal emulator: whatever the writer sends must leave
// the emulator's cells equal to our screen, glyphs as Unicode and colours after mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cell_row.h"
#include "platform/core/draw_buffer.h"
#include "platform/drivers/output_writer.h"
#include "tests/drivers/writer_check.h"

namespace {

using namespace writer_check;

// Moves the cells of row y in [x0, x1) by k columns (right when positive); the cells left
// behind become `fill`.
void ShiftSpan(TScreenBuffer& s, int y, int x0, int x1, int k, TScreenCell fill) {
  TScreenCell* row = s.Row(y);
  std::vector<TScreenCell> was(row + x0, row + x1);
  for (int x = x0; x < x1; ++x) {
    int from = x - x0 - k;
    row[x] = from >= 0 && from < x1 - x0 ? was[static_cast<std::size_t>(from)] : fill;
  }
}

// Moves the cells of rows [y0, y1) in columns [x0, x1) by k rows (down when positive); the
// rows left behind get new text.
void ScrollBlock(TScreenBuffer& s, int x0, int x1, int y0, int y1, int k, std::mt19937& rng) {
  TScreenBuffer was = s;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int from = y - k;
      s.At(x, y) = from >= y0 && from < y1
                       ? was.At(x, from)
                       : TScreenCell{static_cast<std::uint8_t>('a' + rng() % 26), 0x1E};
    }
}

// Random edits of the kinds views make: single cells, runs of text in one attribute,
// filled rectangles, runs of one glyph (blanks, frame lines, shades), characters typed or
// deleted inside a span that ends at a frame, a block of rows scrolled sideways, a block
// scrolled by lines (a whole window, or its text beside a frame that stays), a few letters
// dotted along a frame or box line (the unchanged line between them is short enough to be
// written again rather than skipped, and on a terminal without UTF-8 it needs the
// line-drawing set).
void RandomEdit(TScreenBuffer& s, std::mt19937& rng) {
  auto pick = [&rng](int n) { return n > 0 ? static_cast<int>(rng() % n) : 0; };
  auto anyCh = [&] { return static_cast<std::uint8_t>(pick(256)); };
  int kind = pick(8);
  std::uint8_t ch = anyCh();
  auto attr = static_cast<std::uint8_t>(pick(256));
  int x = pick(s.Width()), y = pick(s.Height());
  int end = x + 1 + pick(s.Width() - x);  // a span [x, end) that ends at a frame or the margin
  int k = 1 + pick(std::min(4, end - x));
  if (kind == 0) {
    s.At(x, y) = {ch, attr};
  } else if (kind == 1) {
    for (int i = x; i < end; ++i) s.At(i, y) = {anyCh(), attr};
  } else if (kind == 2) {
    const std::uint8_t runs[] = {' ', ' ', 0xCD, 0xB0, 0xC4, ch};
    TScreenCell run{runs[pick(6)], attr};
    for (int i = x; i < end; ++i) s.At(i, y) = run;
  } else if (kind == 3) {
    bool typed = pick(2);
    std::vector<TScreenCell> was(s.Row(y), s.Row(y) + s.Width());
    ShiftSpan(s, y, x, end, typed ? k : -k, {' ', attr});
    // Typed text that repeats some of what was there: the cells the terminal blanks on
    // inserting must be written even where they held what they hold now.
    if (typed)
      for (int i = x; i < x + k; ++i)
        s.At(i, y) = pick(2) ? was[static_cast<std::size_t>(i)] : TScreenCell{anyCh(), attr};
  } else if (kind == 4) {
    int h = 1 + pick(s.Height() - y);
    for (int r = y; r < y + h; ++r) ShiftSpan(s, r, x, end, pick(2) ? k : -k, {' ', attr});
  } else if (kind == 5) {
    int y1 = y + 1 + pick(s.Height() - y);
    int lines = 1 + pick(std::max(1, (y1 - y) / 2));
    bool wholeRows = pick(2);
    ScrollBlock(s, wholeRows ? 0 : x, wholeRows ? s.Width() : end, y, y1, pick(2) ? lines : -lines,
                rng);
  } else if (kind == 6) {
    const std::uint8_t lines[] = {0xCD, 0xC4, 0xBA, 0xB3, 0xC9, 0xDA};
    const std::uint8_t line = lines[pick(6)];
    if (pick(2))
      for (int i = x; i < end; ++i) s.At(i, y) = {line, attr};
    const int step = 2 + pick(3);
    for (int i = x; i < end; i += step)
      s.At(i, y) = {static_cast<std::uint8_t>('A' + pick(26)), attr};
  } else {
    int w = 1 + pick(s.Width() - x), h = 1 + pick(s.Height() - y);
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) s.At(c, r) = {ch, attr};
  }
}

std::string WithoutCsi(const std::string& s) {
  std::string rest;
  CsiSequences(s, &rest);
  return rest;
}
int CountSgr(const std::string& s) {
  int n = 0;
  for (const std::string& seq : CsiSequences(s)) n += seq.back() == 'm';
  return n;
}

struct WriterCase {
  const char* name;
  TTerminalCaps caps;
  int width;
  int height;
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

// The editing functions an update used, by the finals of its sequences, and the ones it
// may use on that terminal (inserting also places the bottom-right cell where writing it
// would scroll).
std::string EditingUsed(const std::string& bytes) {
  std::string used;
  for (char f : CsiFinals(bytes))
    if (std::string_view("@PXbLM").find(f) != std::string_view::npos) used += f;
  return used;
}
std::string EditingAllowed(const TTerminalCaps& c) {
  std::string allowed;
  if (c.insertChars || (c.autoMargins && !c.deferredWrap)) allowed += '@';
  if (c.deleteChars) allowed += 'P';
  if (c.eraseChars && c.backColorErase) allowed += 'X';
  if (c.repeatChar) allowed += 'b';
  if (c.insertLines && c.deleteLines) allowed += "LM";
  return allowed;
}

// Whether an erase went out under reverse video, which terminals erase in either colour:
// the pen's reverse video is followed through SGR and the cursor's save and restore.
struct TReverseWatch {
  bool on = false;
  bool saved = false;
  bool eraseUnderReverse = false;
  void Follow(const std::string& bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
      if (bytes[i] != '\x1b') continue;
      if (bytes[i + 1] == '7') saved = on;
      if (bytes[i + 1] == '8') on = saved;
      if (bytes[i + 1] != '[') continue;
      std::size_t end = i + 2;
      while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~')) ++end;
      if (end >= bytes.size()) return;
      if (bytes[end] == 'X' && on) eraseUnderReverse = true;
      if (bytes[end] == 'm') FollowSgr(bytes.substr(i + 2, end - i - 2));
      i = end;
    }
  }
  void FollowSgr(const std::string& params) {
    std::vector<int> values;
    std::stringstream in(params);
    for (std::string v; std::getline(in, v, ';');) values.push_back(v.empty() ? 0 : std::stoi(v));
    if (values.empty()) values.push_back(0);
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (values[k] == 38 || values[k] == 48)
        k += k + 1 < values.size() && values[k + 1] == 2 ? 4 : 2;  // a colour's own numbers
      else if (values[k] == 0 || values[k] == 27)
        on = false;
      else if (values[k] == 7)
        on = true;
    }
  }
};

// 300 rounds of random edits and updates from one seed, the emulator checked after each;
// the editing functions the updates used are added to used.
void RandomRounds(const WriterCase& c, const TGlyphTable& glyphs, unsigned seed,
                  std::string& used) {
  TOutputWriter writer(c.caps);
  VtScreen vt(c.width, c.height, c.caps.utf8);
  vt.Feed(NoWrapMode(c.caps));
  TScreenBuffer screen(c.width, c.height);
  std::mt19937 rng(seed);
  int pushed = 0;
  TReverseWatch reverse;
  for (int round = 0; round < 300; ++round) {
    int edits = static_cast<int>(rng() % 6);
    for (int i = 0; i < edits; ++i) RandomEdit(screen, rng);
    if (round % 73 == 72) writer.Invalidate();
    TPoint cursor{static_cast<int>(rng() % c.width), static_cast<int>(rng() % c.height)};
    bool visible = rng() % 3 != 0;
    std::string bytes = writer.Update(screen, cursor, visible, rng() % 2);
    vt.Feed(bytes);
    reverse.Follow(bytes);
    ASSERT_FALSE(reverse.eraseUnderReverse) << "round " << round;
    for (char f : EditingUsed(bytes))
      if (used.find(f) == std::string::npos) used += f;
    ASSERT_TRUE(SameScreen(vt, screen, c.caps, glyphs)) << "round " << round;
    ASSERT_EQ(vt.CursorVisible(), visible) << "round " << round;
    if (visible) {
      ASSERT_EQ(vt.CursorX(), cursor.x) << "round " << round;
      ASSERT_EQ(vt.CursorY(), cursor.y) << "round " << round;
    }
    // Nothing scrolls the screen by accident; deleting lines at the top is pushing them
    // into the emulator's history on purpose.
    if (EditingUsed(bytes).find('M') == std::string::npos) {
      ASSERT_EQ(vt.ScrolledLines(), pushed) << "round " << round;
    }
    pushed = vt.ScrolledLines();
  }
}

class WriterAgainstEmulator : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterAgainstEmulator, RandomUpdatesLeaveTheEmulatorEqualToOurScreen) {
  const WriterCase& c = GetParam();
  TGlyphTable glyphs(c.caps);
  std::string used;
  for (unsigned seed : {1234u, 1u, 77u, 2027u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    RandomRounds(c, glyphs, seed, used);
    if (HasFatalFailure()) return;
  }
  std::string allowed = EditingAllowed(c.caps);
  for (char f : used) EXPECT_NE(allowed.find(f), std::string::npos) << "used CSI " << f;
  // On a screen wide enough for them, every function the terminal has was exercised.
  if (c.width >= 20) {
    for (char f : allowed) EXPECT_NE(used.find(f), std::string::npos) << "never used CSI " << f;
  }
}

// A run of text with wide characters and clusters, drawn the way views draw it: through a
// draw buffer into a span of a row, whose edges keep wide characters whole.
void RandomUnicodeEdit(TScreenBuffer& s, std::mt19937& rng) {
  static const char* const kPieces[] = {"中",     "文",     "😀", "é", "e\u0301",  "€",
                                        "\u2014", "\u2019", "a", " ", "👨\u200D👩", "\u2764\uFE0F"};
  auto pick = [&rng](int n) { return n > 0 ? static_cast<int>(rng() % n) : 0; };
  int x = pick(s.Width()), y = pick(s.Height());
  int end = x + 1 + pick(s.Width() - x);
  std::string text;
  for (int i = 0; i < end - x; ++i) text += kPieces[pick(static_cast<int>(std::size(kPieces)))];
  TDrawBuffer b;
  b.MoveUtf8From(0, text, pick(2), static_cast<std::uint8_t>(pick(256)), end - x);
  TScreenCell* row = s.Row(y);
  std::copy(b.Data(), b.Data() + (end - x), row + x);
  MendSpan(row, s.Width(), x, end);
}

// The edits above write single cells anywhere, as no view does: halves they leave of a wide
// character become blanks, as every write path of the views makes them. A terminal that
// wraps as the last cell is written shows blanks for a wide character in the bottom-right
// corner (it cannot be pushed there by inserting as a narrow one is): none goes there.
void KeepWideWhole(TScreenBuffer& s, const TTerminalCaps& caps) {
  int w = s.Width(), h = s.Height();
  for (int y = 0; y < h; ++y) {
    TScreenCell* row = s.Row(y);
    for (int x = 0; x < w; ++x) {
      bool leadOk = !row[x].IsWide() || (x + 1 < w && row[x + 1].IsWideTail());
      bool tailOk = !row[x].IsWideTail() || (x > 0 && row[x - 1].IsWide());
      if (!leadOk || !tailOk) row[x].Blank();
    }
  }
  if (caps.autoMargins && !caps.deferredWrap && w >= 2 && s.At(w - 1, h - 1).IsWideTail()) {
    s.At(w - 1, h - 1).Blank();
    s.At(w - 2, h - 1).Blank();
  }
}

// The same random updates with wide characters and clusters among them: the writer moves
// the cursor two columns for a wide character, keeps both halves together through moves,
// shifts, erases and repeats, and shows "? " for one on a terminal without UTF-8.
TEST_P(WriterAgainstEmulator, RandomUpdatesWithWideCharactersLeaveTheEmulatorEqual) {
  const WriterCase& c = GetParam();
  TOutputWriter writer(c.caps);
  TGlyphTable glyphs(c.caps);
  VtScreen vt(c.width, c.height, c.caps.utf8);
  vt.Feed(NoWrapMode(c.caps));
  TScreenBuffer screen(c.width, c.height);
  std::mt19937 rng(4321);
  for (int round = 0; round < 300; ++round) {
    int edits = static_cast<int>(rng() % 6);
    for (int i = 0; i < edits; ++i) {
      if (rng() % 2)
        RandomUnicodeEdit(screen, rng);
      else
        RandomEdit(screen, rng);
    }
    KeepWideWhole(screen, c.caps);
    if (round % 73 == 72) writer.Invalidate();
    TPoint cursor{static_cast<int>(rng() % c.width), static_cast<int>(rng() % c.height)};
    vt.Feed(writer.Update(screen, cursor, true, rng() % 2));
    ASSERT_TRUE(SameScreen(vt, screen, c.caps, glyphs)) << "round " << round;
    ASSERT_EQ(vt.CursorX(), cursor.x) << "round " << round;
    ASSERT_EQ(vt.CursorY(), cursor.y) << "round " << round;
  }
}

constexpr std::string_view kAll = "iderbls";

INSTANTIATE_TEST_SUITE_P(
    Terminals, WriterAgainstEmulator,
    ::testing::Values(
        WriterCase{"Utf8Colors16Blink", Utf8Caps(256, true), 80, 25},
        WriterCase{"Utf8Colors16NoBlink", Utf8Caps(16, false), 80, 25},
        WriterCase{"Utf8Colors8", Utf8Caps(8, false), 80, 25},
        WriterCase{"Indexed256Blink", VgaCaps(TColourForm::indexed, true), 80, 25},
        WriterCase{"Indexed256NoBlink", VgaCaps(TColourForm::indexed, false), 80, 25},
        WriterCase{"DirectBlink", VgaCaps(TColourForm::direct, true), 80, 25},
        WriterCase{"DirectNoBlink", VgaCaps(TColourForm::direct, false), 80, 25},
        WriterCase{"DirectAllEditing", With(VgaCaps(TColourForm::direct, false), kAll), 80, 25},
        WriterCase{"AsciiLineDrawing", AsciiCaps(), 80, 25},
        WriterCase{"Monochrome", MonochromeCaps(), 80, 25},
        WriterCase{"ImmediateWrap", ImmediateWrapCaps(), 40, 10},
        WriterCase{"Narrow", Utf8Caps(16, true), 3, 2},
        WriterCase{"ImmediateWrapNarrow", ImmediateWrapCaps(), 2, 2},
        WriterCase{"NoAutoMargins", NoAutoMarginCaps(), 40, 10},
        WriterCase{"NoAutoMarginsNarrow", NoAutoMarginCaps(), 2, 2},
        WriterCase{"OneCell", Utf8Caps(16, true), 1, 1},
        WriterCase{"AllEditing", With(Utf8Caps(256, true), kAll), 80, 25},
        WriterCase{"InsertDelete", With(Utf8Caps(256, true), "id"), 80, 25},
        WriterCase{"EraseBceColors8", With(Utf8Caps(8, true), "ideb"), 80, 25},
        WriterCase{"EraseWithoutBce", With(Utf8Caps(16, false), "er"), 80, 25},
        WriterCase{"BceWithoutErase", With(Utf8Caps(16, true), "ib"), 80, 25},
        WriterCase{"DeleteOnly", With(Utf8Caps(16, true), "d"), 80, 25},
        WriterCase{"AllEditingAnyGlyphRepeated", With(Utf8Caps(256, true), "iderbgls"), 80, 25},
        WriterCase{"NarrowAnyGlyphRepeated", With(Utf8Caps(16, true), "rg"), 3, 2},
        WriterCase{"AsciiAllEditing", With(AsciiCaps(), kAll), 80, 25},
        WriterCase{"AsciiAnyGlyphRepeated", With(AsciiCaps(), "iderbgls"), 80, 25},
        WriterCase{"MonochromeAllEditing", With(MonochromeCaps(), kAll), 80, 25},
        WriterCase{"ImmediateWrapAllEditing", With(ImmediateWrapCaps(), kAll), 40, 10},
        WriterCase{"NoAutoMarginsAllEditing", With(NoAutoMarginCaps(), kAll), 40, 10},
        WriterCase{"NarrowAllEditing", With(Utf8Caps(16, true), kAll), 3, 2},
        WriterCase{"OneCellAllEditing", With(Utf8Caps(16, true), kAll), 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputWriterTest, AllBytesShowAsTheirGlyphs) {
  TTerminalCaps caps = Utf8Caps(16, true);
  TOutputWriter writer(caps);
  VtScreen vt(32, 8, true);
  TScreenBuffer screen(32, 8);
  for (int b = 0; b < 256; ++b) screen.At(b % 32, b / 32) = {static_cast<std::uint8_t>(b), 0x1F};
  std::string bytes = writer.Update(screen, {0, 0}, false, false);
  vt.Feed(bytes);
  EXPECT_TRUE(SameScreen(vt, screen, caps, TGlyphTable(caps)));
  // Outside escape sequences nothing but glyphs and line moves.
  for (char ch : WithoutCsi(bytes)) {
    auto u = static_cast<unsigned char>(ch);
    EXPECT_TRUE(u >= 0x20 || u == '\r' || u == '\n') << "control byte " << int(u);
  }
}

// Where the terminal has 256 colours or direct colour, every PC attribute shows in the VGA
// colours, bright white apart (the terminal's own, white everywhere): white on light grey is
// white on AAAAAA (the entry 248 of 256), whatever the terminal's own idea of "grey".
TEST(OutputWriterTest, EveryAttributeShowsInTheVgaColours) {
  struct Case {
    TColourForm form;
    bool blink;
  };
  for (const Case& c : {Case{TColourForm::indexed, true}, Case{TColourForm::indexed, false},
                        Case{TColourForm::direct, true}, Case{TColourForm::direct, false}}) {
    SCOPED_TRACE(std::string(c.form == TColourForm::direct ? "direct" : "indexed") +
                 (c.blink ? ", blink" : ", no blink"));
    const TTerminalCaps caps = VgaCaps(c.form, c.blink);
    TOutputWriter writer(caps);
    VtScreen vt(16, 16, true);
    TScreenBuffer screen(16, 16);
    for (int a = 0; a < 256; ++a) screen.At(a % 16, a / 16) = {'X', static_cast<std::uint8_t>(a)};
    vt.Feed(writer.Update(screen, {0, 0}, false, false));
    EXPECT_TRUE(SameScreen(vt, screen, caps, TGlyphTable(caps)));
    const VtColours titles = Look(vt.Cell(0x7F % 16, 0x7F / 16));
    EXPECT_EQ(titles.fg, 15) << "bright white stays the terminal's own";
    if (c.form == TColourForm::direct)
      EXPECT_EQ(titles.bgRgb, 0xAAAAAAu);
    else
      EXPECT_EQ(titles.bg, 248);
  }
}

TEST(OutputWriterTest, OnlyChangedCellsGoOutWithFewBytes) {
  TOutputWriter writer(Utf8Caps(16, true));
  TScreenBuffer screen(80, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) screen.At(x, y) = {0xB1, 0x17};
  writer.Update(screen, {0, 0}, false, false);
  EXPECT_EQ(writer.Update(screen, {0, 0}, false, false), "") << "nothing changed";
  screen.At(40, 12) = {'A', 0x17};
  std::string one = writer.Update(screen, {0, 0}, false, false);
  EXPECT_LT(one.size(), 20u);
  EXPECT_NE(one.find('A'), std::string::npos);
  screen.At(41, 12) = {'B', 0x4F};
  std::string other = writer.Update(screen, {0, 0}, false, false);
  EXPECT_NE(other.find("\x1b["), std::string::npos);
  EXPECT_LT(other.size(), 30u);
}

TEST(OutputWriterTest, SgrOnlyWhenTheAttributeChanges) {
  TOutputWriter writer(Utf8Caps(16, true));
  TScreenBuffer screen(80, 3);
  writer.Update(screen, {0, 0}, false, false);
  const std::string text = "Hello, world: one attribute for the whole row of text";
  for (std::size_t i = 0; i < text.size(); ++i)
    screen.At(static_cast<int>(i), 1) = {static_cast<std::uint8_t>(text[i]), 0x1E};
  screen.At(5, 2) = {'x', 0x1E};
  screen.At(6, 2) = {'y', 0x70};
  std::string out = writer.Update(screen, {0, 0}, false, false);
  EXPECT_EQ(CountSgr(out), 2) << "one for 0x1E, one for 0x70";
}

TEST(OutputWriterTest, ResizeRepaintsEverything) {
  TTerminalCaps caps = Utf8Caps(16, true);
  TOutputWriter writer(caps);
  TScreenBuffer screen(20, 5);
  screen.At(19, 4) = {'Z', 0x2E};
  VtScreen small(20, 5, true);
  small.Feed(writer.Update(screen, {0, 0}, true, false));
  EXPECT_TRUE(SameScreen(small, screen, caps, TGlyphTable(caps)));
  screen.Resize(30, 8);
  screen.At(29, 7) = {'Q', 0x5A};
  VtScreen big(30, 8, true);
  big.Feed("garbage that the repaint must clear away");
  big.Feed(writer.Update(screen, {2, 2}, true, true));
  EXPECT_TRUE(SameScreen(big, screen, caps, TGlyphTable(caps)));
}

}  // namespace

namespace {

// Rewriting the cells before the cursor's place instead of moving there stops short of a
// wide character whose right half the cursor goes to: writing it would take the cursor past.
// Without UTF-8 the character is "? ", cheaper than a move.
TEST(OutputWriterWide, TheCursorGoesToTheRightHalfOfAWideCharacter) {
  TTerminalCaps caps = AsciiCaps();
  TOutputWriter writer(caps);
  VtScreen vt(20, 3, false);
  TScreenBuffer screen(20, 3);
  TDrawBuffer b;
  b.MoveUtf8(0, "a中c", 0x07);
  std::copy(b.Data(), b.Data() + 4, screen.Row(1));
  vt.Feed(writer.Update(screen, {2, 1}, true, false));
  screen.At(0, 1) = TScreenCell('x', 0x07);
  vt.Feed(writer.Update(screen, {2, 1}, true, false));
  EXPECT_TRUE(writer_check::SameScreen(vt, screen, caps, TGlyphTable(caps)));
  EXPECT_EQ(vt.CursorX(), 2);
  EXPECT_EQ(vt.CursorY(), 1);
}

}  // namespace
