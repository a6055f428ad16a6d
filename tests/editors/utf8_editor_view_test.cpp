// A UTF-8 text on the screen: its characters in their columns, a wide character cut by
// either edge of the view shown as a blank while scrolling sideways, the cursor where the
// character is drawn, and a click on either half of a wide character taking the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "tests/editors/dialog_recorder.h"

namespace {

class Utf8EditorView : public EditorTest {
 protected:
  // An editor ten columns wide and three lines high holding text as UTF-8.
  TFileEditor* Show(const std::string& text) {
    auto* w = new TEditWindow(TRect(0, 0, 12, 5), {}, 0);
    DeskTop->Insert(w);
    w->Editor->SetEncoding(TTextEncoding::utf8);
    EXPECT_TRUE(w->Editor->SetText(text));
    return w->Editor;
  }
  static std::string Line(TFileEditor* e, int y) {
    return ViewRows(e)[static_cast<std::size_t>(y)];
  }
};

// "a" and six CJK characters: thirteen columns in a view of ten.
const std::string kWide =
    "a\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97";

TEST_F(Utf8EditorView, AWideCharacterCutByAnEdgeShowsAsABlank) {
  TFileEditor* e = Show(kWide);
  struct Case {
    int deltaX;
    const char* shown;
  } cases[] = {
      {0, "a\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97 "},  // the fifth cut on the right
      {1, "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2"},
      {2, " \xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2 "},  // cut on both sides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deltaX);
    e->ScrollTo(c.deltaX, 0);
    ASSERT_EQ(e->Delta.x, c.deltaX);
    EXPECT_EQ(Line(e, 0), c.shown);
  }
}

TEST_F(Utf8EditorView, TheCursorStandsWhereEachCharacterIsDrawn) {
  // a, é (combining), 漢, tab, 😀, control picture.
  TFileEditor* e = Show("ae\xCC\x81\xE6\xBC\xA2\t\xF0\x9F\x98\x80\x01");
  EXPECT_EQ(Line(e, 0),
            "ae\xCC\x81\xE6\xBC\xA2    \xF0\x9F\x98\x80");  // the picture is past the edge
  const int columns[] = {0, 1, 2, 4, 8, 10, 11};
  for (int column : columns) {
    SCOPED_TRACE(column);
    EXPECT_EQ(e->Cursor.x + e->Delta.x, column);
    SendKey(kbRight);
  }
  EXPECT_EQ(e->Delta.x, 5);  // the cursor left the view at column 10: it went to the middle
  EXPECT_EQ(Line(e, 0), "   \xF0\x9F\x98\x80\xE2\x98\xBA    ");
}

TEST_F(Utf8EditorView, AClickOnEitherHalfOfAWideCharacterTakesIt) {
  TFileEditor* e = Show(kWide);
  const TPoint origin = e->MakeGlobal({0, 0});
  for (int half : {0, 1}) {
    e->SetSelect(0, 0, false);
    const TPoint at{origin.x + 3 + half, origin.y};
    Backend().PushMouse(at, mbLeftButton);
    Backend().PushMouse(at, 0);
    RunApp();
    EXPECT_EQ(e->Text().Cursor(), 4u) << "half " << half;  // before 字 at columns 3 and 4
    EXPECT_EQ(e->Cursor.x, 3);
  }
}

TEST_F(Utf8EditorView, TypingAtTheRightEdgeScrollsToShowTheWholeCharacter) {
  TFileEditor* e = Show("");
  for (int i = 0; i < 6; ++i) e->InsertText("\xE6\xBC\xA2", false);
  EXPECT_EQ(e->Text().ColumnOf(e->Text().Cursor()), 12);
  EXPECT_GE(e->Cursor.x, 0);
  EXPECT_LT(e->Cursor.x, e->Size.x);
  const std::string row = Line(e, 0);
  EXPECT_EQ(row.find("\xE6\xBC\xA2"), e->Delta.x % 2 == 0 ? 0u : 1u) << row;
}

// Far along a line of thousands of characters the row shows the characters there: the
// line is read piece by piece, and a flag's pairing, a pile of marks or a wide character
// comes out the same wherever a piece ends (the few bytes before the run shift where the
// pieces end in it). The cursor stands before the bar, in the middle of the view.
TEST_F(Utf8EditorView, FarAlongALongLineTheRowShowsTheCharactersThere) {
  const std::string flag = "\U0001F1E9\U0001F1EA", piled = "e\u0301\u0301\u0301";
  auto times = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    const char* what;
    std::string before;
    std::string unit;
    int units;  // before the bar, and half as many after it
    int deltaX;
    std::string shown;
  } cases[] = {
      // The bar is at column 4,004: the view starts in the right half of a flag.
      {"flags", "abcd", flag, 2000, 3999, " " + times(flag, 2) + "|" + times(flag, 2)},
      {"marks", "", piled, 4000, 3995, times(piled, 5) + "|" + times(piled, 4)},
      // 漢a is three columns; the view starts and ends inside a 漢.
      {"wide and narrow", "ab", "\u6F22a", 1500, 4497, " a\u6F22a|\u6F22a "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = c.before + times(c.unit, c.units);
    TFileEditor* e = Show(before + "|" + times(c.unit, c.units / 2));
    e->SetSelect(before.size(), before.size(), false);
    ASSERT_EQ(e->Delta.x, c.deltaX);
    EXPECT_EQ(Line(e, 0), c.shown);
    EXPECT_EQ(e->Cursor.x, 5);
  }
}

}  // namespace
