// Scroll bars, scrollers and list viewers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroller.h"
#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

// Counts the scroll bar broadcasts that reach the group.
class TListener : public TView {
 public:
  // The view has no area and takes broadcasts only, so it neither covers the window nor reacts to
  // keys and the mouse.
  TListener() : TView(TRect(0, 0, 0, 0)) { EventMask = evBroadcast; }
  void HandleEvent(TEvent& e) override {
    if (e.what != evBroadcast) return;
    // infoPtr is the sender, which lets a test check which bar or list spoke.
    if (e.message.command == cmScrollBarChanged) changed.push_back(e.message.infoPtr);
    if (e.message.command == cmScrollBarClicked) ++clicked;
    if (e.message.command == cmListItemSelected) selected.push_back(e.message.infoPtr);
  }
  std::vector<void*> changed;
  std::vector<void*> selected;
  int clicked = 0;
};

// Each test adds its own bars and views to this 40 by 12 window. The window's row 0 is screen row
// 1, so a view placed at row 1 of the window is read from screen row 2.
class Scrolling : public ::testing::Test {
 protected:
  Scrolling() {
    window = new TWindow(TRect(0, 0, 40, 12), "S", 0);
    listener = new TListener;
    window->Insert(listener);
    DeskTop->Insert(window);
  }
  StartedWorld<> env;
  TWindow* window;
  TListener* listener;
};

}  // namespace

TEST_F(Scrolling, SetParamsKeepsTheValueInRangeAndBroadcastsOnlyRealChanges) {
  TScrollBar* bar = window->StandardScrollBar(sbVertical);
  struct Case {
    int value, min, max;
    // A value outside the range goes to the nearer end: 50 becomes 10 and -3 becomes 0. In the
    // last case the maximum, 2, is below the minimum, so it is raised to 6 and the value 4 follows
    // it.
    int wantValue, wantMax;
  } cases[] = {{5, 0, 10, 5, 10}, {50, 0, 10, 10, 10}, {-3, 0, 10, 0, 10}, {4, 6, 2, 6, 6}};
  for (const Case& c : cases) {
    bar->SetParams(c.value, c.min, c.max, 3, 1);
    EXPECT_EQ(bar->Value, c.wantValue);
    EXPECT_EQ(bar->Max, c.wantMax);
  }
  // Values 5, 10, 0, 6: four changes.
  EXPECT_EQ(listener->changed.size(), 4u);
  // The bar already holds 6, so nothing is broadcast.
  bar->SetValue(6);
  EXPECT_EQ(listener->changed.size(), 4u);
  EXPECT_EQ(listener->changed.back(), bar);
}

TEST_F(Scrolling, ThumbPositionFollowsTheValue) {
  TScrollBar* bar = window->StandardScrollBar(sbHorizontal);  // 36 cells: arrows and 34
  // The range 0 to 33 gives each of the 34 inner cells one value, so the two ends of the range put
  // the thumb right beside the arrows.
  bar->SetParams(0, 0, 33, 10, 1);
  auto row = [] { return TestWorld::Glyphs(12, 2, 36); };
  std::string atStart = row();
  // Each of these glyphs is three bytes in UTF-8, so six bytes are two cells.
  EXPECT_EQ(atStart.substr(0, 3 + 3), "◄■");
  bar->SetValue(33);
  std::string atEnd = row();
  EXPECT_EQ(atEnd.substr(atEnd.size() - 6), "■►");
  // Attr takes the column first, while Glyphs takes the row first.
  EXPECT_EQ(env.Attr(2, 12), 0x31);  // arrows: window entry 5
  // No range: the bar shows the whole-range fill and no thumb.
  bar->SetRange(0, 0);
  EXPECT_EQ(row().find("■"), std::string::npos);
}

TEST_F(Scrolling, MouseOnArrowsAndPageAreasSteps) {
  TScrollBar* bar = window->StandardScrollBar(sbVertical);  // screen x 39, rows 2..11
  bar->SetParams(5, 0, 50, 8, 1);
  struct Case {
    int y;
    // The value runs 5, 4, 5, 13, 5. The page down comes before the page up because a page up from
    // 5 would stop at 0 and not show the full step of 8.
    int delta;
  } cases[] = {{2, -1}, {11, +1}, {10, +8}, {3, -8}};
  int value = 5;
  for (const Case& c : cases) {
    env.Backend().PushMouse({39, c.y}, mbLeftButton);
    env.Backend().PushMouse({39, c.y}, 0);
    env.RunApp();
    value += c.delta;
    EXPECT_EQ(bar->Value, value) << c.y;
  }
  // One broadcast for each press; the releases add none.
  EXPECT_EQ(listener->clicked, 4);
}

