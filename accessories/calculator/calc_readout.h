#pragma once
// TCalcReadout: the calculator's one-line display. It holds the whole calculator state
// (TCalcState) and takes every key that reaches it, and the keypad's cmKeypadPress
// broadcasts, whose button title is the key. The number stands right-aligned with the last
// column blank, in the one colour of its palette.
//
// Stored form, after the view's: the entry state (1 byte), the digits as a length byte and
// 15 character bytes, the sign, the pending key and the accumulator in the 6-byte real
// (25 bytes). A form that holds no state a calculator can be in is refused (stGetError).
#include "accessories/calculator/calc_state.h"
#include "platform/views/view.h"

class TCalcReadout : public TView, public TCalcState {
 public:
  explicit TCalcReadout(const TRect& bounds);
  explicit TCalcReadout(TStream& s);

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // ApplyKey, then redraws (also for a key that changed nothing).
  void PressKey(char key);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RCalcReadout;

// The 25 bytes of the state as stored, and back. Reading a state that is not Consistent()
// sets stGetError on the stream and leaves `state` fresh.
void StoreCalcState(TStream& s, const TCalcState& state);
void LoadCalcState(TStream& s, TCalcState& state);
