#pragma once
// TFileDialog: the standard dialog for choosing a file name. It shows a name line with a
// history button, the file list of one directory (files matching the pattern, then the
// directories), the information pane, and the buttons the options ask for (fdOKButton,
// fdOpenButton, fdReplaceButton, fdClearButton, fdHelpButton; "Cancel" always).
//
// When the user accepts (Enter, a button, a double click) the name line decides: a
// pattern lists anew, a directory is changed into, a file name ends the dialog (a file that
// is not there is the opener's to report, as for any name it is given). A directory part
// that does not exist is refused with "Invalid drive or directory", and the dialog stays
// open.
//
// The data record is the file name as a length byte and up to 255 characters (256 bytes):
// SetData puts it into the name line, GetData gives the full path chosen.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogs/dialog.h"
#include "platform/stddlg/stddlg_const.h"

class TFileInputLine;
class TFileList;
class TFileInfoPane;

class TFileDialog : public TDialog {
 public:
  // wildCard: the pattern, possibly with a directory part (relative to the current
  // directory); the name line starts with it. fdNoLoadDir leaves the list empty until
  // the first listing is asked for.
  TFileDialog(std::string_view wildCard, std::string_view title, std::string_view inputName,
              std::uint16_t options, std::uint16_t histId);

  TFileInputLine* FileName = nullptr;  // subviews, owned like the others
  TFileList* FileList = nullptr;
  TFileInfoPane* InfoPane = nullptr;

  // The full path the name line stands for, against the directory listed.
  std::string GetFileName() const;
  const std::string& Directory() const { return directory_; }
  const std::string& WildCard() const { return wildCard_; }

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  // Shows a message the constructor could not show (an unreadable directory), then runs.
  std::uint16_t Execute() override;
  void HandleEvent(TEvent& event) override;
  // The commands that accept the name (cmOK, cmFileOpen, cmFileReplace) act on it as
  // described above and pass only for a file name; everything else as TDialog.
  bool Valid(std::uint16_t command) override;

  // Lists directory with the pattern. False (after the message, when showMessage) when it
  // could not be read.
  bool ReadDirectory(std::string_view directory, std::string_view wildCard, bool showMessage);

 private:
  void InsertNameLine(std::string_view inputName, std::uint16_t histId);
  void InsertFileList();
  void InsertButtons(std::uint16_t options);
  bool AcceptName();
  void ShowError(std::string_view text);

  std::string directory_;
  std::string wildCard_;
  std::uint16_t defaultCommand_ = cmOK;
  std::string pendingMessage_;
};
