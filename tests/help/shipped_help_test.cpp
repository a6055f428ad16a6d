// The help file the build ships, KLVHELP.HLP, read back as the help window would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "help/help_volume.h"
#include "platform/menus/menus_const.h"
#include "shell/program_windows.h"
#include "shell/shell_commands.h"
#include "tests/help/help_test_support.h"
#include "tools/helpc/context_names.h"

namespace {

constexpr int kPaneWidth = 46;  // the help window's pane at its default size

class ShippedHelpTest : public HelpTypesTest {
 protected:
  void SetUp() override {
    HelpTypesTest::SetUp();
    volume_ = std::make_unique<THelpVolume>(
        FileStreamOf(std::string(DRAVLEX_BINARY_DIR) + "/KLVHELP.HLP"));
    ASSERT_TRUE(volume_->GetStream().Ok()) << "KLVHELP.HLP missing or unreadable";
  }

  bool HasOwnTopic(std::uint16_t context) const {
    const auto& contexts = volume_->GetTable()->GetContexts();
    const auto entries = contexts.begin() + volume_->GetTable()->GetEntryCount();
    return std::find(contexts.begin(), entries, context) != entries &&
           volume_->GetTable()->TopicPos(context) > 0;
  }

  std::set<std::uint16_t> TargetsOf(std::uint16_t context) {
    auto page = volume_->ReadTopic(context);
    std::set<std::uint16_t> targets;
    for (const TTopicLink& l : page->GetLinks()) targets.insert(l.Target);
    return targets;
  }

  // Whether a link from `from` leads to the topic of `to`, which may be reached through
  // another context of the same topic.
  bool Leads(std::uint16_t from, std::uint16_t to) {
    // Positions are compared, not numbers: if a topic names 0xFF01 and 13, a link to 0xFF01 also
    // leads to 13. The answer means something only when `to` has a topic of its own, since
    // otherwise this is the position of a neighbour.
    const std::int32_t pos = volume_->GetTable()->TopicPos(to);
    for (std::uint16_t t : TargetsOf(from))
      if (volume_->GetTable()->TopicPos(t) == pos) return true;
    return false;
  }

  std::unique_ptr<THelpVolume> volume_;
};

// Editor windows show the contents: from there, and from the Edit menu, a newcomer finds
// the editing keys.
TEST_F(ShippedHelpTest, TheEditingKeysAreReachedFromTheContentsAndTheEditMenu) {
  EXPECT_TRUE(Leads(hcNoContext, hcEditingKeys));
  EXPECT_TRUE(Leads(hcEditMenu, hcEditingKeys));
  auto page = volume_->ReadTopic(hcEditingKeys);
  page->SetWrapWidth(kPaneWidth);
  std::string text;  // the wrapped lines joined again, one blank between words
  for (int n = 1; n <= page->GetLineCount(); ++n)
    for (char c : page->FetchLine(n) + " ")
      if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  for (const char* point :
       {"Ctrl+V switches", "Shift+Ins is every terminal's own paste", "Ctrl+PgUp"})
    EXPECT_NE(text.find(point), std::string::npos) << point;
}

TEST_F(ShippedHelpTest, EveryNamedContextHasATopicOfItsOwn) {
  for (const helpc::NamedContext& c : helpc::ContextNames()) {
    EXPECT_TRUE(HasOwnTopic(c.Number)) << c.Name;
    auto page = volume_->ReadTopic(c.Number);
    page->SetWrapWidth(kPaneWidth);
    EXPECT_NE(page->FetchLine(2), " No help available in this context.") << c.Name;
    // Checked after ReadTopic, which leaves its error in the stream status.
    EXPECT_TRUE(volume_->GetStream().Ok()) << c.Name;
  }
}

TEST_F(ShippedHelpTest, EveryCrossReferenceLeadsToATopicAndLiesInItsText) {
  const TContextTable& table = *volume_->GetTable();
  int links = 0;
  for (std::uint16_t context : table.GetContexts()) {
    auto page = volume_->ReadTopic(context);
    // The width comes first because the line and column of a reference depend on where the lines
    // are cut.
    page->SetWrapWidth(kPaneWidth);
    const int lines = page->GetLineCount();
    for (int n = 1; n <= page->GetLinkCount(); ++n, ++links) {
      // GetLinks is indexed from 0, while GetLink below counts from 1.
      const TTopicLink& link = page->GetLinks()[n - 1];
      EXPECT_TRUE(HasOwnTopic(link.Target)) << "context " << context << " link " << n;
      EXPECT_GE(link.TextPos, 1);
      // TextPos counts from 1, so the last character of the text lies at GetTextLen itself.
      EXPECT_LE(static_cast<std::size_t>(link.TextPos), page->GetTextLen());
      const TLinkPlace place = page->GetLink(n);
      ASSERT_GE(place.Place.y, 1);
      ASSERT_LE(place.Place.y, lines);
      // The reference stands whole on its line.
      EXPECT_LE(place.Place.x + place.Span, static_cast<int>(page->FetchLine(place.Place.y).size()))
          << "context " << context << " link " << n;
    }
  }
  // Without this, a file that had lost all its references would pass.
  EXPECT_GT(links, 0);
}

TEST_F(ShippedHelpTest, LinesFitThePaneWithoutScrolling) {
  for (std::uint16_t context : volume_->GetTable()->GetContexts()) {
    auto page = volume_->ReadTopic(context);
    page->SetWrapWidth(kPaneWidth);
    for (const std::string& line : AllLines(*page)) {
      const std::size_t shown = line.find_last_not_of(' ') + 1;  // a broken line keeps its blank
      EXPECT_LE(shown, static_cast<std::size_t>(kPaneWidth))
          << "context " << context << ": " << line;
    }
  }
}

// The accessories' item and window contexts, taken from the program's table while compiling
// (this test reads the shipped file, it does not link the accessories).
template <TNamedContext TAccessoryType::*Which>
constexpr auto AccessoryContexts() {
  std::array<std::uint16_t, ProgramAccessories.size()> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i)
    numbers[i] = (ProgramAccessories[i].*Which).Number;
  return numbers;
}
constexpr auto kAccessoryItems = AccessoryContexts<&TAccessoryType::ItemHelp>();
constexpr auto kAccessoryWindows = AccessoryContexts<&TAccessoryType::WindowHelp>();

