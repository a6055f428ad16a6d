#pragma once
// The colour dialog's remembered selection: the group last focused and, for every group,
// its item last focused. It outlives each run of the dialog and is saved with the desktop.
//
// Stored form: a length byte M, then M bytes. M = 0 when nothing is remembered; otherwise
// M = n + 2: the group index, n (the number of groups), then n item indexes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects/stream.h"

struct TColorIndex {
  std::uint8_t GroupIndex = 0;
  std::vector<std::uint8_t> ColorIndex;  // one per group
};

// nullptr while nothing is remembered (no dialog has run, and no load brought one).
extern std::unique_ptr<TColorIndex> ColorIndexes;

// Writes the selection section; a selection of more groups than the length byte can count
// is written as "nothing remembered".
void StoreIndexes(TStream& s);
// Reads the selection section. M = 0 leaves the selection as it is. A section whose M is
// not its group count plus 2, or that the stream could not deliver whole, is skipped and
// changes nothing; otherwise it replaces the selection.
void LoadIndexes(TStream& s);
