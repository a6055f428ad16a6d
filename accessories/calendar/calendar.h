#pragma once
// The calendar: a window showing one month as a grid of days, Sunday first, with today's
// date in a colour of its own. '+', Down or a click on the up triangle go forward a month;
// '-', Up or the down triangle go back; a held button keeps stepping.
#include <cstdint>

#include "accessories/accessory_type.h"
#include "accessories/calendar/calendar_const.h"
#include "platform/objects/registry.h"
#include "platform/views/view.h"
#include "platform/views/window.h"

class TMonthView : public TView {
 public:
  // Shows today's month, today taken from the DOS date service.
  explicit TMonthView(const TRect& bounds);
  // The view's stored form, then the year and month shown; today is read afresh. A month
  // outside 1..12 or a year outside the shown range is refused with stGetError.
  explicit TMonthView(TStream& s);

  std::uint16_t ShownYear = 0;
  std::uint16_t ShownMonth = 0;
  std::uint16_t MonthLength = 0;  // of the month shown, as the last Draw computed it
  std::uint16_t TodayYear = 0;
  std::uint16_t TodayMonth = 0;
  std::uint16_t TodayDay = 0;

  void Draw() override;
  // Never clears the event: the window still sees every key and click.
  void HandleEvent(TEvent& event) override;

  // A step past the first or last shown year leaves the month as it is.
  void NextMonth();
  void PrevMonth();

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void ReadToday();
  void DrawTitle();
  void DrawWeeks();
};

class TMonthWindow : public TWindow {
 public:
  // "Calendar" at (1, 1)-(23, 11), cyan, movable and closable, fixed in place when the
  // desktop changes size.
  TMonthWindow();
  explicit TMonthWindow(TStream& s) : TWindow(s) {}

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RMonthView;
extern const TStreamRec RMonthWindow;

// RMonthView, RMonthWindow: the calendar's records, in their registration order.
extern const TStreamRecList MonthTypes;

// The calendar's record in the program's table of accessories.
inline constexpr TAccessoryType CalendarAccessory{cmOpenCalendar,
                                                  "Ca~l~endar",
                                                  {"hcCalendarItem", hcCalendarItem},
                                                  {"hcCalendarWindow", hcCalendarWindow},
                                                  &MonthTypes,
                                                  []() -> TWindow* { return new TMonthWindow; }};
