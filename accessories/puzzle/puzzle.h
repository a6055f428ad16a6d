#pragma once
// The sliding puzzle: fifteen lettered tiles and a gap on a 4 x 4 board. Arrow keys move the
// tile that travels that way into the gap, a click moves the clicked tile if it lies next
// to the gap. A solved board loses its checkerboard; the next key or click deals anew.
#include <array>
#include <cstdint>

#include "accessories/accessory_type.h"
#include "accessories/puzzle/puzzle_const.h"
#include "platform/objects/registry.h"
#include "platform/views/view.h"
#include "platform/views/window.h"

class TTileBoard : public TView {
 public:
  // A board shuffled from the solved layout, with the random source reseeded from the
  // time of day.
  explicit TTileBoard(const TRect& bounds);
  // The view's stored form, then Cells, MoveCount and Solved, as they were. A board that is
  // not a '?' border around fifteen distinct letters 'A'..'O' and one gap, a count above
  // 1000 or a flag other than 0 or 1 is refused with stGetError.
  explicit TTileBoard(TStream& s);

  std::array<std::array<char, 6>, 6> Cells{};
  std::uint16_t MoveCount = 0;
  bool Solved = false;

  void Draw() override;
  TPalette* GetPalette() const override;
  // Consumes every key and mouse press that reaches it.
  void HandleEvent(TEvent& event) override;

  // 500 tile moves from the board as it is; the counter back to 0.
  void Shuffle();
  // The tile that travels in the arrow's direction moves into the gap, if there is one.
  void SlideByKey(std::uint16_t keyCode);
  // The tile at the screen point moves into the gap beside it, if any.
  void SlideAt(TPoint where);
  void CheckSolved();

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  // Moves the tile on the gap's side opposite to the arrow into the gap; false when the
  // edge is there or the key is no arrow.
  bool MoveTowardGap(std::uint16_t keyCode);
  void CountMove();
  void DrawLine(int boardRow);
};

class TTileWindow : public TWindow {
 public:
  // "Puzzle" at (1, 1)-(21, 7), movable and closable, fixed in place when the desktop
  // changes size.
  TTileWindow();
  explicit TTileWindow(TStream& s) : TWindow(s) {}

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RTileBoard;
extern const TStreamRec RTileWindow;

// RTileBoard, RTileWindow: the puzzle's records, in their registration order.
extern const TStreamRecList TileTypes;

// The puzzle's record in the program's table of accessories.
inline constexpr TAccessoryType PuzzleAccessory{cmOpenPuzzle,
                                                "~P~uzzle",
                                                {"hcPuzzleItem", hcPuzzleItem},
                                                {"hcPuzzleWindow", hcPuzzleWindow},
                                                &TileTypes,
                                                []() -> TWindow* { return new TTileWindow; }};
