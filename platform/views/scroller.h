#pragma once
// TScroller: a view onto a larger area (Limit) scrolled by Delta, linked to optional scroll
// bars of the same owner. The bars' changes scroll it; ScrollTo moves the bars.
#include "platform/views/scroll_bar.h"
#include "platform/views/view.h"

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  explicit TScroller(TStream& s);

  TScrollBar* HScrollBar = nullptr;  // not owned: a sibling in the same group
  TScrollBar* VScrollBar = nullptr;
  TPoint Delta;  // the top left cell of the area shown
  TPoint Limit;  // the size of the whole area

  TPalette* GetPalette() const override;
  void ChangeBounds(const TRect& bounds) override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Takes Delta from the bars and redraws when it changed (or defers that while locked).
  virtual void ScrollDraw();
  // Scrolls to (x, y) through the bars.
  void ScrollTo(int x, int y);
  // Sets the area size; the bars get ranges Limit - Size and page steps of the view size.
  void SetLimit(int x, int y);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 protected:
  void CheckDraw();
  int DrawLock = 0;
  bool DrawFlag = false;

 private:
  void ShowSBar(TScrollBar* bar);
  // As the editor's: a size change scrolls from where the user left the view, so that the
  // earlier size gives back the earlier position.
  TPoint restDelta_;
  TPoint sizedDelta_;
};

extern const TStreamRec RScroller;
