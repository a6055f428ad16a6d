// The help window and its pane on a headless screen: layout and colours, selecting and
// following cross-references by keys and mouse, scrolling a selection into view, re-wrapping
// on resize, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_volume.h"
#include "help/topic_pane.h"
#include "help/topic_window.h"
#include "platform/app/app_palettes.h"
#include "platform/core/keys.h"
#include "tests/help/help_test_support.h"
#include "tests/support/test_world.h"
#include "tools/helpc/compile.h"

namespace {

// The framework's colour palette and the help window's eight entries behind it.
class THelpPaletteApp : public TApplication {
 public:
  THelpPaletteApp() {
    const TPalette& standard = StandardAppPalette(apColor);
    std::vector<std::uint8_t> entries(standard.Data() + 1, standard.Data() + 1 + standard.Size());
    entries.insert(entries.end(), {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E});
    palette_ = std::make_unique<TPalette>(entries.data(), entries.size());
  }
  TPalette* GetPalette() const override { return palette_.get(); }

 private:
  std::unique_ptr<TPalette> palette_;
};

constexpr std::uint8_t kText = 0x30;
constexpr std::uint8_t kLink = 0x3E;
constexpr std::uint8_t kSelected = 0x1E;
// The pane of a window centred on 80 x 25: the window at (15, 3), the pane 2 and 1 in.
constexpr int kPaneX = 17;
constexpr int kPaneY = 4;

// Three topics: Main (context 2) with two references on its first line, and their targets.
const char* kThreeTopics =
    ".topic Main 2\n"
    "|Line one {Alpha|Second} and {Beta|Third}\n"
    "|second line\n"
    ".topic Second 3\n"
    "|Second topic {Back|Main}\n"
    ".topic Third 4\n"
    "|Third topic\n";

class TopicPaneTest : public HelpTypesTest {
 protected:
  StartedWorld<THelpPaletteApp> env;
  TTopicWindow* window = nullptr;
  TTopicPane* pane = nullptr;

  void OpenBytes(const std::string& file, std::uint16_t context) {
    window = new TTopicWindow(std::make_unique<THelpVolume>(StreamOf(file)), context);
    pane = window->Pane;
    env.App().Insert(window);
  }
  void OpenSource(const std::string& source, std::uint16_t context) {
    const helpc::CompileResult compiled = helpc::CompileHelp({{"test.help", source}});
    ASSERT_TRUE(compiled.Ok()) << compiled.Diagnostics.front().Text();
    OpenBytes(compiled.Bytes, context);
  }
  // A topic of kept lines: line n reads "line n", with a reference to itself on the lines
  // listed.
  void OpenLines(int count, const std::vector<int>& linkLines) {
    std::string source = ".topic Lines 2\n";
    for (int n = 1; n <= count; ++n) {
      source += "|line " + std::to_string(n);
      for (int l : linkLines)
        if (l == n) source += " {ref|Lines}";
      source += "\n";
    }
    OpenSource(source, 2);
  }

  // Sends an event to the window as the modal loop would; true when a view consumed it.
  bool Send(TEvent e) {
    window->HandleEvent(e);
    return e.what == evNothing;
  }
  bool Key(std::uint16_t code) { return Send(TEvent::Key(code)); }
  bool Click(int paneCol, int paneRow, bool doubleClick = false) {
    TEvent e;
    e.what = evMouseDown;
    e.mouse.where = {kPaneX + paneCol, kPaneY + paneRow};
    e.mouse.buttons = mbLeftButton;
    e.mouse.doubleClick = doubleClick;
    return Send(e);
  }
  static std::string PaneRow(int row) {
    return ScreenBuffer.RowText(kPaneY + row).substr(kPaneX, 46);
  }
  static std::uint8_t PaneAttr(int col, int row) {
    return ScreenBuffer.At(kPaneX + col, kPaneY + row).attr;
  }

