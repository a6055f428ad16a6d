/*
 * Shows the character codes as a grid, with a line of text about the one picked. A cell's code is
 * its row times kCharGridColumns plus its column, and the grid keeps its choice only as the cursor
 * position. After a key or a click the grid broadcasts that code through its owner as
 * cmCharPicked; the info line copies it into CharCode and redraws. The two views share no other
 * state, so each checks its own part when loaded from a stream.
 */
#include "accessories/char_chart/char_chart.h"

#include "accessories/char_chart/char_chart_const.h"
#include "platform/core/format_str.h"
#include "platform/core/keys.h"
#include "platform/core/view_flags.h"

const TStreamRec RCharGrid{idCharGrid, "TCharGrid", &TCharGrid::Build};
const TStreamRec RCharInfoLine{idCharInfoLine, "TCharInfoLine", &TCharInfoLine::Build};
const TStreamRec RCharChartWindow{idCharChartWindow, "TCharChartWindow", &TCharChartWindow::Build};

namespace {
const TStreamRec* const kRecords[] = {&RCharGrid, &RCharInfoLine, &RCharChartWindow};
}
const TStreamRecList CharChartTypes{kRecords};

// --- TCharGrid --------------------------------------------------------------------------

TCharGrid::TCharGrid(TStream& s) : TView(s) {
  // Ok() comes first, so a stream that has already failed is not given a second error. The last
  // test catches a cell that lies inside the view but past the final code.
  if (s.Ok() && (Cursor.x < 0 || Cursor.y < 0 || Cursor.x >= Size.x || Cursor.y >= Size.y ||
                 Cursor.y * kCharGridColumns + Cursor.x >= kCharCodes))
    s.Error(stGetError, 0);
}

TObject* TCharGrid::Build(TStream& s) { return new TCharGrid(s); }
const TStreamRec* TCharGrid::GetStreamRec() const { return &RCharGrid; }

void TCharGrid::Draw() {
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(kCharChartColor));
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer buf;
    buf.MoveChar(0, ' ', color, Size.x);
    for (int x = 0; x < Size.x; ++x)
      buf.PutChar(x, static_cast<std::uint8_t>(kCharGridColumns * y + x));
    WriteLine(0, y, Size.x, 1, buf);
  }
  ShowCursor();
}

void TCharGrid::NotifyPicked() {
  Message(Owner, evBroadcast, cmCharPicked,
          static_cast<std::intptr_t>(kCharGridColumns * Cursor.y + Cursor.x));
}

void TCharGrid::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    // Must come before ClearEvent, as tracking reads the mouse position from this event and goes
    // on using it until MouseEvent returns false.
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    MoveByKey(event.keyDown.keyCode);
    // Sent even when an arrow key at the edge moved nothing.
    NotifyPicked();
    ClearEvent(event);
  }
}

void TCharGrid::TrackMouse(TEvent& event) {
  // Cells left while dragging are skipped: the cursor stays on the last one inside.
  do {
    if (MouseInView(event.mouse.where)) {
      const TPoint p = MakeLocal(event.mouse.where);
      // Moved first, because NotifyPicked takes the code from the cursor.
      SetCursor(p.x, p.y);
      NotifyPicked();
    }
  } while (MouseEvent(event, evMouseMove));
}

void TCharGrid::MoveByKey(std::uint16_t keyCode) {
  const int x = Cursor.x, y = Cursor.y;
  switch (keyCode) {
    case kbHome: SetCursor(0, 0); break;
    case kbEnd: SetCursor(Size.x - 1, Size.y - 1); break;
    case kbUp:
      if (y > 0) SetCursor(x, y - 1);
      break;
    case kbDown:
      if (y < Size.y - 1) SetCursor(x, y + 1);
      break;
    case kbLeft:
      if (x > 0) SetCursor(x - 1, y);
      break;
    case kbRight:
      if (x < Size.x - 1) SetCursor(x + 1, y);
      break;
    default: {
      // The low byte is the character typed; remainder and quotient undo the formula of
      // NotifyPicked, so A goes to the cell of code 65.
      const int c = keyCode & 0xFF;
      SetCursor(c % kCharGridColumns, c / kCharGridColumns);
    }
  }
}

// --- TCharInfoLine ----------------------------------------------------------------------

TCharInfoLine::TCharInfoLine(TStream& s) : TView(s) {
  CharCode = s.ReadI32();
  if (CharCode < 0 || CharCode >= kCharCodes) {
    s.Error(stGetError, 0);
    // Keeps the field in range even though the load has failed.
    CharCode = 0;
  }
}

void TCharInfoLine::Store(TStream& s) const {
  TView::Store(s);
  s.WriteI32(CharCode);
}

TObject* TCharInfoLine::Build(TStream& s) { return new TCharInfoLine(s); }
const TStreamRec* TCharInfoLine::GetStreamRec() const { return &RCharInfoLine; }

void TCharInfoLine::Draw() {
  TDrawBuffer buf;
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(kCharChartColor));
  buf.MoveChar(0, ' ', color, Size.x);
  buf.MoveStr(0, FormatStr(txtCharInfoFormat, CharCode), color);
  WriteLine(0, 0, Size.x, 1, buf);
}

void TCharInfoLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmCharPicked) {
    // The event is not cleared here, so the broadcast stays open to other views.
    CharCode = static_cast<std::int32_t>(event.message.infoLong);
    DrawView();
  }
}

// --- TCharChartWindow -------------------------------------------------------------------

TCharChartWindow::TCharChartWindow()
    : TWindow(kCharChartWindowBounds, txtCharChartTitle, wnNoNumber) {
  Flags &= static_cast<std::uint8_t>(~(wfGrow | wfZoom));
  Palette = wpGrayWindow;

  TRect r = GetExtent();
  r.Grow(-1, -1);
  r.a.y = r.b.y - 1;
  auto* line = new TCharInfoLine(r);
  line->Options |= ofFramed;
  // Picks arrive as broadcasts, so the mask must let them in.
  line->EventMask |= evBroadcast;
  Insert(line);

  r = GetExtent();
  r.Grow(-1, -1);
  // Leaves the bottom row to the info line and the row above it to the frame between the two
  // views.
  r.b.y -= 2;
  auto* grid = new TCharGrid(r);
  grid->Options |= ofFramed | ofSelectable;
  grid->BlockCursor();
  Insert(grid);
  // Done after Insert, so the grid already belongs to the window when it is selected.
  grid->Select();
}

TObject* TCharChartWindow::Build(TStream& s) { return new TCharChartWindow(s); }
const TStreamRec* TCharChartWindow::GetStreamRec() const { return &RCharChartWindow; }
