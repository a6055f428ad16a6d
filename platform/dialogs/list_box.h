#pragma once
// TListBox: a list viewer over a list of strings, in NumCols columns with a vertical
// scroll bar. The list is either the caller's (NewList with a pointer: not owned, it must
// outlive the list box or be replaced first) or the list box's own (read from a stream,
// or handed over with NewList(std::unique_ptr)).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/views/list_viewer.h"

using TStringList = std::vector<std::string>;

// The data record of a list box: the list shown and the focused item.
struct TListBoxRec {
  TStringList* items = nullptr;
  std::uint16_t selection = 0;
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);
  // The list viewer form, then the strings (the list box owns what it read).
  explicit TListBox(TStream& s);

  // sizeof(TListBoxRec).
  std::size_t DataSize() override;
  // The list now shown and the focused item.
  void GetData(void* rec) override;
  // Shows rec's list (not owned) and focuses its selection (kept inside the list).
  void SetData(const void* rec) override;
  std::string GetText(int item, int maxLen) override;
  // Shows list (nullptr: nothing), focusing item 0; an owned list is dropped.
  virtual void NewList(TStringList* list);
  void NewList(std::unique_ptr<TStringList> list);
  TStringList* List() const { return list_; }

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  TStringList* list_ = nullptr;
  std::unique_ptr<TStringList> owned_;
};

extern const TStreamRec RListBox;
