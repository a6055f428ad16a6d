// The calendar: its date arithmetic, the month it draws, stepping by keys and clicks, and its
// stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "accessories/calendar/calendar.h"
#include "accessories/calendar/calendar_const.h"
#include "accessories/calendar/calendar_dates.h"
#include "platform/core/format_str.h"
#include "platform/core/keys.h"
#include "tests/accessories/accessory_fixture.h"

namespace {

// Checks the calendar at two levels. The date functions are compared with a few known months and
// then with std::chrono over the whole range of years. The window tests pin the clock first,
// because the view takes today's date from it when it is opened or loaded, and then send events
// straight to the view. What they check afterwards is the shown year and month, the screen cells
// and the stored bytes.
struct DateCase {
  int month, year, firstWeekday, length;
};

TEST(CalendarDates, FirstWeekdayAndLengthOfMonths) {
  // Weekdays count from 0 for Sunday, so February 2015 with 0 starts on a Sunday. The last two
  // rows are the ends of the range, January of year 1 and December 9999.
  const DateCase cases[] = {
      {2, 2024, 4, 29},                                      // Thursday
      {2, 2000, 2, 29}, {2, 2100, 1, 28}, {2, 1900, 4, 28},  // centuries leap by 400 only
      {2, 2023, 3, 28}, {3, 2024, 5, 31}, {2, 2015, 0, 28}, {1, 1, 1, 31}, {12, 9999, 3, 31},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(WeekdayOf(1, static_cast<std::int16_t>(c.month), static_cast<std::int16_t>(c.year)),
              c.firstWeekday);
    EXPECT_EQ(MonthLength(c.month, c.year), c.length);
  }
}

TEST(CalendarDates, WeekdaysAreGregorianOverEveryShownYear) {
  using namespace std::chrono;
  for (int y = kFirstShownYear; y <= kLastShownYear; ++y)
    for (int m = 1; m <= 12; ++m) {
      // c_encoding also counts from 0 for Sunday to 6 for Saturday, so the two numbers compare
      // directly. ASSERT stops at the first wrong month instead of reporting thousands.
      const weekday wd{sys_days{year{y} / month{static_cast<unsigned>(m)} / 1}};
      ASSERT_EQ(WeekdayOf(1, static_cast<std::int16_t>(m), static_cast<std::int16_t>(y)),
                static_cast<int>(wd.c_encoding()))
          << m << "/" << y;
    }
}

// A 29 February that does not exist would sit on the weekday the drawn 1 March takes.
TEST(CalendarDates, MonthLengthsAreGregorianOverEveryShownYear) {
  using namespace std::chrono;
  for (int y = kFirstShownYear; y <= kLastShownYear; ++y)
    for (int m = 1; m <= 12; ++m) {
      // The constant needs its full name here: the variable last is already in scope within its
      // own initialiser and hides the one from the using directive.
      const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
      ASSERT_EQ(MonthLength(m, y), static_cast<int>(static_cast<unsigned>(last.day())))
          << m << "/" << y;
    }
}

class Calendar : public AccessoryTest {
 protected:
  // Adds the calendar's types to the view types the base fixture registered; reading a stored
  // window back needs both.
  Calendar() { RegisterTypes(MonthTypes); }

  // Insert also draws, so tests read the cells without running the application. The result is null
  // if the window's current view is not a month view.
  TMonthView* Open() {
    window = new TMonthWindow;
    DeskTop->Insert(window);
    return dynamic_cast<TMonthView*>(window->Current);
  }
  void ExpectShown(const TMonthView* v, int year, int month) {
    EXPECT_EQ(v->ShownYear, year);
    EXPECT_EQ(v->ShownMonth, month);
  }
  // The day numbers' cells that carry the "Current day" colour, as "row:column".
  std::vector<std::string> Highlighted(const TMonthView* v) {
    // Cells are collected row by row from the left. A day takes two cells, including the blank
    // before a single digit, so one highlighted day gives two entries.
    std::vector<std::string> cells;
    for (int y = 0; y < v->Size.y; ++y)
      for (int x = 0; x < v->Size.x; ++x)
        if (ViewAttr(v, x, y) == AppColor(22))
          cells.push_back(std::to_string(y) + ":" + std::to_string(x));
    return cells;
  }

