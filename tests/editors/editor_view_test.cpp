// What the editor shows and how it follows the mouse, the scroll bars and the focus.
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "tests/editors/dialog_recorder.h"

namespace {

// The blue window's normal and selected text, and its active and passive frame.
constexpr std::uint8_t kNormal = 0x1E, kSelected = 0x71, kFrameActive = 0x1F, kFramePassive = 0x17;
// The editor's first cell on the screen: the desktop starts on row 1, the frame takes one.
constexpr int kLeft = 1, kTop = 2;

using EditorView = EditorTest;

TEST_F(EditorView, DrawsGlyphsTabsAndTheSelection) {
  TEditor* e = OpenWith(std::string("a\tb\x01\0\xDB\r\nsecond\rline", 19));
  e->SetSelect(2, 9, false);  // "b", 0x01, NUL, the block, the line end, "s"
  std::string row = Row(kTop);
  // The screen holds the glyphs the terminal shows: NUL's is a blank.
  EXPECT_EQ(row.substr(kLeft, 12), "a       b\x01 \xDB");
  EXPECT_EQ(Row(kTop + 1).substr(kLeft, 12), "second\rline ");  // a lone CR is a glyph
  EXPECT_EQ(Attr(kLeft, kTop), kNormal);
  EXPECT_EQ(Attr(kLeft + 1, kTop), kNormal);  // the tab's cells
  for (int x = kLeft + 8; x <= kLeft + 12; ++x) EXPECT_EQ(Attr(x, kTop), kSelected) << x;
  EXPECT_EQ(Attr(kLeft + 13, kTop), kNormal);
  EXPECT_EQ(Attr(kLeft, kTop + 1), kSelected);
  EXPECT_EQ(Attr(kLeft + 1, kTop + 1), kNormal);
}

TEST_F(EditorView, FollowsTheCursorSidewaysAndDown) {
  std::string text(100, 'x');
  text.replace(90, 1, "Z");
  for (int i = 0; i < 40; ++i) text += "\nline" + std::to_string(i);
  TEditor* e = OpenWith(text);
  SendKey(kbEnd);
  EXPECT_EQ(e->Delta.x, 100 - e->Size.x / 2);
  EXPECT_EQ(e->Cursor, (TPoint{e->Size.x / 2, 0}));
  EXPECT_EQ(Char(kLeft + 90 - e->Delta.x, kTop), 'Z');
  EXPECT_EQ(e->HScrollBar->Value, e->Delta.x);
  SendKey(kbCtrlPgDn);
  EXPECT_EQ(e->Delta.y, 41 - e->Size.y);
  EXPECT_EQ(e->VScrollBar->Value, e->Delta.y);
  EXPECT_EQ(e->VScrollBar->Max, 41 - e->Size.y);
  EXPECT_EQ(Row(kTop + e->Size.y - 1).substr(kLeft, 6), "line39");
}

// Leaving the view sideways scrolls by half its width, so the keys typed after that move no
// row; near and past the 256th column the scroll limit lets the jump stand.
TEST_F(EditorView, TypingPastTheRightEdgeJumpsByHalfTheWidth) {
  for (int length : {120, 250, 300}) {
    TEditor* e = OpenWith(std::string(static_cast<std::size_t>(length), 'x'));
    const int half = e->Size.x / 2;
    for (int i = 0; i < e->Size.x - 1; ++i) SendKey(kbRight);  // to the last visible column
    EXPECT_EQ(e->Delta.x, 0) << length;
    SendText("ab");
    const int jumped = e->Delta.x;
    EXPECT_EQ(jumped, e->Size.x - half) << length;
    SendText(std::string(static_cast<std::size_t>(half - 2), 'c'));
    EXPECT_EQ(e->Delta.x, jumped) << length << ": no scroll within the half width";
    SendKey(kbEnd);
    const int column = length + half;
    EXPECT_EQ(e->Delta.x, column - half) << length;
    EXPECT_EQ(e->Cursor.x, half) << length;
    EXPECT_EQ(e->HScrollBar->Value, e->Delta.x) << length;
    EXPECT_GE(e->HScrollBar->Max, e->Delta.x) << length;
    SendKey(kbHome);
    EXPECT_EQ(e->Delta.x, 0) << length;
  }
}

TEST_F(EditorView, TheScrollBarScrollsWithoutMovingTheCursor) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "row" + std::to_string(i) + "\n";
  TEditor* e = OpenWith(text);
  e->VScrollBar->SetValue(10);
  EXPECT_EQ(e->Delta.y, 10);
  EXPECT_EQ(Row(kTop).substr(kLeft, 5), "row10");
  EXPECT_EQ(e->Text().Cursor(), 0u);
  SendKey(kbRight);  // a key brings the cursor back into view
  EXPECT_EQ(e->Delta.y, 0);
}

