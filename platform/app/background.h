#pragma once
// TBackground: fills its extent with one character in palette entry 1.
#include "platform/app/app_const.h"
#include "platform/views/view.h"

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, std::uint8_t pattern);
  explicit TBackground(TStream& s);

  std::uint8_t Pattern;

  void Draw() override;
  TPalette* GetPalette() const override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RBackground;
