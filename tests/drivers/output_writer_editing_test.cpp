// The editing functions on the updates they are for: a character typed or deleted in a
// window's text row, a window scrolled sideways, a line cut short, a frame line drawn. Each
// goes out in a few bytes where the terminal has the function, and leaves the emulator
// showing our screen with and without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/drivers/output_writer.h"
#include "tests/drivers/writer_check.h"

namespace {

using namespace writer_check;

constexpr int kLeft = 3, kRight = 64, kTop = 2, kBottom = 20;  // the window's frame
constexpr std::uint8_t kText = 0x1E, kFrame = 0x1F, kDesk = 0x71, kShadow = 0x08;

void Put(TScreenBuffer& s, int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) < s.Width(); ++i)
    s.At(x + static_cast<int>(i), y) = {static_cast<std::uint8_t>(text[i]), attr};
}

// A framed window with a scroll bar on its right frame and a shadow, on a patterned desktop.
TScreenBuffer Desktop() {
  TScreenBuffer s(80, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) s.At(x, y) = {0xB1, kDesk};
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x) {
      bool edge = y == kTop || y == kBottom - 1, side = x == kLeft || x == kRight - 1;
      s.At(x, y) = {static_cast<std::uint8_t>(edge   ? 0xCD
                                              : side ? 0xBA
                                                     : ' '),
                    edge || side ? kFrame : kText};
    }
  for (int y = kTop + 1; y < kBottom - 1; ++y) s.At(kRight - 1, y) = {0xB1, 0x31};
  for (int y = kTop + 1; y <= kBottom; ++y) s.At(kRight, y) = s.At(kRight + 1, y) = {0xB1, kShadow};
  for (int x = kLeft + 2; x < kRight + 2; ++x) s.At(x, kBottom) = {0xB1, kShadow};
  const char* lines[] = {"The output writer sends only the cells that changed,",
                         "with the cheapest moves between them, and shifts a row",
                         "whose cells moved sideways instead of rewriting it."};
  for (int i = 0; i < 3; ++i) Put(s, kLeft + 1, kTop + 1 + i, lines[i], kText);
  return s;
}

// Moves the window's text cells of row y from column x on by k (right when positive).
void ShiftText(TScreenBuffer& s, int y, int x, int k) {
  int last = kRight - 2;
  TScreenBuffer was = s;
  for (int c = x; c <= last; ++c) {
    int from = c - k;
    s.At(c, y) = from >= x && from <= last ? was.At(from, y) : TScreenCell{' ', kText};
  }
}

// A window from kLeft to past the right edge, its text rows blank: dragged one column left,
// every row moves left over the desktop and the cell it brings in at the edge is a blank of
// the window's (or a frame line).
void WideWindow(TScreenBuffer& s) {
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < 80; ++x) {
      bool edge = y == kTop || y == kBottom - 1;
      s.At(x, y) = {static_cast<std::uint8_t>(edge         ? 0xCD
                                              : x == kLeft ? 0xBA
                                                           : ' '),
                    edge || x == kLeft ? kFrame : kText};
    }
}
void DragLeft(TScreenBuffer& s) {
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft - 1; x < 79; ++x) s.At(x, y) = s.At(x + 1, y);
}
void DragRight(TScreenBuffer& s) {
  for (int y = kTop; y <= kBottom; ++y) {
    for (int x = 79; x > kLeft; --x) s.At(x, y) = s.At(x - 1, y);
    s.At(kLeft, y) = {0xB1, kDesk};
  }
}

// A row down and a column right: Cascade, or a drag down and sideways.
void DragDiagonally(TScreenBuffer& s) {
  for (int y = kBottom + 1; y > kTop; --y)
    for (int x = 0; x < 80; ++x) s.At(x, y) = s.At(x, y - 1);
  for (int x = 0; x < 80; ++x) s.At(x, kTop) = {0xB1, kDesk};
  for (int y = kTop + 1; y <= kBottom + 1; ++y) {
    for (int x = 79; x > kLeft; --x) s.At(x, y) = s.At(x - 1, y);
    s.At(kLeft, y) = {0xB1, kDesk};
  }
}

