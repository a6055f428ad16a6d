/*
 * Builds the dialog's subviews and keeps the directory and pattern they work with. ReadDirectory
 * stores both, fills the list and updates the pane, and the name line is resolved against that
 * stored directory. Accepting a name goes through Valid, where the base class decides first and
 * AcceptName then lets the dialog end, lists again or shows an error. A double click in the list
 * is queued as the default button's command.
 */
#include "platform/stddlg/file_dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dialogs/button.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/stddlg/file_info_pane.h"
#include "platform/stddlg/file_input_line.h"
#include "platform/stddlg/file_list.h"
#include "platform/stddlg/file_name.h"
#include "runtime/paths.h"

namespace {

constexpr char kInvalidDirText[] = "Invalid drive or directory";
constexpr char kTooLongText[] = "File name too long";
constexpr char kFilesLabel[] = "~F~iles";

constexpr int kDialogWidth = 49;
constexpr int kDialogHeight = 19;
constexpr int kButtonLeft = 35;
constexpr int kButtonRight = 46;
constexpr int kButtonTop = 3;
constexpr int kRoomyButtons = 4;  // up to this many fit three rows apart

struct TButtonChoice {
  std::uint16_t option;
  const char* title;
  std::uint16_t command;
};

// The order here is the order on screen, and the first button wanted becomes the default. An
// option of 0 marks a button that is shown in any case.
constexpr TButtonChoice kButtons[] = {
    {fdOpenButton, "~O~pen", cmFileOpen},
    {fdOKButton, "O~K~", cmOK},
    {fdReplaceButton, "~R~eplace", cmFileReplace},
    {fdClearButton, "~C~lear", cmFileClear},
    {0, "Cancel", cmCancel},
    {fdHelpButton, "Help", cmHelp},
};

// cmFileClear is not among these, so Valid does not resolve the name line for it.
bool AcceptsName(std::uint16_t command) {
  return command == cmOK || command == cmFileOpen || command == cmFileReplace;
}

// After going up, the directory just left is the natural place for the focus.
std::string ChildLeft(std::string_view oldDir, std::string_view newDir) {
  // Going from "/usr/lib/" to "/usr/" leaves "lib/" as the rest and gives "lib". newDir needs its
  // trailing slash: with "/usr" the rest would start with a slash and the result would be empty. A
  // move to a directory that is not above the old one also gives an empty name.
  if (oldDir.size() <= newDir.size() || oldDir.substr(0, newDir.size()) != newDir) return {};
  const std::string_view rest = oldDir.substr(newDir.size());
  return std::string(rest.substr(0, rest.find('/')));
}

}  // namespace

TFileDialog::TFileDialog(std::string_view wildCard, std::string_view title,
                         std::string_view inputName, std::uint16_t options, std::uint16_t histId)
    : TDialog(TRect(0, 0, kDialogWidth, kDialogHeight), title) {
  Options |= ofCentered;
  // Expanding before splitting gives directory_ a full path even when wildCard is a bare pattern.
  const runtime::PathParts parts = runtime::FSplit(runtime::FExpand(wildCard));
  directory_ = parts.dir;
  wildCard_ = parts.name + parts.ext;
  // Appended, not assigned: the assignment draws a false -Wrestrict from GCC 12 in Release.
  if (wildCard_.empty()) wildCard_.push_back('*');

  InsertNameLine(inputName, histId);
  InsertFileList();
  InsertButtons(options);
  InfoPane = new TFileInfoPane(TRect(1, 16, kDialogWidth - 1, 18));
  Insert(InfoPane);
  SelectNext(false);

  FileName->SetText(wildCard);
  // The dialog is not running yet, so a failure is not shown here but kept in pendingMessage_ for
  // Execute.
  if (!(options & fdNoLoadDir)) ReadDirectory(directory_, wildCard_, false);
  // ReadDirectory has already done this; with fdNoLoadDir it is the pane's first content.
  InfoPane->Show(directory_, wildCard_, FileList->FocusedEntry());
}

void TFileDialog::InsertNameLine(std::string_view inputName, std::uint16_t histId) {
  FileName = new TFileInputLine(TRect(3, 3, 31, 4), maxInputLineLength);
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  Insert(new THistory(TRect(31, 3, 34, 4), FileName, histId));
}

void TFileDialog::InsertFileList() {
  auto* bar = new TScrollBar(TRect(3, 14, 34, 15));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, 34, 14), bar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 3 + CStrLen(kFilesLabel), 6), kFilesLabel, FileList));
}

void TFileDialog::InsertButtons(std::uint16_t options) {
  std::vector<const TButtonChoice*> wanted;
  for (const TButtonChoice& b : kButtons)
    if (b.option == 0 || (options & b.option)) wanted.push_back(&b);
  // Four buttons three rows apart start at rows 3, 6, 9 and 12. All six, two rows apart, start at
  // rows 3 to 13, and the last ends just before row 15, clear of the pane at row 16.
  const int step = static_cast<int>(wanted.size()) <= kRoomyButtons ? 3 : 2;
  int y = kButtonTop;
  bool first = true;
  for (const TButtonChoice* b : wanted) {
    Insert(new TButton(TRect(kButtonLeft, y, kButtonRight, y + 2), b->title, b->command,
                       first ? bfDefault : bfNormal));
    if (first) defaultCommand_ = b->command;
    first = false;
    y += step;
  }
}

