#pragma once
// TEditor: a view that edits a text of at most BufSize() bytes (raw code page 437 shown as
// its glyphs, or UTF-8 edited as its characters; tabs to the next multiple of 8, CR LF or
// LF line ends kept as they are). It
// scrolls with an optional pair of scroll bars and reports the cursor to an optional
// indicator, all three siblings in its owner. The text itself, its undo and its search are
// the model's (text_model.h); the editor turns keys, mouse and commands into its
// operations and draws it.
//
// While focused it enables cmFind, cmReplace, cmSearchAgain; cmCut, cmCopy and cmClear
// while it has a selection, cmPaste while the clipboard has one, cmUndo while there is
// something to undo; it disables them when it loses the focus.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/editors/edit_keys.h"
#include "platform/editors/editors_const.h"
#include "platform/editors/indicator.h"
#include "platform/editors/text_model.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/view.h"

class TEditor : public TView {
 public:
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator, std::size_t bufSize);
  // See STORED_FORMS.md (type 70). The links resolve when the owner has been read.
  explicit TEditor(TStream& s);
  ~TEditor() override;

  TScrollBar* HScrollBar = nullptr;  // not owned: siblings in the same group
  TScrollBar* VScrollBar = nullptr;
  TIndicator* Indicator = nullptr;
  TPoint Delta;            // the first column and line shown
  TPoint Limit;            // the columns and lines the view can scroll over
  bool IsValid = true;     // false when the editor could not get its text
  bool Overwrite = false;  // typing replaces the character under the cursor
  bool AutoIndent = true;  // a new line starts with the blanks of the one before

  const TTextModel& Text() const { return text_; }
  std::size_t BufSize() const { return text_.Limit(); }
  bool Modified() const { return text_.Modified(); }
  bool CanUndo() const { return text_.UndoEnabled(); }
  // Switches the undo history on or off (off drops it).
  void SetCanUndo(bool enabled);
  bool IsClipboard() const;
  bool HasSelection() const { return text_.HasSelection(); }

  // --- operations -------------------------------------------------------------------
  // The clipboard gets the selection (replacing the clipboard's own selection, which then
  // is the copied text). False when there is nothing to copy or no clipboard.
  bool ClipCopy();
  void ClipCut();
  // Inserts the clipboard's selection in place of this editor's selection.
  void ClipPaste();
  void DeleteSelect();
  // Inserts the selection of editor, line ends and encoding made this text's. False when it
  // does not fit (edOutOfMemory has been reported).
  bool InsertFrom(TEditor* editor);
  // Replaces the selection by text; selectText leaves the new text selected. False when
  // it does not fit (edOutOfMemory has been reported).
  bool InsertText(std::string_view text, bool selectText);
  // Replaces the whole text (cursor at the start, nothing to undo, not modified). False
  // when it does not fit.
  bool SetText(std::string_view bytes);
  // The text differs from what is on disk (the indicator shows it), whatever undo does.
  void MarkModified();
  // Selects [newStart, newEnd) with the cursor at the start (curStart) or the end.
  void SetSelect(std::size_t newStart, std::size_t newEnd, bool curStart);
  void Undo();
  // Looks for findStr (UTF-8, as the find dialog gives it) from the cursor with the ef*
  // options; selects the match. In a raw text it matches the code page 437 bytes of its
  // characters, as typed there.
  bool Search(std::string_view findStr, std::uint16_t options);
  // The find and replace requests (edFind, edReplace), and one more round of the last.
  void Find();
  void Replace();
  void DoSearchReplace();
  // Scrolls so that the first column and line shown are (x, y), held inside the limits.
  void ScrollTo(int x, int y);
  // Scrolls just enough to show the cursor; center puts its line in the middle.
  void TrackCursor(bool center);
  // Sets the commands this editor enables while focused (and disables them otherwise).
  virtual void UpdateCommands();

  // --- view -------------------------------------------------------------------------
  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  // cmValid: whether the text could be had; everything else is allowed.
  bool Valid(std::uint16_t command) override;
  void Awaken() override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 protected:
  TTextModel& Model() { return text_; }
  // While focused: enables command when enable holds, else disables it. Not focused: the
  // command is left alone, except that losing the focus disables it.
  void SetEditCmdState(std::uint16_t command, bool enable);
  // Whether Store writes the text (a file editor may leave an unchanged file on disk).
  virtual bool StoresText() const { return true; }
  // The text was not in the stored form: read it now, then call ApplyStoredPlace.
  bool TextWasStored() const { return textStored_; }
  // Puts the stored cursor, selection and scroll position back, held inside the text.
  void ApplyStoredPlace();
  // The text or the cursor changed: at the end of the current operation the view is
  // redrawn (redraw), scrolled to show the cursor (track), and the bars, the indicator
  // and the commands follow.
  void Changed(bool redraw = true, bool track = true);
  // Like Changed, when only the cursor's line looks different (typing within a line).
  void ChangedLine();
  // Holds the updates of Changed until the matching Unlock.
  void Lock() { ++lockCount_; }
  void Unlock();

 private:
  void DoUpdate();
  void UpdateScrollBars();
  // Moves Delta so that the cell (column, line) of the text is shown.
  void ScrollToShow(int column, int line, bool center);
  void HandleKey(TEvent& event);
  bool HandleCommand(std::uint16_t command);
  void HandleMouse(TEvent& event);
  void HandlePaste(const std::string& text);
  void Perform(TEditAction action, bool extend);
  void Move(TEditAction action, bool extend);
  void TypeChar(std::uint8_t c);
  // One character as this text holds it.
  void TypeText(std::string_view character);
  // text in this text's encoding, from text in the encoding of a text held as UTF-8 or not.
  std::string Adapted(std::string_view text, bool fromUtf8) const;
  // A UTF-8 text from a dialog (the replacement) in this text's encoding.
  std::string InTextEncoding(std::string_view utf8) const;
  // Reports edOutOfMemory when an edit did not fit.
  void Check(bool fitted);
  std::size_t PosAtLocal(TPoint local) const;
  void ScrollBarChanged();
  void DrawLines(int first, int count);
  void FormatLine(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                  std::uint8_t selected) const;
  void FormatUtf8Line(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                      std::uint8_t selected) const;

  TTextModel text_;
  TEditPrefix prefix_ = TEditPrefix::none;
  bool selecting_ = false;  // Ctrl+K B: moves extend the selection until it ends
  int goalColumn_ = -1;     // the column vertical moves aim at, -1 for the cursor's own
  int lockCount_ = 0;
  bool updatePending_ = false;
  bool redrawPending_ = false;
  bool lineRedrawPending_ = false;
  std::size_t lineToRedraw_ = 0;
  bool trackPending_ = false;
  bool centerPending_ = false;  // the cursor's line goes to the middle (a search moved far)
  bool textStored_ = true;
  bool deactivating_ = false;
  bool updatingBars_ = false;
  TSelection storedPlace_;
  TPoint storedDelta_;
  // The scroll position the user left (restDelta_) and the one the last size change gave:
  // each size change scrolls from where the user left it, so the earlier size shows the
  // earlier lines again after a window was made small.
  TPoint restDelta_;
  TPoint sizedDelta_;
};

extern const TStreamRec REditor;

// The most bytes an editor's text may hold: maxEditorTextSize, unless lowered (tests reach
// the edges of the limit with small texts this way). Read when an editor is made.
extern std::size_t EditorTextCap;

// The editor that holds the clipboard text, or nullptr; its window only hides on close.
extern TEditor* Clipboard;
