#pragma once
// TInputLine: a one-line text field of at most MaxLen characters (code page 437 bytes),
// scrolled sideways when the text is wider than the view, with arrow marks at the ends
// showing that more text lies beyond. The cursor and a selection are kept in text
// positions. Ins switches between insert (the default) and overwrite, shown by the
// cursor's shape. Taking the focus selects the whole text, so typing replaces it.
#include <string>
#include <string_view>

#include "platform/views/view.h"

class TInputLine : public TView {
 public:
  // maxLen is kept inside 0..maxInputLineLength.
  TInputLine(const TRect& bounds, int maxLen);
  // The view form and the fields; positions outside the text are pulled inside it.
  explicit TInputLine(TStream& s);

  std::string Data;  // the text, never longer than MaxLen
  int MaxLen;
  int CurPos = 0;    // cursor, 0..Data.size()
  int FirstPos = 0;  // the first text position shown
  int SelStart = 0;  // selection [SelStart, SelEnd), empty when equal
  int SelEnd = 0;

  // A length byte and MaxLen bytes: MaxLen + 1.
  std::size_t DataSize() override;
  // Writes the length byte and the text; the bytes after the text are zeroed.
  void GetData(void* rec) override;
  // Takes a length byte and text from rec (a length above MaxLen is cut to MaxLen) and
  // selects it all.
  void SetData(const void* rec) override;
  void Draw() override;
  TPalette* GetPalette() const override;
  // Focused: printable keys type, Left, Right, Home, End (with Shift they extend the
  // selection), Ctrl+Left and Ctrl+Right by words, Backspace, Del, Ctrl+Y (clear), Ins;
  // evPaste inserts the pasted text without its control characters. Mouse: a click puts
  // the cursor, a drag selects (scrolling at the arrow marks), a double click selects all.
  // Keys it does not use go on to the owner.
  void HandleEvent(TEvent& event) override;
  // Selects the whole text (enable) or nothing; the cursor goes to the end of the text.
  void SelectAll(bool enable);
  // Replaces the text (cut to MaxLen) with the cursor at its end, nothing selected.
  void SetText(std::string_view text);
  // Selecting the line selects all its text; leaving it clears the selection.
  void SetState(std::uint16_t aState, bool enable) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  bool HandleKey(TEvent& event);
  bool HandleEditKey(std::uint16_t keyCode);
  void HandleMouse(TEvent& event);
  void InsertText(std::string_view text);
  void DeleteSelection();
  // Moves the cursor; with extend the selection grows from its anchor, else it is dropped.
  void MoveCursor(int pos, bool extend);
  void ScrollToCursor();
  int MousePos(const TEvent& event) const;
  void ClampPositions();
  int anchor_ = 0;  // the end of the selection that stays while Shift moves the cursor
};

extern const TStreamRec RInputLine;