  // Runs the window modally on the input pushed so far.
  std::uint16_t RunModal() {
    if (window->Owner) window->Owner->Delete(window);
    return env.Modal([this] { return env.App().ExecView(window); });
  }
};

TEST_F(TopicPaneTest, WindowIsCentredWithThePaneInsideAndReferencesColoured) {
  OpenSource(kThreeTopics, 2);
  EXPECT_EQ(window->GetBounds(), TRect(15, 3, 65, 21));
  EXPECT_EQ(pane->GetBounds(), TRect(2, 1, 48, 17));
  EXPECT_NE(env.Row(3).find("Help"), std::string::npos);
  EXPECT_EQ(pane->Limit, TPoint(78, 2));
  EXPECT_EQ(PaneRow(0), "Line one Alpha and Beta" + std::string(23, ' '));
  EXPECT_EQ(PaneRow(1).substr(0, 11), "second line");
  EXPECT_EQ(PaneAttr(0, 0), kText);
  for (int c = 9; c < 14; ++c) EXPECT_EQ(PaneAttr(c, 0), kSelected) << c;
  EXPECT_EQ(PaneAttr(14, 0), kText);
  for (int c = 19; c < 23; ++c) EXPECT_EQ(PaneAttr(c, 0), kLink) << c;
  EXPECT_EQ(PaneAttr(45, 0), kText);
}

TEST_F(TopicPaneTest, PageWithoutReferencesConsumesTabShiftTabAndEnterAndColoursNothing) {
  OpenSource(".topic Plain 2\n|just text\n", 2);
  for (std::uint16_t key : {kbTab, kbShiftTab, kbEnter}) {
    EXPECT_TRUE(Key(key)) << key;
    EXPECT_EQ(pane->CurLink, 1);
  }
  EXPECT_EQ(PaneRow(0).substr(0, 9), "just text");
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 46; ++c) ASSERT_EQ(PaneAttr(c, r), kText) << c << "," << r;
}

TEST_F(TopicPaneTest, TabAndShiftTabGoRoundTheReferences) {
  OpenLines(3, {1, 2, 3});
  struct Step {
    std::uint16_t key;
    int curLink;
  };
  for (Step s : {Step{kbTab, 2},
                 {kbTab, 3},
                 {kbTab, 1},
                 {kbShiftTab, 3},
                 {kbShiftTab, 2},
                 {kbShiftTab, 1}}) {
    EXPECT_TRUE(Key(s.key));
    EXPECT_EQ(pane->CurLink, s.curLink);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(PaneAttr(7, n - 1), n == s.curLink ? kSelected : kLink) << "row " << n;
  }
}

TEST_F(TopicPaneTest, EnterFollowsTheSelectionToTheTopOfTheNewTopic) {
  OpenSource(kThreeTopics, 2);
  Key(kbTab);
  EXPECT_TRUE(Key(kbEnter));
  EXPECT_EQ(PaneRow(0).substr(0, 11), "Third topic");
  EXPECT_EQ(pane->CurLink, 1);
  EXPECT_EQ(pane->Delta, TPoint(0, 0));
  EXPECT_EQ(pane->Limit, TPoint(78, 1));
}

TEST_F(TopicPaneTest, SelectingScrollsByTheRowsNeededToShowTheReference) {
  // References on lines 1, 14, 17 and 30 of 40; the pane shows 16 rows.
  OpenLines(40, {1, 14, 17, 30});
  struct Step {
    std::uint16_t key;
    int topLine;  // Delta's line afterwards
  };
  const Step steps[] = {
      {kbTab, 0},        // line 14 is in view
      {kbTab, 1},        // line 17, just below the bottom row, becomes the bottom row
      {kbTab, 14},       // line 30
      {kbShiftTab, 14},  // line 17 is in view
      {kbShiftTab, 13},  // line 14, just above the top row, becomes the top row
      {kbShiftTab, 0},   // line 1
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(pane->Delta.y, s.topLine) << "CurLink " << pane->CurLink;
    EXPECT_EQ(pane->VScrollBar->Value, s.topLine);
  }
}

TEST_F(TopicPaneTest, SelectingScrollsSidewaysOneColumnBeyondTheReferencesEnd) {
  std::string far(50, '.');
  OpenSource(".topic Wide 2\n|{near|Wide}\n|" + far + "{far away|Wide}\n", 2);
  Key(kbTab);
  EXPECT_EQ(pane->Delta.x, 50 + 8 - 46 + 1);
  Key(kbTab);
  EXPECT_EQ(pane->Delta.x, 0);
}

TEST_F(TopicPaneTest, ReferencePartlyScrolledAwayIsColouredFromThePanesFirstColumn) {
  OpenSource(".topic Left 2\n|x{abcde|Left} rest\n", 2);
  pane->ScrollTo(3, 0);
  EXPECT_EQ(PaneRow(0).substr(0, 9), "cde rest ");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(PaneAttr(c, 0), kSelected) << c;
  EXPECT_EQ(PaneAttr(3, 0), kText);
}

