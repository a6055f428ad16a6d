#pragma once
// TButton: a push button with a title ("~" marks the hot letter), a command and flags
// (bfDefault, bfLeftJust, bfBroadcast, bfGrabFocus). It is drawn with a shadow at its
// right and below, and without it (moved one column right) while pressed. Pressing posts
// its command to the owner with the button as infoPtr, or with bfBroadcast broadcasts
// the command to the owner instead. A button is disabled while its command is (it
// follows cmCommandSetChanged).
//
// Pressing: a mouse click inside it (also when it is not selectable), Space or Enter while
// it is focused, Alt+hot letter, the hot letter alone when the focused control did not
// take the key (the owner's post-process phase), and, for the default button, the
// cmDefault broadcast that a dialog makes of Enter.
#include <string>
#include <string_view>

#include "platform/views/view.h"

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags);
  explicit TButton(TStream& s);

  std::string Title;
  std::uint16_t Command;
  std::uint8_t Flags;
  bool AmDefault;  // shows the default look and answers cmDefault

  void Draw() override;
  // Draws the face, pressed (down) or raised.
  void DrawState(bool down);
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // For a button without bfDefault: takes (enable) or gives back the default look from
  // the owner's bfDefault button.
  void MakeDefault(bool enable);
  // What a press does: posts or broadcasts Command.
  virtual void Press();
  void SetState(std::uint16_t aState, bool enable) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void TrackMouse(TEvent& event);
  void HandleBroadcast(TEvent& event);
  bool IsHotKey(const TEvent& event) const;
  void FollowCommandState();
  void DrawTitle(TDrawBuffer& buf, int width, int indent, std::uint16_t colors, bool down);
};

extern const TStreamRec RButton;
