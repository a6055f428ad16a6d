/*
 * Draws a month as a grid and steps it by keys or by clicks on the title line. HandleEvent changes
 * ShownYear and ShownMonth through NextMonth and PrevMonth, then redraws; Draw works the grid out
 * anew from those two fields and the date of today. That date is read when a view is made or
 * loaded, not at each drawing. The window only frames the view and adds no stored data of its own
 * here.
 */
#include "accessories/calendar/calendar.h"

#include "accessories/calendar/calendar_const.h"
#include "accessories/calendar/calendar_dates.h"
#include "platform/core/format_str.h"
#include "platform/core/keys.h"
#include "platform/core/view_flags.h"
#include "runtime/dos_clock.h"

namespace {

// Fields are public: a month set from outside 1..12 still draws as January rather than
// reading past the tables.
int DrawnMonth(int month) { return month >= 1 && month <= 12 ? month : 1; }

bool ShownMonthValid(int year, int month) {
  return month >= 1 && month <= 12 && year >= kFirstShownYear && year <= kLastShownYear;
}

}  // namespace

const TStreamRec RMonthView{idMonthView, "TMonthView", &TMonthView::Build};
const TStreamRec RMonthWindow{idMonthWindow, "TMonthWindow", &TMonthWindow::Build};

namespace {
const TStreamRec* const kRecords[] = {&RMonthView, &RMonthWindow};
}
const TStreamRecList MonthTypes{kRecords};

// --- TMonthView -------------------------------------------------------------------------

TMonthView::TMonthView(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask |= evMouseAuto;
  ReadToday();
  ShownYear = TodayYear;
  ShownMonth = TodayMonth;
  DrawView();
}

TMonthView::TMonthView(TStream& s) : TView(s) {
  // Read first, since today's month is the fallback for a refused one.
  ReadToday();
  ShownYear = s.ReadU16();
  ShownMonth = s.ReadU16();
  if (!ShownMonthValid(ShownYear, ShownMonth)) {
    s.Error(stGetError, 0);
    ShownYear = TodayYear;
    ShownMonth = TodayMonth;
  }
}

void TMonthView::ReadToday() {
  const runtime::DosDate today = runtime::GetDate();
  TodayYear = today.year;
  TodayMonth = today.month;
  TodayDay = today.day;
}

void TMonthView::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU16(ShownYear);
  s.WriteU16(ShownMonth);
}

TObject* TMonthView::Build(TStream& s) { return new TMonthView(s); }
const TStreamRec* TMonthView::GetStreamRec() const { return &RMonthView; }

void TMonthView::NextMonth() {
  // The year limit is tested before anything changes, so December 9999 stays whole; December 1999
  // becomes January 2000.
  if (ShownMonth >= 12) {
    if (ShownYear >= kLastShownYear) return;
    ++ShownYear;
    ShownMonth = 1;
  } else {
    ++ShownMonth;
  }
}

void TMonthView::PrevMonth() {
  if (ShownMonth <= 1) {
    // January of year 1 stays, which keeps the unsigned year from reaching 0.
    if (ShownYear <= kFirstShownYear) return;
    --ShownYear;
    ShownMonth = 12;
  } else {
    --ShownMonth;
  }
}

void TMonthView::Draw() {
  DrawTitle();
  TDrawBuffer buf;
  const std::uint8_t normal = static_cast<std::uint8_t>(GetColor(kMonthNormalColor));
  buf.MoveChar(0, ' ', normal, kMonthLineWidth);
  buf.MoveStr(0, txtWeekdayHeader, normal);
  WriteLine(0, 1, kMonthLineWidth, 1, buf);
  DrawWeeks();
}

void TMonthView::DrawTitle() {
  TDrawBuffer buf;
  const std::uint8_t normal = static_cast<std::uint8_t>(GetColor(kMonthNormalColor));
  buf.MoveChar(0, ' ', normal, kMonthLineWidth);
  const int month = DrawnMonth(ShownMonth);
  int x = buf.MoveStr(0, MonthNames[static_cast<std::size_t>(month - 1)], normal);
  // A year below 1000 is padded to four columns, so the year ends at column 13, clear of the
  // triangle at 15.
  buf.MoveStr(x, FormatStr("%4d", ShownYear), normal);
  buf.PutChar(kMonthNextColumn, kUpTriangle);
  buf.PutChar(kMonthPrevColumn, kDownTriangle);
  WriteLine(0, 0, kMonthLineWidth, 1, buf);
}

void TMonthView::DrawWeeks() {
  const std::uint8_t normal = static_cast<std::uint8_t>(GetColor(kMonthNormalColor));
  const std::uint8_t today = static_cast<std::uint8_t>(GetColor(kMonthTodayColor));
  const int month = DrawnMonth(ShownMonth);
  // The :: is needed because the member MonthLength hides the function.
  MonthLength = static_cast<std::uint16_t>(::MonthLength(month, ShownYear));
  // Compares ShownMonth as it stands, so an out-of-range month drawn as January marks no day as
  // today.
  const bool todaysMonth = ShownYear == TodayYear && ShownMonth == TodayMonth;
  // Starts at or below 1 so that the first falls under its weekday: March 2024 begins on a Friday
  // (5), so day starts at -4 and reaches 1 at k = 5, column 15.
  int day =
      1 - WeekdayOf(1, static_cast<std::int16_t>(month), static_cast<std::int16_t>(ShownYear));
  // Six rows are always enough: at most 6 blank cells and 31 days make 37 of the 42.
  for (int row = 0; row < kWeekRows; ++row) {
    TDrawBuffer buf;
    buf.MoveChar(0, ' ', normal, kMonthLineWidth);
    for (int k = 0; k < 7; ++k, ++day) {
      if (day < 1 || day > MonthLength) continue;
      buf.MoveStr(3 * k, FormatStr("%2d", day), todaysMonth && day == TodayDay ? today : normal);
    }
    // Written even when the row is empty, to wipe out days of the month drawn before.
    WriteLine(0, kFirstWeekRow + row, kMonthLineWidth, 1, buf);
  }
}

void TMonthView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.what & (evMouseDown | evMouseAuto)) {
    const TPoint p = MakeLocal(event.mouse.where);
    if (p.y != 0) return;
    if (p.x == kMonthNextColumn) {
      NextMonth();
      DrawView();
    } else if (p.x == kMonthPrevColumn) {
      PrevMonth();
      DrawView();
    }
  } else if (event.what == evKeyDown) {
    const std::uint8_t ch = event.keyDown.charCode();
    if (ch == '+' || event.keyDown.keyCode == kbDown) NextMonth();
    if (ch == '-' || event.keyDown.keyCode == kbUp) PrevMonth();
    DrawView();
  }
}

// --- TMonthWindow -----------------------------------------------------------------------

TMonthWindow::TMonthWindow() : TWindow(kMonthWindowBounds, txtCalendarTitle, wnNoNumber) {
  Flags &= static_cast<std::uint8_t>(~(wfGrow | wfZoom));
  GrowMode = 0;
  Palette = wpCyanWindow;
  TRect r = GetExtent();
  // Inside the frame of the 22 by 10 window this leaves 20 by 8: the line width, and rows for the
  // title, the weekday header and six weeks.
  r.Grow(-1, -1);
  Insert(new TMonthView(r));
}

TObject* TMonthWindow::Build(TStream& s) { return new TMonthWindow(s); }
const TStreamRec* TMonthWindow::GetStreamRec() const { return &RMonthWindow; }
