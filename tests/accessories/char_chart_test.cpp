// The character chart: the grid and its separator, the information line, the cursor by keys
// and the mouse, the broadcast kept inside its window, and the stored forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/char_chart/char_chart.h"
#include "accessories/char_chart/char_chart_const.h"
#include "platform/core/format_str.h"
#include "platform/core/keys.h"
#include "tests/accessories/accessory_fixture.h"

namespace {

using namespace std::string_literals;

// Every code the window's cmCharPicked broadcasts carried, in order.
class TPickLog : public TView {
 public:
  // The view has no area, so it neither covers a cell nor gets a mouse click. Broadcasts must be
  // added to its event mask to arrive. The log is kept by reference, so the vector must outlive
  // the last pick.
  explicit TPickLog(std::vector<int>& log) : TView(TRect(0, 0, 0, 0)), log_(log) {
    EventMask |= evBroadcast;
  }
  // The event is left uncleared, so the broadcast goes on to the window's other views.
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmCharPicked)
      log_.push_back(static_cast<int>(event.message.infoLong));
  }

 private:
  std::vector<int>& log_;
};

class CharChart : public AccessoryTest {
 protected:
  CharChart() { RegisterTypes(CharChartTypes); }

  TCharChartWindow* Open() {
    auto* w = new TCharChartWindow;
    DeskTop->Insert(w);
    return w;
  }
  // The grid is the window's current view because the information line cannot be selected.
  static TCharGrid* GridOf(TCharChartWindow* w) { return dynamic_cast<TCharGrid*>(w->Current); }
  // Searches by type, as the line never becomes the current view. The result is null when the
  // window has none.
  static TCharInfoLine* LineOf(TCharChartWindow* w) {
    TCharInfoLine* line = nullptr;
    w->ForEach([&](TView* v) {
      if (auto* l = dynamic_cast<TCharInfoLine*>(v)) line = l;
    });
    return line;
  }
  std::uint8_t Color() const { return AppColor(29); }
};

TEST_F(CharChart, WindowHoldsTheGridAboveTheLineWithASeparator) {
  TCharChartWindow* w = Open();
  TCharGrid* grid = GridOf(w);
  TCharInfoLine* line = LineOf(w);
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(line, nullptr);
  // Inside the frame there are 32 columns and 10 rows: eight for the grid, one for the separator
  // and one for the line.
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, 34, 12));
  EXPECT_EQ(w->Title, "ASCII Chart");
  EXPECT_EQ(w->Number, 0);
  EXPECT_EQ(w->Flags, wfMove | wfClose);
  EXPECT_EQ(w->Palette, wpGrayWindow);
  EXPECT_EQ(grid->GetBounds(), TRect(1, 1, 33, 9));
  EXPECT_EQ(line->GetBounds(), TRect(1, 10, 33, 11));
  EXPECT_TRUE(grid->GetState(sfSelected | sfCursorVis | sfCursorIns));
  EXPECT_TRUE(grid->Options & ofFramed);
  EXPECT_TRUE(line->Options & ofFramed);
  EXPECT_FALSE(line->Options & ofSelectable);
  EXPECT_EQ(grid->Cursor, TPoint(0, 0));

  // Window row 9: the frame's separator, joined to both sides of the frame.
  EXPECT_EQ(ViewRow(w, 9, 1, 32), std::string(32, '\xC4'));
  // The two code page 437 characters join a single horizontal line to the double sides of an
  // active window's frame.
  EXPECT_EQ(ViewRow(w, 9, 0, 1), "\xC7");
  EXPECT_EQ(ViewRow(w, 9, 33, 1), "\xB6");

  // Every code once, code 32 * row + column, in entry 29 of the application palette (code
  // 0's glyph is a blank).
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) {
      // The cast is needed because codes from 128 up would be negative in a signed char and never
      // equal the expected number.
      ASSERT_EQ(static_cast<std::uint8_t>(ViewRow(grid, y, x, 1)[0]),
                x + y == 0 ? ' ' : 32 * y + x);
      ASSERT_EQ(ViewAttr(grid, x, y), Color());
    }
  EXPECT_EQ(ViewRow(line, 0), "  Char:   Decimal:   0 Hex: 00  ");
  EXPECT_EQ(ViewAttr(line, 0, 0), Color());
  EXPECT_EQ(ViewAttr(line, 31, 0), Color());
}