  TMonthWindow* window = nullptr;
};

TEST_F(Calendar, WindowIsBuiltAsAFixedCyanCalendar) {
  SetToday(2024, 3, 1);
  TMonthView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(window->GetBounds(), TRect(1, 1, 23, 11));
  EXPECT_EQ(window->Title, "Calendar");
  EXPECT_EQ(window->Number, 0);
  // Neither growing nor zooming is allowed, which keeps the 20 by 8 view exactly as large as the
  // month's rows.
  EXPECT_EQ(window->Flags, wfMove | wfClose);
  EXPECT_EQ(window->GrowMode, 0);
  EXPECT_EQ(window->Palette, wpCyanWindow);
  EXPECT_EQ(v->GetBounds(), TRect(1, 1, 21, 9));
  EXPECT_TRUE(v->GetState(sfSelected));
  // The event mask has to include this event, or the repeats of a held mouse button would not be
  // delivered to the view.
  EXPECT_TRUE(v->EventMask & evMouseAuto);
}

TEST_F(Calendar, DrawsTodaysMonthWithTodayHighlighted) {
  SetToday(2024, 3, 1);
  TMonthView* v = Open();
  const std::vector<std::string> rows{"March     2024 \x1E  \x1F ", "Su Mo Tu We Th Fr Sa",
                                      "                1  2",       " 3  4  5  6  7  8  9",
                                      "10 11 12 13 14 15 16",       "17 18 19 20 21 22 23",
                                      "24 25 26 27 28 29 30",       "31                  "};
  for (int y = 0; y < 8; ++y) EXPECT_EQ(ViewRow(v, y), rows[static_cast<std::size_t>(y)]) << y;
  EXPECT_EQ(v->MonthLength, 31);
  // 1 March 2024 is a Friday, weekday 5, and each day is three columns wide: 5 * 3 = 15. Row 2 is
  // the first week, below the title and the weekday names.
  EXPECT_EQ(Highlighted(v), (std::vector<std::string>{"2:15", "2:16"}));
  EXPECT_EQ(ViewAttr(v, 0, 0), AppColor(21));
  // Column 17 is the gap right after the highlighted 1, so the highlight must end with the number.
  EXPECT_EQ(ViewAttr(v, 17, 2), AppColor(21));
}

TEST_F(Calendar, FebruaryStartingOnSundayLeavesTheLastTwoWeeksBlank) {
  SetToday(2015, 2, 14);
  TMonthView* v = Open();
  EXPECT_EQ(ViewRow(v, 0), std::string("February  2015 \x1E  \x1F "));
  EXPECT_EQ(ViewRow(v, 2), " 1  2  3  4  5  6  7");
  EXPECT_EQ(ViewRow(v, 5), "22 23 24 25 26 27 28");
  // 28 days from a Sunday fill exactly four rows, 2 to 5. The two rows left must still be drawn as
  // blanks.
  EXPECT_EQ(ViewRow(v, 6), std::string(20, ' '));
  EXPECT_EQ(ViewRow(v, 7), std::string(20, ' '));
  EXPECT_EQ(Highlighted(v), (std::vector<std::string>{"3:18", "3:19"}));
}

// The event is a function and not a value because a mouse event needs the opened view to turn its
// local point into a screen position.
struct StepCase {
  const char* name;
  int year, month;
  TEvent (*event)(TMonthView*);
  int wantYear, wantMonth;
};

TEvent KeyPlus(TMonthView*) { return TEvent::Key(PlainKeyCode('+')); }
TEvent KeyMinus(TMonthView*) { return TEvent::Key(PlainKeyCode('-')); }
TEvent KeyDown(TMonthView*) { return TEvent::Key(kbDown); }
TEvent KeyUp(TMonthView*) { return TEvent::Key(kbUp); }
TEvent KeyGrayPlus(TMonthView*) { return TEvent::Key(kbGrayPlus); }
TEvent KeyOther(TMonthView*) { return TEvent::Key(PlainKeyCode('a')); }
// The triangles are in columns 15 and 18 of the title row. The up triangle goes forward and the
// down triangle back, the reverse of the Up and Down keys.
TEvent ClickUpTriangle(TMonthView* v) { return Press(v, 15, 0); }
TEvent ClickDownTriangle(TMonthView* v) { return Press(v, 18, 0); }
TEvent HoldUpTriangle(TMonthView* v) { return Press(v, 15, 0, evMouseAuto); }
TEvent ClickBetween(TMonthView* v) { return Press(v, 16, 0); }
// The same column as the up triangle but two rows lower, so the row has to be tested as well as
// the column.
TEvent ClickDay(TMonthView* v) { return Press(v, 15, 2); }

TEST_F(Calendar, StepsByKeysAndTrianglesAcrossYearEnds) {
  const StepCase cases[] = {
      {"minus from January", 2024, 1, KeyMinus, 2023, 12},
      {"plus from December", 2024, 12, KeyPlus, 2025, 1},
      {"Down goes forward", 2024, 5, KeyDown, 2024, 6},
      {"Up goes back", 2024, 5, KeyUp, 2024, 4},
      {"gray plus", 2024, 5, KeyGrayPlus, 2024, 6},
      {"other key", 2024, 5, KeyOther, 2024, 5},
      {"up triangle forward", 2024, 12, ClickUpTriangle, 2025, 1},
      {"down triangle back", 2024, 1, ClickDownTriangle, 2023, 12},
      {"held button repeats", 2024, 5, HoldUpTriangle, 2024, 6},
      {"between the triangles", 2024, 5, ClickBetween, 2024, 5},
      {"on a day", 2024, 5, ClickDay, 2024, 5},
      {"back from the first year", 1, 1, KeyMinus, 1, 1},
      {"on from the last year", 9999, 12, KeyPlus, 9999, 12},
      {"into the last year", 9998, 12, ClickUpTriangle, 9999, 1},
  };
  SetToday(2024, 5, 10);
  TMonthView* v = Open();
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the fields does not redraw. In the case for year 1 the screen still shows 2024 from
    // the case before, so the view must redraw even when the step is refused.
    v->ShownYear = static_cast<std::uint16_t>(c.year);
    v->ShownMonth = static_cast<std::uint16_t>(c.month);
    TEvent e = c.event(v);
    // HandleEvent gets the event by reference and could clear it, so its kind is noted beforehand.
    const std::uint16_t what = e.what;
    v->HandleEvent(e);
    ExpectShown(v, c.wantYear, c.wantMonth);
    EXPECT_EQ(e.what, what) << "the event goes on to the window";
    EXPECT_EQ(ViewRow(v, 0, 10, 4), FormatStr("%4d", c.wantYear));
  }
}

