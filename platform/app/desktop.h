#pragma once
// TDesktop: the group of windows between the menu bar and the status line. Its back-most
// subview is the background, made first.
#include "platform/app/background.h"
#include "platform/views/group.h"

class TDesktop : public TGroup {
 public:
  explicit TDesktop(const TRect& bounds);
  explicit TDesktop(TStream& s);

  TBackground* Background = nullptr;  // a subview, owned like the others
  bool TileColumnsFirst = false;

  // Cascades the visible ofTileable windows over r (desktop coordinates): the back-most
  // covers r, each one in front of it starts one step further down and right.
  void Cascade(const TRect& r);
  // Tiles them over r in a grid as square as possible.
  void Tile(const TRect& r);
  // Called when r is too small for the windows to tile or cascade.
  virtual void TileError() {}
  // Makes the background; a descendant may give another one.
  virtual TBackground* InitBackground(const TRect& bounds);
  // cmNext brings the next window forward, cmPrev sends the front-most one back.
  void HandleEvent(TEvent& event) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RDesktop;