TEST_F(EditorView, MouseClickPlacesDragSelectsDoubleClickTakesAWord) {
  TEditor* e = OpenWith("first line\nsecond line here\nthird");
  // Click at column 3 of line 1, drag to column 9.
  Backend().PushMouse({kLeft + 3, kTop + 1}, mbLeftButton);
  Backend().PushMouse({kLeft + 9, kTop + 1}, mbLeftButton);
  Backend().PushMouse({kLeft + 9, kTop + 1}, 0);
  RunApp();
  EXPECT_EQ(e->Text().Selection(), (TSelection{14, 20}));
  // A click past the end of a line puts the cursor at its end.
  Backend().PushMouse({kLeft + 40, kTop + 2}, mbLeftButton);
  Backend().PushMouse({kLeft + 40, kTop + 2}, 0);
  RunApp();
  EXPECT_EQ(e->Text().Selection(), (TSelection{33, 33}));
  // A double click on "line" of the first line.
  for (int i = 0; i < 2; ++i) {
    Backend().PushMouse({kLeft + 7, kTop}, mbLeftButton);
    Backend().PushMouse({kLeft + 7, kTop}, 0);
  }
  RunApp();
  EXPECT_EQ(e->Text().SelStart(), 6u);
  EXPECT_EQ(e->Text().SelEnd(), 10u);
}

TEST_F(EditorView, TheWheelScrollsThreeLines) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "row" + std::to_string(i) + "\n";
  TEditor* e = OpenWith(text);
  Backend().PushMouse({kLeft + 5, kTop + 5}, 0, mwDown);
  Backend().PushMouse({kLeft + 5, kTop + 5}, 0, mwDown);
  Backend().PushMouse({kLeft + 5, kTop + 5}, 0, mwUp);
  RunApp();
  EXPECT_EQ(e->Delta.y, 3);
  EXPECT_EQ(e->Text().Cursor(), 0u);
}

TEST_F(EditorView, IndicatorShowsLineColumnAndTheModifiedMark) {
  TEditor* e = OpenWith("ab\n\tcd");
  const int row = 23, left = 2;  // the window's bottom frame line, from column 2
  // The ':' stays in the indicator's column 8, so the figures grow outwards from it.
  EXPECT_EQ(Row(row).substr(left, 14),
            std::string("\xCD\xCD\xCD\xCD\xCD\xCD 1:1 \xCD\xCD\xCD", 14));
  EXPECT_EQ(Attr(left, row), kFrameActive);
  SendKey(kbDown);
  SendKey(kbEnd);
  SendKey(kbBack);
  EXPECT_EQ(Row(row).substr(left, 14), std::string("\x0F\xCD\xCD\xCD\xCD\xCD 2:10 \xCD\xCD", 14));
  SendKey(kbCtrlU);
  EXPECT_EQ(Row(row).substr(left, 14), std::string("\xCD\xCD\xCD\xCD\xCD\xCD 2:11 \xCD\xCD", 14));
  // A small window in front: this one is passive and so is its indicator.
  DeskTop->Insert(new TWindow(TRect(40, 2, 60, 8), "other", 0));
  EXPECT_FALSE(e->Owner->GetState(sfActive));
  EXPECT_EQ(Row(row).substr(left, 14), std::string("\xC4\xC4\xC4\xC4\xC4\xC4 2:11 \xC4\xC4", 14));
  EXPECT_EQ(Attr(left, row), kFramePassive);
}

}  // namespace
