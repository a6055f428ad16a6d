#pragma once
// TFileInputLine: the file dialog's name line. While it does not have the focus it follows
// the file list: a file's name, or a directory's name with '/' and the pattern, so that
// accepting it lists that directory.
#include "platform/dialogs/input_line.h"

class TFileInputLine : public TInputLine {
 public:
  TFileInputLine(const TRect& bounds, int maxLen);

  void HandleEvent(TEvent& event) override;
};
