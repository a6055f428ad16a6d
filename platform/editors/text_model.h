#pragma once
// The text an editor works on, apart from any screen: the bytes, the cursor and selection,
// the edits with their undo, and what the text's lines and words are. Every edit goes
// through Replace, which keeps the undo history; edits that would make the text longer
// than its limit fail and change nothing.
//
// A raw text is code page 437 bytes, one character and one column each. A UTF-8 text is
// edited by whole characters as the user sees them (grapheme clusters, text_clusters.h):
// positions stay byte offsets, but the cursor and the ends of a selection only ever stand
// where a character starts, and columns are screen columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/editors/text_buffer.h"
#include "platform/editors/undo_history.h"

class TTextModel {
 public:
  explicit TTextModel(std::size_t limit);

  const TTextBuffer& Text() const { return buffer_; }
  std::size_t Length() const { return buffer_.Length(); }
  std::size_t Limit() const { return buffer_.Limit(); }
  // A new limit (never below the text held now).
  void SetLimit(std::size_t limit) { buffer_.SetLimit(limit); }
  std::string Copy(std::size_t pos, std::size_t count) const { return buffer_.Copy(pos, count); }
  // The whole text as one piece (moves the gap; nothing visible changes).
  std::string_view Contiguous() { return buffer_.Contiguous(); }
  // Replaces the whole text: cursor at 0, no selection, nothing to undo, not modified; the
  // line ends of new typing follow the first line end found (LF when there is none).
  [[nodiscard]] bool SetText(std::string_view bytes);
  bool Utf8() const { return utf8_; }
  // How the bytes are read from now on; the cursor and selection move to where characters
  // start.
  void SetUtf8(bool utf8);

  // --- cursor and selection ---------------------------------------------------------
  const TSelection& Selection() const { return sel_; }
  std::size_t Cursor() const { return sel_.cursor; }
  std::size_t SelStart() const { return std::min(sel_.anchor, sel_.cursor); }
  std::size_t SelEnd() const { return std::max(sel_.anchor, sel_.cursor); }
  bool HasSelection() const { return sel_.anchor != sel_.cursor; }
  std::string SelectedText() const { return Copy(SelStart(), SelEnd() - SelStart()); }
  // The cursor to pos; extend keeps the anchor where it is (selecting), else the selection
  // goes. Positions are held inside the text and never between a CR and its LF.
  void SetCursor(std::size_t pos, bool extend);
  void Select(std::size_t anchor, std::size_t cursor);

  // --- positions --------------------------------------------------------------------
  std::size_t Snap(std::size_t pos) const;
  std::size_t NextChar(std::size_t pos) const;  // a CR LF counts as one character
  std::size_t PrevChar(std::size_t pos) const;
  std::size_t NextWord(std::size_t pos) const;  // the start of the next word
  std::size_t PrevWord(std::size_t pos) const;  // the start of this or the previous word
  std::size_t LineStartAt(std::size_t pos) const;
  std::size_t LineEndAt(std::size_t pos) const;  // before the line's CR LF or LF
  std::size_t NextLineStart(std::size_t pos) const;
  std::size_t LineOf(std::size_t pos) const { return buffer_.LineOf(pos); }
  std::size_t LineCount() const { return buffer_.LineCount(); }
  // The screen column of pos on its line, tabs taken to the next multiple of tabWidth.
  int ColumnOf(std::size_t pos) const;
  // The position on line whose column is the largest one not beyond column.
  std::size_t PosAt(std::size_t line, int column) const;
  // The word around pos, as [first, second); empty when pos touches no word.
  std::pair<std::size_t, std::size_t> WordAt(std::size_t pos) const;
  // Whether the character that starts at pos (before pos) belongs to a word.
  bool WordCharAt(std::size_t pos) const;
  bool WordCharBefore(std::size_t pos) const;

