// Windows scrolled by lines: where the terminal deletes and inserts lines the rows move in a
// few bytes and what moved along but should not (the frame's corners, the scroll bar's
// arrows and thumb, a window beside) is repaired; with and without the functions the
// emulator shows our screen after every update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drivers/output_writer.h"
#include "platform/drivers/output_writer_screen.h"
#include "tests/drivers/writer_check.h"

namespace {

using namespace writer_check;

constexpr std::uint8_t kText = 0x1E, kFrame = 0x1F, kBar = 0x31, kDesk = 0x71;

struct TWindowBox {
  int left, top, right, bottom;  // the frame's cells: [left, right) x [top, bottom)
};

std::string LineText(int n) {
  static const char* words[] = {"scroll", "region", "frame", "thumb", "line", "moved"};
  std::string s = std::to_string(n);
  for (int i = 0; i < n % 7 + 1; ++i) s += std::string(" ") + words[(n + i) % 6];
  return s;
}

// A framed window showing the lines from `first` on, its scroll bar on the right frame with
// the thumb where `first` puts it, a line:column indicator on the bottom frame.
void DrawWindow(TScreenBuffer& s, const TWindowBox& b, int first) {
  for (int y = b.top; y < b.bottom; ++y)
    for (int x = b.left; x < b.right; ++x) {
      bool edge = y == b.top || y == b.bottom - 1, side = x == b.left || x == b.right - 1;
      s.At(x, y) = {static_cast<std::uint8_t>(edge   ? 0xCD
                                              : side ? 0xBA
                                                     : ' '),
                    edge || side ? kFrame : kText};
    }
  int rows = b.bottom - b.top - 2;
  for (int y = b.top + 1; y < b.bottom - 1; ++y) s.At(b.right - 1, y) = {0xB1, kBar};
  s.At(b.right - 1, b.top + 1) = {0x1E, kBar};
  s.At(b.right - 1, b.bottom - 2) = {0x1F, kBar};
  s.At(b.right - 1, b.top + 2 + first * (rows - 3) / 200) = {0xFE, kBar};
  for (int i = 0; i < rows; ++i) {
    std::string text =
        LineText(first + i).substr(0, static_cast<std::size_t>(b.right - b.left - 2));
    for (std::size_t c = 0; c < text.size(); ++c)
      s.At(b.left + 1 + static_cast<int>(c), b.top + 1 + i) = {static_cast<std::uint8_t>(text[c]),
                                                               kText};
  }
  // Appended, not joined with +: GCC 12 warns a false -Wrestrict on the joined form.
  std::string at(" ");
  at.append(std::to_string(first + 1)).append(":1 ");
  for (std::size_t c = 0; c < at.size(); ++c)
    s.At(b.left + 2 + static_cast<int>(c), b.bottom - 1) = {static_cast<std::uint8_t>(at[c]),
                                                            kFrame};
}

TScreenBuffer Screen(int w, int h, const std::vector<std::pair<TWindowBox, int>>& windows) {
  TScreenBuffer s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.At(x, y) = {0xB1, kDesk};
  for (int x = 0; x < w; ++x) s.At(x, 0) = s.At(x, h - 1) = {' ', 0x70};
  for (const auto& [box, first] : windows) DrawWindow(s, box, first);
  return s;
}

struct ScrollCase {
  const char* name;
  std::vector<TWindowBox> windows;
  int scrolled;            // the window whose lines move
  std::vector<int> steps;  // lines moved at each update (> 0: the text moves up)
  double pays;             // the line functions make each update this many times
                           // smaller (0: they need not pay here)
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

// Bytes of each update after the first, with the caps given; the emulator checked each time.
std::vector<std::size_t> UpdateSizes(const ScrollCase& c, const TTerminalCaps& caps,
                                     std::string& finals,
                                     std::vector<std::string>* updates = nullptr) {
  TOutputWriter writer(caps);
  VtScreen vt(80, 25, caps.utf8);
  TGlyphTable glyphs(caps);
  std::vector<int> firsts(c.windows.size(), 50);
  std::vector<std::size_t> sizes;
  for (std::size_t round = 0; round <= c.steps.size(); ++round) {
    if (round > 0) firsts[static_cast<std::size_t>(c.scrolled)] += c.steps[round - 1];
    std::vector<std::pair<TWindowBox, int>> windows;
    for (std::size_t i = 0; i < c.windows.size(); ++i) windows.push_back({c.windows[i], firsts[i]});
    TScreenBuffer screen = Screen(80, 25, windows);
    const TWindowBox& box = c.windows[static_cast<std::size_t>(c.scrolled)];
    // As in an editor: on the row the lines came in at.
    bool down = round > 0 && c.steps[round - 1] < 0;
    TPoint cursor{box.left + 1, down ? box.top + 1 : box.bottom - 2};
    std::string bytes = writer.Update(screen, cursor, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, screen, caps, glyphs)) << "update " << round;
    EXPECT_EQ(vt.CursorX(), cursor.x);
    EXPECT_EQ(vt.CursorY(), cursor.y);
    if (round > 0) sizes.push_back(bytes.size());
    if (round > 0 && updates) updates->push_back(bytes);
    finals += CsiFinals(bytes);
  }
  return sizes;
}

class WriterLineScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(WriterLineScroll, RowsMoveInFewBytesAndTheScreenStaysRight) {
  const ScrollCase& c = GetParam();
  std::string withFinals, withoutFinals;
  std::vector<std::size_t> with = UpdateSizes(c, With(Utf8Caps(256, true), "iderbl"), withFinals);
  std::vector<std::size_t> without =
      UpdateSizes(c, With(Utf8Caps(256, true), "iderb"), withoutFinals);
  EXPECT_EQ(withoutFinals.find('L'), std::string::npos);
  for (std::size_t i = 0; i < with.size(); ++i) {
    EXPECT_LE(with[i], without[i]) << "update " << i + 1 << ": a way is kept only when shorter";
    if (c.pays > 0) {
      EXPECT_LT(static_cast<double>(with[i]) * c.pays, static_cast<double>(without[i]))
          << "update " << i + 1;
    }
  }
  if (c.pays > 0) {
    EXPECT_NE(withFinals.find('M'), std::string::npos);
    EXPECT_NE(withFinals.find('L'), std::string::npos);
  }
}

const TWindowBox kWhole{0, 1, 80, 24};  // the desktop's size: frame and bar in the last column
const TWindowBox kLeft{0, 1, 44, 24};   // two windows side by side
const TWindowBox kRight{44, 1, 80, 24};
const TWindowBox kInner{10, 4, 60, 20};  // a window on the desktop, the pattern around it

INSTANTIATE_TEST_SUITE_P(
    Windows, WriterLineScroll,
    ::testing::Values(ScrollCase{"OneLineUpAndDown", {kWhole}, 0, {1, 1, -1, -1, 1}, 3},
                      ScrollCase{"SeveralLines", {kWhole}, 0, {3, 5, -4, -2}, 1.5},
                      ScrollCase{"WindowOnTheDesktop", {kInner}, 0, {1, 2, -1, -3}, 0},
                      ScrollCase{"BesideAnotherWindow", {kLeft, kRight}, 0, {1, -1, 2}, 0},
                      ScrollCase{"ThumbMovesAcrossTheBar", {kWhole}, 0, {7, 9, 9, -9, -9}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows that moved up and whose last cell changed with them (a window's right edge, after the
// screen lost rows and columns) still move by lines, and that cell is written after.
TEST(WriterLineScroll, RowsThatMovedAndChangedTheirLastCellMoveByLines) {
  auto screen = [](int first, std::uint8_t edge) {
    TScreenBuffer s(80, 25);
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x) s.At(x, y) = {' ', kText};
      const std::string text = LineText(first + y);
      for (std::size_t c = 0; c < text.size(); ++c)
        s.At(static_cast<int>(c), y) = {static_cast<std::uint8_t>(text[c]), kText};
      s.At(79, y) = {edge, kFrame};
    }
    return s;
  };
  std::size_t sizes[2] = {0, 0};
  for (bool lines : {true, false}) {
    SCOPED_TRACE(lines ? "with the line functions" : "without");
    const TTerminalCaps caps = With(Utf8Caps(256, true), lines ? "iderbl" : "iderb");
    TOutputWriter writer(caps);
    VtScreen vt(80, 25, true);
    TGlyphTable glyphs(caps);
    vt.Feed(writer.Update(screen(0, ' '), {0, 0}, true, false));
    const TScreenBuffer next = screen(5, 0xBA);
    const std::string bytes = writer.Update(next, {0, 0}, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, next, caps, glyphs));
    EXPECT_EQ(CsiFinals(bytes).find('M') != std::string::npos, lines)
        << ::testing::PrintToString(bytes);
    sizes[lines ? 0 : 1] = bytes.size();
  }
  EXPECT_LT(sizes[0] * 2, sizes[1]);
}

// With the cursor saved where it ends (the new row's first column), the rows far from it
// that share its colours (the line:column indicator) start from a restore of it: fewer
// bytes than without, the cursor and its colours right after every update.
TEST(WriterLineScrollRestore, RowsFarFromTheCursorStartFromItsRestore) {
  const ScrollCase c{"OneLineUpAndDown", {kWhole}, 0, {1, 1, -1, -1, 1}, 0};
  std::string finals;
  std::vector<std::string> updates;
  std::vector<std::size_t> restoring =
      UpdateSizes(c, With(Utf8Caps(256, true), "iderbls"), finals, &updates);
  std::vector<std::size_t> moving = UpdateSizes(c, With(Utf8Caps(256, true), "iderbl"), finals);
  for (std::size_t i = 0; i < updates.size(); ++i) {
    EXPECT_LT(restoring[i], moving[i]) << "update " << i + 1;
    std::size_t restores = 0;
    for (std::size_t at = updates[i].find("\x1b"
                                          "8");
         at != std::string::npos; at = updates[i].find("\x1b"
                                                       "8",
                                                       at + 1))
      ++restores;
    EXPECT_EQ(restores, 2u) << "update " << i + 1 << ": " << ::testing::PrintToString(updates[i]);
  }
}

// A resize between updates repaints everything, and the next scroll starts from that.
TEST(WriterLineScrollResize, AScrollAfterAResizeShowsRight) {
  TTerminalCaps caps = With(Utf8Caps(256, true), "iderbl");
  TGlyphTable glyphs(caps);
  TOutputWriter writer(caps);
  VtScreen vt(80, 25, true);
  vt.Feed(writer.Update(Screen(80, 25, {{kWhole, 10}}), {1, 22}, true, false));
  vt.Feed(writer.Update(Screen(80, 25, {{kWhole, 11}}), {1, 22}, true, false));
  vt.Resize(100, 30);
  const TWindowBox wide{0, 1, 100, 29};
  vt.Feed(writer.Update(Screen(100, 30, {{wide, 11}}), {1, 27}, true, false));
  ASSERT_TRUE(SameScreen(vt, Screen(100, 30, {{wide, 11}}), caps, glyphs));
  for (int first : {12, 13, 11}) {
    TScreenBuffer screen = Screen(100, 30, {{wide, first}});
    std::string bytes = writer.Update(screen, {1, 27}, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, screen, caps, glyphs)) << first;
    EXPECT_NE(CsiFinals(bytes).find('M'), std::string::npos) << first;
  }
}

// A terminal that keeps its cells through a resize is sent only what differs from what it
// kept; where it lost rows, which ones is its choice (libvterm drops them from the top
// when those at the bottom are not blank, wherever the cursor is), and every cell goes out
// after a clear.
TEST(WriterResize, WhatTheTerminalKeptIsNotSentAgain) {
  struct Case {
    const char* name;
    int fromW, fromH, toW, toH;
    int cursorRow;  // before the resize
    bool kept;
  } cases[] = {{"wider and taller", 80, 25, 100, 30, 2, true},
               {"narrower and lower, the cursor above the cut", 100, 30, 80, 25, 2, false},
               {"lower, the cursor below the cut", 80, 30, 80, 25, 27, false},
               {"taller only", 80, 25, 80, 30, 20, true},
               {"narrower", 100, 25, 80, 25, 24, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTerminalCaps caps = With(Utf8Caps(256, true), "iderbl");
    caps.keepsCellsOnResize = true;
    TGlyphTable glyphs(caps);
    TOutputWriter writer(caps);
    VtScreen vt(c.fromW, c.fromH, true);
    const TWindowBox before{0, 1, c.fromW, c.fromH - 1};
    vt.Feed(writer.Update(Screen(c.fromW, c.fromH, {{before, 10}}), {1, c.cursorRow}, true, false));
    vt.Resize(c.toW, c.toH);
    const TWindowBox after{0, 1, c.toW, c.toH - 1};
    const TScreenBuffer screen = Screen(c.toW, c.toH, {{after, 10}});
    TOutputWriter fresh(caps);
    const std::size_t whole = fresh.Update(screen, {1, 2}, true, false).size();
    const std::string bytes = writer.Update(screen, {1, 2}, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, screen, caps, glyphs));
    EXPECT_EQ(bytes.find("\x1b[2J") == std::string::npos, c.kept)
        << ::testing::PrintToString(bytes);
    if (c.kept) {
      EXPECT_LT(bytes.size(), whole);
    }
  }
}

// The rows a line scroll brings in are blank in the colours current at the delete and
// insert: in the background then where the terminal erases in it, in the default colours
// elsewhere. Their wanted blanks of that background are left as they are, every other cell
// is written, whatever colour the update before ended in.
struct BroughtInCase {
  const char* name;
  TTerminalCaps caps;
  std::uint8_t endedIn;  // the attribute of the last cell the update before wrote
  bool blanksLeft;       // the new row's trailing blanks go out as nothing at all
};
void PrintTo(const BroughtInCase& c, std::ostream* os) { *os << c.name; }

class WriterBroughtInRows : public ::testing::TestWithParam<BroughtInCase> {};

TEST_P(WriterBroughtInRows, BlanksAreLeftOnlyWhereTheTerminalShowsThemSo) {
  const BroughtInCase& c = GetParam();
  TGlyphTable glyphs(c.caps);
  TOutputWriter writer(c.caps);
  VtScreen vt(80, 25, c.caps.utf8);
  const TPoint cursor{1, 22};
  auto update = [&](const TScreenBuffer& next) {
    std::string bytes = writer.Update(next, cursor, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, next, c.caps, glyphs));
    EXPECT_EQ(vt.CursorX(), cursor.x);
    EXPECT_EQ(vt.CursorY(), cursor.y);
    return bytes;
  };
  int first = 50;
  TScreenBuffer next = Screen(80, 25, {{kWhole, first}});
  update(next);
  for (int step : {1, 1, -1}) {
    // An update of one cell leaves the terminal in that cell's colours.
    next.At(70, 24) = {static_cast<std::uint8_t>('a' + first % 26), c.endedIn};
    update(next);
    first += step;
    TScreenBuffer scrolled = Screen(80, 25, {{kWhole, first}});
    scrolled.At(70, 24) = next.At(70, 24);
    next = scrolled;
    std::string bytes = update(next);
    ASSERT_NE(CsiFinals(bytes).find('L'), std::string::npos) << "first line " << first;
    // Erased, repeated or written as they are.
    bool blanksWritten = CsiFinals(bytes).find_first_of("Xb") != std::string::npos ||
                         bytes.find("  ") != std::string::npos;
    EXPECT_EQ(blanksWritten, !c.blanksLeft) << "first line " << first;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, WriterBroughtInRows,
    ::testing::Values(
        BroughtInCase{"BceInTheWindowsBackground", With(Utf8Caps(256, true), "iderbl"), kFrame,
                      true},
        BroughtInCase{"BceInAnotherBackground", With(Utf8Caps(256, true), "iderbl"), 0x4F, false},
        BroughtInCase{"BceWithoutErase", With(Utf8Caps(16, true), "bl"), kFrame, true},
        BroughtInCase{"WithoutBce", With(Utf8Caps(256, true), "ierl"), kFrame, false},
        BroughtInCase{"MonochromeWithoutBce", With(MonochromeCaps(), "ierl"), 0x07, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What an emitter reads, for an 80 x 25 screen on a terminal with `caps`, and a terminal
// state to start from: colours reset, the cursor's place known.
struct EmitterSetup {
  explicit EmitterSetup(const TTerminalCaps& c) : caps(c), glyphs(caps) {
    for (int a = 0; a < 256; ++a) renditions[a] = RenditionOf(static_cast<std::uint8_t>(a), caps);
    state.sgr = TRendition{};
    state.cursorKnown = true;
  }
  TTerminalCaps caps;
  TGlyphTable glyphs;
  TRendition renditions[256];
  TWriterContext ctx{caps, glyphs, renditions, 80, 25, 80};
  TTerminalState state;
};

// The rows written where they are race the line scroll's bytes and are given up once they
// cannot win: an update that fits its budget must never be given up, whatever the rows (text
// rewritten, a cell or two, rows whose cells are unknown, wide characters), and one that
// does not fit comes back at least as long.
TEST(ScreenEmitter, AnUpdateIsGivenUpOnlyWhereItCannotFitItsBudget) {
  const TWindowBox kWhole{0, 1, 80, 24};
  struct Case {
    const char* what;
    TScreenBuffer shown, next;
    std::vector<int> staleRows;
  };
  TScreenBuffer top = Screen(80, 25, {{kWhole, 50}});
  TScreenBuffer fewCells = top;
  fewCells.At(40, 12) = {'#', kText};
  fewCells.At(41, 12) = {'#', kText};
  TScreenBuffer wide = top;
  wide.At(10, 5) = TScreenCell::OfGlyph(U'\u4E2D' | TScreenCell::kWide, kText);
  wide.At(11, 5) = TScreenCell::Tail(kText);
  // Rows cheap for the cells they change: a character typed at the start of each line, and
  // the lines' text cleared.
  TScreenBuffer typed = top, cleared = top;
  for (int y = 2; y < 23; ++y) {
    for (int x = 78; x > 1; --x) typed.At(x, y) = typed.At(x - 1, y);
    typed.At(1, y) = {'x', kText};
    for (int x = 1; x < 79; ++x) cleared.At(x, y) = {' ', kText};
  }
  std::vector<Case> cases = {
      {"a character typed into every row", top, typed, {}},
      {"every row cleared", top, cleared, {}},
      {"text moved a line", top, Screen(80, 25, {{kWhole, 51}}), {}},
      {"text moved a page", top, Screen(80, 25, {{kWhole, 73}}), {}},
      {"a cell or two", top, fewCells, {}},
      {"a wide character", top, wide, {}},
      {"rows not known", top, Screen(80, 25, {{kWhole, 51}}), {3, 4, 20}},
      {"nothing changed", top, top, {}},
  };
  for (const char* editing : {"iderbls", "s", ""}) {
    const EmitterSetup setup(With(Utf8Caps(256, true), editing));
    const TWriterContext& ctx = setup.ctx;
    const TTerminalState& state = setup.state;
    TCursorRequest request{{1, 22}, true, false};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", editing " + editing);
      std::vector<bool> stale(25, false);
      for (int y : c.staleRows) stale[static_cast<std::size_t>(y)] = true;
      auto emit = [&](std::size_t budget) {
        return TScreenEmitter(ctx, c.shown, stale, c.next).Emit(request, state, true, budget).bytes;
      };
      const std::string whole = emit(SIZE_MAX);
      EXPECT_EQ(emit(whole.size() + 1), whole);
      EXPECT_GE(emit(whole.size()).size(), whole.size());
      EXPECT_GE(emit(whole.size() / 2).size(), whole.size() / 2);
    }
  }
}

// Each way of writing a row is tried only as far as it may still win: a row that fits its
// limit comes back whole, as it would without one, and one that does not comes back at
// least as long as the limit (rewritten text, a shift, a row whose cells are unknown).
TEST(RowEmitter, ARowIsGivenUpOnlyWhereItCannotFitItsLimit) {
  const TWindowBox kWhole{0, 1, 80, 24};
  TScreenBuffer shown = Screen(80, 25, {{kWhole, 50}});
  TScreenBuffer next = Screen(80, 25, {{kWhole, 61}});
  for (int x = 0; x < 80; ++x) next.At(x, 3) = shown.At(x, 3);
  for (int x = 78; x > 5; --x) next.At(x, 3) = shown.At(x - 1, 3);
  next.At(5, 3) = {'x', kText};
  const EmitterSetup setup(With(Utf8Caps(256, true), "iderbls"));
  const TWriterContext& ctx = setup.ctx;
  const TTerminalState& state = setup.state;
  TStaleFlags fresh(80, 0);
  const TShiftChoices shifts = FindRowShifts({shown.Row(3), fresh, next.Row(3), 80}, true, true);
  ASSERT_TRUE(shifts.open);
  struct Case {
    const char* what;
    int y;
    bool stale;
    std::optional<TRowShift> shift;
  };
  const Case cases[] = {{"text rewritten", 10, false, std::nullopt},
                        {"a character typed", 3, false, shifts.open},
                        {"the same rewritten", 3, false, std::nullopt},
                        {"cells not known", 12, true, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto emit = [&](std::size_t limit) {
      return EmitRow(ctx, shown.Row(c.y), c.stale, next.Row(c.y), c.y, c.shift, state, TPoint{5, 3},
                     limit);
    };
    const TEmitted whole = emit(SIZE_MAX);
    ASSERT_GT(whole.bytes.size(), 8u);
    const TEmitted fits = emit(whole.bytes.size() + 1);
    EXPECT_EQ(fits.bytes, whole.bytes);
    EXPECT_EQ(fits.state.at.x, whole.state.at.x);
    EXPECT_EQ(fits.state.sgr, whole.state.sgr);
    EXPECT_EQ(fits.passed.has_value(), whole.passed.has_value());
    for (std::size_t limit : {whole.bytes.size(), whole.bytes.size() / 2, std::size_t{1}}) {
      const std::size_t got = emit(limit).bytes.size();
      EXPECT_GE(got, limit);
      EXPECT_LE(got, whole.bytes.size());
    }
  }
}

}  // namespace
