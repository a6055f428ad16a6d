#pragma once
// Which rows a terminal kept when it lost some to a resize. Terminals differ: xterm and
// tmux drop the rows below the cursor first and then the top ones, libvterm on its
// alternate screen the bottom ones wherever the cursor is, and a terminal that ignores the
// switch to that screen may drop the top ones. Each moves its cursor with the rows it
// keeps, so where the cursor went tells how many rows went above it: the terminal is
// asked for its cursor at once, and the paint after the resize waits for the answer a
// little. Pure: the backend writes the bytes and hands over the reports.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/geometry.h"
#include "runtime/cell_painter.h"

// From where the cursor was before the resize and where the terminal says it is now: the
// rows dropped above those kept, or nothing where the answer cannot tell (the terminal
// may have held the cursor at an edge instead of moving it with its rows).
std::optional<int> RowsDroppedAbove(TCellPoint before, TPoint sizeBefore, TPoint sizeNow,
                                    TPoint report);

class TResizeQuestion {
 public:
  // The bytes that ask, for a resize from `sizeBefore` to `sizeNow`; "" where nothing is
  // to be learnt: the terminal kept every row, or the cursor's place was not known, or it
  // was on the top row (where it may have been held); nor once an answer did not come in
  // time, so that a terminal that never answers costs one wait.
  std::string Ask(std::optional<TCellPoint> cursor, TPoint sizeBefore, TPoint sizeNow,
                  std::int64_t nowMs);
  // Whether a cursor report is the answer to a question asked (taken also when it came
  // too late to be used, so that it is not taken for the answer to another question).
  bool Hear(TPoint report);
  // How long to wait yet for an answer due; 0 once none is, or waiting is over.
  int MsToAwait(std::int64_t nowMs) const;
  // Whether an answer may still come, however late.
  bool Due() const { return due_ > 0; }
  // The rows dropped above, for the resize asked about last, where its answer came in
  // time and told; the question is closed either way.
  std::optional<int> TakeRowsDropped();
  // The terminal went back to the shell, which may have taken an answer still due; it may
  // be another terminal when it comes back.
  void Forget();

 private:
  int due_ = 0;        // answers still to come, the last of them the open question's
  bool open_ = false;  // a paint waits for the answer to the last question
  bool slow_ = false;  // an answer did not come in time
  std::int64_t askedMs_ = 0;
  TCellPoint before_;
  TPoint sizeBefore_, sizeNow_;
  std::optional<int> dropped_;
};