TEST_F(Scrolling, DraggingTheThumbSetsTheValueByPosition) {
  TScrollBar* bar = window->StandardScrollBar(sbVertical);  // 10 cells, thumb on 1..8
  // The thumb has eight places for 0 to 70, so each cell is worth 10 and the drag of seven cells
  // reaches 70.
  bar->SetParams(0, 0, 70, 8, 1);
  env.Backend().PushMouse({39, 3}, mbLeftButton);   // the thumb at value 0
  env.Backend().PushMouse({39, 10}, mbLeftButton);  // the last cell before the arrow
  env.Backend().PushMouse({39, 10}, 0);
  env.RunApp();
  EXPECT_EQ(bar->Value, 70);
}

TEST_F(Scrolling, KeysOfAVerticalAndAHorizontalBar) {
  TScrollBar* v = window->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = window->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  v->SetParams(10, 0, 100, 9, 1);
  h->SetParams(10, 0, 100, 9, 1);
  struct Case {
    std::uint16_t key;
    int v, h;
  } cases[] = {{kbDown, 11, 10},   {kbPgDn, 20, 10}, {kbCtrlPgUp, 0, 10}, {kbRight, 0, 11},
               {kbCtrlLeft, 0, 2}, {kbEnd, 0, 100},  {kbHome, 0, 0}};
  for (const Case& c : cases) {
    TEvent e = TEvent::Key(c.key);
    window->HandleEvent(e);
    EXPECT_EQ(v->Value, c.v) << std::hex << c.key;
    EXPECT_EQ(h->Value, c.h) << std::hex << c.key;
  }
}

namespace {

class TTextScroller : public TScroller {
 public:
  using TScroller::TScroller;
  void Draw() override {
    for (int y = 0; y < Size.y; ++y) {
      TDrawBuffer b;
      // The whole row is blanked first, so a shorter text leaves nothing of a longer one behind.
      b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(1)), Size.x);
      // Attribute 0 keeps the colour just laid down.
      b.MoveStr(0, "line " + std::to_string(y + Delta.y), 0);
      WriteLine(0, y, Size.x, 1, b);
    }
  }
};

}  // namespace

TEST_F(Scrolling, ScrollerFollowsItsBarsAndSetsTheirRanges) {
  TScrollBar* v = window->StandardScrollBar(sbVertical);
  auto* s = new TTextScroller(TRect(1, 1, 39, 11), nullptr, v);
  window->Insert(s);
  // The scroller shows 10 of the 100 lines, so the last top line is 90, and a page is one line
  // less than the height.
  s->SetLimit(38, 100);
  EXPECT_EQ(v->Max, 90);
  EXPECT_EQ(v->PgStep, 9);
  EXPECT_EQ(env.Glyphs(2, 1, 6), "line 0");
  // The link is tested both ways: here the scroller is moved, and further down the bar is, with
  // the scroller following and redrawing itself.
  s->ScrollTo(0, 42);
  EXPECT_EQ(s->Delta, (TPoint{0, 42}));
  EXPECT_EQ(env.Glyphs(2, 1, 7), "line 42");
  v->SetValue(7);
  EXPECT_EQ(s->Delta.y, 7);
  EXPECT_EQ(env.Glyphs(2, 1, 6), "line 7");
  // Scroller colour 1 is the window's normal text.
  EXPECT_EQ(env.Attr(1, 2), 0x1E);
}

namespace {

class TNumberList : public TListViewer {
 public:
  using TListViewer::TListViewer;
  std::string GetText(int item, int) override { return "item" + std::to_string(item); }
};

}  // namespace

