#pragma once
// TListViewer: a list of Range items shown in NumCols columns, with a focused item moved by
// keys, mouse and the optional scroll bars. Descendants give the texts (GetText) and what
// choosing an item does (SelectItem).
#include <string>

#include "platform/views/scroll_bar.h"
#include "platform/views/view.h"

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  explicit TListViewer(TStream& s);

  TScrollBar* HScrollBar = nullptr;  // not owned
  TScrollBar* VScrollBar = nullptr;
  int NumCols = 1;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Makes item the focused one, scrolling it into view.
  virtual void FocusItem(int item);
  // The text of item, at most maxLen characters (columns, for a list of UTF-8 texts). The
  // default gives an empty text.
  virtual std::string GetText(int item, int maxLen);
  // Whether GetText gives UTF-8 (names as they show, utf8_text::ShownName) rather than
  // code page 437: the texts are then scrolled and cut by screen columns and whole
  // characters. The default is code page 437.
  virtual bool TextsInUtf8() const;
  virtual bool IsSelected(int item);
  // Choosing an item (double click, Space); the default broadcasts cmListItemSelected.
  virtual void SelectItem(int item);
  void SetRange(int range);
  // FocusItem kept inside 0..Range-1.
  void FocusItemNum(int item);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  // One item's text in its column from cell at, scrolled sideways by indent.
  void DrawText(TDrawBuffer& b, const std::string& text, int at, int colWidth, int indent,
                std::uint8_t color) const;
  bool HandleKey(TEvent& event);
  void TrackMouse(TEvent& event);
  int ItemsPerPage() const { return Size.y * NumCols; }
};

extern const TStreamRec RListViewer;
