// The text model: moves, edits, line ends and undo, without a screen.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_model.h"

namespace {

// The selection is set after the text because its positions refer to that text. The cursor may
// come before the anchor.
TTextModel Model(std::string_view text, std::size_t anchor, std::size_t cursor,
                 std::size_t limit = maxEditorTextSize) {
  TTextModel m(limit);
  EXPECT_TRUE(m.SetText(text));
  m.Select(anchor, cursor);
  return m;
}

// A copy, so that it can still be compared after later edits.
std::string TextOf(TTextModel& m) { return std::string(m.Contiguous()); }

TEST(TextModel, PositionsTable) {
  using Op = std::function<std::size_t(const TTextModel&)>;
  struct Case {
    const char* name;
    const char* text;
    Op op;
    std::size_t expected;
  } cases[] = {
      {"next char steps over CR LF", "ab\r\ncd", [](auto& m) { return m.NextChar(2); }, 4},
      {"prev char steps over CR LF", "ab\r\ncd", [](auto& m) { return m.PrevChar(4); }, 2},
      {"prev char before lone CR", "a\rb", [](auto& m) { return m.PrevChar(2); }, 1},
      {"snap out of CR LF", "ab\r\ncd", [](auto& m) { return m.Snap(3); }, 2},
      {"next word", "foo bar_baz  qux", [](auto& m) { return m.NextWord(0); }, 4},
      {"next word over underscore", "foo bar_baz  qux", [](auto& m) { return m.NextWord(4); }, 13},
      {"next word across lines", "foo\r\n  bar", [](auto& m) { return m.NextWord(1); }, 7},
      {"prev word from inside", "foo bar_baz  qux", [](auto& m) { return m.PrevWord(6); }, 4},
      {"prev word from blank", "foo bar_baz  qux", [](auto& m) { return m.PrevWord(13); }, 4},
      {"line end before CR LF", "ab\r\ncd", [](auto& m) { return m.LineEndAt(1); }, 2},
      {"next line start", "ab\r\ncd", [](auto& m) { return m.NextLineStart(1); }, 4},
      {"column after tab", "a\tb", [](auto& m) { return std::size_t(m.ColumnOf(2)); }, 8},
      {"column of second tab", "\t\tx", [](auto& m) { return std::size_t(m.ColumnOf(2)); }, 16},
      {"pos inside tab stays before it", "a\tb", [](auto& m) { return m.PosAt(0, 5); }, 1},
      {"pos at tab stop", "a\tb", [](auto& m) { return m.PosAt(0, 8); }, 2},
      {"pos past line end", "ab\ncdef", [](auto& m) { return m.PosAt(0, 40); }, 2},
      {"pos on last line", "ab\ncdef", [](auto& m) { return m.PosAt(9, 3); }, 6},
  };
  for (const Case& c : cases) {
    TTextModel m = Model(c.text, 0, 0);
    EXPECT_EQ(c.op(m), c.expected) << c.name;
  }
}

TEST(TextModel, WordAtAPosition) {
  TTextModel m = Model("one two, three", 0, 0);
  EXPECT_EQ(m.WordAt(5), (std::pair<std::size_t, std::size_t>{4, 7}));
  EXPECT_EQ(m.WordAt(7), (std::pair<std::size_t, std::size_t>{4, 7}));  // just after it
  // Position 8 has a comma before it and a blank after it, so no word touches it and the range is
  // empty.
  EXPECT_EQ(m.WordAt(8), (std::pair<std::size_t, std::size_t>{8, 8}));
}

TEST(TextModel, EditsTable) {
  using Op = std::function<void(TTextModel&)>;
  // clang-format off
  struct Case {
    const char* name;
    const char* text;
    std::size_t anchor, cursor;
    // The result of an edit is dropped in the table, since the text afterwards shows whether it
    // went through.
    Op op;
    const char* expected;
    // For auto indent the cursor ends after the copied blanks: from 4 in "\t  x" it passes CR LF,
    // one tab and two blanks, to 9. With the cursor at 2 in "    x" just the two blanks before it
    // are copied, so it ends at 2 + 1 + 2.
    std::size_t cursorAfter;
    bool selectionAfter;
  } cases[] = {
      {"type inserts", "ac", 1, 1, [](auto& m) { (void)m.TypeChar('b', false); }, "abc", 2, false},
      {"type replaces the selection", "a123c", 1, 4, [](auto& m) { (void)m.TypeChar('b', false); }, "abc", 2, false},
      {"overwrite replaces one", "axc", 1, 1, [](auto& m) { (void)m.TypeChar('b', true); }, "abc", 2, false},
      {"overwrite at line end inserts", "a\r\nb", 1, 1, [](auto& m) { (void)m.TypeChar('z', true); }, "az\r\nb", 2, false},
      {"backspace joins CR LF lines", "ab\r\ncd", 4, 4, [](auto& m) { m.Backspace(); }, "abcd", 2, false},
      {"backspace at start does nothing", "ab", 0, 0, [](auto& m) { m.Backspace(); }, "ab", 0, false},
      {"backspace deletes the selection", "abcd", 3, 1, [](auto& m) { m.Backspace(); }, "ad", 1, false},
      {"delete joins LF lines", "ab\ncd", 2, 2, [](auto& m) { m.DeleteChar(); }, "abcd", 2, false},
      {"delete whole CR LF", "ab\r\ncd", 2, 2, [](auto& m) { m.DeleteChar(); }, "abcd", 2, false},
      {"delete at end does nothing", "ab", 2, 2, [](auto& m) { m.DeleteChar(); }, "ab", 2, false},
      {"delete word", "foo bar baz", 4, 4, [](auto& m) { m.DeleteWord(); }, "foo baz", 4, false},
      {"delete word from blanks", "foo   bar", 3, 3, [](auto& m) { m.DeleteWord(); }, "foobar", 3, false},
      {"delete line with its end", "one\r\ntwo\r\nsix", 6, 6, [](auto& m) { m.DeleteLine(); }, "one\r\nsix", 5, false},
      {"delete last line", "one\ntwo", 5, 5, [](auto& m) { m.DeleteLine(); }, "one\n", 4, false},
      {"delete to line start", "one two\nx", 4, 4, [](auto& m) { m.DeleteToLineStart(); }, "two\nx", 0, false},
      {"delete to line end", "one two\r\nx", 3, 3, [](auto& m) { m.DeleteToLineEnd(); }, "one\r\nx", 3, false},
      {"new line in LF text", "ab", 1, 1, [](auto& m) { (void)m.NewLine(false); }, "a\nb", 2, false},
      {"new line in CR LF text", "ab\r\n", 1, 1, [](auto& m) { (void)m.NewLine(false); }, "a\r\nb\r\n", 3, false},
      {"auto indent copies the indent", "\t  x\r\n", 4, 4, [](auto& m) { (void)m.NewLine(true); }, "\t  x\r\n\t  \r\n", 9, false},
      {"auto indent up to the cursor", "    x", 2, 2, [](auto& m) { (void)m.NewLine(true); }, "  \n    x", 5, false},
      {"replace selecting the new text", "a--d", 1, 3, [](auto& m) { (void)m.ReplaceSelection("bc", TEditKind::other, true); }, "abcd", 3, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new model for each row, so no row sees the undo history or the selection of another.
    TTextModel m = Model(c.text, c.anchor, c.cursor);
    c.op(m);
    EXPECT_EQ(TextOf(m), c.expected) << c.name;
    EXPECT_EQ(m.Cursor(), c.cursorAfter) << c.name;
    EXPECT_EQ(m.HasSelection(), c.selectionAfter) << c.name;
  }
}

TEST(TextModel, LineEndStyleComesFromTheFirstLineEnd) {
  struct Case {
    const char* text;
    bool crlf;
  } cases[] = {
      {"a\r\nb\nc", true}, {"a\nb\r\nc", false}, {"abc", false}, {"", false}, {"\r\n", true}};
  // The first line end decides even when others differ, and a text without any counts as LF.
  for (const Case& c : cases) {
    TTextModel m = Model(c.text, 0, 0);
    EXPECT_EQ(m.CrLfLineEnds(), c.crlf) << c.text;
  }
  TTextModel crlf = Model("x\r\n", 0, 0);
  // The bare LF gains a CR, the CR LF is not doubled, and the CR at the end, being no line end,
  // stays as it is.
  EXPECT_EQ(crlf.AdaptLineEnds("a\nb\r\nc\r"), "a\r\nb\r\nc\r");
  TTextModel lf = Model("x\n", 0, 0);
  EXPECT_EQ(lf.AdaptLineEnds("a\nb\r\nc\r"), "a\nb\nc\r");
  // A text whose line ends are the model's own is taken as it is, without adapting.
  struct Own {
    const char* text;
    // Mixed line ends are own to neither model. A text without line ends is own to both, and a
    // lone CR does not change that.
    bool inCrLf, inLf;
  } own[] = {{"a\r\nb\r\n", true, false}, {"a\nb\n", false, true},    {"a\r\nb\n", false, false},
             {"\nx", false, true},        {"no break\r", true, true}, {"", true, true}};
  for (const Own& o : own) {
    EXPECT_EQ(crlf.HasOwnLineEnds(o.text), o.inCrLf) << o.text;
    EXPECT_EQ(lf.HasOwnLineEnds(o.text), o.inLf) << o.text;
    // Ties the two methods together: where HasOwnLineEnds says yes, AdaptLineEnds must give the
    // same text back, or a caller that skips the adapting would insert something else.
    if (o.inCrLf) {
      EXPECT_EQ(crlf.AdaptLineEnds(o.text), o.text);
    }
    if (o.inLf) {
      EXPECT_EQ(lf.AdaptLineEnds(o.text), o.text);
    }
  }
}

TEST(TextModel, EditsPastTheLimitFailAndChangeNothing) {
  TTextModel m = Model("12345678", 8, 8, 10);
  EXPECT_TRUE(m.TypeChar('9', false));
  EXPECT_TRUE(m.TypeChar('0', false));
  // Two typed characters have filled the 10 bytes. NewLine has to fail as well, since it also
  // needs at least one byte.
  EXPECT_FALSE(m.TypeChar('x', false));
  EXPECT_FALSE(m.NewLine(false));
  EXPECT_EQ(TextOf(m), "1234567890");
  m.Select(0, 3);
  // A full text can still be edited as long as it does not grow: three bytes go and three come.
  EXPECT_TRUE(m.ReplaceSelection("abc", TEditKind::other));
  // Four more bytes cannot fit. Even with abc deleted first, 7 + 4 would be 11.
  EXPECT_FALSE(m.ReplaceSelection("", TEditKind::other) &&
               m.ReplaceSelection("wxyz", TEditKind::other));
}

TEST(TextModel, TypingRunsUndoAsOneAndMovesSplitThem) {
  TTextModel m = Model("", 0, 0);
  for (char c : std::string("hello")) ASSERT_TRUE(m.TypeChar(c, false));
  // The move ends the typing run. Without it all eight characters would go in a single undo.
  m.SetCursor(0, false);
  for (char c : std::string(">> ")) ASSERT_TRUE(m.TypeChar(c, false));
  EXPECT_EQ(TextOf(m), ">> hello");
  ASSERT_TRUE(m.Undo());
  EXPECT_EQ(TextOf(m), "hello");
  // Undo also puts the cursor back to where the run began.
  EXPECT_EQ(m.Cursor(), 0u);
  ASSERT_TRUE(m.Undo());
  EXPECT_EQ(TextOf(m), "");
  EXPECT_FALSE(m.Undo());
}

TEST(TextModel, BackspaceAndDeleteRunsUndoAsOne) {
  TTextModel m = Model("abcdef", 4, 4);
  m.Backspace();
  m.Backspace();
  // A delete after backspaces starts a run of its own. The backspaces take d and c, the delete
  // takes e, so the first undo brings back e and the second one c and d together, with the cursor
  // at 4 again.
  m.DeleteChar();
  EXPECT_EQ(TextOf(m), "abf");
  ASSERT_TRUE(m.Undo());
  EXPECT_EQ(TextOf(m), "abef");
  ASSERT_TRUE(m.Undo());
  EXPECT_EQ(TextOf(m), "abcdef");
  EXPECT_EQ(m.Cursor(), 4u);
}

TEST(TextModel, GroupUndoesInOneStepAndRestoresTheSelection) {
  TTextModel m = Model("a.b.c.d", 1, 2);
  m.BeginGroup();
  // The dots are at 1, 3 and 5, but each replacement makes the text one byte longer, so the second
  // is found at 4 and the third at 7.
  for (std::size_t at : {1u, 4u, 7u}) ASSERT_TRUE(m.Replace(at, 1, "--", TEditKind::other));
  m.EndGroup();
  EXPECT_EQ(TextOf(m), "a--b--c--d");
  ASSERT_TRUE(m.Undo());
  EXPECT_EQ(TextOf(m), "a.b.c.d");
  EXPECT_EQ(m.Selection(), (TSelection{1, 2}));
  // The three replacements made one entry, and the single undo used it up.
  EXPECT_FALSE(m.HasUndo());
}

TEST(TextModel, UndoBackToTheSavedTextIsNotModified) {
  TTextModel m = Model("x", 1, 1);
  EXPECT_FALSE(m.Modified());
  ASSERT_TRUE(m.TypeChar('a', false));
  // The saved text is now "xa". Marking it also ends the typing run, so the first undo below takes
  // back b alone and lands exactly on the saved text.
  m.MarkSaved();
  ASSERT_TRUE(m.TypeChar('b', false));
  EXPECT_TRUE(m.Modified());
  ASSERT_TRUE(m.Undo());
  EXPECT_FALSE(m.Modified());
  // One step further back than the saved text, which counts as modified just as an edit after it
  // does.
  ASSERT_TRUE(m.Undo());
  EXPECT_TRUE(m.Modified());
  // From here no state counts as saved, so typing and undoing one character leaves the text
  // modified.
  m.MarkModified();
  ASSERT_TRUE(m.TypeChar('c', false));
  ASSERT_TRUE(m.Undo());
  EXPECT_TRUE(m.Modified());
}

TEST(TextModel, UndoSwitchedOffKeepsNothing) {
  TTextModel m = Model("abc", 0, 0);
  m.SetUndoEnabled(false);
  ASSERT_TRUE(m.TypeChar('x', false));
  EXPECT_FALSE(m.HasUndo());
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(TextOf(m), "xabc");
  // Switched off, the edits are still made but nothing is recorded, so no memory is held either.
  EXPECT_EQ(m.UndoMemoryUsed(), 0u);
}

TEST(TextModel, HistoryStaysInsideItsBudgetAndTheNewestEditsStillUndo) {
  std::string big(60000, 'q');
  TTextModel m = Model(big, 0, 0);
  // Each round replaces the whole text, so undo has another 60000 old bytes to remember. The
  // budget is checked after every edit, not just at the end.
  for (int i = 0; i < 40; ++i) {
    m.Select(0, m.Length());
    ASSERT_TRUE(
        m.ReplaceSelection(std::string(60000, static_cast<char>('a' + i % 26)), TEditKind::other));
    EXPECT_LE(m.UndoMemoryUsed(), TUndoHistory::kMemoryBudget);
  }
  ASSERT_TRUE(m.Undo());
  // The last round was 39, so the undo gives the text of round 38: 38 % 26 is 12, the letter m.
  EXPECT_EQ(TextOf(m), std::string(60000, static_cast<char>('a' + 38 % 26)));
}

// Random edits of every kind, then undo to the start: each undo must land on a state the
// text had before, going back in time, and the last one on the original text.
TEST(TextModel, RandomEditsUndoThroughEarlierStatesToTheOriginal) {
  std::mt19937 rng(7);
  const std::string original = "alpha beta\r\ngamma\tdelta\r\n\r\nomega";
  TTextModel m = Model(original, 0, 0);
  // The texts in the order they were reached, without two equal ones in a row. Moves and edits
  // that did nothing add no entry.
  std::vector<std::string> states{original};
  for (int step = 0; step < 400; ++step) {
    std::size_t len = m.Length();
    std::size_t a = rng() % (len + 1), b = rng() % (len + 1);
    switch (rng() % 9) {
      case 0: m.SetCursor(a, false); break;
      case 1: m.Select(a, b); break;
      case 2:
      // Two of the nine cases lead here, so typing is more frequent and forms runs. One in four is
      // typed in overwrite mode.
      case 3: (void)m.TypeChar("xy \t"[rng() % 4], rng() % 4 == 0); break;
      case 4: m.Backspace(); break;
      case 5: m.DeleteChar(); break;
      case 6: (void)m.NewLine(true); break;
      case 7: m.DeleteWord(); break;
      case 8:
        // Positions are drawn from the current length, which changes inside the group. A range may
        // run past the end of the text, which Replace has to cope with.
        m.BeginGroup();
        for (int k = 0; k < 3; ++k)
          (void)m.Replace(rng() % (m.Length() + 1), rng() % 3, "R", TEditKind::other);
        m.EndGroup();
        break;
    }
    if (TextOf(m) != states.back()) states.push_back(TextOf(m));
  }
  // An edit that changed nothing visible (overwriting a character with itself) undoes
  // to the same text, so the search includes the state reached last.
  std::size_t at = states.size();
  while (m.Undo()) {
    std::string now = TextOf(m);
    // found is one past the index of a state, so 0 means that none matched. The search may pass
    // over several states, because one undo takes back a whole run or group.
    std::size_t found = at;
    while (found > 0 && states[found - 1] != now) --found;
    ASSERT_GT(found, 0u) << "undo reached a state the text never had";
    at = found;
  }
  EXPECT_EQ(TextOf(m), original);
  // The text the model was given counts as saved, so being back at it is not a modification.
  EXPECT_FALSE(m.Modified());
}

}  // namespace

// Whatever range a caller names, a Replace never leaves half of a CR LF behind: a range that
// starts between the two begins before the CR, one that ends between them takes the LF too.
// Every start and length over a text of CR LF lines, each undone to the original.
TEST(TextModel, ReplaceNeverSplitsACrLf) {
  const std::string original = "a\r\nb\r\n\r\ncd";
  // 66 ranges over the 10 bytes. A count of 0 is included, as an insertion between CR and LF would
  // split them too.
  for (std::size_t pos = 0; pos <= original.size(); ++pos)
    for (std::size_t count = 0; pos + count <= original.size(); ++count) {
      SCOPED_TRACE(testing::Message() << "pos " << pos << " count " << count);
      TTextModel m = Model(original, 0, 0);
      ASSERT_TRUE(m.Replace(pos, count, "x", TEditKind::other));
      const std::string text = TextOf(m);
      // The inserted x brings no line end, so a lone CR or LF can only come from a pair that was
      // split. Both directions are needed: the first check finds a lost LF, the second a lost CR.
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
          EXPECT_EQ(text.substr(i, 2), "\r\n") << text;
        }
        if (text[i] == '\n') {
          EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << text;
        }
      }
      // Snap moves a position between CR and LF to before the CR, so an unchanged cursor was not
      // left inside a pair.
      EXPECT_EQ(m.Cursor(), m.Snap(m.Cursor()));
      // Undo has to restore the widened range, not just the bytes the caller named.
      ASSERT_TRUE(m.Undo());
      EXPECT_EQ(TextOf(m), original);
    }
}

TEST(TextModel, ReplaceOfARangeEndingInsideACrLfTakesTheWholeLineEnd) {
  struct Case {
    // The CR is at 2 and the LF at 3, so a range that starts or ends at 3 touches the middle of
    // the pair. Position 1 with count 2 ends there and is widened to 4; position 3 with count 1
    // starts there and is moved back to 2.
    std::size_t pos, count;
    const char* expected;
  } cases[] = {
      {1, 2, "aXcd"},       // from b through the CR: the LF goes with it
      {3, 0, "abX\r\ncd"},  // an insertion between CR and LF lands before the CR
      {3, 1, "abXcd"},      // the LF alone: the CR goes with it
      {2, 1, "abXcd"},      // the CR alone
  };
  for (const Case& c : cases) {
    TTextModel m = Model("ab\r\ncd", 0, 0);
    ASSERT_TRUE(m.Replace(c.pos, c.count, "X", TEditKind::other));
    EXPECT_EQ(TextOf(m), c.expected) << c.pos << "+" << c.count;
  }
}
