#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "shell/shell_editor_dialog.h"
#include "tests/shell/shell_world.h"

namespace {

struct PlacementCase {
  TPoint deskOrigin;
  TPoint deskSize;
  int cursorRow;   // screen row
  TRect expected;  // desktop coordinates
};

TEST(ReplacePromptPlacement, AwayFromTheCursorAtSeveralDesktopSizes) {
  const PlacementCase cases[] = {
      // 80 x 25: the desktop is 80 x 23 from screen row 1; screen rows up to 10 are "near".
      {{0, 1}, {80, 23}, 1, TRect(20, 14, 60, 21)},
      {{0, 1}, {80, 23}, 10, TRect(20, 14, 60, 21)},
      {{0, 1}, {80, 23}, 11, TRect(20, 1, 60, 8)},
      {{0, 1}, {80, 23}, 23, TRect(20, 1, 60, 8)},
      // A larger terminal: centred across 132 columns, down to 2 rows above the bottom.
      {{0, 1}, {132, 41}, 0, TRect(46, 32, 86, 39)},
      {{0, 1}, {132, 41}, 11, TRect(46, 1, 86, 8)},
      // Narrower than the box: the centring offset truncates toward zero.
      {{0, 1}, {41, 23}, 5, TRect(0, 14, 40, 21)},
      {{0, 1}, {30, 10}, 5, TRect(-5, 1, 35, 8)},
      // A desktop lower on the screen moves the "near" band with it.
      {{0, 3}, {80, 20}, 12, TRect(20, 11, 60, 18)},
      {{0, 3}, {80, 20}, 13, TRect(20, 1, 60, 8)},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.deskSize.x << "x" << c.deskSize.y << " row " << c.cursorRow);
    const TRect r = ReplacePromptBounds({7, c.cursorRow}, c.deskOrigin, c.deskSize);
    EXPECT_EQ(r.a.x, c.expected.a.x);
    EXPECT_EQ(r.a.y, c.expected.a.y);
    EXPECT_EQ(r.b.x, c.expected.b.x);
    EXPECT_EQ(r.b.y, c.expected.b.y);
  }
}

class ReplacePromptOnScreen : public ShellTest {};

// The prompt the editor asks for shows where the rule puts it and answers with the button.
TEST_F(ReplacePromptOnScreen, ShowsAtTheRuleAndGivesTheAnswer) {
  Start();
  struct Case {
    int cursorRow;
    int topRow;  // the screen row of the box's top frame line
    std::uint16_t key;
    std::uint16_t answer;
  };
  const Case cases[] = {
      {3, 15, kbEsc, cmCancel},
      {10, 15, PlainKeyCode('y'), cmYes},
      {11, 2, PlainKeyCode('n'), cmNo},
      {22, 2, kbEsc, cmCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursorRow);
    Then([&] {
      EXPECT_EQ(RowOf("Information"), c.topRow);
      EXPECT_EQ(Row(c.topRow).find('\xC9'), 20u);      // the frame's top-left corner
      EXPECT_EQ(Row(c.topRow + 6).find('\xC8'), 20u);  // and its bottom-left one
      const int textRow = RowOf("Replace this occurence?");
      EXPECT_GT(textRow, c.topRow);
      EXPECT_LT(textRow, c.topRow + 6);
      EXPECT_TRUE(OnScreen("Yes") && OnScreen("No") && OnScreen("Cancel"));
    });
    Keys({c.key});
    const std::uint16_t answer = Modal([&] {
      return ShellEditorDialog(edReplacePrompt, PackReplacePromptPoint({30, c.cursorRow}));
    });
    EXPECT_EQ(answer, c.answer);
  }
}

}  // namespace
