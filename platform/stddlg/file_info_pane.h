#pragma once
// TFileInfoPane: two lines below the file list. The first shows the directory and pattern
// being listed, the second the focused entry's name, size, date and time. It follows the
// list's cmFileFocused broadcasts.
#include <optional>
#include <string>

#include "platform/stddlg/dir_listing.h"
#include "platform/views/view.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // What the pane shows; entry nullptr leaves the second line empty.
  void Show(std::string_view directory, std::string_view wildcard, const TSearchRec* entry);

 private:
  std::string directory_;
  std::string wildcard_;
  std::optional<TSearchRec> entry_;
};