std::string TFileDialog::GetFileName() const {
  // When the line has the name's own bytes, they are resolved as bytes; otherwise Data is resolved
  // as shown text. AcceptName makes the same choice, and the two must agree or the path returned
  // could differ from the one accepted.
  if (const std::string* bytes = FileName->NameBytes())
    return stddlg::FullName(*bytes, directory_, stddlg::TNameText::bytes);
  return stddlg::FullName(FileName->Data, directory_, stddlg::TNameText::shown);
}

std::size_t TFileDialog::DataSize() { return fileNameRecordSize; }

void TFileDialog::GetData(void* rec) {
  auto* bytes = static_cast<std::uint8_t*>(rec);
  const std::string name = GetFileName();
  // The length has to fit the record, so a longer path is cut. The bytes after the name stay zero.
  const std::size_t len = std::min(name.size(), fileNameMax);
  std::memset(bytes, 0, fileNameRecordSize);
  bytes[0] = static_cast<std::uint8_t>(len);
  std::memcpy(bytes + 1, name.data(), len);
}

void TFileDialog::SetData(const void* rec) {
  const auto* bytes = static_cast<const std::uint8_t*>(rec);
  const std::size_t len = std::min<std::size_t>(bytes[0], fileNameMax);
  FileName->SetName(std::string(reinterpret_cast<const char*>(bytes + 1), len));
  FileName->SelectAll(true);
  FileName->DrawView();
}

std::uint16_t TFileDialog::Execute() {
  if (!pendingMessage_.empty()) {
    // Moved out before it is shown, so running the dialog a second time does not repeat the
    // message.
    const std::string text = std::move(pendingMessage_);
    pendingMessage_.clear();
    ShowError(text);
  }
  return TDialog::Execute();
}

bool TFileDialog::ReadDirectory(std::string_view directory, std::string_view wildCard,
                                bool showMessage) {
  // The arguments may be views of these very members, as in the constructor's call; assigning a
  // string from a view of its own text leaves it unchanged.
  directory_.assign(directory);
  wildCard_.assign(wildCard);
  const bool readable = FileList->ReadDirectory(directory_, wildCard_);
  // Taken back from the list so that dialog, list and pane agree on one form of the path.
  directory_ = FileList->Directory();
  InfoPane->Show(directory_, wildCard_, FileList->FocusedEntry());
  if (!readable) {
    if (showMessage)
      ShowError(kInvalidDirText);
    else
      pendingMessage_ = kInvalidDirText;
  }
  return readable;
}

void TFileDialog::ShowError(std::string_view text) { MessageBox(text, mfError | mfOKButton); }

void TFileDialog::HandleEvent(TEvent& event) {
  // The tests below see the event as the base class left it.
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmFileOpen:
      case cmFileReplace:
      case cmFileClear:
        // Outside a modal run there is nothing to end, and the command is left uncleared.
        if (State & sfModal) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default: break;
    }
  } else if (event.what == evBroadcast && event.message.command == cmFileDoubleClicked) {
    PutEvent(TEvent::Command(evCommand, defaultCommand_));
    ClearEvent(event);
  }
}

// Whatever was not a file name leaves the dialog open with the name line focused again.
bool TFileDialog::AcceptName() {
  const std::string* bytes = FileName->NameBytes();
  const stddlg::TNameResolution r =
      bytes ? stddlg::ResolveFileName(*bytes, directory_)
            : stddlg::ResolveFileName(FileName->Data, directory_, stddlg::TNameText::shown);
  switch (r.Action) {
    case stddlg::TNameAction::Accept:
      // GetData would cut a path longer than the record holds, so such a name is refused here.
      if (r.Path.size() <= fileNameMax) return true;
      ShowError(kTooLongText);
      break;
    case stddlg::TNameAction::ListAgain: {
      // Worked out before ReadDirectory, which overwrites directory_.
      const std::string left = ChildLeft(directory_, r.Directory);
      ReadDirectory(r.Directory, r.Wildcard, true);
      if (!left.empty()) FileList->FocusName(left);
      FileName->SetText(r.Wildcard);
      break;
    }
    case stddlg::TNameAction::ChangeDir: {
      const std::string left = ChildLeft(directory_, r.Directory);
      // The pattern in use is kept here, whereas in ListAgain the one from the name line replaces
      // it.
      ReadDirectory(r.Directory, wildCard_, true);
      if (!left.empty()) FileList->FocusName(left);
      FileName->SetText(wildCard_);
      break;
    }
    case stddlg::TNameAction::InvalidDir: ShowError(kInvalidDirText); break;
  }
  FileName->Select();
  FileName->SelectAll(true);
  FileName->DrawView();
  return false;
}

bool TFileDialog::Valid(std::uint16_t command) {
  if (!TDialog::Valid(command)) return false;
  if (!AcceptsName(command)) return true;
  // Asking has effects: this may list another directory and rewrite the name line before it
  // answers false.
  return AcceptName();
}
