#pragma once
// TScrollBar: a value between Min and Max shown as a thumb on a one-line bar. It is vertical
// when its width is 1, else horizontal. Arrows move by ArStep, page areas by PgStep, the
// thumb drags; every change of Value broadcasts cmScrollBarChanged to the owner, and a
// click on it cmScrollBarClicked, each with the bar as infoPtr.
#include <array>

#include "platform/views/view.h"
#include "platform/views/views_const.h"

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);
  explicit TScrollBar(TStream& s);

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;
  std::array<std::uint8_t, 5> Chars;

  void Draw() override;
  TPalette* GetPalette() const override;
  // Mouse presses on its parts, and keys while it is visible: arrows, PgUp, PgDn,
  // Ctrl+PgUp and Ctrl+PgDn (vertical), Ctrl+Left, Ctrl+Right, Home and End (horizontal).
  // A bar sees keys at all only when focused or, as StandardScrollBar makes it with
  // sbHandleKeyboard, in the post-process phase.
  void HandleEvent(TEvent& event) override;
  // Called after Value changed; broadcasts cmScrollBarChanged.
  virtual void ScrollDraw();
  // The new value for a part hit (sbLeftArrow..sbPageDown); the default steps by ArStep or
  // PgStep.
  virtual int ScrollStep(int part);
  // Sets all five; Max is raised to Min, Value held inside Min..Max. Redraws and
  // broadcasts when something shown changed.
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetRange(int min, int max);
  void SetStep(int pgStep, int arStep);
  void SetValue(int value);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  int BarLength() const;  // cells between the arrows
  int ThumbPos() const;   // 1..BarLength() along the bar
  int PartAt(TPoint local) const;
  void DrawPos(int pos);
  void TrackMouse(TEvent& event);
  bool HandleKey(TEvent& event);
};

extern const TStreamRec RScrollBar;
