#pragma once
// TChoiceListViewer: a list viewer whose double click reliably chooses the item under it.
// TListViewer looks for the double click on the event that ends its mouse tracking (the
// release), which never carries it; this class remembers it from the press instead, and
// chooses only once even if the base class also does.
#include "platform/views/list_viewer.h"

class TChoiceListViewer : public TListViewer {
 public:
  using TListViewer::TListViewer;

  void HandleEvent(TEvent& event) override;
  // Descendants choose through Choose, which SelectItem of the base reaches too.
  void SelectItem(int item) final;

 protected:
  virtual void Choose(int item) = 0;

 private:
  bool chosen_ = false;
};
