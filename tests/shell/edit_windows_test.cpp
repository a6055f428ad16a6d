// Editor windows as a user meets them: opened from the command line, the File menu and the
// open-file dialog; saved, closed and quit with their questions; found in and replaced in;
// the clipboard's window, the directory dialog, tiling, low memory and a resized screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/memory.h"
#include "platform/dialogs/history_list.h"
#include "runtime/paths.h"
#include "shell/edit_windows.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"

namespace {

class EditWindows : public ShellTest {};

TEST_F(EditWindows, CommandLineFilesOpenFocusedAndEnableTheEditorCommands) {
  Scratch().Write("a.txt", "first file\n");
  Scratch().Write("b.txt", "second file\n");
  Start({"a.txt", Scratch().File("b.txt")});
  const std::vector<TWindow*> windows = Windows();
  ASSERT_EQ(windows.size(), 3u);  // b, a, the clipboard's
  auto* front = dynamic_cast<TEditWindow*>(windows[0]);
  ASSERT_TRUE(front);
  EXPECT_EQ(front->Editor->FileName, Scratch().File("b.txt"));
  EXPECT_EQ(static_cast<TEditWindow*>(windows[1])->Editor->FileName, Scratch().File("a.txt"));
  EXPECT_EQ(FocusedEditWindow(), front);
  ExpectCoversDesktop(front);
  EXPECT_EQ(EditorText(front), "second file\n");
  for (std::uint16_t cmd : {cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain})
    EXPECT_TRUE(TView::CommandEnabled(cmd)) << cmd;
  Then([&] {
    EXPECT_TRUE(TView::CommandEnabled(cmTile));
    EXPECT_TRUE(TView::CommandEnabled(cmCascade));
    EXPECT_TRUE(OnScreen("second file"));
    EXPECT_TRUE(OnScreen(Scratch().File("b.txt")));  // the title
  });
  RunApp();
}

struct OpenFailure {
  std::string param;
  std::string message;  // %s stands for the full name of the parameter
};

TEST_F(EditWindows, FilesThatCannotBeOpenedAreReportedAndMakeNoWindow) {
  EditorTextCap = 70000;
  Scratch().Write("big.txt", std::string(EditorTextCap + 1, 'x'));
  Scratch().Write("fits.txt", std::string(EditorTextCap, 'x'));
  ASSERT_EQ(mkdir(Scratch().File("sub").c_str(), 0700), 0);
  // Cut to 79 characters, the long name's full path, and the longer parameter (whose full
  // name stays short enough to be read in the message), would each name another file.
  const std::string longName(70, 'n');
  std::ofstream(Scratch().File(longName).substr(0, 79)) << "someone else's file";
  std::string longerName;
  while (longerName.size() < 40) longerName += "./";
  longerName += std::string(45, 'm');
  std::ofstream(Scratch().File(longerName.substr(0, 79))) << "someone else's file";
  const OpenFailure cases[] = {
      {"missing.txt", "Error reading file %s."},
      {"big.txt", "Not enough memory for this operation."},
      {"sub/", "Error reading file %s."},  // sub/PUBLIC does not exist
      {"sub", "Error reading file %s."},   // a directory
      {longName, "Error reading file %s."},
      {longerName, "Error reading file %s."},
  };
  std::vector<std::string> params;
  for (const OpenFailure& c : cases) {
    params.push_back(c.param);
    std::string full = runtime::FExpand(Scratch().File(c.param));
    if (c.param.back() == '/') full += "PUBLIC";
    std::string msg = c.message;
    if (auto at = msg.find("%s"); at != std::string::npos) msg.replace(at, 2, full);
    Then([msg] {
      EXPECT_TRUE(MessageShown(msg)) << msg;
      EXPECT_TRUE(OnScreen("Error"));
    });
    Keys({kbEnter});
  }
  params.push_back("fits.txt");
  Start(params);
  const std::vector<TWindow*> windows = Windows();
  ASSERT_EQ(windows.size(), 2u);  // only the file that fits, and the clipboard's
  EXPECT_EQ(static_cast<TEditWindow*>(windows[0])->Editor->FileName, Scratch().File("fits.txt"));
}

TEST_F(EditWindows, OpenShowsPublicFilesAndOpensTheChoice) {
  Scratch().Write("PUBLIC", "the public file\n");
  Scratch().Write("other.txt", "other\n");
  Start();
  Keys({kbF3});
  Then([] {
    EXPECT_TRUE(OnScreen("Open a file"));
    EXPECT_EQ(RowOf("PUBLIC"), RowOf("Name") + 1);  // the name field starts with PUBLIC
    EXPECT_FALSE(OnScreen("other.txt"));
    EXPECT_TRUE(OnScreen("Open") && OnScreen("Cancel") && OnScreen("Help"));
  });
  Type("*.txt");
  Keys({kbEnter});
  Then([] { EXPECT_TRUE(OnScreen("other.txt")); });
  Keys({kbEsc});
  Then([] { EXPECT_EQ(Windows().size(), 1u); });
  Keys({kbF3});
  Keys({kbEnter});
  Then([&] {
    TEditWindow* w = FocusedEditWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Editor->FileName, Scratch().File("PUBLIC"));
    ExpectCoversDesktop(w);
    EXPECT_TRUE(OnScreen("the public file"));
    EXPECT_EQ(HistoryStr(100, 0), "PUBLIC");
  });
  RunApp();
}