TEST_F(Scrolling, ListViewerMovesItsFocusWithKeysAndChoosesWithSpace) {
  TScrollBar* v = window->StandardScrollBar(sbVertical);
  auto* list = new TNumberList(TRect(1, 1, 20, 6), 1, nullptr, v);
  window->Insert(list);
  // Five rows show twelve items, so the furthest top item is 7.
  list->SetRange(12);
  list->Select();
  struct Case {
    std::uint16_t key;
    int focused, top;
  } cases[] = {{kbDown, 1, 0}, {kbPgDn, 6, 2},     {kbCtrlPgDn, 11, 7}, {kbUp, 10, 7},
               {kbHome, 7, 7}, {kbCtrlPgUp, 0, 0}, {kbUp, 0, 0}};
  for (const Case& c : cases) {
    TEvent e = TEvent::Key(c.key);
    window->HandleEvent(e);
    EXPECT_EQ(list->Focused, c.focused) << std::hex << c.key;
    EXPECT_EQ(list->TopItem, c.top) << std::hex << c.key;
    // The bar follows the focused item, not the top one.
    EXPECT_EQ(v->Value, c.focused);
  }
  TEvent space = TEvent::Key(kbSpace);
  window->HandleEvent(space);
  ASSERT_EQ(listener->selected.size(), 1u);
  EXPECT_EQ(listener->selected[0], list);
  // The text is drawn one cell in from the list's left edge.
  EXPECT_EQ(env.Glyphs(2, 1, 6), " item0");
}

TEST_F(Scrolling, AnEmptyListSaysSo) {
  // No range is set and there are no bars, so the list must draw its notice without either.
  auto* list = new TNumberList(TRect(1, 1, 20, 6), 1, nullptr, nullptr);
  window->Insert(list);
  EXPECT_EQ(env.Glyphs(2, 1, 8), " <empty>");
}

namespace {

// Positive steps scroll down. The count is narrowed to eight bits, so it must stay within -128 to
// 127.
TEvent Wheel(TPoint where, int steps) {
  TEvent e;
  e.what = evMouseWheel;
  e.mouse.where = where;
  e.mouse.wheel = static_cast<std::int8_t>(steps);
  return e;
}

}  // namespace

// The wheel scrolls the help text and moves through lists, as it does in an editor, where
// the mouse is; it went nowhere but in editors.
TEST_F(Scrolling, TheWheelScrollsScrollersAndListsUnderTheMouse) {
  TScrollBar* v = window->StandardScrollBar(sbVertical);
  auto* s = new TTextScroller(TRect(1, 1, 20, 11), nullptr, v);
  window->Insert(s);
  s->SetLimit(19, 100);
  auto* list = new TNumberList(TRect(21, 1, 30, 6), 1, nullptr, nullptr);
  window->Insert(list);
  list->SetRange(12);
  // Two columns of five rows, whose wheel step differs from that of the single-column list.
  auto* columns = new TNumberList(TRect(21, 6, 39, 11), 2, nullptr, nullptr);
  window->Insert(columns);
  columns->SetRange(30);
  struct Step {
    TView* over;
    int steps;
    int scrolled, focused, focusedInColumns;
  } steps[] = {
      {s, 1, 3, 0, 0},        {s, 2, 9, 0, 0},        {s, -1, 6, 0, 0},
      {list, 1, 6, 3, 0},     {list, 5, 6, 11, 0},    {list, -2, 6, 5, 0},
      {columns, 1, 6, 5, 5},  {columns, 9, 6, 5, 29}, {columns, -1, 6, 5, 24},
      {nullptr, 3, 6, 5, 24},  // over the frame: nothing moves
  };
  for (const Step& step : steps) {
    // Cell 1, 1 lies inside each view; 0, 5 is on the window's left frame.
    const TPoint where = step.over ? step.over->MakeGlobal({1, 1}) : window->MakeGlobal({0, 5});
    TEvent e = Wheel(where, step.steps);
    window->HandleEvent(e);
    EXPECT_EQ(s->Delta.y, step.scrolled);
    EXPECT_EQ(v->Value, step.scrolled);
    EXPECT_EQ(list->Focused, step.focused);
    EXPECT_EQ(columns->Focused, step.focusedInColumns);
  }
  EXPECT_EQ(env.Glyphs(2, 1, 6), "line 6");
  EXPECT_EQ(list->TopItem, 5);  // moving up from 11 brings item 5 to the top
}
