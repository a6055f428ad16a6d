#pragma once
// TFileInputLine: the file dialog's name line. While it does not have the focus it follows
// the file list: a file's name, or a directory's name with '/' and the pattern, so that
// accepting it lists that directory. A name is shown in its characters, as the list shows it
// (utf8_text::ShownName); the line keeps the bytes it stands for while it holds the name
// unchanged, so choosing a file opens that file even where two names look alike.
#include <string>
#include <string_view>

#include "platform/dialogs/input_line.h"

class TFileInputLine : public TInputLine {
 public:
  TFileInputLine(const TRect& bounds, int maxLen);

  // Shows the name of these bytes (a path or a file's name, with a pattern after a
  // directory's '/' as the list gives it).
  void SetName(std::string_view bytes);
  // The bytes of the name set last while the line still shows it, or nullptr once the text
  // was changed (it is then the shown form of what the user typed).
  const std::string* NameBytes() const;

  void HandleEvent(TEvent& event) override;

 private:
  std::string shown_;
  std::string bytes_;
};
