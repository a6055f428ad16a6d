#pragma once
// TLabel: the caption of another control (Link). A click on the label, Alt+its hot letter,
// or the hot letter alone when the focused control did not take the key, focuses Link.
// It is drawn highlighted while Link is focused.
#include "platform/dialogs/static_text.h"

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);
  // The static text form and the link as a peer of the same group.
  explicit TLabel(TStream& s);

  TView* Link;  // not owned
  bool Light = false;

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Picks up the link's focus after loading.
  void Awaken() override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void FocusLink(TEvent& event);
};

extern const TStreamRec RLabel;
