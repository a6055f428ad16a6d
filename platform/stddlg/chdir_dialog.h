#pragma once
// TChDirDialog: the standard dialog for changing the current directory. It shows the name
// line "Directory ~n~ame" with a history button, the directory tree from the root down to
// the directory shown and its subdirectories, and the buttons "O~K~", "~C~hdir" (show the
// tree of the entry focused in it), "~R~evert" (back to the directory current when the
// dialog was made) and, with cdHelpButton, "Help". OK changes the process's current
// directory to the name line's directory; a change that fails is refused with
// "Invalid directory" and changes nothing. It exchanges no data record.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogs/dialog.h"
#include "platform/stddlg/stddlg_const.h"

class TButton;
class TDirListBox;
class TInputLine;

class TChDirDialog : public TDialog {
 public:
  // cdNoLoadDir leaves the tree empty until the first change; histId is the name line's
  // history list.
  TChDirDialog(std::uint16_t options, std::uint16_t histId);

  TInputLine* DirInput = nullptr;  // subviews, owned like the others
  TDirListBox* DirList = nullptr;
  TButton* ChDirButton = nullptr;
  TButton* OkButton = nullptr;

  // The directory the tree shows.
  const std::string& Directory() const { return directory_; }
  // Shows the tree of directory (relative names against the one shown) and puts it into
  // the name line. False, after "Invalid directory", when it is no directory.
  bool ShowDirectory(std::string_view directory);

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  void HandleEvent(TEvent& event) override;
  // cmOK: changes the current directory; false (after the message) when it cannot.
  bool Valid(std::uint16_t command) override;

 private:
  void InsertNameLine(std::uint16_t histId);
  void InsertTree();
  void InsertButtons(std::uint16_t options);
  // Puts directory_ into the name line as the line shows it.
  void PutDirectoryInLine();
  std::string TypedDirectory() const;

  std::string directory_;
  std::string lineShows_;  // the name line's text for directory_
  std::string initialDirectory_;
};
