#pragma once
// TStaticText: text that fills the view: a carriage return (13) starts a new line, a line
// that begins with character 3 is centred (the 3 is not shown), and words that do not fit
// wrap to the next line (a word longer than the view is cut). Lines beyond the view's
// height are not shown.
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text);
  explicit TStaticText(TStream& s);

  std::string Text;

  void Draw() override;
  TPalette* GetPalette() const override;
  // The text to show; TParamText formats its parameters into it.
  virtual std::string GetText();

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

// One row of laid-out static text: where it starts and what it shows.
struct TStaticLine {
  int indent;
  std::string text;
  friend bool operator==(const TStaticLine&, const TStaticLine&) = default;
};
// The rows text occupies in a view width columns wide (at most maxRows rows).
std::vector<TStaticLine> LayoutStaticText(std::string_view text, int width, int maxRows);

extern const TStreamRec RStaticText;
