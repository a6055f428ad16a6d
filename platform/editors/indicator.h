#pragma once
// TIndicator: the line and column of an editor's cursor (both from 1) in the bottom-left
// corner of its window's frame, with a mark while the text is modified. It is drawn in the
// frame's colours: a double line while the window is active, a single one while not.
#include "platform/core/geometry.h"
#include "platform/views/view.h"

class TIndicator : public TView {
 public:
  explicit TIndicator(const TRect& bounds);
  // The plain view form: what it shows comes from its editor once that is loaded.
  explicit TIndicator(TStream& s);

  TPoint Location;  // column and line, from 0
  bool Modified = false;

  void Draw() override;
  TPalette* GetPalette() const override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Redraws when what it shows changed.
  void SetValue(TPoint location, bool modified);

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RIndicator;
