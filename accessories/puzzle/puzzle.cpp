/*
 * Runs the sliding puzzle on a bordered array of cells. HandleEvent passes a key to SlideByKey or
 * a press to SlideAt, which swap a tile with the gap, count the move and redraw; CheckSolved then
 * compares the cells with SolvedImage. While Solved is set, the next key or press goes to Shuffle
 * instead. Shuffle and the arrow keys share MoveTowardGap, so a deal is made of the same moves a
 * player can make.
 */
#include "accessories/puzzle/puzzle.h"

#include <algorithm>
#include <string>

#include "accessories/puzzle/puzzle_const.h"
#include "platform/core/format_str.h"
#include "platform/core/keys.h"
#include "platform/core/view_flags.h"
#include "runtime/random.h"

namespace {

bool IsTile(char c) { return c >= 'A' && c <= 'O'; }

// A '?' border around every letter 'A'..'O' once and one gap.
bool IsBoard(const std::array<std::array<char, 6>, 6>& cells) {
  std::string inner;
  for (int r = 0; r < kCellsSide; ++r)
    for (int c = 0; c < kCellsSide; ++c) {
      const char cell = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const bool border = r == 0 || c == 0 || r == kCellsSide - 1 || c == kCellsSide - 1;
      if (border && cell != kBorderCell) return false;
      if (!border) inner += cell;
    }
  // Sorting both strings leaves the order of the tiles out of the comparison, while a repeated
  // letter, a second gap or a foreign character still makes them differ.
  std::sort(inner.begin(), inner.end());
  std::string home(HomeLayout);
  std::sort(home.begin(), home.end());
  return inner == home;
}

}  // namespace

const TStreamRec RTileBoard{idTileBoard, "TTileBoard", &TTileBoard::Build};
const TStreamRec RTileWindow{idTileWindow, "TTileWindow", &TTileWindow::Build};

namespace {
const TStreamRec* const kRecords[] = {&RTileBoard, &RTileWindow};
}
const TStreamRecList TileTypes{kRecords};

// --- TTileBoard -------------------------------------------------------------------------

TTileBoard::TTileBoard(const TRect& bounds) : TView(bounds) {
  runtime::Randomize();
  Options |= ofSelectable;
  for (auto& row : Cells) row.fill(kBorderCell);
  // The inner cells start at index 1: i = 2, j = 1 puts HomeLayout[9], 'J', into Cells[3][2].
  // Shuffle needs the gap this places.
  for (int i = 0; i < kBoardSide; ++i)
    for (int j = 0; j < kBoardSide; ++j)
      Cells[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)] =
          HomeLayout[static_cast<std::size_t>(kBoardSide * i + j)];
  Shuffle();
}

TTileBoard::TTileBoard(TStream& s) : TView(s) {
  for (auto& row : Cells) s.Read(row.data(), row.size());
  MoveCount = s.ReadU16();
  const std::uint8_t solved = s.ReadU8();
  Solved = solved == 1;
  // The raw flag byte is tested, because Solved alone would turn a 2 into false. Ok() comes first
  // so that a failed read keeps its own error.
  if (s.Ok() && (!IsBoard(Cells) || MoveCount > kMaxMoveCount || solved > 1))
    s.Error(stGetError, 0);
}

// The order must match the stream constructor: the view, 36 cell bytes, the 16-bit count, then one
// flag byte.
void TTileBoard::Store(TStream& s) const {
  TView::Store(s);
  for (const auto& row : Cells) s.Write(row.data(), row.size());
  s.WriteU16(MoveCount);
  s.WriteU8(Solved ? 1 : 0);
}

TObject* TTileBoard::Build(TStream& s) { return new TTileBoard(s); }
const TStreamRec* TTileBoard::GetStreamRec() const { return &RTileBoard; }

TPalette* TTileBoard::GetPalette() const {
  static TPalette palette(CTileBoard);
  return &palette;
}

// Finds the gap by a scan, then swaps it with the neighbour the arrow would push into it. With the
// gap at row 4, column 4 of the solved board, kbDown brings 'L' down from row 3, while kbUp looks
// at row 5, meets the border and returns false with nothing changed.
bool TTileBoard::MoveTowardGap(std::uint16_t keyCode) {
  int r = 0, c = 0;
  for (int i = 1; i <= kBoardSide; ++i)
    for (int j = 1; j <= kBoardSide; ++j)
      if (Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == kGapCell) {
        r = i;
        c = j;
      }
  // Board rows start at 1, so 0 means that no gap was found.
  if (r == 0) return false;
  // The tile that moves lies opposite to the arrow's direction, seen from the gap.
  int fromR = r, fromC = c;
  switch (keyCode) {
    case kbDown: fromR = r - 1; break;
    case kbUp: fromR = r + 1; break;
    case kbRight: fromC = c - 1; break;
    case kbLeft: fromC = c + 1; break;
    default: return false;
  }
  char& from = Cells[static_cast<std::size_t>(fromR)][static_cast<std::size_t>(fromC)];
  if (from == kBorderCell) return false;
  Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = from;
  from = kGapCell;
  return true;
}

void TTileBoard::CountMove() {
  // Stopping at the maximum keeps a stored count within what the stream constructor accepts.
  if (MoveCount < kMaxMoveCount) ++MoveCount;
}

