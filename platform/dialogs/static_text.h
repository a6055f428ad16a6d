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
  // Text is UTF-8 rather than code page 437, laid out by screen columns and whole characters:
  // a message that names a file shows the name's own characters. Not part of the stored
  // form, which holds the Parts' texts; message boxes, which set it, are never stored.
  bool TextInUtf8 = false;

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
// The rows text occupies in a view width columns wide (at most maxRows rows). A UTF-8 text
// (utf8) is measured in screen columns and cut only between whole characters.
std::vector<TStaticLine> LayoutStaticText(std::string_view text, int width, int maxRows,
                                          bool utf8 = false);

extern const TStreamRec RStaticText;
