#pragma once
// The character chart: all 256 characters of the screen's character set as a grid of 32 by
// 8 with a block cursor, and under it a line with the cursor's character and its decimal and
// hexadecimal code. The grid tells its window by a broadcast, so the line of another chart
// never hears it.
#include <cstdint>

#include "accessories/accessory_type.h"
#include "accessories/char_chart/char_chart_const.h"
#include "platform/objects/registry.h"
#include "platform/views/view.h"
#include "platform/views/window.h"

class TCharGrid : public TView {
 public:
  explicit TCharGrid(const TRect& bounds) : TView(bounds) {}
  // The plain view form, the cursor included; a cursor outside the grid is refused with
  // stGetError, since its cell would be no character.
  explicit TCharGrid(TStream& s);

  void Draw() override;
  // Arrows, Home and End move the cursor without wrapping, any other key to the cell of its
  // character; a press, and a drag while the button is held, to the cell under the mouse.
  // Every key is consumed.
  void HandleEvent(TEvent& event) override;
  // Tells the owner (and so every view in it) the code of the cursor's cell.
  void NotifyPicked();

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);

 private:
  void MoveByKey(std::uint16_t keyCode);
  void TrackMouse(TEvent& event);
};

class TCharInfoLine : public TView {
 public:
  explicit TCharInfoLine(const TRect& bounds) : TView(bounds) {}
  // The view's stored form, then CharCode; a code outside 0-255 is refused with stGetError.
  explicit TCharInfoLine(TStream& s);

  std::int32_t CharCode = 0;

  void Draw() override;
  // Takes the code of a cmCharPicked broadcast and leaves the broadcast for the others.
  void HandleEvent(TEvent& event) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

class TCharChartWindow : public TWindow {
 public:
  // "ASCII Chart" at (0, 0)-(34, 12), gray, movable and closable; the grid over the top
  // eight rows of the interior holds the focus, the line takes the last row, and the frame
  // draws the separator between them.
  TCharChartWindow();
  explicit TCharChartWindow(TStream& s) : TWindow(s) {}

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RCharGrid;
extern const TStreamRec RCharInfoLine;
extern const TStreamRec RCharChartWindow;

// RCharGrid, RCharInfoLine, RCharChartWindow: the chart's records, in their registration
// order.
extern const TStreamRecList CharChartTypes;

// The character chart's record in the program's table of accessories.
inline constexpr TAccessoryType CharChartAccessory{
    cmOpenCharChart,
    "Ascii ~t~able",
    {"hcCharChartItem", hcCharChartItem},
    {"hcCharChartWindow", hcCharChartWindow},
    &CharChartTypes,
    []() -> TWindow* { return new TCharChartWindow; }};