void TTileBoard::SlideByKey(std::uint16_t keyCode) {
  if (MoveTowardGap(keyCode)) CountMove();
  DrawView();
}

void TTileBoard::SlideAt(TPoint where) {
  const TPoint p = MakeLocal(where);
  // Columns 0 to 2 give tile 1, and 9 to 11 give tile 4. Adding the width before dividing turns x
  // = -1 into 0, which is refused; -1 / 3 + 1 would give 1.
  const int c = (p.x + kTileWidth) / kTileWidth;
  const int r = p.y + 1;
  if (c < 1 || c > kBoardSide || r < 1 || r > kBoardSide) return;
  // With r and c within 1 to 4 these indexes stay within 0 to 5, and a border cell never equals
  // the gap.
  const TPoint neighbours[] = {{c - 1, r}, {c, r - 1}, {c + 1, r}, {c, r + 1}};
  for (TPoint n : neighbours) {
    char& gap = Cells[static_cast<std::size_t>(n.y)][static_cast<std::size_t>(n.x)];
    if (gap != kGapCell) continue;
    char& tile = Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    gap = tile;
    tile = kGapCell;
    CountMove();
    break;
  }
  DrawView();
}

void TTileBoard::Shuffle() {
  static constexpr std::uint16_t kArrows[] = {kbUp, kbDown, kbRight, kbLeft};
  MoveCount = 0;
  Solved = false;
  // Only moves that succeed count, so an arrow blocked by the edge is drawn again until 500 tiles
  // have moved. The loop would not end without a gap in Cells, or if kShuffleMoves were above
  // kMaxMoveCount, where CountMove stops.
  while (MoveCount < kShuffleMoves)
    if (MoveTowardGap(kArrows[runtime::Random(4)])) CountMove();
  MoveCount = 0;
  DrawView();
}

void TTileBoard::CheckSolved() {
  Solved = true;
  for (std::size_t r = 0; r < Cells.size(); ++r) {
    const std::string_view row(Cells[r].data(), Cells[r].size());
    // Row 1 is compared with characters 6 to 11, "?ABCD?"; one differing row is enough to clear
    // the flag.
    if (row != SolvedImage.substr(r * kCellsSide, kCellsSide)) Solved = false;
  }
  DrawView();
}

void TTileBoard::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The press or key that starts a new deal is used up here and does not also move a tile.
  if (Solved && (event.what & (evMouseDown | evKeyDown))) {
    Shuffle();
    ClearEvent(event);
    return;
  }
  if (event.what == evMouseDown)
    SlideAt(event.mouse.where);
  else if (event.what == evKeyDown)
    SlideByKey(event.keyDown.keyCode);
  else
    return;
  ClearEvent(event);
  CheckSolved();
}

void TTileBoard::Draw() {
  for (int i = 1; i <= kBoardSide; ++i) DrawLine(i);
}

void TTileBoard::DrawLine(int boardRow) {
  const std::uint8_t c1 = static_cast<std::uint8_t>(GetColor(kTileColor1));
  const std::uint8_t c2 = Solved ? c1 : static_cast<std::uint8_t>(GetColor(kTileColor2));
  TDrawBuffer buf;
  buf.MoveChar(0, ' ', c1, kBoardLineWidth);
  if (boardRow == kMoveLabelRow) buf.MoveStr(kMoveLabelColumn, txtMoveLabel, c1);
  if (boardRow == kCounterRow) {
    // 1000, the one count wider than the field, grows to the left and stays under "Move".
    const std::string count = FormatStr("%3d", MoveCount);
    buf.MoveStr(kCounterColumn + kCounterWidth - static_cast<int>(count.size()), count, c1);
  }
  for (int j = 1; j <= kBoardSide; ++j) {
    const char cell = Cells[static_cast<std::size_t>(boardRow)][static_cast<std::size_t>(j)];
    // IsTile must come first: the gap would give the index ' ' - 'A', which lies outside
    // TileShade.
    const bool shaded = IsTile(cell) && TileShade[static_cast<std::size_t>(cell - 'A')] == 1;
    const int x = kTileWidth * (j - 1);
    buf.MoveChar(x, ' ', shaded ? c2 : c1, kTileWidth);
    buf.PutChar(x + 1, static_cast<std::uint8_t>(cell));
  }
  // Board rows 1 to 4 stand on view rows 0 to 3.
  WriteLine(0, boardRow - 1, kBoardLineWidth, 1, buf);
}

// --- TTileWindow ------------------------------------------------------------------------

TTileWindow::TTileWindow() : TWindow(kTileWindowBounds, txtPuzzleTitle, wnNoNumber) {
  Flags &= static_cast<std::uint8_t>(~(wfGrow | wfZoom));
  GrowMode = 0;
  TRect r = GetExtent();
  // The 20 by 6 window less its frame leaves 18 by 4, just the board's line width and its four
  // rows.
  r.Grow(-1, -1);
  Insert(new TTileBoard(r));
}

TObject* TTileWindow::Build(TStream& s) { return new TTileWindow(s); }
const TStreamRec* TTileWindow::GetStreamRec() const { return &RTileWindow; }
