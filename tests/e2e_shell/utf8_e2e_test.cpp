// UTF-8 in a terminal: a UTF-8 text with accents and box lines shown, edited and saved as
// UTF-8; UTF-8 file names in the title and the file dialog; a copy reaching the terminal's
// clipboard as one OSC 52 sequence by default, and none where it must not go.
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

using tmuxtest::WaitUntil;

TEST_F(ShellE2E, AUtf8TextWithAccentsAndBoxLinesIsShownEditedAndSavedAsUtf8) {
  const std::string text = "┌──────┐\n│Café  │\n└──────┘\n";
  dir.Write("menu.txt", text);
  Launch("menu.txt");
  ASSERT_TRUE(Shows("│Café  │"));
  PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.Row(2, 1, 8), "┌──────┐");
  EXPECT_EQ(s.Row(4, 1, 8), "└──────┘");
  EXPECT_NE(s.Row(1).find(" " + dir.File("menu.txt") + " "), std::string::npos) << s.Row(1);
  Pane().Keys({"Down", "End"});
  Pane().Type("ü");
  ASSERT_TRUE(Shows("│Café  │ü"));
  Pane().Keys({"BSpace", "BSpace"});  // ü, then the box line: one character each
  Pane().Type("ñ");
  ASSERT_TRUE(Shows("│Café  ñ"));
  Pane().Keys({"F2"});
  const std::string expected = "┌──────┐\n│Café  ñ\n└──────┘\n";
  EXPECT_TRUE(WaitUntil([&] { return dir.Read("menu.txt") == expected; }, 5000))
      << dir.Read("menu.txt");
  EXPECT_EQ(dir.Read("menu.BAK"), text);
  QuitCleanly();
}

TEST_F(ShellE2E, Utf8FileNamesShowInTheTitleAndTheFileDialogAndOpen) {
  dir.Write("Übung.txt", "first\n");
  dir.Write("naïve.txt", "second\n");
  dir.Write("日本語.txt", "third\n");  // wide characters, listed last
  Launch("Übung.txt");
  ASSERT_TRUE(Shows(dir.File("Übung.txt")));
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Type("*.txt");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("naïve.txt"));
  EXPECT_TRUE(Pane().Capture().Shows("Übung.txt"));
  EXPECT_TRUE(Pane().Capture().Shows("日本語.txt")) << Pane().Capture().Text();
  // The list (sorted by bytes: "n" before "Ü"), its first entry, opened.
  Pane().Keys({"Tab"});
  ASSERT_TRUE(Shows(dir.Path() + "/*.txt"));  // the pane's path line
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("second"));
  EXPECT_NE(Pane().Capture().Row(1).find(dir.File("naïve.txt")), std::string::npos)
      << Pane().Capture().Text();
  QuitCleanly();
}