TEST_F(Calendar, HighlightsOnlyTodaysMonthAndFindsItAgain) {
  SetToday(2024, 2, 29);
  TMonthView* v = Open();
  // 1 February 2024 is a Thursday, so the 29th lies 4 + 28 = 32 days after the first Sunday cell:
  // week 4, weekday 4, which is row 6 and column 12.
  EXPECT_EQ(Highlighted(v), (std::vector<std::string>{"6:12", "6:13"}));
  Send(v, TEvent::Key(kbDown));
  EXPECT_TRUE(Highlighted(v).empty());
  // From March 2024, 13 steps back reach February 2023. The month number matches today's but the
  // year does not, so nothing may be highlighted.
  for (int i = 0; i < 13; ++i) Send(v, TEvent::Key(kbUp));
  ExpectShown(v, 2023, 2);
  EXPECT_TRUE(Highlighted(v).empty());
  for (int i = 0; i < 12; ++i) Send(v, TEvent::Key(PlainKeyCode('+')));
  EXPECT_EQ(Highlighted(v), (std::vector<std::string>{"6:12", "6:13"}));
}

TEST_F(Calendar, AnUnselectedViewIgnoresKeys) {
  SetToday(2024, 5, 10);
  TMonthView* v = Open();
  v->SetState(sfSelected, false);
  Send(v, TEvent::Key(kbDown));
  ExpectShown(v, 2024, 5);
}

