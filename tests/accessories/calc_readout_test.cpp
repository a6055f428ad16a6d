// The calculator window: its layout and look, keys and clicks reaching the readout, and its
// stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accessories/calculator/calc_dialog.h"
#include "accessories/calculator/register_calc.h"
#include "platform/app/desktop.h"
#include "platform/core/keys.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/register_dialogs.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/register_objects.h"
#include "platform/views/register_views.h"
#include "tests/support/test_world.h"

namespace {

// Drives the calculator window in a headless application and compares its fields, screen cells and
// stream bytes with expected ones. Clicks and typed keys are first queued at the backend and take
// effect when RunApp is called, so a check of their outcome comes after that call. The readout is
// found as the dialog's front view and the keypad buttons by type. A second fixture builds on the
// first and replaces the registered stream types around each of its tests, so that the stored form
// can be written, damaged and read back.
TCalcReadout* ReadoutOf(TGroup* dialog) {
  return dialog ? dynamic_cast<TCalcReadout*>(dialog->First()) : nullptr;
}

// The cast skips the readout, which ForEach visits as well. Unlike ReadoutOf this does not accept
// a null dialog.
std::vector<TButton*> ButtonsOf(TGroup* dialog) {
  std::vector<TButton*> buttons;
  dialog->ForEach([&](TView* p) {
    if (auto* b = dynamic_cast<TButton*>(p)) buttons.push_back(b);
  });
  return buttons;
}

class CalcWindow : public ::testing::Test {
 protected:
  StartedWorld<> world;

  TCalcDialog* Open() {
    return static_cast<TCalcDialog*>(world.App().InsertWindow(new TCalcDialog));
  }
  // Queues a press and a release at the same screen point, so each click is complete before the
  // next one begins.
  void Click(TPoint at) {
    world.Backend().PushMouse(at, mbLeftButton);
    world.Backend().PushMouse(at, 0);
  }
  // The cast to an unsigned byte keeps a character above 127 from turning into a negative number
  // on its way to PlainKeyCode.
  void Type(const std::string& keys) {
    for (char c : keys) world.Backend().PushKey(PlainKeyCode(static_cast<std::uint8_t>(c)));
  }
  // Screen point of the title of keypad button i of a calculator.
  static TPoint ButtonAt(TGroup* dialog, int i) {
    // Buttons run row by row. With the four columns that IsBuiltAsLaidOut expects, button 13 is in
    // column 13 % 4 = 1 and row 13 / 4 = 3, both counted from 0.
    return dialog->MakeGlobal({keypadLeft + keypadStepX * (i % keypadColumns) + 1,
                               keypadTop + keypadStepY * (i / keypadColumns)});
  }
  static std::string ReadoutRow(TGroup* dialog) {
    // Row reads the screen and not the view, so the position must be made global first, and a
    // window lying in front would be read instead.
    TPoint at = dialog->MakeGlobal(calcReadoutBounds.a);
    return TestWorld::Row(at.y, at.x, calcReadoutBounds.b.x - calcReadoutBounds.a.x);
  }
};

TEST_F(CalcWindow, IsBuiltAsLaidOut) {
  TCalcDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetBounds().a, calcDialogBounds.a);
  EXPECT_EQ(d->GetBounds().b, calcDialogBounds.b);
  EXPECT_EQ(d->Title, "Calculator");
  // With this option the click that activates the window is also passed on to the button under it;
  // ClicksPressButtonsAlsoOfAnInactiveCalculator depends on it.
  EXPECT_TRUE(d->Options & ofFirstClick);
  const std::vector<TButton*> buttons = ButtonsOf(d);
  ASSERT_EQ(buttons.size(), 20u);
  // ForEach goes from the front, so the first button made comes last.
  for (int i = 0; i < 20; ++i) {
    const TButton* b = buttons[static_cast<std::size_t>(19 - i)];
    SCOPED_TRACE(i);
    // Button 13 must span (7, 10) to (12, 12). The step of 5 by 2 equals the button's size, so
    // neighbours touch without a gap.
    EXPECT_EQ(b->GetBounds().a, (TPoint{2 + 5 * (i % 4), 4 + 2 * (i / 4)}));
    EXPECT_EQ(b->GetBounds().b, (TPoint{7 + 5 * (i % 4), 6 + 2 * (i / 4)}));
    EXPECT_EQ(b->Title, std::string(1, KeypadLayout[static_cast<std::size_t>(i)]));
    EXPECT_EQ(b->Command, cmKeypadPress);
    // The press goes out as a broadcast, which is how it gets to the readout, and a button that
    // cannot be selected leaves the readout the current view when clicked.
    EXPECT_EQ(b->Flags, bfBroadcast);
    EXPECT_FALSE(b->Options & ofSelectable);
  }
  TCalcReadout* r = ReadoutOf(d);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(d->Current, r);
  EXPECT_EQ(r->GetBounds().a, calcReadoutBounds.a);
  EXPECT_EQ(r->GetBounds().b, calcReadoutBounds.b);
}