TEST_F(CharChart, InformationLineShowsTheCodeThreeWays) {
  TCharChartWindow* w = Open();
  TCharInfoLine* line = LineOf(w);
  // The text fills the line's 32 cells whatever the code. Code 9 is drawn as a single cell like
  // any other character and is not expanded as a tab.
  const std::pair<int, std::string> cases[] = {
      {0, "  Char:   Decimal:   0 Hex: 00  "},
      {9, "  Char: \t Decimal:   9 Hex: 09  "},
      {65, "  Char: A Decimal:  65 Hex: 41  "},
      {255, "  Char: \xFF Decimal: 255 Hex: FF  "},
  };
  for (const auto& [code, text] : cases) {
    line->CharCode = code;
    // No broadcast is sent here, so the line has to be redrawn by hand after its code is set.
    line->DrawView();
    EXPECT_EQ(ViewRow(line, 0), text) << code;
    EXPECT_EQ(text.size(), 32u);
  }
}

struct KeyCase {
  const char* name;
  TPoint from;
  std::uint16_t key;
  TPoint to;
};

TEST_F(CharChart, KeysMoveTheCursorWithoutWrapAndAlwaysTellTheLine) {
  // A key with a character puts the cursor on that character's cell: A is 65, so column 65 % 32 =
  // 1 and row 65 / 32 = 2. That holds for Tab (9), Enter (13) and Escape (27) too. A key without a
  // character counts as code 0 and goes to the top left corner.
  const KeyCase cases[] = {
      {"typed A", {5, 5}, PlainKeyCode('A'), {1, 2}},
      {"End", {0, 0}, kbEnd, {31, 7}},
      {"Home", {31, 7}, kbHome, {0, 0}},
      {"Right", {4, 3}, kbRight, {5, 3}},
      {"Right at the last column", {31, 3}, kbRight, {31, 3}},
      {"Down at the last row", {4, 7}, kbDown, {4, 7}},
      {"Down", {4, 6}, kbDown, {4, 7}},
      {"Up at the top", {4, 0}, kbUp, {4, 0}},
      {"Up", {4, 1}, kbUp, {4, 0}},
      {"Left at the first column", {0, 3}, kbLeft, {0, 3}},
      {"Left", {1, 3}, kbLeft, {0, 3}},
      {"Tab", {9, 4}, kbTab, {9, 0}},
      {"Escape", {0, 0}, kbEsc, {27, 0}},
      {"Enter", {0, 0}, kbEnter, {13, 0}},
      {"Page Down has no character", {7, 7}, kbPgDn, {0, 0}},
      {"Alt+X has no character", {7, 7}, kbAltX, {0, 0}},
      {"a code above 127", {0, 0}, PlainKeyCode(0xE1), {1, 7}},
  };
  TCharChartWindow* w = Open();
  TCharGrid* grid = GridOf(w);
  TCharInfoLine* line = LineOf(w);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetCursor places the cursor without a broadcast, so the line keeps its stale code until the
    // key is handled.
    grid->SetCursor(c.from.x, c.from.y);
    line->CharCode = 77;  // stale: the broadcast must set it even when nothing moves
    TEvent e = TEvent::Key(c.key);
    grid->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(grid->Cursor, c.to);
    EXPECT_EQ(line->CharCode, 32 * c.to.y + c.to.x);
    // Columns 18 to 21 hold the decimal number, right-aligned after its label.
    EXPECT_EQ(ViewRow(line, 0, 18, 4), FormatStr("%4d", 32 * c.to.y + c.to.x));
  }
}

TEST_F(CharChart, DraggingFollowsTheMouseAndFreezesOutsideTheGrid) {
  TCharChartWindow* w = Open();
  TCharGrid* grid = GridOf(w);
  std::vector<int> picks;
  w->Insert(new TPickLog(picks));
  THeadlessBackend& in = env.Backend();
  // The first three points are codes 32 + 3 = 35, 36 and 2 * 32 + 4 = 68. The next two lie below
  // the grid's eight rows and to the right of its 32 columns.
  in.PushMouse(grid->MakeGlobal({3, 1}), mbLeftButton);
  in.PushMouse(grid->MakeGlobal({4, 1}), mbLeftButton);
  in.PushMouse(grid->MakeGlobal({4, 2}), mbLeftButton);
  in.PushMouse(grid->MakeGlobal({4, 8}), mbLeftButton);   // the separator row
  in.PushMouse(grid->MakeGlobal({40, 2}), mbLeftButton);  // beside the window
  // The release ends the drag; without it the grid would go on waiting for the mouse.
  in.PushMouse(grid->MakeGlobal({40, 2}), 0);
  env.RunApp();
  // Neither the points outside nor the release there add a pick, and the cursor stays on the last
  // cell inside.
  EXPECT_EQ(picks, (std::vector<int>{35, 36, 68}));
  EXPECT_EQ(grid->Cursor, TPoint(4, 2));
  EXPECT_EQ(LineOf(w)->CharCode, 68);
  EXPECT_EQ(ViewRow(LineOf(w), 0), "  Char: D Decimal:  68 Hex: 44  ");
}

