// The commands of the File, Search and Window menus around the editor windows, low memory
// and a resized screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/memory.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "shell/edit_windows.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"

namespace {

class DesktopCommands : public ShellTest {};

TEST_F(DesktopCommands, ChangeDirectoryDialogCarriesItsHelpContext) {
  Start();
  Command(cmChangeDir);
  Then([this] {
    EXPECT_EQ(App().GetHelpCtx(), 32);
    EXPECT_TRUE(OnScreen("Help"));
  });
  Keys({kbEsc});
  // The context falls back to 0 once the dialog is closed, so the 32 came from the dialog and not
  // from the desktop.
  Then([this] { EXPECT_EQ(App().GetHelpCtx(), 0); });
  RunApp();
}

TEST_F(DesktopCommands, SaveAllCanBeChosenAndDoesNothing) {
  Scratch().Write("a.txt", "on disk");
  Start({"a.txt"});
  Type("typed ");
  Command(cmSaveAll);
  Then([&] {
    EXPECT_TRUE(TView::CommandEnabled(cmSaveAll));
    EXPECT_EQ(Scratch().Read("a.txt"), "on disk");
    EXPECT_TRUE(FocusedEditWindow()->Editor->Modified());
    EXPECT_FALSE(TView::CommandEnabled(cmCloseAll));
  });
  // The text is still modified, so closing its window asks a question, which the 'n' answers.
  Keys({kbAltF3, PlainKeyCode('n')});
  RunApp();
}

TEST_F(DesktopCommands, TileAndCascadeFollowTheVisibleTileableWindows) {
  Scratch().Write("a.txt", "a");
  Scratch().Write("b.txt", "b");
  Start({"a.txt", "b.txt"});
  Command(cmTile);
  Then([] {
    // The two windows share the 80 x 23 desktop without overlapping; the hidden clipboard
    // window takes no part.
    const std::vector<TWindow*> w = Windows();
    // Builds two rectangles from the windows' bounds: the union in both and the overlap in common.
    TRect both = w[0]->GetBounds();
    TRect common = both;
    common.Intersect(w[1]->GetBounds());
    both.Union(w[1]->GetBounds());
    EXPECT_EQ(both.a, DeskTop->GetExtent().a);
    EXPECT_EQ(both.b, DeskTop->GetExtent().b);
    EXPECT_TRUE(common.Empty());
    // The union alone could span the desktop with gaps left inside. With no overlap and areas
    // adding up to 80 * 23 = 1840 cells, the windows must fill it completely.
    EXPECT_EQ(w[0]->Size.x * w[0]->Size.y + w[1]->Size.x * w[1]->Size.y, 80 * 23);
    // The clipboard window still has the full desktop size, so tiling passed over it.
    EXPECT_TRUE(ClipboardWindow->Size == DeskTop->Size);
  });
  Command(cmCascade);
  Then([] {
    const std::vector<TWindow*> w = Windows();
    // The cascade starts with the rearmost window at the corner and sets the front one a column
    // and a row further in.
    EXPECT_EQ(w[1]->Origin, (TPoint{0, 0}));
    EXPECT_EQ(w[0]->Origin, (TPoint{1, 1}));
  });
  // Neither file was changed, so both windows close without a question.
  Keys({kbAltF3, kbAltF3});
  Then([] {
    // Only the hidden clipboard window is left: nothing to tile.
    EXPECT_FALSE(TView::CommandEnabled(cmTile));
    EXPECT_FALSE(TView::CommandEnabled(cmCascade));
  });
  RunApp();
}

TEST_F(DesktopCommands, MenusOfferTheFocusedEditorsCommands) {
  Scratch().Write("a.txt", "alpha\n");
  Start({"a.txt"});
  Keys({kbAltS});
  Then([] {
    const int y = RowOf("Search again");
    ASSERT_GT(y, 0);
    // The offset found in the row text serves as the screen column; adding 1 samples the second
    // letter. Attribute 0x70 is black on light grey, taken here as the look of an item that can be
    // chosen.
    EXPECT_EQ(Attr(static_cast<int>(Row(y).find("Search again")) + 1, y), 0x70);
  });
  Keys({kbEnter});  // "Find...", the first item
  Then([] { EXPECT_TRUE(OnScreen("Text to find")); });
  Keys({kbEsc});
  Keys({kbAltF});
  Then([] {
    const int y = RowOf("Save as...");
    // Here the sampled letter is the 'e' of "Save", three columns into the item.
    EXPECT_EQ(Attr(static_cast<int>(Row(y).find("Save as...")) + 3, y), 0x70);
  });
  Keys({kbEsc});
  Then([] { EXPECT_TRUE(TView::CommandEnabled(cmFind)); });
  RunApp();
}

TEST_F(DesktopCommands, FindReportsATextThatIsNotThere) {
  Scratch().Write("a.txt", "alpha beta\n");
  Start({"a.txt"});
  Command(cmFind);
  Type("zeta");
  Keys({kbEnter});
  Then([] { EXPECT_TRUE(OnScreen("Search string not found.")); });
  // The message box has to be answered before the program can go on.
  Keys({kbEnter});
  Then([] { EXPECT_FALSE(OnScreen("Search string not found.")); });
  RunApp();
}

TEST_F(DesktopCommands, ReplaceWithPromptAsksAtEachMatchAwayFromTheCursor) {
  Scratch().Write("a.txt", "one two one\n");
  Start({"a.txt"});
  Command(cmReplace);
  Type("one");
  Keys({kbTab});
  Type("1");
  // The second Tab leaves the replacement field for the options, three Downs reach the fourth of
  // them, and Space switches it on before Enter accepts the dialog.
  Keys({kbTab, kbDown, kbDown, kbDown, kbSpace, kbEnter});  // "Replace all" on
  Then([] {
    // The cursor is on the text's first line, screen row 2: the prompt goes low.
    EXPECT_TRUE(OnScreen("Replace this occurence?"));
    EXPECT_EQ(RowOf("Information"), 15);
  });
  // Accepts the first match. With "Replace all" on, the search goes on by itself and asks again at
  // the second "one", which the 'n' below leaves alone, giving "1 two one".
  Keys({PlainKeyCode('y')});
  Then([] { EXPECT_TRUE(OnScreen("Replace this occurence?")); });
  Keys({PlainKeyCode('n')});
  Then([] {
    EXPECT_FALSE(OnScreen("Replace this occurence?"));
    EXPECT_EQ(EditorText(FocusedEditWindow()), "1 two one\n");
  });
  Keys({kbAltF3, PlainKeyCode('n')});
  RunApp();
}

TEST_F(DesktopCommands, LowMemoryIsReportedOnceAndNoWindowIsMade) {
  Start();
  // Small views are allocated until LowMemory reports a shortage, so the test needs no fixed
  // figure for the memory available. The vector owns them and must outlive RunApp, since a later
  // step refers to it.
  std::vector<std::unique_ptr<TView>> ballast;
  while (!LowMemory()) ballast.push_back(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  Command(cmNew);
  Then([] {
    EXPECT_TRUE(MessageShown("Not enough memory available to complete operation."));
    EXPECT_TRUE(OnScreen("Error"));
  });
  Keys({kbEnter});
  Then([&] {
    // The single window is the hidden clipboard, so the refused command left nothing behind.
    EXPECT_EQ(Windows().size(), 1u);
    // Frees the memory before the next cmNew, which must then succeed and bring the count to 2.
    ballast.clear();
  });
  Command(cmNew);
  Then([] { EXPECT_EQ(Windows().size(), 2u); });
  RunApp();
}

TEST_F(DesktopCommands, EverythingFollowsAResizedScreen) {
  Scratch().Write("a.txt", "text");
  Start({"a.txt"});
  Then([this] { Backend().PushResize(100, 30); });
  Then([] {
    // Of the 30 rows the menu bar takes the first and the status line the last, row 29, which
    // leaves 28 for the desktop.
    EXPECT_EQ(DeskTop->Size, (TPoint{100, 28}));
    EXPECT_EQ(StatusLine->Origin.y, 29);
    EXPECT_EQ(MenuBar->Size.x, 100);
    ExpectCoversDesktop(FocusedEditWindow());
    // The clipboard window has to follow the new size even while hidden.
    EXPECT_TRUE(ClipboardWindow->Size == (TPoint{100, 28}));
    EXPECT_EQ(Row(29).substr(0, 11), " Alt-X Exit");
  });
  // A window made now is as large as the new desktop.
  Command(cmNew);
  Then([] { ExpectCoversDesktop(FocusedEditWindow()); });
  Keys({kbAltF3});
  RunApp();
}

}  // namespace