TEST_F(CalcWindow, DrawsRightAlignedInItsColourWithTheKeypadGlyphs) {
  TCalcDialog* d = Open();
  world.RunApp();
  // The last digit in the column before the last, the sign in front of it.
  EXPECT_EQ(ReadoutRow(d), std::string(15, ' ') + " 0 ");
  const TPoint at = d->MakeGlobal(calcReadoutBounds.a);
  // Columns 0 and 17 are the two ends of the 18-cell readout, so the padding must have the same
  // colour as the digits.
  EXPECT_EQ(TestWorld::Attr(at.x, at.y), world.App().GetPalette()->At(50));
  EXPECT_EQ(TestWorld::Attr(at.x + 17, at.y), world.App().GetPalette()->At(50));
  // The arrow and the plus-minus buttons show their code page 437 glyphs.
  EXPECT_EQ(TestWorld::Char(ButtonAt(d, 1).x, ButtonAt(d, 1).y), 27);
  EXPECT_EQ(TestWorld::Char(ButtonAt(d, 3).x, ButtonAt(d, 3).y), 241);
  Type("12.5_");
  world.RunApp();
  // 12 blanks, the five characters of -12.5 and the closing blank make up the 18 cells.
  EXPECT_EQ(ReadoutRow(d), std::string(12, ' ') + "-12.5 ");
  Type("/0=");
  world.RunApp();
  EXPECT_EQ(ReadoutRow(d), std::string(11, ' ') + " Error ");
}

TEST_F(CalcWindow, EveryKeyIsConsumedAndKeptFromTheDialog) {
  TCalcDialog* d = Open();
  TCalcReadout* r = ReadoutOf(d);
  // Tab, Enter and Esc are keys a dialog acts on itself, and x means nothing to the calculator;
  // the readout must take them all.
  for (std::uint16_t key : {kbTab, kbEnter, kbEsc, PlainKeyCode('x'), kbBack}) {
    TEvent e = TEvent::Key(key);
    d->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing) << key;
  }
  // Tab did not move the focus, Esc did not close the dialog.
  EXPECT_EQ(d->Current, r);
  EXPECT_EQ(DeskTop->Current, d);
  // Running the application handles anything the keys left in the queue, so a close that was
  // merely put off would show here.
  world.RunApp();
  EXPECT_EQ(DeskTop->Current, d);
}

TEST_F(CalcWindow, ClicksPressButtonsAlsoOfAnInactiveCalculator) {
  TCalcDialog* back = Open();
  TCalcDialog* front = Open();
  // Both calculators open at the same bounds. Without the move the front one would cover the
  // other's buttons and receive the click meant for them.
  front->MoveTo(40, 3);
  Click(ButtonAt(front, 12));  // 1
  Click(ButtonAt(front, 19));  // +
  Click(ButtonAt(front, 13));  // 2
  Click(ButtonAt(front, 18));  // =
  world.RunApp();
  EXPECT_EQ(ReadoutOf(front)->Digits, "3");
  // One click both activates the other calculator and presses its button.
  Click(ButtonAt(back, 8));  // 4
  world.RunApp();
  EXPECT_EQ(DeskTop->Current, back);
  EXPECT_EQ(ReadoutOf(back)->Digits, "4");
  // The sign makes 4 into -4, then the arrow drops the only digit. The digits fall back to 0 while
  // the minus stays, hence -0.
  Click(ButtonAt(back, 3));  // plus-minus
  Click(ButtonAt(back, 1));  // arrow: one character back
  world.RunApp();
  EXPECT_EQ(ReadoutRow(back), std::string(15, ' ') + "-0 ");
  EXPECT_EQ(ReadoutOf(front)->Digits, "3");
  Click(ButtonAt(back, 0));  // C
  world.RunApp();
  EXPECT_EQ(ReadoutRow(back), std::string(15, ' ') + " 0 ");
}

// --- stored form ------------------------------------------------------------------------

class CalcStream : public CalcWindow {
 protected:
  // The world is a member and already exists when SetUp runs, so the registry is emptied first and
  // then holds these four lists alone.
  void SetUp() override {
    ClearRegistrations();
    for (TStreamRecList list : {CollectionTypes, ViewTypes, DialogTypes, CalcTypes})
      RegisterTypes(list);
  }
  void TearDown() override { ClearRegistrations(); }

