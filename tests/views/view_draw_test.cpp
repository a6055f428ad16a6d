// Drawing: frames in their looks, colours through the palette chain, clipping by the views
// in front, shadows, and a sweep of window sizes.
#include <gtest/gtest.h>

#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

std::string Repeat(const char* glyph, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += glyph;
  return s;
}

// A window at (x, y) of the desktop, which starts on screen row 1.
TWindow* AddWindow(TRect bounds, const char* title, int number) {
  auto* w = new TWindow(bounds, title, number);
  DeskTop->Insert(w);
  return w;
}

class ViewDraw : public ::testing::Test {
 protected:
  StartedWorld<> env{{.width = 40, .height = 12}};
};

}  // namespace

TEST_F(ViewDraw, ActiveWindowFrameShowsTitleNumberIconsAndCorner) {
  AddWindow(TRect(2, 1, 22, 7), "Title", 1);
  // Screen rows 2..7 hold the window.
  EXPECT_EQ(env.Glyphs(2, 2, 20), "╔═[■]═ Title 1═[↑]═╗");
  EXPECT_EQ(env.Glyphs(3, 2, 20), "║                  ║");
  EXPECT_EQ(env.Glyphs(7, 2, 20), "╚" + Repeat("═", 17) + "─┘");
  // Active frame 0x1F, icons 0x1A (blue window entries 9 and 10).
  EXPECT_EQ(env.Attr(2, 2), 0x1F);
  EXPECT_EQ(env.Attr(3, 2), 0x1F);   // '[' in the frame colour
  EXPECT_EQ(env.Attr(5, 2), 0x1A);   // '■' in the icon colour
  EXPECT_EQ(env.Attr(9, 2), 0x1F);   // title
  EXPECT_EQ(env.Attr(20, 7), 0x1A);  // resize corner
  EXPECT_EQ(env.Attr(10, 4), 0x1F);  // the inside
}

TEST_F(ViewDraw, PassiveWindowHasSingleLineAndNoIcons) {
  AddWindow(TRect(2, 1, 22, 7), "Back", 2);
  AddWindow(TRect(25, 1, 40, 8), "Front", 0);
  EXPECT_EQ(env.Glyphs(2, 2, 20), "┌" + Repeat("─", 6) + " Back 2" + Repeat("─", 5) + "┐");
  EXPECT_EQ(env.Glyphs(7, 2, 20), "└" + Repeat("─", 18) + "┘");
  EXPECT_EQ(env.Attr(2, 2), 0x17);
  EXPECT_EQ(env.Attr(10, 2), 0x17);
}

TEST_F(ViewDraw, ColourIndicesMapThroughEveryPaletteDownToTheApplication) {
  TWindow* blue = AddWindow(TRect(0, 0, 20, 6), "", 0);
  TWindow* gray = AddWindow(TRect(20, 0, 40, 6), "", 0);
  gray->Palette = wpGrayWindow;
  // Frame entry 3 -> window entry 2 -> application entries 9 / 25.
  EXPECT_EQ(blue->Frame->GetColor(3), 0x1F);
  EXPECT_EQ(gray->Frame->GetColor(3), 0x7F);
  // Both bytes are mapped: high byte 5 -> icons.
  EXPECT_EQ(blue->Frame->GetColor(0x0503), 0x1A1F);
  // Index 0, and an index past the frame's five entries, give the error attribute.
  EXPECT_EQ(blue->Frame->GetColor(0), errorAttr);
  EXPECT_EQ(blue->Frame->GetColor(6), errorAttr);
  // Writing through the application palette changes what views get.
  Application->GetPalette()->Set(9, 0x4E);
  EXPECT_EQ(blue->Frame->GetColor(3), 0x4E);
  Application->GetPalette()->Set(9, 0x1F);
}

TEST_F(ViewDraw, BackgroundFillsTheDesktopWithItsPatternInEntryOne) {
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(env.Char(x, 5), 0xB0) << x;
    EXPECT_EQ(env.Attr(x, 5), 0x71) << x;
  }
}

TEST_F(ViewDraw, ViewsInFrontAreNotOverwrittenWhenABackViewRedraws) {
  TWindow* back = AddWindow(TRect(0, 0, 20, 8), "Back", 0);
  AddWindow(TRect(10, 2, 30, 9), "Front", 0);
  std::string before = env.Glyphs(5, 10, 20);
  back->DrawView();
  EXPECT_EQ(env.Glyphs(5, 10, 20), before);
  // The left part of the back window, not covered, is still drawn.
  EXPECT_EQ(env.Glyphs(1, 0, 1), "┌");
}