// Inside tmux the sequence goes out by default; tmux takes it with set-clipboard on.
TEST_F(ShellE2E, ACopySendsOneOsc52SequenceHoldingTheSelection) {
  dir.Write("a.txt", "Café crème\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("Café crème"));
  Pane().Server().Run({"set-option", "-g", "set-clipboard", "on"});
  Pane().Keys({"S-Right", "S-Right", "S-Right", "S-Right", "C-IC"});
  std::string buffers;
  EXPECT_TRUE(WaitUntil(
      [&] {
        buffers = Pane().Server().Output({"list-buffers", "-F", "#{buffer_name}"});
        return !buffers.empty();
      },
      5000));
  std::istringstream names(buffers);
  int count = 0;
  for (std::string name; std::getline(names, name);) count += !name.empty();
  EXPECT_EQ(count, 1) << buffers;  // one sequence made one buffer
  EXPECT_EQ(Pane().Server().Output({"show-buffer"}), "Café");
  QuitCleanly();
}

// Where the terminal is not known to take it (screen, here) or the setting says no, a copy
// reaches the clipboard window only.
TEST_F(ShellE2E, NoOsc52SequenceWhereItMustNotGo) {
  dir.Write("a.txt", "Café crème\n");
  for (const char* how : {"env -u TMUX TERM=screen", "DRAVLEX_OSC52=0"}) {
    SCOPED_TRACE(how);
    LaunchCommand(std::string(how) + " " + Program() + " a.txt");
    ASSERT_TRUE(Shows("Café crème"));
    Pane().Server().Run({"set-option", "-g", "set-clipboard", "on"});
    Pane().Keys({"S-Right", "S-Right", "S-Right", "S-Right", "C-IC", "M-e", "s"});
    ASSERT_TRUE(Shows("Clipboard"));
    EXPECT_EQ(Pane().Server().Output({"list-buffers", "-F", "#{buffer_name}"}), "");
    Pane().Keys({"M-F3"});
    QuitCleanly();
  }
}

// A UTF-8 text of many scripts in tmux: it shows as its characters, the cursor stands
// where tmux draws each one after moves, and typing and a paste save as UTF-8; a code
// page 437 art file next to it keeps its bytes.
TEST_F(ShellE2E, AUtf8TextOfManyScriptsShowsMovesAndSavesAsItsCharacters) {
  // It’s — €5 漢字 😀 café (the é combined) !
  const std::string line =
      "It\xE2\x80\x99s \xE2\x80\x94 \xE2\x82\xAC"
      "5 \xE6\xBC\xA2\xE5\xAD\x97 "
      "\xF0\x9F\x98\x80 cafe\xCC\x81!";
  dir.Write("many.txt", line + "\n");
  const std::string art = "\xDB\xDB\xB2\xB1\xB0 \x82t\x82\r\n";
  dir.Write("art.txt", art);
  Launch("many.txt");
  ASSERT_TRUE(
      Shows("It\xE2\x80\x99s \xE2\x80\x94 \xE2\x82\xAC"
            "5 \xE6\xBC\xA2\xE5\xAD\x97"));
  PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.At(11, 2).glyph, "\xE6\xBC\xA2");
  EXPECT_EQ(s.At(12, 2).glyph, "");  // its right half
  EXPECT_EQ(s.At(16, 2).glyph, "\xF0\x9F\x98\x80");
  EXPECT_EQ(s.At(22, 2).glyph, "e\xCC\x81");
  // The text starts at column 1; after each move the terminal's cursor stands on the
  // cell where the character after it is drawn.
  const struct {
    const char* key;
    int column;
  } moves[] = {{"End", 24},  {"Left", 23}, {"Left", 22}, {"C-Left", 19}, {"C-Left", 11},
               {"Left", 10}, {"Left", 9},  {"Home", 1},  {"C-Right", 4}};
  for (const auto& m : moves) {
    Pane().Keys({m.key});
    EXPECT_TRUE(
        WaitUntil([&] { return Pane().Query("#{cursor_x}") == std::to_string(m.column); }, 3000))
        << m.key << " to " << m.column << ", cursor at " << Pane().Query("#{cursor_x}");
  }
  // Typed and pasted characters, then a Backspace over the combined é: one character.
  Pane().Keys({"End", "Left"});
  Pane().Keys({"BSpace"});
  Pane().Type("\xC3\xA8");
  Pane().Server().Run({"set-buffer", "\xE2\x80\x9C\xE5\xAD\x97\xF0\x9F\x91\x8D\xE2\x80\x9D"});
  Pane().Server().Run({"paste-buffer", "-p"});
  ASSERT_TRUE(Shows("caf\xC3\xA8\xE2\x80\x9C\xE5\xAD\x97\xF0\x9F\x91\x8D\xE2\x80\x9D!"));
  Pane().Keys({"F2"});
  const std::string expected =
      "It\xE2\x80\x99s \xE2\x80\x94 \xE2\x82\xAC"
      "5 \xE6\xBC\xA2\xE5\xAD\x97 "
      "\xF0\x9F\x98\x80 caf\xC3\xA8\xE2\x80\x9C\xE5\xAD\x97\xF0\x9F\x91\x8D\xE2\x80\x9D!\n";
  EXPECT_TRUE(WaitUntil([&] { return dir.Read("many.txt") == expected; }, 5000))
      << dir.Read("many.txt");
  // The art file, opened, shown and saved unchanged.
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Type("art.txt");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(
      Shows("\xE2\x96\x88\xE2\x96\x88\xE2\x96\x93\xE2\x96\x92\xE2\x96\x91 \xC3\xA9t\xC3\xA9"));
  Pane().Keys({"End"});
  EXPECT_TRUE(WaitUntil([&] { return Pane().Query("#{cursor_x}") == "10"; }, 3000));
  Pane().Keys({"F2"});
  EXPECT_EQ(dir.Read("art.txt"), art);
  QuitCleanly();
}