  // Calls Store directly instead of Put, so no type number comes before the object's bytes.
  static std::vector<std::uint8_t> Stored(const TObject& o) {
    TMemoryStream s;
    o.Store(s);
    return s.Bytes();
  }
};

TEST_F(CalcStream, ReadoutStoresTheViewFormThenItsTwentyFiveBytes) {
  TCalcReadout r(calcReadoutBounds);
  for (char k : std::string("7-12.5_")) r.ApplyKey(k);
  const std::vector<std::uint8_t> view =
      Stored(static_cast<const TView&>(TView(calcReadoutBounds)));
  const std::vector<std::uint8_t> all = Stored(r);
  // One byte of state, one of length, 15 for digits, one for the sign, one for the operator and
  // six for the real make 25.
  ASSERT_EQ(all.size(), view.size() + 25);
  const std::vector<std::uint8_t> own(all.end() - 25, all.end());
  // The length 4 covers 12.5 and the unused digit places are zero. In the real, exponent byte 0x83
  // means 2 to the power 131 - 129 = 2, and 0x60 gives the fraction 0.75, so the value is 1.75 * 4
  // = 7.
  const std::vector<std::uint8_t> expected{1,  // entering
                                           4,    '1', '2', '.', '5', 0,   0, 0,
                                           0,    0,   0,   0,   0,   0,   0, 0,  // digits
                                           '-',  '-',  // sign, pending operator
                                           0x83, 0,   0,   0,   0,   0x60};  // 7 as a 6-byte real
  EXPECT_EQ(own, expected);
}

TEST_F(CalcStream, ACalculatorComesBackWhereItWas) {
  TCalcDialog* d = Open();
  Type("7-12.5_");
  world.RunApp();
  TMemoryStream s;
  s.Put(d);
  ASSERT_TRUE(s.Ok());
  // Put leaves the stream at its end; reading has to start from the beginning.
  s.Seek(0);
  auto* copy = dynamic_cast<TCalcDialog*>(s.Get());
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(s.Ok());
  // The copy has the same bounds as the original, which is closed first so that keys, clicks and
  // screen reads concern the copy. From here on d must not be used.
  d->Close();
  world.App().InsertWindow(copy);
  EXPECT_TRUE(copy->Options & ofFirstClick);
  EXPECT_EQ(ButtonsOf(copy).size(), 20u);
  world.RunApp();
  EXPECT_EQ(ReadoutRow(copy), std::string(12, ' ') + "-12.5 ");
  // Mid-entry with 7 - pending: the chain goes on.
  Type("=");
  world.RunApp();
  // The restored operator and accumulator give 7 - (-12.5) = 19.5.
  EXPECT_EQ(ReadoutRow(copy), std::string(12, ' ') + " 19.5 ");
  Click(ButtonAt(copy, 0));
  world.RunApp();
  EXPECT_EQ(ReadoutOf(copy)->Digits, "0");
}

TEST_F(CalcStream, AStateNoCalculatorCanBeInIsRefused) {
  TCalcReadout r(calcReadoutBounds);
  const std::vector<std::uint8_t> good = [&] {
    TMemoryStream s;
    s.Put(&r);
    return s.Bytes();
  }();
  // Skips the type number and the view's form, so the offsets below count within the readout's own
  // 25 bytes: 0 state, 1 length, 2 to 16 digits, 17 sign, 18 operator, 19 to 24 the real.
  const std::size_t own = good.size() - 25;
  struct Damage {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  const Damage cases[] = {
      {"unknown state", 0, 3},
      {"digits length 16", 1, 16},
      {"no digits", 1, 0},
      {"pending key outside the set", 18, 'x'},
      {"sign neither blank nor minus", 17, 'x'},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy of the good form, so exactly one byte is wrong at a time.
    std::vector<std::uint8_t> bytes = good;
    bytes[own + c.offset] = c.value;
    TMemoryStream s(bytes);
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, stGetError);
  }
  // Cut short: the stream's read error, nothing made.
  TMemoryStream cut(std::vector<std::uint8_t>(good.begin(), good.end() - 3));
  EXPECT_EQ(cut.Get(), nullptr);
  EXPECT_NE(cut.Status, stOk);
  // The good form itself loads.
  TMemoryStream s(good);
  // No group takes this object over, so the pointer deletes it.
  std::unique_ptr<TObject> back(s.Get());
  EXPECT_NE(dynamic_cast<TCalcReadout*>(back.get()), nullptr);
}

}  // namespace
