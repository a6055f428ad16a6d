/*
 * Checks the text made from a file's date, time, size and name, and from a directory joined to a
 * pattern. All input is literal, so no disk is read.
 */
#include <gtest/gtest.h>

#include "platform/stddlg/file_info.h"

namespace {

// Hour 0 must show as 12 a.m., 12 as 12 p.m., and 13 as 1 with a leading blank.
TEST(FileInfo, DateAndTwelveHourTime) {
  struct Case {
    TFileTime time;
    const char* date;
    const char* clock;
  } cases[] = {
      {{1993, 1, 5, 0, 0}, "Jan  5, 1993", "12:00a"},
      {{2024, 12, 31, 12, 30}, "Dec 31, 2024", "12:30p"},
      {{2001, 7, 14, 13, 5}, "Jul 14, 2001", " 1:05p"},
      {{1999, 9, 9, 11, 59}, "Sep  9, 1999", "11:59a"},
      {{2010, 13, 1, 23, 7}, "Jan  1, 2010", "11:07p"},  // a month out of range does not crash
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stddlg::FormatFileDate(c.time), c.date);
    EXPECT_EQ(stddlg::FormatFileTime(c.time), c.clock);
  }
}

TEST(FileInfo, LineKeepsFiguresFlushRight) {
  TSearchRec file{"report.txt", false, 4711, {2020, 3, 8, 9, 41}};
  EXPECT_EQ(stddlg::FormatFileInfoLine(file, 40), "report.txt    4711  Mar  8, 2020   9:41a");

  TSearchRec dir{"src", true, 0, {2020, 3, 8, 21, 0}};
  EXPECT_EQ(stddlg::FormatFileInfoLine(dir, 40), "src/     Directory  Mar  8, 2020   9:00p");

  // Size, date and time claim their columns first: 40 less 22 for date, time and gaps, less "  1",
  // leaves 15 for the name.
  TSearchRec longName{std::string(60, 'n'), false, 1, {2020, 3, 8, 9, 41}};
  EXPECT_EQ(stddlg::FormatFileInfoLine(longName, 40),
            std::string(15, 'n') + "  1  Mar  8, 2020   9:41a");

  // With no room for the name, the line is cut on the right.
  EXPECT_EQ(stddlg::FormatFileInfoLine(file, 10), "4711  Mar ");
  EXPECT_EQ(stddlg::FormatFileInfoLine(file, 0), "");
}

TEST(FileInfo, ListedPathKeepsItsEnd) {
  EXPECT_EQ(stddlg::FormatListedPath("/home/ann", "*.txt", 40), "/home/ann/*.txt");
  EXPECT_EQ(stddlg::FormatListedPath("/home/ann/", "*.txt", 40), "/home/ann/*.txt");
  EXPECT_EQ(stddlg::FormatListedPath("/very/long/path/to/docs/", "*.txt", 12), "o/docs/*.txt");
}

}  // namespace