struct MenuItems {
  const char* menu;
  std::uint16_t menuContext;
  std::vector<std::uint16_t> items;
};

std::vector<std::uint16_t> SystemItems() {
  std::vector<std::uint16_t> items{hcAboutItem};
  items.insert(items.end(), kAccessoryItems.begin(), kAccessoryItems.end());
  return items;
}

TEST_F(ShippedHelpTest, MenusLeadToTheirItemsAndItemsBackToTheirMenu) {
  // clang-format off
  const MenuItems menus[] = {
      {"system", hcSystemMenu, SystemItems()},
      {"file", hcFileMenu, {hcNew, hcOpen, hcSave, hcSaveAs, hcSaveAll, hcChangeDir, hcDosShell, hcExit}},
      {"edit", hcEditMenu, {hcUndo, hcCut, hcCopy, hcPaste, hcClear, hcShowClipboardItem}},
      {"search", hcSearchMenu, {hcFindItem, hcReplaceItem, hcSearchAgainItem}},
      {"window", hcWindowMenu, {hcTile, hcCascade, hcCloseAll, hcResize, hcZoom, hcNext, hcPrev, hcClose}},
      {"options", hcOptionsMenu, {hcMouseItem, hcColorsItem, hcSaveDesktopItem, hcRetrieveDesktopItem}},
  };
  // clang-format on
  for (const MenuItems& m : menus)
    for (std::uint16_t item : m.items) {
      EXPECT_TRUE(Leads(m.menuContext, item)) << m.menu << " menu to item " << item;
      EXPECT_TRUE(Leads(item, m.menuContext)) << "item " << item << " to the " << m.menu << " menu";
    }
}

TEST_F(ShippedHelpTest, AccessoriesLeadToOneAnother) {
  for (std::uint16_t from : kAccessoryWindows)
    for (std::uint16_t to : kAccessoryWindows)
      if (from != to) {
        EXPECT_TRUE(Leads(from, to)) << from << " to " << to;
      }
}

}  // namespace

namespace {

// Tab always has somewhere to go, and from anywhere the contents (the desktop's topic) are
// one reference away; the contents lead to every menu.
TEST_F(ShippedHelpTest, EveryTopicLeadsBackToTheContentsAndTheContentsToTheMenus) {
  for (std::uint16_t context : volume_->GetTable()->GetContexts()) {
    EXPECT_GT(volume_->ReadTopic(context)->GetLinkCount(), 0) << "context " << context;
    if (volume_->GetTable()->TopicPos(context) != volume_->GetTable()->TopicPos(hcNoContext)) {
      EXPECT_TRUE(Leads(context, hcNoContext)) << "context " << context;
    }
  }
  for (std::uint16_t menu :
       {hcSystemMenu, hcFileMenu, hcEditMenu, hcSearchMenu, hcWindowMenu, hcOptionsMenu})
    EXPECT_TRUE(Leads(hcNoContext, menu)) << menu;
}

}  // namespace