TEST_F(TopicPaneTest, ClicksSelectOnTheReferenceOnlyAndADoubleClickFollows) {
  OpenSource(kThreeTopics, 2);
  // "Beta" covers columns 19 to 22 of the first row.
  EXPECT_FALSE(Click(23, 0));
  EXPECT_EQ(pane->CurLink, 1);
  EXPECT_TRUE(Click(22, 0));
  EXPECT_EQ(pane->CurLink, 2);
  EXPECT_EQ(PaneAttr(19, 0), kSelected);
  EXPECT_EQ(PaneAttr(9, 0), kLink);
  EXPECT_EQ(PaneRow(0).substr(0, 9), "Line one ");
  EXPECT_TRUE(Click(9, 0, true));
  EXPECT_EQ(PaneRow(0).substr(0, 12), "Second topic");
  EXPECT_EQ(pane->CurLink, 1);
}

TEST_F(TopicPaneTest, ReferenceSplitByWrappingIsColouredOnItsFirstLineOnly) {
  // 40 x, then "link text here": the line breaks after "link ", inside the reference
  // "link text" (text positions 42 to 50).
  auto page = MakePage({{true, std::string(40, 'x') + " link text here"}});
  page->AppendLink({2, 42, 9});
  OpenBytes(HelpFileOf({{2, page.get()}}), 2);
  EXPECT_EQ(PaneRow(0), std::string(40, 'x') + " link ");
  EXPECT_EQ(PaneRow(1).substr(0, 10), "text here ");
  for (int c = 41; c < 46; ++c) EXPECT_EQ(PaneAttr(c, 0), kSelected) << c;
  EXPECT_EQ(PaneAttr(40, 0), kText);
  EXPECT_EQ(PaneAttr(0, 1), kText);
}

TEST_F(TopicPaneTest, ResizingRewrapsAndKeepsTheSelection) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  OpenSource(".topic Long 2\n" + words + "{one|Long} {two|Long}\n", 2);
  Key(kbTab);
  const int narrowLines = pane->Limit.y;
  window->Locate(TRect(0, 1, 80, 24));
  EXPECT_EQ(pane->Size, TPoint(76, 21));
  EXPECT_LT(pane->Limit.y, narrowLines);
  EXPECT_EQ(pane->Limit.y, pane->GetPage().GetLineCount());
  EXPECT_EQ(pane->GetPage().GetWrapWidth(), 76);
  EXPECT_EQ(pane->Limit.x, 78);
  EXPECT_EQ(pane->CurLink, 2);
}

// The scroll position a width gives back is where the user left the text: a wider window
// (fewer lines) pulls the view up, the width before puts it back. The page was laid out
// after the scroller had placed itself, so the pulled-up position stuck.
TEST_F(TopicPaneTest, AWidthGivesBackTheScrollPositionItHad) {
  std::string words;
  for (int i = 0; i < 200; ++i) words += "word" + std::to_string(i) + " ";
  OpenSource(".topic Long 2\n" + words + "\n", 2);
  const TRect narrow = window->GetBounds();
  pane->ScrollTo(0, pane->Limit.y);
  const TPoint bottom = pane->Delta;
  ASSERT_GT(bottom.y, 0);
  window->Locate(TRect(0, narrow.a.y, 80, narrow.b.y));
  EXPECT_EQ(pane->Delta.y, pane->Limit.y - pane->Size.y);
  EXPECT_LT(pane->Delta.y, bottom.y);
  window->Locate(narrow);
  EXPECT_EQ(pane->Delta, bottom);
  const std::string top = pane->GetPage().FetchLine(bottom.y + 1);
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(PaneRow(0).substr(0, top.size()), top);
}

TEST_F(TopicPaneTest, EscAndTheCloseIconEndTheModalRunWithClose) {
  OpenSource(kThreeTopics, 2);
  env.Backend().PushKey(kbEsc);
  EXPECT_EQ(RunModal(), cmClose);

  // The close icon of the frame: columns 2 to 4 of the window's top row.
  env.Backend().PushMouse({15 + 3, 3}, mbLeftButton);
  env.Backend().PushMouse({15 + 3, 3}, 0);
  EXPECT_EQ(RunModal(), cmClose);
  delete window;
}

TEST_F(TopicPaneTest, ContextWithoutTopicShowsTheBuiltInTopic) {
  OpenSource(".topic Only 7\n|only\n", 9);
  EXPECT_EQ(PaneRow(0), std::string(46, ' '));
  EXPECT_EQ(PaneRow(1).substr(0, 35), " No help available in this context.");
}

}  // namespace
