#pragma once
// TMemoryIndicator: the free heap figure, right-aligned in nine columns at the right end of
// the status line's row: the program's heap cap less what the live views and objects are
// charged now. The application's idle step calls Tick, which redraws only when the figure
// changed.
#include <cstdint>

#include "platform/views/view.h"

class TMemoryIndicator : public TView {
 public:
  explicit TMemoryIndicator(const TRect& bounds);

  std::int32_t LastFree = 0;  // the figure last drawn

  // Reads the figure into LastFree and shows it, in colour 2 of the owner.
  void Draw() override;
  void Tick();
};

// Where the figure stands in an application of this extent: nine columns of the bottom row,
// ending one column before the right edge.
TRect MemoryIndicatorBounds(TRect extent);