TEST_F(EditWindows, OpeningAMissingFileFromTheDialogIsAReadErrorAndMakesNoWindow) {
  Scratch().Write("other.txt", "other\n");
  Start();
  // Enter on the name field's PUBLIC, where there is none; then a name typed.
  for (const char* typed : {"", "missing.txt"}) {
    const std::string full = Scratch().File(*typed ? typed : "PUBLIC");
    Keys({kbF3});
    Type(typed);
    Keys({kbEnter});
    Then([full] {
      EXPECT_FALSE(OnScreen("Open a file"));
      EXPECT_TRUE(MessageShown("Error reading file " + full + ".")) << full;
    });
    Keys({kbEnter});
    Then([] {
      EXPECT_FALSE(OnScreen("Error"));
      EXPECT_EQ(Windows().size(), 1u);  // the clipboard's only
    });
  }
  RunApp();
}

TEST_F(EditWindows, CommandLineWildcardRunsTheOpenDialogFirst) {
  Scratch().Write("PUBLIC", "p\n");
  Scratch().Write("one.txt", "one\n");
  Then([] {
    EXPECT_TRUE(OnScreen("Open a file"));
    EXPECT_TRUE(OnScreen("one.txt"));
    EXPECT_EQ(RowOf("PUBLIC"), RowOf("Name") + 1);  // still, the name field has PUBLIC
  });
  Type("one.txt");
  Keys({kbEnter});
  Start({"*.txt"});
  TEditWindow* w = FocusedEditWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Editor->FileName, Scratch().File("one.txt"));
}

TEST_F(EditWindows, UntitledTextIsSavedThroughSaveAs) {
  Scratch().Write("PUBLIC", "");
  Start();
  Command(cmNew);
  Then([] {
    EXPECT_TRUE(OnScreen("Untitled"));
    EXPECT_TRUE(TView::CommandEnabled(cmSave));
  });
  Type("hello");
  Keys({kbF2});
  Then([] {
    EXPECT_TRUE(OnScreen("Save file as"));
    EXPECT_TRUE(OnScreen("PUBLIC"));  // the list, filtered by PUBLIC
  });
  Type("new.txt");
  Keys({kbEnter});
  Then([&] {
    EXPECT_EQ(Scratch().Read("new.txt"), "hello");
    EXPECT_TRUE(OnScreen(Scratch().File("new.txt")));
    EXPECT_FALSE(FocusedEditWindow()->Editor->Modified());
  });
  RunApp();
}

TEST_F(EditWindows, SavingKeepsTheOldFileAsBak) {
  Scratch().Write("NOTE.TXT", "old text");
  Start({"NOTE.TXT"});
  Type("new ");
  Keys({kbF2});
  Then([&] {
    EXPECT_EQ(Scratch().Read("NOTE.TXT"), "new old text");
    EXPECT_EQ(Scratch().Read("NOTE.BAK"), "old text");
  });
  RunApp();
}

TEST_F(EditWindows, ClosingAModifiedWindowAsks) {
  Scratch().Write("a.txt", "kept");
  Start({"a.txt"});
  Type("changed ");
  Keys({kbAltF3});
  Then([&] {
    EXPECT_TRUE(MessageShown(Scratch().File("a.txt") + " has been modified. Save?"));
    EXPECT_TRUE(OnScreen("Information"));
  });
  Keys({kbEsc});  // Cancel: the window stays
  Then([] { EXPECT_TRUE(FocusedEditWindow()); });
  Keys({kbAltF3});
  Keys({PlainKeyCode('n')});  // No: closed, the changes dropped
  Then([&] {
    EXPECT_FALSE(FocusedEditWindow());
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Scratch().Read("a.txt"), "kept");
  });
  RunApp();
}

TEST_F(EditWindows, QuittingAsksForEachModifiedWindowAndCancelKeepsRunning) {
  Start();
  Command(cmNew);
  Type("draft");
  Keys({kbAltX});
  Then([] { EXPECT_TRUE(OnScreen("Save untitled file?")); });
  Keys({kbEsc});
  Then([] { EXPECT_TRUE(FocusedEditWindow()); });  // still running, window kept
  Keys({kbAltX});
  Keys({PlainKeyCode('n')});
  RunApp();                         // returns: the program ended once the question was answered No
  EXPECT_EQ(Windows().size(), 2u);  // nothing was closed along the way
}

TEST_F(EditWindows, ClipboardWindowShowsInFrontAndOnlyHidesWhenClosed) {
  Start();
  Command(cmNew);
  Command(cmShowClipboard);
  Then([] {
    ASSERT_TRUE(ClipboardWindow);
    EXPECT_TRUE(ClipboardWindow->State & sfVisible);
    EXPECT_EQ(DeskTop->Current, ClipboardWindow);
    EXPECT_EQ(Windows().front(), ClipboardWindow);
    EXPECT_TRUE(OnScreen("Clipboard"));
  });
  Keys({kbAltF3});
  Then([] {
    EXPECT_FALSE(ClipboardWindow->State & sfVisible);
    EXPECT_EQ(Windows().size(), 2u);
  });
  RunApp();
}

}  // namespace