  // --- edits ------------------------------------------------------------------------
  // count bytes at pos become text; the cursor goes after it (selectInserted: the
  // inserted text is selected). Runs of one kind of edit at one place undo as one.
  [[nodiscard]] bool Replace(std::size_t pos, std::size_t count, std::string_view text,
                             TEditKind kind, bool selectInserted = false);
  [[nodiscard]] bool ReplaceSelection(std::string_view text, TEditKind kind,
                                      bool selectInserted = false);
  void DeleteRange(std::size_t from, std::size_t to, TEditKind kind);
  // Typing: replaces the selection, or in overwrite mode the character under the cursor
  // (not a line end).
  [[nodiscard]] bool TypeChar(std::uint8_t c, bool overwrite);
  // The same for the bytes of one character as this text holds it.
  [[nodiscard]] bool TypeText(std::string_view character, bool overwrite);
  // A line end in the text's style, then with autoIndent the blanks and tabs that begin
  // the current line (up to the cursor).
  [[nodiscard]] bool NewLine(bool autoIndent);
  void Backspace();   // the selection, else the character before the cursor
  void DeleteChar();  // the selection, else the character at the cursor
  void DeleteWord();  // from the cursor to the start of the next word
  void DeleteLine();  // the cursor's line with its line end
  void DeleteToLineStart();
  void DeleteToLineEnd();
  void DeleteSelection();

  // --- line ends --------------------------------------------------------------------
  bool CrLfLineEnds() const { return crlf_; }
  void SetCrLfLineEnds(bool crlf) { crlf_ = crlf; }
  std::string_view LineBreak() const { return crlf_ ? "\r\n" : "\n"; }
  // text with its line ends (LF or CR LF) made this text's style.
  std::string AdaptLineEnds(std::string_view text) const;
  // Whether every line end of text is in this text's style already (AdaptLineEnds would
  // give it back as it is).
  bool HasOwnLineEnds(std::string_view text) const;

  // --- undo -------------------------------------------------------------------------
  bool UndoEnabled() const { return undoEnabled_; }
  void SetUndoEnabled(bool enabled);
  // Something to undo (TEditor::CanUndo is whether undo is switched on at all).
  bool HasUndo() const { return undoEnabled_ && !history_.Empty(); }
  // Takes back the newest record and restores the selection it had; false if none.
  bool Undo();
  // Ends the run of edits that the next edit would join.
  void SealUndo() { sealed_ = true; }
  // Edits until EndGroup undo as one (nesting counts).
  void BeginGroup();
  void EndGroup();
  std::size_t UndoMemoryUsed() const { return history_.MemoryUsed(); }

  // --- state ------------------------------------------------------------------------
  bool Modified() const { return modified_; }
  // The text is what is on disk now: not modified, until it changes again.
  void MarkSaved();
  // The text differs from what is on disk, whatever undo does.
  void MarkModified();

  // --- search -----------------------------------------------------------------------
  // Looks for pattern from the cursor on; selects the match (cursor at its end) and gives
  // true, or leaves everything as it is and gives false.
  bool FindNext(std::string_view pattern, std::uint16_t options);

 private:
  struct TPendingUndo;
  // The bytes of [from, to) in one piece: a view into the buffer, or a copy where the gap
  // lies inside (valid until the next call).
  std::string_view Piece(std::size_t from, std::size_t to) const;
  // The UTF-8 line around pos as one piece, and where it starts.
  std::string_view LineAround(std::size_t pos, std::size_t& start) const;
  TPendingUndo PlanUndo(std::size_t pos, std::size_t count, std::size_t inserted,
                        TEditKind kind) const;
  bool Mergeable(std::size_t pos, std::size_t count, TEditKind kind) const;

  TTextBuffer buffer_;
  TSelection sel_;
  TUndoHistory history_;
  bool undoEnabled_ = true;
  bool sealed_ = true;
  int groupDepth_ = 0;
  bool groupOpen_ = false;  // the group already has its record
  bool modified_ = false;
  std::uint64_t savedState_ = 0;
  bool crlf_ = false;
  bool utf8_ = false;
  mutable std::string piece_;  // see Piece
};