struct EditCase {
  const char* name;
  std::function<void(TScreenBuffer&)> edit;
  const char* editing;  // the functions the terminal has, as writer_check::With takes them
  char final;           // the sequence that must carry the update
  std::size_t maxBytes;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class WriterEditing : public ::testing::TestWithParam<EditCase> {};

std::string UpdateAndCheck(const TTerminalCaps& caps, const TScreenBuffer& before,
                           const TScreenBuffer& after) {
  TOutputWriter writer(caps);
  VtScreen vt(80, 25, caps.utf8);
  vt.Feed(writer.Update(before, {kLeft + 1, kTop + 1}, true, false));
  std::string bytes = writer.Update(after, {kLeft + 1, kTop + 1}, true, false);
  vt.Feed(bytes);
  EXPECT_TRUE(SameScreen(vt, after, caps, TGlyphTable(caps)));
  return bytes;
}

TEST_P(WriterEditing, FewBytesWithTheFunctionAndTheSameScreenWithout) {
  const EditCase& c = GetParam();
  TScreenBuffer before = Desktop();
  if (std::string(c.name).rfind("Wide", 0) == 0) WideWindow(before);
  TScreenBuffer after = before;
  c.edit(after);
  TTerminalCaps plainCaps = Utf8Caps(256, true);
  std::string with = UpdateAndCheck(With(plainCaps, c.editing), before, after);
  std::string without = UpdateAndCheck(plainCaps, before, after);
  EXPECT_NE(CsiFinals(with).find(c.final), std::string::npos) << ::testing::PrintToString(with);
  EXPECT_LE(with.size(), c.maxBytes) << ::testing::PrintToString(with);
  EXPECT_LT(with.size() * 2, without.size()) << "the function must pay for itself";
}

INSTANTIATE_TEST_SUITE_P(
    Updates, WriterEditing,
    ::testing::Values(
        EditCase{"TypedAtTheStart",
                 [](TScreenBuffer& s) {
                   ShiftText(s, kTop + 1, kLeft + 1, 1);
                   s.At(kLeft + 1, kTop + 1) = {'X', kText};
                 },
                 "id", '@', 30},
        EditCase{"TypedInTheMiddle",
                 [](TScreenBuffer& s) {
                   ShiftText(s, kTop + 2, kLeft + 10, 1);
                   s.At(kLeft + 10, kTop + 2) = {'X', kText};
                 },
                 "id", '@', 34},
        EditCase{"DeletedAtTheStart",
                 [](TScreenBuffer& s) { ShiftText(s, kTop + 3, kLeft + 1, -1); }, "id", 'P', 30},
        EditCase{"ScrolledSideways",
                 [](TScreenBuffer& s) {
                   for (int y = kTop + 1; y < kTop + 4; ++y) ShiftText(s, y, kLeft + 1, -1);
                 },
                 "id", 'P', 70},
        EditCase{"LinesCutShort",
                 [](TScreenBuffer& s) {
                   for (int y = kTop + 1; y < kTop + 4; ++y)
                     for (int x = kLeft + 5; x < kRight - 1; ++x) s.At(x, y) = {' ', kText};
                 },
                 "eb", 'X', 45},
        // A row shifted in the colours of the blank it brings in needs no writing after.
        EditCase{"WideWindowDraggedLeft", DragLeft, "idb", 'P', 19 * 6 + 20},
        // Eight bytes a row (a line feed and a backspace to the next, ESC[@, the shade),
        // besides the frame's corners and the shadow.
        EditCase{"WindowDraggedRight", DragRight, "id", '@', 21 * 8 + 80},
        // Rows that moved down and sideways: a line scroll, then a shift of each row (eight
        // bytes a row, as dragged right), and the desktop row left above.
        EditCase{"WindowDraggedDiagonally", DragDiagonally, "idlrg", 'L', 22 * 8 + 100},
        EditCase{"AsciiRunDrawn",
                 [](TScreenBuffer& s) {
                   for (int x = kLeft + 1; x < kRight - 1; ++x) s.At(x, kTop + 5) = {'-', kFrame};
                 },
                 "r", 'b', 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Some terminals repeat only an ASCII character: a run of a multi-byte glyph (a frame line,
// the desktop's shade) is written out cell by cell even where the terminal offers the repeat
// function, unless the terminal has shown that it repeats such glyphs too.
TEST(WriterRepeat, MultiByteGlyphsAreRepeatedOnlyWhereTheTerminalShowedIt) {
  for (std::uint8_t glyph : {std::uint8_t{0xC4}, std::uint8_t{0xB0}}) {
    SCOPED_TRACE(int(glyph));
    TScreenBuffer before = Desktop();
    TScreenBuffer after = before;
    for (int x = kLeft + 1; x < kRight - 1; ++x) after.At(x, kTop + 5) = {glyph, kFrame};
    std::string asciiOnly = UpdateAndCheck(With(Utf8Caps(256, true), "r"), before, after);
    EXPECT_EQ(CsiFinals(asciiOnly).find('b'), std::string::npos)
        << ::testing::PrintToString(asciiOnly);
    std::string any = UpdateAndCheck(With(Utf8Caps(256, true), "rg"), before, after);
    EXPECT_NE(CsiFinals(any).find('b'), std::string::npos) << ::testing::PrintToString(any);
    EXPECT_LT(any.size() * 5, asciiOnly.size());
  }
}

}  // namespace

namespace {

// A key typed at the end of a text row moves the line:column indicator on the bottom frame:
// saving the cursor before going there and restoring it after is shorter than moving back,
// and leaves the cursor, its colours and the screen right.
TEST(WriterSavedCursor, TheIndicatorIsWrittenBetweenSaveAndRestore) {
  TScreenBuffer before = Desktop();
  Put(before, kLeft + 2, kBottom - 1, " 1:53 ", kFrame);
  std::vector<std::pair<TScreenBuffer, TPoint>> steps;
  TScreenBuffer typed = before;
  for (int i = 0; i < 4; ++i) {
    typed.At(kLeft + 53 + i, kTop + 1) = {static_cast<std::uint8_t>('a' + i), kText};
    Put(typed, kLeft + 2, kBottom - 1, " 1:" + std::to_string(54 + i) + " ", kFrame);
    steps.push_back({typed, {kLeft + 54 + i, kTop + 1}});
  }
  auto run = [&](const char* editing, std::string& all) {
    TTerminalCaps caps = With(Utf8Caps(256, true), editing);
    TOutputWriter writer(caps);
    VtScreen vt(80, 25, true);
    vt.Feed(writer.Update(before, {kLeft + 53, kTop + 1}, true, false));
    std::size_t total = 0;
    for (const auto& [screen, cursor] : steps) {
      std::string bytes = writer.Update(screen, cursor, true, false);
      vt.Feed(bytes);
      all += bytes;
      total += bytes.size();
      EXPECT_TRUE(SameScreen(vt, screen, caps, TGlyphTable(caps)));
      EXPECT_EQ(vt.CursorX(), cursor.x);
      EXPECT_EQ(vt.CursorY(), cursor.y);
    }
    return total;
  };
  std::string with, without;
  std::size_t saving = run("ids", with), moving = run("id", without);
  EXPECT_NE(with.find("\x1b"
                      "7"),
            std::string::npos)
      << ::testing::PrintToString(with);
  EXPECT_NE(with.find("\x1b"
                      "8"),
            std::string::npos);
  EXPECT_EQ(without.find("\x1b"
                         "7"),
            std::string::npos);
  EXPECT_LT(saving, moving);
}

// A page: every text row changes from the cursor's cell on, and the indicator. The cursor
// is saved after the colours of the text written where it stands, so the restore brings
// those back and the next page starts its text with no colour change.
TEST(WriterSavedCursor, TheRestoreBringsBackTheColoursOfTheTextAtTheCursor) {
  TTerminalCaps caps = With(Utf8Caps(256, true), "iderbs");
  TOutputWriter writer(caps);
  VtScreen vt(80, 25, true);
  const TPoint cursor{kLeft + 1, kTop + 1};
  TScreenBuffer page = Desktop();
  vt.Feed(writer.Update(page, cursor, true, false));
  for (int n = 1; n <= 3; ++n) {
    for (int y = kTop + 1; y < kBottom - 1; ++y)
      Put(page, kLeft + 1, y,
          std::string(1, static_cast<char>('a' + n)).append(" row ").append(std::to_string(y)),
          kText);
    Put(page, kLeft + 2, kBottom - 1, std::string(" ").append(std::to_string(n * 16)).append(":1 "),
        kFrame);
    std::string bytes = writer.Update(page, cursor, true, false);
    vt.Feed(bytes);
    EXPECT_TRUE(SameScreen(vt, page, caps, TGlyphTable(caps))) << "page " << n;
    EXPECT_EQ(vt.CursorX(), cursor.x);
    EXPECT_EQ(vt.CursorY(), cursor.y);
    if (n > 1) {
      std::string start =
          "\x1b"
          "7" +
          std::string(1, static_cast<char>('a' + n));
      EXPECT_EQ(bytes.rfind(start, 0), 0u) << ::testing::PrintToString(bytes);
    }
  }
}

}  // namespace

// Typing into a line with text after the cursor, as direct colour: a blank typed is an
// insertion alone, and the indicator after it is in the frame's colours. The cursor is saved
// at its place first, so the restore leaves the text's colours set, and the letter typed
// next names no colour (in direct colour that change is 18 bytes).
TEST(WriterSavedCursor, AfterATypedBlankTheNextLetterNeedsNoColourChange) {
  TTerminalCaps caps = With(VgaCaps(TColourForm::direct, true), "iderbs");
  TOutputWriter writer(caps);
  VtScreen vt(80, 25, true);
  TScreenBuffer screen = Desktop();
  Put(screen, kLeft + 2, kBottom - 1, " 1:5 ", kFrame);
  int x = kLeft + 5;
  vt.Feed(writer.Update(screen, {x, kTop + 1}, true, false));
  const std::string text = "ab cd e";
  for (std::size_t i = 0; i < text.size(); ++i) {
    ShiftText(screen, kTop + 1, x, 1);
    screen.At(x, kTop + 1) = {static_cast<std::uint8_t>(text[i]), kText};
    ++x;
    Put(screen, kLeft + 2, kBottom - 1, " 1:" + std::to_string(x - kLeft - 1) + " ", kFrame);
    std::string bytes = writer.Update(screen, {x, kTop + 1}, true, false);
    vt.Feed(bytes);
    ASSERT_TRUE(SameScreen(vt, screen, caps, TGlyphTable(caps))) << "key " << i;
    EXPECT_EQ(vt.CursorX(), x);
    if (i > 0 && text[i - 1] == ' ') {
      EXPECT_EQ(bytes.find("38;2;255;255;85"), std::string::npos)
          << "key " << i << ": " << ::testing::PrintToString(bytes);
    }
  }
}
