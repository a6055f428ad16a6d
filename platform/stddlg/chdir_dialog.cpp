/*
 * Lets the user pick a directory by typing it or walking a tree, and makes it the process's
 * current directory on OK. Until then moves only change directory_, which the tree and the name
 * line follow through ShowDirectory. lineShows_ remembers the text last put in the line, so that
 * TypedDirectory can tell an edited line from an untouched one. Valid does the actual change.
 */
#include "platform/stddlg/chdir_dialog.h"

#include <unistd.h>

#include "platform/dialogs/button.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/stddlg/dir_list_box.h"
#include "platform/stddlg/dir_listing.h"
#include "platform/stddlg/file_name.h"
#include "runtime/paths.h"
#include "runtime/utf8_text.h"

namespace {

constexpr char kTitle[] = "Change Directory";
constexpr char kNameLabel[] = "Directory ~n~ame";
constexpr char kTreeLabel[] = "Directory ~t~ree";
constexpr char kInvalidDirText[] = "Invalid directory";

constexpr int kDialogWidth = 48;
constexpr int kDialogHeight = 19;
constexpr int kButtonLeft = 35;
constexpr int kButtonRight = 45;

// The directory without its trailing '/', the root staying "/".
std::string Canonical(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

TChDirDialog::TChDirDialog(std::uint16_t options, std::uint16_t histId)
    : TDialog(TRect(0, 0, kDialogWidth, kDialogHeight), kTitle),
      initialDirectory_(Canonical(runtime::CurrentDir())) {
  // Options belongs to the view; the parameter options holds the cd flags. The controls must be
  // inserted before the directory is shown, because PutDirectoryInLine and NewDirectory use
  // DirInput and DirList.
  Options |= ofCentered;
  InsertNameLine(histId);
  InsertTree();
  InsertButtons(options);
  SelectNext(false);
  directory_ = initialDirectory_;
  PutDirectoryInLine();
  if (!(options & cdNoLoadDir)) DirList->NewDirectory(directory_);
}

void TChDirDialog::InsertNameLine(std::uint16_t histId) {
  DirInput = new TInputLine(TRect(3, 3, 30, 4), maxInputLineLength);
  Insert(DirInput);
  // CStrLen leaves out the tildes: "Directory name" counts 14, so the label spans columns 2 to 16.
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(kNameLabel), 3), kNameLabel, DirInput));
  Insert(new THistory(TRect(30, 3, 33, 4), DirInput, histId));
}

void TChDirDialog::InsertTree() {
  // The bar comes first because the list box takes it in its constructor; it stands in column 32,
  // right at the list's edge.
  auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
  Insert(bar);
  DirList = new TDirListBox(TRect(3, 6, 32, 16), bar);
  Insert(DirList);
  Insert(new TLabel(TRect(2, 5, 3 + CStrLen(kTreeLabel), 6), kTreeLabel, DirList));
}

void TChDirDialog::InsertButtons(std::uint16_t options) {
  OkButton = new TButton(TRect(kButtonLeft, 6, kButtonRight, 8), "O~K~", cmOK, bfDefault);
  Insert(OkButton);
  ChDirButton =
      new TButton(TRect(kButtonLeft, 9, kButtonRight, 11), "~C~hdir", cmDirChange, bfNormal);
  Insert(ChDirButton);
  Insert(new TButton(TRect(kButtonLeft, 12, kButtonRight, 14), "~R~evert", cmDirRevert, bfNormal));
  // Buttons start every three rows (6, 9, 12, 15), so this last one ends at row 17 of 19.
  if (options & cdHelpButton)
    Insert(new TButton(TRect(kButtonLeft, 15, kButtonRight, 17), "Help", cmHelp, bfNormal));
}

bool TChDirDialog::ShowDirectory(std::string_view directory) {
  const std::string target =
      Canonical(stddlg::FullName(directory, directory_, stddlg::TNameText::bytes));
  // Checked before anything is assigned, so a bad target leaves directory_, the tree and the line
  // as they were.
  if (!stddlg::IsDirectory(target)) {
    MessageBox(kInvalidDirText, mfError | mfOKButton);
    return false;
  }
  directory_ = target;
  DirList->NewDirectory(directory_);
  PutDirectoryInLine();
  DirInput->DrawView();
  return true;
}

void TChDirDialog::PutDirectoryInLine() {
  DirInput->SetText(utf8_text::ShownName(directory_));
  // Read back from the line rather than from the text passed in, so an untouched line compares
  // equal whatever SetText made of it.
  lineShows_ = DirInput->Data;
}

// The dialog exchanges no data with its caller; its result is the current directory itself.
std::size_t TChDirDialog::DataSize() { return 0; }
void TChDirDialog::GetData(void*) {}
void TChDirDialog::SetData(const void*) {}

void TChDirDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmDirChange:
        ShowDirectory(DirList->FocusedDirectory());
        ClearEvent(event);
        break;
      case cmDirRevert:
        // No chdir is needed to go back, as browsing has not moved the process.
        ShowDirectory(initialDirectory_);
        ClearEvent(event);
        break;
      default: break;
    }
  } else if (event.what == evBroadcast && event.message.command == cmDirSelection) {
    // While the tree has the focus, Enter changes into the focused entry.
    if (ChDirButton) ChDirButton->MakeDefault(event.message.infoLong != 0);
  }
}

std::string TChDirDialog::TypedDirectory() const {
  // Unchanged, the line stands for the directory's own bytes: the shown form of two names
  // can be alike (each character the line cannot show is a '?').
  if (DirInput->Data == lineShows_) return directory_;
  // The line shows names as the screen does; each part goes back to the bytes that exist.
  return Canonical(stddlg::FullName(DirInput->Data, directory_, stddlg::TNameText::shown));
}

// More than a query: with cmOK it changes the directory of the whole process. Other commands
// return before that, so cancelling leaves it alone.
bool TChDirDialog::Valid(std::uint16_t command) {
  if (!TDialog::Valid(command)) return false;
  if (command != cmOK) return true;
  const std::string target = TypedDirectory();
  // chdir is both the test and the change, so a directory that exists but cannot be entered is
  // refused here too.
  if (chdir(target.c_str()) != 0) {
    MessageBox(kInvalidDirText, mfError | mfOKButton);
    DirInput->Select();
    return false;
  }
  return true;
}