TEST_F(CharChart, TwoChartsKeepTheirCursorsApart) {
  TCharChartWindow* first = Open();
  TCharChartWindow* second = Open();
  second->MoveTo(40, 5);
  Send(GridOf(second), TEvent::Key(PlainKeyCode('z')));
  EXPECT_EQ(LineOf(second)->CharCode, 'z');
  EXPECT_EQ(LineOf(first)->CharCode, 0);
  Send(GridOf(first), TEvent::Key(kbEnd));
  EXPECT_EQ(LineOf(first)->CharCode, 255);
  EXPECT_EQ(LineOf(second)->CharCode, 'z');
  // z is 122, which is column 26 of row 3.
  EXPECT_EQ(GridOf(second)->Cursor, TPoint('z' % 32, 'z' / 32));
}

TEST_F(CharChart, StoredFormsKeepTheCursorAndTheCode) {
  TCharChartWindow* w = Open();
  TCharGrid* grid = GridOf(w);
  TCharInfoLine* line = LineOf(w);
  Send(grid, TEvent::Key(PlainKeyCode('A')));

  std::vector<std::uint8_t> want = StoredAs<TView>(grid, idCharGrid);
  EXPECT_EQ(Stored(grid), want);
  EXPECT_EQ(want.size(), 2u + 22u);
  // Both are 16-bit numbers with the low byte first, the column in bytes 10 and 11 and the row in
  // bytes 12 and 13. The A typed above put them at 1 and 2.
  EXPECT_EQ(want[10], 1);  // the cursor's column, then its row
  EXPECT_EQ(want[12], 2);

  want = StoredAs<TView>(line, idCharInfoLine);
  // The line adds its code as four bytes, low byte first.
  want.insert(want.end(), {65, 0, 0, 0});
  EXPECT_EQ(Stored(line), want);
  EXPECT_EQ(Stored(w), StoredAs<TWindow>(w, idCharChartWindow));

  TCharChartWindow* copy = Loaded<TCharChartWindow>(Stored(w));
  ASSERT_NE(copy, nullptr);
  // Moved before it is inserted, so that it does not cover the original: the loop below reads both
  // windows from the screen.
  copy->MoveTo(40, 5);
  DeskTop->Insert(copy);
  ASSERT_NE(GridOf(copy), nullptr);
  EXPECT_EQ(GridOf(copy)->Cursor, TPoint(1, 2));
  EXPECT_EQ(LineOf(copy)->CharCode, 65);
  // Rows 1 to 10 take in the grid, the separator and the line. The frame is left out because it
  // differs between an active and an inactive window.
  for (int y = 1; y < 11; ++y) EXPECT_EQ(ViewRow(copy, y, 1, 32), ViewRow(w, y, 1, 32)) << y;
  // The copy's broadcasts reach its own line only.
  Send(GridOf(copy), TEvent::Key(kbHome));
  EXPECT_EQ(LineOf(copy)->CharCode, 0);
  EXPECT_EQ(line->CharCode, 65);
}

TEST_F(CharChart, StoredCodesAndCursorsOutsideTheChartAreRefused) {
  TCharChartWindow* w = Open();
  const std::vector<std::uint8_t> line = Stored(LineOf(w));
  // -1 and 256 are just outside 0 to 255. The other two have zero in their low 16 bits and would
  // pass as code 0 if only those were checked.
  for (std::int32_t code : {-1, 256, 0x10000, INT32_MIN}) {
    // Keeps all but the stored code, whose four bytes are then added low byte first. The shift is
    // done on an unsigned value so that negative codes give their plain bit pattern.
    std::vector<std::uint8_t> b(line.begin(), line.end() - 4);
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> (8 * i)));
    SCOPED_TRACE(code);
    ExpectRefused<TCharInfoLine>(b);
  }
  ExpectCutShortRefused<TCharInfoLine>(line);

  const std::vector<std::uint8_t> grid = Stored(GridOf(w));
  // Each point is one step beyond one edge of the 32 by 8 grid, with the other coordinate valid.
  const TPoint outside[] = {{32, 0}, {0, 8}, {-1, 0}, {0, -1}};
  for (TPoint p : outside) {
    std::vector<std::uint8_t> b = grid;
    b[10] = static_cast<std::uint8_t>(p.x);
    // The high byte carries the sign: -1 is stored as 0xFF 0xFF, while 32 and 8 need a zero here.
    b[11] = static_cast<std::uint8_t>(p.x < 0 ? 0xFF : 0);
    b[12] = static_cast<std::uint8_t>(p.y);
    b[13] = static_cast<std::uint8_t>(p.y < 0 ? 0xFF : 0);
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    ExpectRefused<TCharGrid>(b);
  }
}

}  // namespace
