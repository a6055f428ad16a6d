// What the controls look like: characters and attributes in the gray dialog palette.
#include <gtest/gtest.h>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "tests/support/test_world.h"

namespace {

using A = std::vector<std::uint8_t>;

// A dialog at the desktop's top left: dialog (x, y) is screen (x, y + 1).
class ControlsDraw : public WorldTest {
 protected:
  void SetUp() override {
    dialog = new TDialog(TRect(0, 0, 44, 14), "Look");
    holder = new TInputLine(TRect(30, 12, 40, 13), 5);  // takes the focus away from tests
    dialog->Insert(holder);
    DeskTop->Insert(dialog);
  }
  void TearDown() override { delete dialog; }
  template <class T>
  T* Add(T* view) {
    dialog->Insert(view);
    holder->Select();
    return view;
  }
  TDialog* dialog = nullptr;
  TInputLine* holder = nullptr;
};

TEST_F(ControlsDraw, ButtonFaceShadowAndHotLetterByState) {
  struct Case {
    const char* what;
    std::uint8_t flags;
    bool focused;
    bool disabled;
    std::uint8_t text, hot;
  };
  const Case cases[] = {
      {"normal", bfNormal, false, false, 0x20, 0x2E},
      {"default", bfDefault, false, false, 0x2B, 0x2E},
      {"focused", bfNormal, true, false, 0x2F, 0x2E},
      {"disabled", bfNormal, false, true, 0x78, 0x78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* b = Add(new TButton(TRect(2, 2, 12, 4), "O~K~", cmOK, c.flags));
    if (c.focused) b->Select();
    if (c.disabled) b->SetState(sfDisabled, true);
    b->DrawView();
    EXPECT_EQ(Row(3, 2, 10), "   OK    \xDC");
    EXPECT_EQ(Row(4, 2, 10), " \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
    EXPECT_EQ(Attrs(3, 2, 10),
              A({c.text, c.text, c.text, c.text, c.hot, c.text, c.text, c.text, c.text, 0x70}));
    EXPECT_EQ(Attrs(4, 2, 10), A(10, 0x70));
    delete b;
  }
}

TEST_F(ControlsDraw, PressedButtonMovesRightWithoutShadow) {
  auto* b = Add(new TButton(TRect(2, 2, 12, 4), "Cancel", cmCancel, bfNormal));
  b->DrawState(true);
  EXPECT_EQ(Row(3, 2, 10), "  Cancel  ");
  EXPECT_EQ(Row(4, 2, 10), std::string(10, ' '));
  EXPECT_EQ(Attr(2, 3), 0x70);
  EXPECT_EQ(Attrs(3, 3, 9), A(9, 0x20));
  b->DrawState(false);
  EXPECT_EQ(Row(3, 2, 10), " Cancel  \xDC");
  // A left-justified title starts one cell into the face.
  Add(new TButton(TRect(2, 5, 14, 7), "~G~o", cmOK, bfLeftJust));
  EXPECT_EQ(Row(6, 2, 12), " Go        \xDC");
  // One tilde marks everything after it: "O~K" shows OK with the K highlighted.
  Add(new TButton(TRect(15, 8, 25, 10), "O~K", cmOK, bfNormal));
  EXPECT_EQ(Row(9, 15, 10), "   OK    \xDC");
  EXPECT_EQ(Attrs(9, 18, 2), A({0x20, 0x2E}));
}

TEST_F(ControlsDraw, CheckBoxesMarksAndFocusedItem) {
  auto* c = Add(new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"}));
  c->Value = 2;
  c->DrawView();
  EXPECT_EQ(Row(6, 3, 32), " [ ] Case sensitive             ");
  EXPECT_EQ(Row(7, 3, 32), " [X] Whole words only           ");
  EXPECT_EQ(Attrs(6, 3, 7), A({0x30, 0x30, 0x30, 0x30, 0x30, 0x3E, 0x30}));
  c->Select();
  c->Sel = 1;
  c->DrawView();
  // The focused item in the selected colour, its hot letter still marked; the other plain.
  EXPECT_EQ(Attrs(7, 3, 7), A({0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3E, 0x3F}));
  EXPECT_EQ(Attr(9, 6), 0x30);
  // The cursor sits on the focused item's mark.
  EXPECT_EQ(c->Cursor, TPoint({2, 1}));
}

TEST_F(ControlsDraw, RadioButtonsInColumnsAndDisabledItem) {
  auto* r = Add(new TRadioButtons(TRect(1, 1, 30, 3), {"~A~", "~B~b", "~C~"}));
  r->Value = 2;
  r->SetButtonState(0x2, false);
  r->DrawView();
  // The second column starts after the first one's widest item and its mark.
  EXPECT_EQ(Row(2, 1, 16), " ( ) A   (\x07) C  ");
  EXPECT_EQ(Row(3, 1, 16), " ( ) Bb         ");
  EXPECT_EQ(Attr(6, 3), 0x38);  // the disabled item
  EXPECT_EQ(Attr(6, 2), 0x3E);
}

TEST_F(ControlsDraw, InputLineScrolledShowsArrowMarks) {
  auto* line = Add(new TInputLine(TRect(3, 3, 13, 4), 80));
  line->SetText("abcdefghijklmnop");
  line->Select();
  TEvent end = TEvent::Key(kbEnd);
  line->HandleEvent(end);
  // The end of the text, with the left mark: more lies before it.
  EXPECT_EQ(Row(4, 3, 10), "\x11jklmnop  ");
  EXPECT_EQ(Attr(3, 4), 0x1A);
  EXPECT_EQ(Attr(4, 4), 0x1F);
  EXPECT_EQ(line->Cursor.x, 8);
  TEvent home = TEvent::Key(kbHome);
  line->HandleEvent(home);
  EXPECT_EQ(Row(4, 3, 10), " abcdefgh\x10");
  EXPECT_EQ(Attr(12, 4), 0x1A);
  // Shift+End selects to the end: the shown part of the selection in the selected colour.
  TEvent shiftEnd = TEvent::Key(kbEnd, kbLeftShift);
  line->HandleEvent(shiftEnd);
  EXPECT_EQ(line->SelStart, 0);
  EXPECT_EQ(line->SelEnd, 16);
  EXPECT_EQ(Attrs(4, 4, 7), A(7, 0x2F));
}

TEST_F(ControlsDraw, HistoryButtonAndLabelHighlight) {
  auto* line = Add(new TInputLine(TRect(3, 3, 32, 4), 80));
  auto* label = Add(new TLabel(TRect(2, 2, 15, 3), "~T~ext to find", line));
  Add(new THistory(TRect(32, 3, 35, 4), line, 10));
  EXPECT_EQ(Row(4, 32, 3), "\xDE\x19\xDD");
  EXPECT_EQ(Attrs(4, 32, 3), A({0x72, 0x20, 0x72}));
  EXPECT_EQ(Row(3, 2, 13), " Text to find");
  EXPECT_EQ(Attrs(3, 2, 4), A({0x70, 0x7E, 0x70, 0x70}));
  line->Select();
  EXPECT_TRUE(label->Light);
  EXPECT_EQ(Attrs(3, 2, 4), A({0x7F, 0x7E, 0x7F, 0x7F}));
  holder->Select();
  EXPECT_FALSE(label->Light);
  EXPECT_EQ(Attrs(3, 2, 4), A({0x70, 0x7E, 0x70, 0x70}));
}

}  // namespace
