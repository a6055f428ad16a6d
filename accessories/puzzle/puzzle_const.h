#pragma once
// The sliding puzzle's fixed numbers and texts: stream types, window bounds, the board's
// tables, colours and the layout of its lines.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

// The command of its menu item, and the help contexts of the item and of the window.
inline constexpr std::uint16_t cmOpenPuzzle = 1003;
inline constexpr std::uint16_t hcPuzzleItem = 9;
inline constexpr std::uint16_t hcPuzzleWindow = 3;

inline constexpr std::uint16_t idTileBoard = 10010;
inline constexpr std::uint16_t idTileWindow = 10011;

inline constexpr TRect kTileWindowBounds{1, 1, 21, 7};
inline constexpr std::string_view txtPuzzleTitle = "Puzzle";
inline constexpr std::string_view txtMoveLabel = "Move";

// Cells: 6 rows of 6, a border of kBorderCell around the 4 x 4 board, so that a look at a
// neighbour never leaves the array.
inline constexpr int kCellsSide = 6;
inline constexpr int kBoardSide = 4;
inline constexpr char kBorderCell = '?';
inline constexpr char kGapCell = ' ';
inline constexpr std::string_view HomeLayout = "ABCDEFGHIJKLMNO ";
inline constexpr std::string_view SolvedImage = "???????ABCD??EFGH??IJKL??MNO ???????";

// Shade 0 or 1 of each tile 'A'..'O': a checkerboard by home square.
inline constexpr std::array<std::uint8_t, 15> TileShade{0, 1, 0, 1, 1, 0, 1, 0,
                                                        0, 1, 0, 1, 1, 0, 1};

// The board's palette: window entries 6 and 7 of the blue window.
inline constexpr std::uint8_t kTileColor1 = 1;
inline constexpr std::uint8_t kTileColor2 = 2;
inline constexpr std::array<std::uint8_t, 2> CTileBoard{6, 7};

// Each line is 18 cells: the board in columns 0 to 11 (three per tile), "Move" on board
// row 2 from column 13, the counter on board row 3 ending in column 16.
inline constexpr int kBoardLineWidth = 18;
inline constexpr int kTileWidth = 3;
inline constexpr int kMoveLabelRow = 2;
inline constexpr int kMoveLabelColumn = 13;
inline constexpr int kCounterRow = 3;
inline constexpr int kCounterColumn = 14;
inline constexpr int kCounterWidth = 3;

// The counter stops here; a shuffle is this many tile moves.
inline constexpr std::uint16_t kMaxMoveCount = 1000;
inline constexpr std::uint16_t kShuffleMoves = 500;