TEST_F(ViewDraw, ShadowDarkensTheCellsRightOfAndBelowAWindow) {
  AddWindow(TRect(2, 1, 22, 7), "", 0);
  // Window on screen columns 2..21, rows 2..7: shadow in columns 22, 23 of rows 3..7 and
  // in row 8 from column 4 to 23; the characters underneath stay.
  for (int y = 3; y <= 7; ++y) {
    EXPECT_EQ(env.Attr(22, y), shadowAttr) << y;
    EXPECT_EQ(env.Attr(23, y), shadowAttr) << y;
    EXPECT_EQ(env.Char(22, y), 0xB0) << y;
  }
  EXPECT_EQ(env.Attr(22, 2), 0x71);  // beside the top row: no shadow
  EXPECT_EQ(env.Attr(3, 8), 0x71);
  for (int x = 4; x <= 23; ++x) EXPECT_EQ(env.Attr(x, 8), shadowAttr) << x;
  EXPECT_EQ(env.Attr(24, 8), 0x71);
}

TEST_F(ViewDraw, HidingAWindowRepaintsWhatWasUnderIt) {
  TWindow* w = AddWindow(TRect(2, 1, 22, 7), "", 0);
  w->Hide();
  for (int y = 1; y < 11; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(env.Char(x, y), 0xB0) << x << "," << y;
  EXPECT_EQ(env.Attr(22, 4), 0x71);  // the shadow went too
}

TEST_F(ViewDraw, FramedSubviewsGetSeparatorLinesJoinedToTheFrame) {
  TWindow* w = AddWindow(TRect(0, 0, 20, 8), "", 0);
  auto* pane = new TView(TRect(1, 3, 19, 5));
  pane->Options |= ofFramed;
  w->Insert(pane);
  w->Frame->DrawView();
  // The window's rows 2 and 5 are screen rows 3 and 6.
  EXPECT_EQ(env.Glyphs(3, 0, 20), "╟" + Repeat("─", 18) + "╢");
  EXPECT_EQ(env.Glyphs(6, 0, 20), "╟" + Repeat("─", 18) + "╢");
  EXPECT_EQ(env.Glyphs(4, 0, 1), "║");
}

struct SizeCase {
  int w, h;
  std::string top;  // top row of an active window titled "Ab" numbered 3
};

class WindowSizes : public ::testing::TestWithParam<SizeCase> {
 protected:
  StartedWorld<> env;
};

TEST_P(WindowSizes, FrameFitsEverySize) {
  const SizeCase& c = GetParam();
  AddWindow(TRect(0, 0, c.w, c.h), "Ab", 3);
  EXPECT_EQ(env.Glyphs(1, 0, c.w), c.top);
  EXPECT_EQ(env.Glyphs(c.h, 0, c.w), "╚" + Repeat("═", c.w - 3) + "─┘");
  for (int y = 2; y < c.h; ++y) {
    EXPECT_EQ(env.Glyphs(y, 0, 1), "║") << y;
    EXPECT_EQ(env.Glyphs(y, c.w - 1, 1), "║") << y;
  }
}

// The title is centred; the number sits left of the zoom icon unless the title's margin
// covers it (the narrowest window).
INSTANTIATE_TEST_SUITE_P(
    Sweep, WindowSizes,
    ::testing::Values(
        SizeCase{16, 6, "╔═[■]═ Ab ═[↑]═╗"}, SizeCase{17, 7, "╔═[■]═ Ab 3═[↑]═╗"},
        SizeCase{24, 8, "╔═[■]" + Repeat("═", 5) + " Ab " + Repeat("═", 3) + "3═[↑]═╗"},
        SizeCase{40, 12, "╔═[■]" + Repeat("═", 13) + " Ab " + Repeat("═", 11) + "3═[↑]═╗"}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
      return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

namespace {

// A row of wide characters, one every two columns from the view's left edge.
class TWideRow : public TView {
 public:
  using TView::TView;
  void Draw() override {
    TDrawBuffer b;
    std::string text;
    for (int i = 0; i < Size.x / 2; ++i) text += i % 2 ? "文" : "中";
    b.MoveUtf8(0, text, 0x1E);
    WriteLine(0, 0, Size.x, 1, b);
  }
};

}  // namespace

// A window in front whose edges fall on the right halves of wide characters behind it: the
// halves left showing become blanks, on the screen and in the desktop's cached image, and
// the characters come back whole when it goes.
TEST_F(ViewDraw, AViewInFrontCuttingWideCharactersLeavesBlanksNotHalves) {
  DeskTop->Insert(new TWideRow(TRect(0, 1, 20, 2)));  // screen row 2
  ASSERT_EQ(env.Glyphs(2, 0, 20), "中文中文中文中文中文");
  TWindow* front = AddWindow(TRect(5, 0, 15, 4), "", 0);
  EXPECT_EQ(env.Glyphs(2, 0, 5), "中文 ");
  EXPECT_EQ(env.Glyphs(2, 15, 5), " 中文");
  DeskTop->Redraw();  // from the cached image where the desktop keeps one
  EXPECT_EQ(env.Glyphs(2, 0, 5), "中文 ");
  EXPECT_EQ(env.Glyphs(2, 15, 5), " 中文");
  delete front;  // removes it from the desktop first
  EXPECT_EQ(env.Glyphs(2, 0, 20), "中文中文中文中文中文");
}
