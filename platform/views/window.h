#pragma once
// TWindow: a group with a frame, a title and an optional number, that can be moved,
// resized, zoomed and closed as its Flags allow. Its colours come from one of three
// eight-entry ranges of the application palette (Palette: wpBlueWindow, wpCyanWindow,
// wpGrayWindow).
#include <string>

#include "platform/views/frame.h"
#include "platform/views/group.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/views_const.h"

class TWindow : public TGroup {
 public:
  // A window with a frame (from InitFrame), movable, resizable, closable and zoomable.
  TWindow(const TRect& bounds, std::string_view title, int number);
  explicit TWindow(TStream& s);
  ~TWindow() override;

  std::uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;           // the bounds to go back to after a zoom
  int Number = wnNoNumber;  // 1..9 can be selected with Alt+number
  int Palette = wpBlueWindow;
  TFrame* Frame = nullptr;  // a subview, owned like the others
  std::string Title;

  // Closes if Valid(cmClose) agrees: the window is removed and disposed (after the event
  // that asked for it has been handled).
  virtual void Close();
  TPalette* GetPalette() const override;
  // The title for the frame as it shows, in UTF-8 (Title's code page 437 bytes as their
  // glyphs), which has maxSize columns for it beside the number and icons (the frame cuts,
  // by whole characters, what is wider than its width less 10). A descendant may shorten it.
  virtual std::string GetTitle(int maxSize);
  // cmClose, cmZoom, cmResize (keyboard size/move); cmSelectWindowNum broadcasts with
  // this window's number in infoLong select it; Tab and Shift+Tab move between controls.
  void HandleEvent(TEvent& event) override;
  // Makes the frame. The constructor calls it, where a virtual call reaches only this
  // class's own; a descendant wanting another frame replaces Frame in its constructor.
  virtual TFrame* InitFrame(const TRect& bounds);
  void SetState(std::uint16_t aState, bool enable) override;
  // At least 16 x 6.
  void SizeLimits(TPoint& min, TPoint& max) override;
  // A scroll bar along the right edge (sbVertical) or the bottom edge (sbHorizontal)
  // inside the frame, inserted into the window; sbHandleKeyboard makes it take keys.
  TScrollBar* StandardScrollBar(std::uint16_t options);
  // Grows to the owner's extent, or back to ZoomRect when already that size.
  virtual void Zoom();

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void DragByKeyboard(TEvent& event);
};

extern const TStreamRec RWindow;
