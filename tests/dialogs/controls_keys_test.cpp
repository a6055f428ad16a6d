// Buttons, clusters and labels under keys and the mouse.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "tests/support/packed_field.h"
#include "tests/support/test_world.h"

namespace {

constexpr std::uint16_t cmProbe = 300;  // above 255: never disabled
constexpr std::uint16_t cmSwitchable = 200;

// Remembers the broadcasts that reach it.
class TRecorder : public TView {
 public:
  explicit TRecorder(const TRect& r) : TView(r) { EventMask |= evBroadcast; }
  void HandleEvent(TEvent& e) override {
    if (e.what == evBroadcast) seen.push_back({e.message.command, e.message.infoPtr});
  }
  std::vector<std::pair<std::uint16_t, void*>> seen;
};

// The find dialog's shape: an input line, its label, check boxes, OK and Cancel.
struct FindLike {
  TDialog* d;
  TInputLine* line;
  TCheckBoxes* boxes;
  TButton* ok;
  TButton* cancel;
};
FindLike MakeFindLike() {
  FindLike f;
  f.d = new TDialog(TRect(0, 0, 38, 12), "Find");
  f.d->Options |= ofCentered;
  f.line = new TInputLine(TRect(3, 3, 32, 4), 80);
  f.d->Insert(f.line);
  f.d->Insert(new TLabel(TRect(2, 2, 15, 3), "~T~ext to find", f.line));
  f.boxes = new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"});
  f.d->Insert(f.boxes);
  f.ok = new TButton(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault);
  f.d->Insert(f.ok);
  f.cancel = new TButton(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal);
  f.d->Insert(f.cancel);
  f.d->SelectNext(false);
  return f;
}

#pragma pack(push, 1)
struct FindRec {
  std::uint8_t len;
  char text[255];  // a line of 80 characters holds up to 255 bytes of UTF-8
  std::uint16_t options;
};
#pragma pack(pop)

class ControlKeys : public WorldTest {};

TEST_F(ControlKeys, PlainHotLetterGoesToTheFocusedLineAltPresses) {
  FindLike f = MakeFindLike();
  Type("kw");      // typed into the line, not the OK button's K or the W box
  Keys({kbAltW});  // the box, from anywhere
  Keys({kbAltK});
  FindRec rec{};
  EXPECT_EQ(Run(f.d, &rec), cmOK);
  EXPECT_EQ(std::string(rec.text, rec.len), "kw");
  EXPECT_EQ(Copy(rec.options), 2);
}

TEST_F(ControlKeys, PlainHotLettersWorkWhenFocusIsOnAControlWithoutText) {
  FindLike f = MakeFindLike();
  Keys({kbTab});            // to the check boxes
  Type("c");                // their own item
  Keys({kbDown, kbSpace});  // the second item
  Then([&] { EXPECT_EQ(f.boxes->Value, 3u); });
  Type("t");  // the label: back to the line
  Then([&] { EXPECT_TRUE(f.line->GetState(sfFocused)); });
  Keys({kbTab});
  Type("k");  // the OK button, the focused cluster not taking it
  FindRec rec{};
  EXPECT_EQ(Run(f.d, &rec), cmOK);
  EXPECT_EQ(Copy(rec.options), 3);
}

TEST_F(ControlKeys, ClickOnLabelFocusesItsControl) {
  FindLike f = MakeFindLike();
  Keys({kbTab});
  Then([&] { EXPECT_FALSE(f.line->GetState(sfFocused)); });
  // The centred dialog's label text starts at screen (21 + 3, 6 + 2).
  Click({26, 8});
  Then([&] { EXPECT_TRUE(f.line->GetState(sfFocused)); });
  Keys({kbEsc});
  EXPECT_EQ(Run(f.d, nullptr), cmCancel);
}

TEST_F(ControlKeys, EnterPressesFocusedButtonWhichTakesTheDefaultLook) {
  FindLike f = MakeFindLike();
  Keys({kbTab, kbTab, kbTab});  // line -> boxes -> OK -> Cancel
  Then([&] {
    EXPECT_TRUE(f.cancel->GetState(sfFocused));
    EXPECT_TRUE(f.cancel->AmDefault);
    EXPECT_FALSE(f.ok->AmDefault);
  });
  Keys({kbShiftTab});
  Then([&] {
    EXPECT_TRUE(f.ok->AmDefault);
    EXPECT_FALSE(f.cancel->AmDefault);
  });
  Keys({kbTab, kbEnter});
  FindRec rec{};
  EXPECT_EQ(Run(f.d, &rec), cmCancel);
}

TEST_F(ControlKeys, SpacePressesFocusedButtonAndEscCancelsWithoutCancelButton) {
  FindLike f = MakeFindLike();
  Keys({kbTab, kbTab, kbSpace});
  FindRec rec{};
  EXPECT_EQ(Run(f.d, &rec), cmOK);
  auto* bare = new TDialog(TRect(0, 0, 20, 6), "Bare");
  bare->Insert(new TInputLine(TRect(2, 2, 18, 3), 5));
  Keys({kbEsc});
  EXPECT_EQ(Run(bare, nullptr), cmCancel);
}

TEST_F(ControlKeys, ButtonFollowsItsCommandsState) {
  TView::DisableCommand(cmSwitchable);
  auto* d = new TDialog(TRect(0, 0, 30, 8), "D");
  auto* b = new TButton(TRect(2, 2, 12, 4), "~G~o", cmSwitchable, bfNormal);
  auto* rec = new TRecorder(TRect(0, 0, 1, 1));
  d->Insert(rec);
  d->Insert(b);
  DeskTop->Insert(d);
  EXPECT_TRUE(b->GetState(sfDisabled));
  TEvent alt = TEvent::Key(kbAltG);
  d->HandleEvent(alt);
  EXPECT_NE(alt.what, evNothing) << "a disabled button took its hot key";
  TView::EnableCommand(cmSwitchable);
  TEvent changed = TEvent::Command(evBroadcast, cmCommandSetChanged);
  d->HandleEvent(changed);
  EXPECT_FALSE(b->GetState(sfDisabled));
  b->Flags |= bfBroadcast;
  alt = TEvent::Key(kbAltG);
  d->HandleEvent(alt);
  EXPECT_EQ(alt.what, evNothing);
  ASSERT_FALSE(rec->seen.empty());
  EXPECT_EQ(rec->seen.back(), std::make_pair(cmSwitchable, static_cast<void*>(b)));
  delete d;
}

TEST_F(ControlKeys, UnselectableBroadcastButtonPressedByMouseKeepsFocus) {
  auto* d = new TDialog(TRect(0, 0, 30, 8), "Calc");
  auto* line = new TInputLine(TRect(2, 5, 20, 6), 10);
  auto* rec = new TRecorder(TRect(0, 0, 1, 1));
  auto* key = new TButton(TRect(2, 2, 7, 4), "7", cmProbe, bfBroadcast);
  key->Options &= static_cast<std::uint16_t>(~ofSelectable);
  d->Insert(rec);
  d->Insert(key);
  d->Insert(line);
  auto presses = [&] {
    int n = 0;
    for (const auto& [command, info] : rec->seen) n += command == cmProbe && info == key;
    return n;
  };
  // The dialog sits at the desktop's origin: the button's face starts at screen (2, 3).
  Click({4, 3});
  Then([&] {
    EXPECT_EQ(presses(), 1);
    EXPECT_TRUE(line->GetState(sfFocused));
  });
  // Released outside the button: no press.
  Then([&] {
    Backend().PushMouse({4, 3}, mbLeftButton);
    Backend().PushMouse({20, 3}, mbLeftButton);
    Backend().PushMouse({20, 3}, 0);
  });
  Then([&] { EXPECT_EQ(presses(), 1); });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
}

TEST_F(ControlKeys, RadioArrowsChooseSkippingDisabledAndWrapping) {
  auto* d = new TDialog(TRect(0, 0, 30, 8), "R");
  auto* r = new TRadioButtons(TRect(2, 2, 28, 5), {"~O~ne", "~T~wo", "T~h~ree"});
  d->Insert(r);
  DeskTop->Insert(d);
  r->SetButtonState(0x2, false);
  struct Step {
    std::uint16_t key;
    std::uint32_t value;
  };
  const Step steps[] = {{kbDown, 2}, {kbDown, 0}, {kbUp, 2}, {kbAltT, 2}, {kbAltO, 0}};
  for (const Step& s : steps) {
    TEvent e = TEvent::Key(s.key);
    d->HandleEvent(e);
    EXPECT_EQ(r->Value, s.value) << std::hex << s.key;
    EXPECT_EQ(r->Sel, static_cast<int>(s.value));
  }
  std::uint16_t word = 1;
  r->SetData(&word);  // the data names a disabled item: the value holds, the focus stays put
  EXPECT_EQ(r->Value, 1u);
  EXPECT_EQ(r->Sel, 0);
  delete d;
}

TEST_F(ControlKeys, ClickTogglesTheCheckBoxUnderTheMouse) {
  auto* d = new TDialog(TRect(0, 0, 40, 8), "C");
  auto* c = new TCheckBoxes(TRect(2, 2, 38, 4), {"~F~irst", "~S~econd"});
  d->Insert(c);
  // The second item's text at dialog row 3 (screen row 4); the gap right of it hits nothing.
  Click({9, 4});
  Click({30, 4});
  Then([&] { EXPECT_EQ(c->Value, 2u); });
  Click({3, 4});
  Then([&] { EXPECT_EQ(c->Value, 0u); });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
}

TEST_F(ControlKeys, MultiCheckBoxesCycleStatesInTheirBits) {
  auto* d = new TDialog(TRect(0, 0, 40, 8), "M");
  auto* m = new TMultiCheckBoxes(TRect(2, 2, 38, 4), {"~A~lpha", "~B~eta"}, 3, cfTwoBits, " +-");
  d->Insert(m);
  DeskTop->Insert(d);
  EXPECT_EQ(m->DataSize(), 4u);
  std::uint32_t v = 0x2;  // Alpha in state 2, Beta in 0
  m->SetData(&v);
  EXPECT_EQ(Row(3, 2, 9), " [-] Alph");
  const std::uint16_t keys[] = {kbAltA, kbAltB, kbAltB, kbAltB};
  for (std::uint16_t k : keys) {
    TEvent e = TEvent::Key(k);
    d->HandleEvent(e);
  }
  // Alpha wraps from its last state to 0; Beta's three presses go 1, 2 and back to 0.
  std::uint32_t out = 0xFFFFFFFF;
  m->GetData(&out);
  EXPECT_EQ(out, 0u);
  TEvent e = TEvent::Key(kbAltB);
  d->HandleEvent(e);
  m->GetData(&out);
  EXPECT_EQ(out, 1u << 2);
  EXPECT_EQ(Row(4, 2, 9), " [+] Beta");
  delete d;
}

}  // namespace