// The clusters terminals draw at different widths, in tmux: a flag (two columns, as tmux
// and the emulator draw it), a ZWJ family, a heart with its emoji selector and a thumb
// with a skin tone (each shown as the part every terminal draws alike: the first emoji,
// the heart and thumb alone). The cursor stands where tmux drew each after moves across
// lines and clicks on either half, and a Delete takes a whole cluster.
TEST_F(ShellE2E, ClustersTerminalsDrawDifferentlyShowAsTheirCommonPart) {
  const std::string line1 =
      "\U0001F1E9\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467 "
      "\u2764\uFE0F \U0001F44D\U0001F3FB x";
  const std::string line2 = "\u65E5\u672C\u8A9E\u306Etext";  // 日本語のtext
  dir.Write("emoji.txt", line1 + "\n" + line2 + "\n");
  Launch("emoji.txt");
  ASSERT_TRUE(Shows("text"));
  PaneScreen s = Pane().Capture();
  // The text's columns start at 1 and its lines at row 2.
  EXPECT_EQ(s.At(4, 2).glyph, "\U0001F468");
  EXPECT_EQ(s.At(7, 2).glyph, "\u2764");
  EXPECT_EQ(s.At(9, 2).glyph, "\U0001F44D");
  EXPECT_EQ(s.At(12, 2).glyph, "x");
  EXPECT_EQ(s.At(3, 3).glyph, "\u672C");
  auto cursorOn = [&](int column, int line) {
    const std::string want = std::to_string(column + 1) + "," + std::to_string(line + 2);
    std::string at;
    const bool there =
        WaitUntil([&] { return (at = Pane().Query("#{cursor_x},#{cursor_y}")) == want; }, 3000);
    return there ? ::testing::AssertionSuccess()
                 : ::testing::AssertionFailure() << "cursor at " << at << ", not " << want;
  };
  // Keys (sent at once), and where the cursor is after them: back onto the thumb, the
  // family and the flag, forward onto the family, down into the middle of 本 and up to the
  // column wanted, down into 語 and up from the end of line 1.
  const struct {
    std::vector<std::string> keys;
    int column, line;
  } moves[] = {{{"End"}, 12, 0},
               {{"Left", "Left", "Left"}, 8, 0},
               {{"Left", "Left", "Left", "Left"}, 3, 0},
               {{"Left", "Left"}, 0, 0},
               {{"Right", "Right", "Down"}, 2, 1},
               {{"Up"}, 3, 0},
               {{"Right", "Down"}, 4, 1},
               {{"End", "Up"}, 12, 0}};
  for (const auto& m : moves) {
    std::vector<std::string> command = {"send-keys"};
    command.insert(command.end(), m.keys.begin(), m.keys.end());
    Pane().Server().Run(command);
    ASSERT_TRUE(cursorOn(m.column, m.line)) << m.keys.size() << " keys from " << m.keys[0];
  }
  // Either half of the family, of 本, of the thumb; then Delete takes the thumb whole.
  const struct { int x, y, column, line; } clicks[] = {{5, 2, 3, 0}, {4, 3, 2, 1}, {10, 2, 8, 0}};
  for (const auto& c : clicks) {
    Pane().Click(c.x, c.y);
    ASSERT_TRUE(cursorOn(c.column, c.line)) << "click on " << c.x << "," << c.y;
  }
  Pane().Keys({"DC", "F2"});
  const std::string expected =
      "\U0001F1E9\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F  x\n" + line2 +
      "\n";
  EXPECT_TRUE(WaitUntil([&] { return dir.Read("emoji.txt") == expected; }, 5000))
      << dir.Read("emoji.txt");
  QuitCleanly();
}

}  // namespace
