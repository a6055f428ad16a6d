// The repeat probe: when it asks, that what it asks leaves the answer telling a terminal
// that repeats the shade from one that does not (libvterm and a terminal that repeats only
// ASCII), and how it takes answers that come late, twice or never.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/drivers/repeat_probe.h"
#include "tests/support/vterm_screen.h"

namespace {

TTerminalCaps Repeating() {
  TTerminalCaps caps;
  caps.repeatChar = true;
  return caps;
}

TEST(RepeatProbe, AsksOnlyWhereTheAnswerCanBeTrustedAndIsOfUse) {
  TTerminalCaps noRepeat;
  TTerminalCaps noUtf8 = Repeating();
  noUtf8.utf8 = false;
  struct Case {
    const char* name;
    TTerminalCaps caps;
    TPoint size;
    bool asks;
  };
  const Case cases[] = {{"repeat, UTF-8, 80x25", Repeating(), {80, 25}, true},
                        {"no repeat function", noRepeat, {80, 25}, false},
                        {"no UTF-8: no glyph beyond ASCII goes out", noUtf8, {80, 25}, false},
                        {"one row: the report would be a modified F3", Repeating(), {80, 1}, false},
                        {"two rows", Repeating(), {80, 2}, true},
                        {"too narrow to show three cells", Repeating(), {3, 25}, false},
                        {"just wide enough", Repeating(), {4, 25}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRepeatProbe probe;
    EXPECT_EQ(!probe.Ask(c.caps, c.size, 0).empty(), c.asks);
    EXPECT_EQ(probe.MsToAwait(0) > 0, c.asks) << "an answer is awaited only when asked";
  }
}

// libvterm repeats any glyph; the answer it gives says so, and the probe leaves nothing on
// its screen. The report is the emulator's own bytes, decoded as the backend does.
TEST(RepeatProbe, AnEmulatorThatRepeatsTheShadeAnswersYesAndShowsNothing) {
  VtScreen vt(80, 25);
  TRepeatProbe probe;
  vt.Feed(probe.Ask(Repeating(), {80, 25}, 0));
  EXPECT_EQ(vt.TakeReplies(), "\x1b[2;4R");
  EXPECT_EQ(probe.Hear({3, 1}), std::optional<bool>(true));
  for (int y = 0; y < 25; ++y) EXPECT_EQ(vt.RowText(y), std::string(80, ' ')) << "row " << y;
}

// Asked on the shell's screen below lines the program wrote: they stay, the probe's cells
// are erased, the cursor is back at the start of its row, and the answer from that row is
// heard.
TEST(RepeatProbe, AskedWhereTheCursorStandsItLeavesTheLinesAboveAsTheyWere) {
  VtScreen vt(80, 25);
  vt.Feed("one\r\ntwo\r\n");
  TRepeatProbe probe;
  vt.Feed(probe.AskHere(Repeating(), {80, 25}, 0));
  EXPECT_EQ(vt.TakeReplies(), "\x1b[3;4R");
  EXPECT_EQ(probe.Hear({3, 2}), std::optional<bool>(true));
  EXPECT_EQ(probe.Hear({3, 2}), std::nullopt) << "one answer a question";
  EXPECT_EQ(vt.RowText(0), "one" + std::string(77, ' '));
  EXPECT_EQ(vt.RowText(1), "two" + std::string(77, ' '));
  EXPECT_EQ(vt.RowText(2), std::string(80, ' '));
  EXPECT_EQ(vt.CursorX(), 0);
  EXPECT_EQ(vt.CursorY(), 2);
}

TEST(RepeatProbe, AnswersAreTakenOncePerQuestionAndOnlyAtTheProbesRow) {
  struct Case {
    const char* name;
    TPoint report;
    std::optional<bool> heard;
  };
  const Case cases[] = {{"all three cells drawn", {3, 1}, true},
                        {"the shade alone: repeats only ASCII, as tmux", {1, 1}, false},
                        {"a wide shade not repeated, or one repeat of two", {2, 1}, false},
                        {"a wide shade repeated", {5, 1}, false},
                        {"another row: not our question", {3, 4}, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRepeatProbe probe;
    probe.Ask(Repeating(), {80, 25}, 0);
    EXPECT_EQ(probe.Hear(c.report), c.heard);
    if (c.heard) {
      EXPECT_EQ(probe.Hear(c.report), std::nullopt) << "a second copy is no answer";
    }
  }
  TRepeatProbe never;
  EXPECT_EQ(never.Hear({3, 1}), std::nullopt) << "nothing was asked";
  // Asked twice (the shell had the terminal between): each answer counts.
  TRepeatProbe twice;
  twice.Ask(Repeating(), {80, 25}, 0);
  twice.Ask(Repeating(), {80, 25}, 5);
  EXPECT_EQ(twice.Hear({1, 1}), std::optional<bool>(false));
  EXPECT_EQ(twice.Hear({3, 1}), std::optional<bool>(true));
  EXPECT_EQ(twice.Hear({3, 1}), std::nullopt);
}

// Leaving right after asking, the answer is awaited a short while (a round trip), else the
// shell would read it as typed; a terminal that never answers costs that only once.
TEST(RepeatProbe, AnAnswerIsAwaitedOnlyShortlyAfterTheQuestion) {
  TRepeatProbe probe;
  probe.Ask(Repeating(), {80, 25}, 1000);
  int first = probe.MsToAwait(1000);
  EXPECT_GT(first, 0);
  EXPECT_LE(first, 500);
  EXPECT_EQ(probe.MsToAwait(1000 + 100), first - 100);
  EXPECT_EQ(probe.MsToAwait(1000 + first), 0) << "no answer is coming any more";
  probe.Ask(Repeating(), {80, 25}, 5000);
  EXPECT_GT(probe.MsToAwait(5000), 0);
  probe.Hear({1, 1});
  probe.Hear({1, 1});
  EXPECT_EQ(probe.MsToAwait(5000), 0) << "both questions answered";
}

}  // namespace