TEST_F(Calendar, StoredFormIsTheViewThenYearAndMonth) {
  SetToday(2024, 5, 10);
  TMonthView* v = Open();
  // Moves to June, so the stored month differs from today's and cannot be confused with it.
  Send(v, TEvent::Key(kbDown));
  std::vector<std::uint8_t> want = StoredAs<TView>(v, idMonthView);
  for (unsigned n : {2024u, 6u}) {
    const std::vector<std::uint8_t> b = Le16(n);
    want.insert(want.end(), b.begin(), b.end());
  }
  EXPECT_EQ(Stored(v), want);
  // Two bytes of type number, 22 of the view's form, then year and month at two bytes each.
  EXPECT_EQ(want.size(), 2u + 22u + 4u);
  // The window's own form is the framework window's under its number, the view inside.
  const std::vector<std::uint8_t> windowForm = StoredAs<TWindow>(window, idMonthWindow);
  EXPECT_EQ(Stored(window), windowForm);
  EXPECT_NE(std::search(windowForm.begin(), windowForm.end(), want.begin(), want.end()),
            windowForm.end());

  // Read back on another day: the month kept, today's highlight from the new date.
  SetToday(2024, 6, 3);
  TMonthWindow* copy = Loaded<TMonthWindow>(Stored(window));
  ASSERT_NE(copy, nullptr);
  DeskTop->Insert(copy);
  auto* w = dynamic_cast<TMonthView*>(copy->Current);
  ASSERT_NE(w, nullptr);
  ExpectShown(w, 2024, 6);
  EXPECT_EQ(w->TodayDay, 3);
  // 3 June 2024 is the Monday of the second week: row 3, column 1 * 3 = 3.
  EXPECT_EQ(Highlighted(w), (std::vector<std::string>{"3:3", "3:4"}));
  Send(w, TEvent::Key(kbUp));
  ExpectShown(w, 2024, 5);
  ExpectShown(v, 2024, 6);
}

TEST_F(Calendar, StoredMonthOrYearOutOfRangeIsRefused) {
  SetToday(2024, 5, 10);
  TMonthView* v = Open();
  const std::vector<std::uint8_t> good = Stored(v);
  struct Bad {
    unsigned year, month;
  };
  // Each case has one bad value beside a good one: months just below and above 1 to 12, years just
  // outside 1 to 9999, and the largest 16-bit year.
  for (Bad bad : {Bad{2024, 0}, Bad{2024, 13}, Bad{0, 5}, Bad{10000, 5}, Bad{65535, 12}}) {
    SCOPED_TRACE(std::to_string(bad.year) + "/" + std::to_string(bad.month));
    // Drops the stored year and month, four bytes in all, so that the pair under test can take
    // their place.
    std::vector<std::uint8_t> b(good.begin(), good.end() - 4);
    for (unsigned n : {bad.year, bad.month}) {
      const std::vector<std::uint8_t> le = Le16(n);
      b.insert(b.end(), le.begin(), le.end());
    }
    ExpectRefused<TMonthView>(b);
  }
  ExpectCutShortRefused<TMonthView>(good);
}

}  // namespace
