// The line index and the gap buffer against a plain string under random edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/editors/text_buffer.h"

namespace {

// Walks every position, the one after the last byte included, and keeps its own line count next to
// the buffer's answers. An ASSERT here leaves this function only; the caller goes on, with the
// test marked as failed.
void ExpectSameLines(const TTextBuffer& b, const std::string& s) {
  ASSERT_EQ(b.Length(), s.size());
  std::size_t lines = 1 + static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
  ASSERT_EQ(b.LineCount(), lines);
  std::size_t line = 0;
  for (std::size_t pos = 0; pos <= s.size(); ++pos) {
    ASSERT_EQ(b.LineOf(pos), line) << "pos " << pos;
    if (pos == 0 || s[pos - 1] == '\n') {
      ASSERT_EQ(b.LineStart(line), pos);
    }
    if (pos < s.size() && s[pos] == '\n') ++line;
  }
  ASSERT_EQ(b.Copy(0, s.size()), s);
}

TEST(TextBuffer, RandomEditsKeepBytesAndLineIndexExact) {
  // A fixed seed, so a failure comes back on the next run.
  std::mt19937 rng(12345);
  const char alphabet[] = {'a', 'b', '\n', '\r', '\t', ' ', '\0'};
  TTextBuffer b(4000);
  std::string ref;
  for (int step = 0; step < 3000; ++step) {
    std::size_t pos = ref.empty() ? 0 : rng() % (ref.size() + 1);
    if (rng() % 3 != 0) {
      std::string ins;
      for (int n = static_cast<int>(rng() % 6); n >= 0; --n)
        ins += alphabet[rng() % sizeof alphabet];
      bool fits = ref.size() + ins.size() <= b.Limit();
      ASSERT_EQ(b.Insert(pos, ins), fits);
      if (fits) ref.insert(pos, ins);
    } else {
      // Up to 7 bytes, which may run past the end; the buffer must stop there as
      // std::string::erase does.
      std::size_t count = rng() % 8;
      b.Erase(pos, count);
      if (pos < ref.size()) ref.erase(pos, count);
    }
    if (step % 97 == 0) ExpectSameLines(b, ref);
  }
  ExpectSameLines(b, ref);
  EXPECT_EQ(std::string(b.Contiguous()), ref);
  // Checked again because asking for the text in one piece must leave bytes and line index as they
  // were.
  ExpectSameLines(b, ref);
}

TEST(TextBuffer, LimitIsExactAndAFailedEditChangesNothing) {
  TTextBuffer b(10);
  ASSERT_TRUE(b.Assign("12345"));
  // 5 + 6 is 11, one over the limit; the five bytes below fill it exactly.
  EXPECT_FALSE(b.Insert(2, "abcdef"));
  EXPECT_EQ(b.Copy(0, 100), "12345");
  EXPECT_TRUE(b.Insert(2, "abcde"));
  EXPECT_EQ(b.Copy(0, 100), "12abcde345");
  // What counts is the length afterwards: 10 - 1 + 2 is refused, 10 - 2 + 2 is not.
  EXPECT_FALSE(b.Replace(0, 1, "xy"));
  EXPECT_TRUE(b.Replace(0, 2, "xy"));
  EXPECT_EQ(b.Copy(0, 100), "xyabcde345");
  EXPECT_FALSE(b.Assign(std::string(11, 'z')));
  EXPECT_EQ(b.Length(), 10u);
}

TEST(TextBuffer, LineEndsOfBothStylesAndLoneCarriageReturns) {
  struct Case {
    const char* text;
    std::size_t line;
    std::size_t start, end;
  } cases[] = {
      {"ab\r\ncd", 0, 0, 2}, {"ab\r\ncd", 1, 4, 6}, {"ab\ncd\n", 1, 3, 5},
      {"ab\ncd\n", 2, 6, 6}, {"a\rb\nc", 0, 0, 3},  {"\r\n\r\n", 1, 2, 2},
  };
  for (const Case& c : cases) {
    TTextBuffer b(100);
    ASSERT_TRUE(b.Assign(c.text));
    EXPECT_EQ(b.LineStart(c.line), c.start) << c.text;
    EXPECT_EQ(b.LineEnd(c.line), c.end) << c.text;
  }
  TTextBuffer b(100);
  ASSERT_TRUE(b.Assign("a\r\nb"));
  // Position 2 is between the CR and the LF, position 1 just before both.
  EXPECT_TRUE(b.InsideBreak(2));
  EXPECT_FALSE(b.InsideBreak(1));
  EXPECT_EQ(b.BreakLengthAt(1), 2u);
}

}  // namespace
