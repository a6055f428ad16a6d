// The find and replace dialogs: their controls in insertion order, which is both the Tab
// order and the order of the data record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "shell/search_dialogs.h"
#include "tests/shell/shell_world.h"

namespace {

enum class Kind { input, label, history, checkBoxes, button };

struct Control {
  Kind kind;
  TRect bounds;
  std::string text;        // label text, button title, or the check boxes joined by '|'
  int linkedInput = -1;    // label and history: which input line (0, 1) they serve
  std::uint16_t number = 0;  // history id, or button command
  bool isDefault = false;
};

std::vector<TView*> InsertionOrder(TDialog& d) {
  std::vector<TView*> views;
  d.ForEach([&](TView* p) {
    if (!dynamic_cast<TFrame*>(p)) views.push_back(p);
  });
  std::reverse(views.begin(), views.end());
  return views;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string s;
  for (const auto& i : items) s += (s.empty() ? "" : "|") + i;
  return s;
}

void ExpectBounds(const TView* v, const TRect& r) {
  const TRect b = v->GetBounds();
  EXPECT_EQ(b.a.x, r.a.x);
  EXPECT_EQ(b.a.y, r.a.y);
  EXPECT_EQ(b.b.x, r.b.x);
  EXPECT_EQ(b.b.y, r.b.y);
}

void ExpectLayout(TDialog& d, const std::vector<Control>& expected) {
  const std::vector<TView*> views = InsertionOrder(d);
  ASSERT_EQ(views.size(), expected.size());
  std::vector<TInputLine*> inputs;
  for (TView* v : views)
    if (auto* in = dynamic_cast<TInputLine*>(v)) inputs.push_back(in);
  for (std::size_t i = 0; i < views.size(); ++i) {
    SCOPED_TRACE(i);
    const Control& c = expected[i];
    TView* v = views[i];
    ExpectBounds(v, c.bounds);
    switch (c.kind) {
      case Kind::input:
        ASSERT_TRUE(dynamic_cast<TInputLine*>(v));
        EXPECT_EQ(static_cast<TInputLine*>(v)->MaxLen, 80);
        break;
      case Kind::label:
        ASSERT_TRUE(dynamic_cast<TLabel*>(v));
        EXPECT_EQ(static_cast<TLabel*>(v)->Text, c.text);
        EXPECT_EQ(static_cast<TLabel*>(v)->Link, inputs.at(c.linkedInput));
        break;
      case Kind::history:
        ASSERT_TRUE(dynamic_cast<THistory*>(v));
        EXPECT_EQ(static_cast<THistory*>(v)->HistoryId, c.number);
        EXPECT_EQ(static_cast<THistory*>(v)->Link, inputs.at(c.linkedInput));
        break;
      case Kind::checkBoxes:
        ASSERT_TRUE(dynamic_cast<TCheckBoxes*>(v));
        EXPECT_EQ(Joined(static_cast<TCheckBoxes*>(v)->Strings), c.text);
        break;
      case Kind::button: {
        auto* b = dynamic_cast<TButton*>(v);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Title, c.text);
        EXPECT_EQ(b->Command, c.number);
        EXPECT_EQ((b->Flags & bfDefault) != 0, c.isDefault);
        break;
      }
    }
  }
  // The focus starts on the first input line.
  EXPECT_EQ(d.Current, inputs.at(0));
}

class SearchDialogsTest : public ShellTest {
 protected:
  void SetUp() override {
    Start();
  }
};

TEST_F(SearchDialogsTest, FindDialogLayout) {
  std::unique_ptr<TDialog> d(BuildFindDialog());
  EXPECT_EQ(d->Title, "Find");
  EXPECT_EQ(d->Size.x, 38);
  EXPECT_EQ(d->Size.y, 12);
  EXPECT_EQ(d->Options & ofCentered, ofCentered);
  ExpectLayout(*d, {
      {Kind::input, TRect(3, 3, 32, 4), ""},
      {Kind::label, TRect(2, 2, 15, 3), "~T~ext to find", 0},
      {Kind::history, TRect(32, 3, 35, 4), "", 0, 10},
      {Kind::checkBoxes, TRect(3, 5, 35, 7), "~C~ase sensitive|~W~hole words only"},
      {Kind::button, TRect(14, 9, 24, 11), "O~K~", -1, cmOK, true},
      {Kind::button, TRect(26, 9, 36, 11), "Cancel", -1, cmCancel, false},
  });
  EXPECT_EQ(d->DataSize(), sizeof(TFindDialogRec));
}

TEST_F(SearchDialogsTest, ReplaceDialogLayout) {
  std::unique_ptr<TDialog> d(BuildReplaceDialog());
  EXPECT_EQ(d->Title, "Replace");
  EXPECT_EQ(d->Size.x, 40);
  EXPECT_EQ(d->Size.y, 16);
  EXPECT_EQ(d->Options & ofCentered, ofCentered);
  ExpectLayout(*d, {
      {Kind::input, TRect(3, 3, 34, 4), ""},
      {Kind::label, TRect(2, 2, 15, 3), "~T~ext to find", 0},
      {Kind::history, TRect(34, 3, 37, 4), "", 0, 10},
      {Kind::input, TRect(3, 6, 34, 7), ""},
      {Kind::label, TRect(2, 5, 12, 6), "~N~ew text", 1},
      {Kind::history, TRect(34, 6, 37, 7), "", 1, 11},
      {Kind::checkBoxes, TRect(3, 8, 37, 12),
       "~C~ase sensitive|~W~hole words only|~P~rompt on replace|~R~eplace all"},
      {Kind::button, TRect(17, 13, 27, 15), "O~K~", -1, cmOK, true},
      {Kind::button, TRect(28, 13, 38, 15), "Cancel", -1, cmCancel, false},
  });
  EXPECT_EQ(d->DataSize(), sizeof(TReplaceDialogRec));
}

// Run on the desktop, the find dialog is centred on it.
TEST_F(SearchDialogsTest, FindDialogShowsCentred) {
  TFindDialogRec rec{};
  Then([] {
    // (80 - 38) / 2 = 21 across, (23 - 12) / 2 = 5 down the desktop, which starts on row 1.
    EXPECT_EQ(RowOf("Find"), 6);
    EXPECT_EQ(Row(6).find('\xC9'), 21u);
    EXPECT_EQ(Row(6 + 11).find('\xC8'), 21u);
    EXPECT_EQ(Row(8, 23, 13), " Text to find");
  });
  Keys({kbEsc});
  EXPECT_EQ(Modal([&] { return App().ExecuteDialog(BuildFindDialog(), &rec); }), cmCancel);
}

}  // namespace
