// A UTF-8 text in the model: the cursor moves, deletes, selects and counts columns by whole
// characters as the user sees them, and undo gives back the exact bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_model.h"

namespace {

TTextModel Utf8Model(std::string_view text) {
  TTextModel m(maxEditorTextSize);
  EXPECT_TRUE(m.SetText(text));
  m.SetUtf8(true);
  return m;
}

std::string TextOf(TTextModel& m) { return std::string(m.Contiguous()); }

struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::size_t> starts;  // every place a character starts, and the end
  std::vector<int> columns;         // the screen column of each
};

const std::vector<LineCase>& Lines() {
  // clang-format off
  static const std::vector<LineCase> lines = {
      {"ascii", "abc", {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"precomposed accent", "caf\xC3\xA9!", {0, 1, 2, 3, 5, 6}, {0, 1, 2, 3, 4, 5}},
      {"combining accent", "cafe\xCC\x81!", {0, 1, 2, 3, 6, 7}, {0, 1, 2, 3, 4, 5}},
      {"cjk", "\xE6\xBC\xA2\xE5\xAD\x97" "a", {0, 3, 6, 7}, {0, 2, 4, 5}},
      {"emoji", "\xF0\x9F\x98\x80x", {0, 4, 5}, {0, 2, 3}},
      {"zwj family", "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "b",
       {0, 1, 19, 20}, {0, 1, 3, 4}},
      {"two flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", {0, 8, 16}, {0, 2, 4}},
      {"tab", "a\tb\xE2\x82\xAC\tc", {0, 1, 2, 3, 6, 7, 8}, {0, 1, 8, 9, 10, 16, 17}},
      {"control pictures", "a\x01\x1B" "b", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
  };
  // clang-format on
  return lines;
}

TEST(Utf8TextModel, CharactersAndColumnsOfEachLine) {
  for (const LineCase& c : Lines()) {
    SCOPED_TRACE(c.name);
    TTextModel m = Utf8Model(c.text + "\nnext");
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      EXPECT_EQ(m.ColumnOf(c.starts[i]), c.columns[i]) << "at " << c.starts[i];
      if (i + 1 < c.starts.size()) {
        EXPECT_EQ(m.NextChar(c.starts[i]), c.starts[i + 1]);
        EXPECT_EQ(m.PrevChar(c.starts[i + 1]), c.starts[i]);
      }
      EXPECT_EQ(m.PosAt(0, c.columns[i]), c.starts[i]);
    }
    // Every byte inside a character snaps to its start, and a column inside a wide
    // character (its right half) gives the character.
    for (std::size_t i = 0; i + 1 < c.starts.size(); ++i) {
      for (std::size_t pos = c.starts[i] + 1; pos < c.starts[i + 1]; ++pos)
        EXPECT_EQ(m.Snap(pos), c.starts[i]) << "inside at " << pos;
      for (int column = c.columns[i] + 1; column < c.columns[i + 1]; ++column)
        EXPECT_EQ(m.PosAt(0, column), c.starts[i]) << "column " << column;
    }
  }
}

TEST(Utf8TextModel, BackspaceDeleteAndUndoTakeWholeCharactersAndGiveBackTheBytes) {
  for (const LineCase& c : Lines()) {
    SCOPED_TRACE(c.name);
    TTextModel m = Utf8Model(c.text);
    m.SetCursor(m.Length(), false);
    for (std::size_t i = c.starts.size() - 1; i > 0; --i) {
      m.SealUndo();  // each key its own undo
      m.Backspace();
      EXPECT_EQ(TextOf(m), c.text.substr(0, c.starts[i - 1]));
    }
    while (m.Undo()) {
    }
    EXPECT_EQ(TextOf(m), c.text);
    m.SetCursor(0, false);
    for (std::size_t i = 1; i < c.starts.size(); ++i) {
      m.DeleteChar();
      EXPECT_EQ(TextOf(m), c.text.substr(c.starts[i]));
    }
    while (m.Undo()) {
    }
    EXPECT_EQ(TextOf(m), c.text);
  }
}

TEST(Utf8TextModel, SelectionGrowsByWholeCharacters) {
  for (const LineCase& c : Lines()) {
    SCOPED_TRACE(c.name);
    TTextModel m = Utf8Model(c.text);
    for (std::size_t i = 1; i < c.starts.size(); ++i) {
      m.SetCursor(m.NextChar(m.Cursor()), true);
      EXPECT_EQ(m.SelectedText(), c.text.substr(0, c.starts[i]));
    }
    // An end given inside a character is held at its start.
    m.Select(c.starts[1] - 1, c.text.size() - 1);
    EXPECT_EQ(m.SelStart(), m.Snap(c.starts[1] - 1));
    EXPECT_EQ(m.SelEnd(), c.starts[c.starts.size() - 2]);
  }
}

TEST(Utf8TextModel, WordsAreLettersAndDigitsOfEveryScript) {
  // "naïve Ωμέγα 漢字, ٣٤ x"
  const std::string text =
      "na\xC3\xAFve \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xE6\xBC\xA2\xE5\xAD\x97, "
      "\xD9\xA3\xD9\xA4 x";
  TTextModel m = Utf8Model(text);
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < m.Length();) starts.push_back(pos = m.NextWord(pos));
  EXPECT_EQ(starts, (std::vector<std::size_t>{7, 18, 26, 31, 32}));
  EXPECT_EQ(m.PrevWord(17), 7u);
  EXPECT_EQ(m.WordAt(10), (std::pair<std::size_t, std::size_t>{7, 17}));
}

TEST(Utf8TextModel, TypingInsertsAndOverwritesWholeCharacters) {
  TTextModel m = Utf8Model(
      "a\xE6\xBC\xA2"
      "b");
  m.SetCursor(1, false);
  ASSERT_TRUE(m.TypeText("\xC3\xA9", false));
  ASSERT_TRUE(m.TypeText("\xE2\x82\xAC", false));
  EXPECT_EQ(TextOf(m),
            "a\xC3\xA9\xE2\x82\xAC\xE6\xBC\xA2"
            "b");
  EXPECT_EQ(m.Cursor(), 6u);
  ASSERT_TRUE(m.TypeText("x", true));  // the wide character goes whole
  EXPECT_EQ(TextOf(m),
            "a\xC3\xA9\xE2\x82\xAC"
            "xb");
  ASSERT_TRUE(m.Undo());  // one run of typing
  EXPECT_EQ(TextOf(m),
            "a\xE6\xBC\xA2"
            "b");
}

TEST(Utf8TextModel, ARawTextKeepsItsBytesAsCharacters) {
  TTextModel m(maxEditorTextSize);
  ASSERT_TRUE(m.SetText("\xC3\xA9\xE6\xBC\xA2"));
  EXPECT_EQ(m.NextChar(0), 1u);
  EXPECT_EQ(m.ColumnOf(5), 5);
  EXPECT_EQ(m.Snap(1), 1u);
}

}  // namespace
