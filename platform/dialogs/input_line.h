#pragma once
// TInputLine: a one-line text field of at most MaxLen characters, held in UTF-8: any
// character can be typed or pasted, and the cursor, the selection, Backspace and Del move
// by whole characters (grapheme clusters). The line scrolls sideways by the columns its
// characters take, with arrow marks at the ends showing that more text lies beyond; a wide
// character is never shown by half. The cursor and the selection are byte offsets into the
// text, always between two characters. Ins switches between insert (the default) and
// overwrite, shown by the cursor's shape. Taking the focus selects the whole text, so
// typing replaces it.
//
// What leaves the line (Data, the data record, the stored form) is UTF-8; what comes in
// that is not UTF-8 (a record or stored form of an older version, in code page 437) is taken
// as code page 437 characters.
#include <string>
#include <string_view>

#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/input_text.h"
#include "platform/views/view.h"

class TInputLine : public TView {
 public:
  // maxLen is kept inside 0..maxInputLineLength.
  TInputLine(const TRect& bounds, int maxLen);
  // The view form and the fields; positions outside the text are pulled inside it. A text
  // that is not UTF-8 was stored in code page 437, its positions counting its characters.
  explicit TInputLine(TStream& s);

  // The bytes a line of at most maxLen characters holds: room for maxLen characters of one
  // code point each, within what one length byte counts (maxInputLineLength).
  static constexpr int ByteLimit(int maxLen) {
    return maxLen * input_text::maxCharBytes < maxInputLineLength
               ? maxLen * input_text::maxCharBytes
               : maxInputLineLength;
  }

  std::string Data;  // the text in UTF-8: at most MaxLen characters and ByteLimit(MaxLen) bytes
  int MaxLen;        // in characters
  int CurPos = 0;    // cursor, 0..Data.size()
  int FirstPos = 0;  // the first text position shown
  int SelStart = 0;  // selection [SelStart, SelEnd), empty when equal
  int SelEnd = 0;

  // A length byte and ByteLimit(MaxLen) bytes.
  std::size_t DataSize() override;
  // Writes the length byte and the text's UTF-8; the bytes after the text are zeroed.
  void GetData(void* rec) override;
  // Takes a length byte and text from rec (cut to the limits at a character's end) and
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
  // Replaces the text (UTF-8, or code page 437 bytes; cut to the limits) with the cursor at its
  // end, nothing selected.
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
  // Whether Data would keep within the line's limits with [pos, pos + removed) replaced by
  // piece.
  bool Fits(std::size_t pos, std::size_t removed, std::string_view piece) const;
  int ByteLimit() const { return ByteLimit(MaxLen); }
  void DeleteSelection();
  // Moves the cursor; with extend the selection grows from its anchor, else it is dropped.
  void MoveCursor(int pos, bool extend);
  void ScrollToCursor();
  int MousePos(const TEvent& event) const;
  // Positions inside the text and on character boundaries.
  void ClampPositions();
  int anchor_ = 0;  // the end of the selection that stays while Shift moves the cursor
};

extern const TStreamRec RInputLine;
