// Editor windows in a terminal: opening, saving, closing and quitting with their
// questions, and the files left on disk.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// The file dialog opens with its name field holding PUBLIC, so Enter alone opens that file;
// letter.txt stays out of the list until a pattern that matches it is entered.
TEST_F(ShellE2E, OpenListsPublicFilesAndOpensADesktopSizedWindow) {
  dir.Write("PUBLIC", "Line of the public file\n");
  dir.Write("letter.txt", "Dear reader\n");
  Launch();
  WaitForDesktop();
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  PaneScreen s = Pane().Capture();
  const int nameRow = s.RowOf("Name");
  EXPECT_NE(s.Row(nameRow + 1).find("PUBLIC"), std::string::npos);  // the name field
  EXPECT_FALSE(s.Shows("letter.txt"));
  // The typed pattern takes the place of the name already in the field; added to it, "PUBLIC*.txt"
  // could not list letter.txt.
  Pane().Type("*.txt");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("letter.txt"));
  // Cancelling also drops the pattern: the next dialog opens PUBLIC again with nothing typed.
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Open a file"));
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("Line of the public file"));
  s = Pane().Capture();
  // The window's frame covers the desktop, rows 1 to 23, with the full name as its title.
  EXPECT_EQ(s.Row(1, 0, 1), "╔");
  EXPECT_EQ(s.Row(1, 79, 1), "╗");
  EXPECT_EQ(s.Row(23, 0, 1), "╚");
  EXPECT_NE(s.Row(1).find(dir.File("PUBLIC")), std::string::npos);
  EXPECT_EQ(s.Row(2, 1, 23), "Line of the public file");
  // The editor's commands are there now: Zoom in the status line, the Search menu.
  const int zoom = s.ColumnOf("F5 Zoom", 24);
  // Three columns on is the Z, past "F5 ", because the key name has a highlight colour of its own.
  // 0x70 is the enabled look; a disabled item has 0x78.
  EXPECT_TRUE(HasAttr(s.At(zoom + 3, 24), 0x70));
  Pane().Keys({"M-s"});
  ASSERT_TRUE(Shows("Search again"));
  s = Pane().Capture();
  const int again = s.RowOf("Search again");
  // The label has 12 letters, so + 11 is its last one, clear of the hot letter's colour.
  EXPECT_TRUE(HasAttr(s.At(s.ColumnOf("Search again", again) + 11, again), 0x70));
  Pane().Keys({"Escape"});
  QuitCleanly();
}

TEST_F(ShellE2E, FilesThatCannotBeReadAreReported) {
  // Over 3 GiB, more than even a UTF-8 file of the largest text takes; sparse, so it costs
  // no disk, and refused by its size before anything is read.
  dir.Write("big.txt", "");
  ASSERT_EQ(truncate(dir.File("big.txt").c_str(), (std::int64_t{3} << 30) + 1), 0);
  Launch("missing.txt big.txt");
  ASSERT_TRUE(ShowsMessage("Error reading file " + dir.File("missing.txt") + "."));
  EXPECT_TRUE(Pane().Capture().Shows("Error"));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(ShowsMessage("Not enough memory for this operation."));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Error"));
  const PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.Row(12, 0, 3), "░░░");  // no window
  QuitCleanly();
}

TEST_F(ShellE2E, NewTextIsSavedAsAndAFileKeepsItsBackup) {
  dir.Write("NOTE.TXT", "first version\n");
  Launch();
  WaitForDesktop();
  Pane().Keys({"M-f", "n"});
  ASSERT_TRUE(Shows("Untitled"));
  Pane().Type("brand new");
  Pane().Keys({"F2"});
  ASSERT_TRUE(Shows("Save file as"));
  Pane().Type("fresh.txt");
  Pane().Keys({"Enter"});
  // The title takes the full name once the text has a file, which is the sign to wait for before
  // reading the disk.
  ASSERT_TRUE(Shows(dir.File("fresh.txt")));
  EXPECT_EQ(dir.Read("fresh.txt"), "brand new");

  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Type("NOTE.TXT");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("first version"));
  // The cursor starts at the top of the text, so the typed words land before "first version".
  Pane().Type("second, ");
  Pane().Keys({"F2"});
  // Saving under a known name opens no dialog, so the wait polls the disk and ignores the screen.
  // The backup's extension replaces .TXT.
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen&) { return dir.Exists("NOTE.BAK"); }));
  EXPECT_EQ(dir.Read("NOTE.TXT"), "second, first version\n");
  EXPECT_EQ(dir.Read("NOTE.BAK"), "first version\n");
  QuitCleanly();
}

TEST_F(ShellE2E, ClosingAndQuittingAskAboutChangesAndCancelKeepsThem) {
  dir.Write("a.txt", "original\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("original"));
  Pane().Type("edit ");
  Pane().Keys({"M-F3"});
  ASSERT_TRUE(ShowsMessage(dir.File("a.txt") + " has been modified. Save?"));
  PaneScreen s = Pane().Capture();
  EXPECT_TRUE(s.Shows("Information"));
  EXPECT_TRUE(s.Shows("Yes") && s.Shows("No") && s.Shows("Cancel"));
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Information"));
  EXPECT_TRUE(Pane().Capture().Shows("edit original"));

  Pane().Keys({"M-x"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Information"));
  // An empty result means the 300 ms ran out without an exit status.
  EXPECT_FALSE(Pane().WaitForExit(300).has_value());  // still running

  Pane().Keys({"M-f", "n"});
  ASSERT_TRUE(Shows("Untitled"));
  Pane().Type("scratch");
  // Quitting asks about the untitled text in front first, then about a.txt; each "n" leads to the
  // next question, and the program ends only after both.
  Pane().Keys({"M-x"});
  ASSERT_TRUE(Shows("Save untitled file?"));
  Pane().Keys({"n"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Keys({"n"});
  ASSERT_EQ(Pane().WaitForExit(), 0);
  EXPECT_EQ(dir.Read("a.txt"), "original\n");
  // Answering no writes nothing, so there is no backup either.
  EXPECT_FALSE(dir.Exists("a.BAK"));
}

}  // namespace
