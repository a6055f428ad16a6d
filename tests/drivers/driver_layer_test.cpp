// The driver layer fed by the headless backend: mouse events as views see them, the key
// queue, resizes, and what reaches the screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"

namespace {

// Runs the driver layer on an 80 x 25 headless backend with a clock that moves only when a test
// sets ticks. Report queues a raw mouse state, Drain lets the layer turn queued input and elapsed
// ticks into events and collects them, and Click joins a press and a release. The layer's settings
// and mouse state are globals, so SetUp gives each test the same start and the tests then change
// them freely.
class DriverLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>(80, 25);
    // The raw pointer has to be taken before the move, which hands the backend to the layer and
    // leaves the local pointer empty.
    headless = backend.get();
    InitDrivers(std::move(backend));
    // The source reads ticks at the moment it is called, so assigning to ticks is enough to pass
    // time.
    SetTickSource([this] { return ticks; });
    DoubleDelay = 8;
    RepeatDelay = 8;
    MouseReverse = false;
  }
  void TearDown() override {
    // The tick source captures this fixture, so it is removed before the fixture goes away.
    SetTickSource(nullptr);
    DoneDrivers();
    MouseReverse = false;
  }

  // Feeds one raw report at a tick and collects the mouse events it produced.
  std::vector<TEvent> Report(TPoint where, std::uint8_t buttons, std::uint32_t at) {
    // The clock is set before the report is handled, because double clicks and repeats are judged
    // by the tick read then.
    ticks = at;
    headless->PushMouse(where, buttons);
    return Drain();
  }
  std::vector<TEvent> Drain() {
    // A zero timeout takes in what is already queued without blocking. It also gives a held button
    // the chance to repeat, which is why tests call Drain with no new report.
    WaitForEvents(0);
    std::vector<TEvent> events;
    TEvent e;
    while (GetMouseEvent(e)) events.push_back(e);
    return events;
  }
  // Press and release at one cell; the press event.
  TEvent Click(TPoint where, std::uint8_t buttons, std::uint32_t at) {
    // The release comes at the same tick, so the next Click is a fresh press and not a continued
    // hold. The press report is searched for its evMouseDown, so other events it yields do not
    // matter.
    auto down = Report(where, buttons, at);
    Report(where, 0, at);
    for (const TEvent& e : down)
      if (e.what == evMouseDown) return e;
    ADD_FAILURE() << "no evMouseDown";
    return {};
  }

  // Borrowed from the driver layer, which owns the backend after InitDrivers.
  THeadlessBackend* headless = nullptr;
  std::uint32_t ticks = 100;
};

TEST_F(DriverLayerTest, ScreenTakesTheBackendSize) {
  EXPECT_EQ(ScreenWidth, 80);
  EXPECT_EQ(ScreenHeight, 25);
  EXPECT_EQ(ScreenBuffer.Width(), 80);
  EXPECT_EQ(ScreenBuffer.Height(), 25);
}

struct DoubleClickCase {
  const char* name;
  TPoint secondWhere;
  std::uint8_t secondButtons;
  std::uint32_t secondAfter;  // ticks after the first press
  std::uint16_t doubleDelay;
  bool expectDouble;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.name; }

class DoubleClickTest : public DriverLayerTest,
                        public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressIsDoubleOnlyWhenSameButtonCellAndQuick) {
  const DoubleClickCase& c = GetParam();
  DoubleDelay = c.doubleDelay;
  TEvent first = Click({10, 5}, mbLeftButton, 100);
  EXPECT_FALSE(first.mouse.doubleClick);
  TEvent second = Click(c.secondWhere, c.secondButtons, 100 + c.secondAfter);
  EXPECT_EQ(second.mouse.doubleClick, c.expectDouble);
  EXPECT_EQ(second.mouse.where, c.secondWhere);
}

// The limit is strict: the ticks between presses must be fewer than doubleDelay. With 8, a gap of
// 7 is double and a gap of 8 is not; with 1, only a second press in the same tick can be.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"SameTick", {10, 5}, mbLeftButton, 0, 8, true},
                      DoubleClickCase{"JustInside", {10, 5}, mbLeftButton, 7, 8, true},
                      DoubleClickCase{"AtDelay", {10, 5}, mbLeftButton, 8, 8, false},
                      DoubleClickCase{"SlowWithLongDelay", {10, 5}, mbLeftButton, 19, 20, true},
                      DoubleClickCase{"FastestSetting", {10, 5}, mbLeftButton, 1, 1, false},
                      DoubleClickCase{"OtherCell", {11, 5}, mbLeftButton, 1, 8, false},
                      DoubleClickCase{"OtherRow", {10, 6}, mbLeftButton, 1, 8, false},
                      DoubleClickCase{"OtherButton", {10, 5}, mbRightButton, 1, 8, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A press that completes a pair is not the first half of another. The press at 102 is single
// though it comes one tick after 101, and 103 then pairs with 102.
TEST_F(DriverLayerTest, ThirdQuickPressStartsANewPair) {
  EXPECT_FALSE(Click({3, 3}, mbLeftButton, 100).mouse.doubleClick);
  EXPECT_TRUE(Click({3, 3}, mbLeftButton, 101).mouse.doubleClick);
  EXPECT_FALSE(Click({3, 3}, mbLeftButton, 102).mouse.doubleClick);
  EXPECT_TRUE(Click({3, 3}, mbLeftButton, 103).mouse.doubleClick);
}

// At 104 the gap is 4, not under 2, so the press is single and becomes the new first press. At 118
// the gap is 14, under 20, so it is double. A delay fixed at the fixture's 8 would give the
// opposite answer both times.
TEST_F(DriverLayerTest, DoubleDelayIsReadAtEachPress) {
  Click({3, 3}, mbLeftButton, 100);
  DoubleDelay = 2;
  EXPECT_FALSE(Click({3, 3}, mbLeftButton, 104).mouse.doubleClick);
  DoubleDelay = 20;
  EXPECT_TRUE(Click({3, 3}, mbLeftButton, 118).mouse.doubleClick);
}

TEST_F(DriverLayerTest, MouseReverseSwapsLeftAndRightOnly) {
  struct Case {
    std::uint8_t physical;
    std::uint8_t reported;
  };
  // The two bits trade places and other bits stay. Left and right together therefore look
  // unchanged, while left with middle becomes right with middle.
  const Case cases[] = {{mbLeftButton, mbRightButton},
                        {mbRightButton, mbLeftButton},
                        {mbLeftButton | mbRightButton, mbLeftButton | mbRightButton},
                        {mbMiddleButton, mbMiddleButton},
                        {mbLeftButton | mbMiddleButton, mbRightButton | mbMiddleButton}};
  MouseReverse = true;
  std::uint32_t at = 100;
  for (const Case& c : cases) {
    auto down = Report({1, 1}, c.physical, at += 20);
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.back().what, evMouseDown);
    EXPECT_EQ(down.back().mouse.buttons, c.reported) << int(c.physical);
    // The global state holds the swapped buttons too, so code that polls it agrees with the
    // events.
    EXPECT_EQ(MouseButtons, c.reported);
    auto up = Report({1, 1}, 0, at);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].what, evMouseUp);
    EXPECT_EQ(MouseButtons, 0);
  }
}

// All reports share tick 100, so no repeat can fall due and each later report must yield exactly
// one event. The release is at the cell of the last move, so it brings no further move.
TEST_F(DriverLayerTest, DragGivesMovesWhileHeldThenRelease) {
  auto down = Report({5, 5}, mbLeftButton, 100);
  ASSERT_EQ(down.back().what, evMouseDown);
  auto move = Report({7, 6}, mbLeftButton, 100);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].what, evMouseMove);
  EXPECT_EQ(move[0].mouse.where, (TPoint{7, 6}));
  EXPECT_EQ(move[0].mouse.buttons, mbLeftButton);
  EXPECT_EQ(MouseWhere, (TPoint{7, 6}));
  auto up = Report({7, 6}, 0, 100);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].what, evMouseUp);
  EXPECT_EQ(up[0].mouse.where, (TPoint{7, 6}));
}

TEST_F(DriverLayerTest, ReleaseOfOneOfTwoButtonsKeepsTheOther) {
  Report({2, 2}, mbLeftButton, 100);
  Report({2, 2}, mbLeftButton | mbRightButton, 100);
  auto up = Report({2, 2}, mbRightButton, 100);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].what, evMouseUp);
  // The buttons in a release event are those still held, not the one let go.
  EXPECT_EQ(up[0].mouse.buttons, mbRightButton);
}

TEST_F(DriverLayerTest, HeldButtonRepeatsAfterRepeatDelayThenEveryTick) {
  RepeatDelay = 8;
  Report({4, 4}, mbLeftButton, 100);
  // Seven ticks after the press at 100; the first repeat is due at 100 + 8 = 108.
  ticks = 107;
  EXPECT_TRUE(Drain().empty()) << "no repeat before RepeatDelay ticks";
  for (std::uint32_t t : {108u, 109u, 110u}) {
    ticks = t;
    auto events = Drain();
    ASSERT_EQ(events.size(), 1u) << "tick " << t;
    EXPECT_EQ(events[0].what, evMouseAuto);
    EXPECT_EQ(events[0].mouse.where, (TPoint{4, 4}));
    EXPECT_EQ(events[0].mouse.buttons, mbLeftButton);
    // A second drain at an unchanged tick must find nothing, or a loop that polls quickly would
    // repeat faster than the clock.
    EXPECT_TRUE(Drain().empty()) << "one repeat per tick";
  }
  Report({4, 4}, 0, 111);
  ticks = 200;
  EXPECT_TRUE(Drain().empty()) << "no repeat once released";
}

// A backend whose waits pass simulated time: it records each timeout it is given and
// moves a millisecond clock on by it, so a wait for the next repeat can be checked.
class TClockedBackend : public THeadlessBackend {
 public:
  TClockedBackend() : THeadlessBackend(80, 25) {}
  // Pending input goes to the base class and takes no time. Otherwise the wait counts as having
  // run out in full: a positive timeout moves the clock on, while -1 is recorded but passes no
  // time, and the call returns at once.
  bool WaitInput(TInputItem& item, int timeoutMs) override {
    if (PendingInput() > 0) return THeadlessBackend::WaitInput(item, timeoutMs);
    timeouts.push_back(timeoutMs);
    if (timeoutMs > 0) ms += timeoutMs;
    return false;
  }
  // There are 18.2 ticks to the second, so one lasts about 55 ms and fractions are dropped. The
  // start at 10000 ms is tick 182.
  std::uint32_t Ticks() const { return static_cast<std::uint32_t>(ms * 182 / 10000); }
  std::vector<int> timeouts;
  std::int64_t ms = 10000;
};

TEST(DriverWaitTest, HeldButtonBoundsTheWaitAndRepeatsWhenDue) {
  auto owned = std::make_unique<TClockedBackend>();
  TClockedBackend* backend = owned.get();
  InitDrivers(std::move(owned));
  SetTickSource([backend] { return backend->Ticks(); });
  RepeatDelay = 8;

  WaitForEvents(-1);
  // The caller's -1 must reach the backend unchanged.
  ASSERT_EQ(backend->timeouts, std::vector<int>{-1}) << "idle with no button: no limit";

  backend->PushMouse({1, 1}, mbLeftButton);
  WaitForEvents(-1);
  TEvent e;
  // The empty body skips whatever events come before the press.
  while (GetMouseEvent(e) && e.what != evMouseDown) {
  }
  EXPECT_EQ(e.what, evMouseDown);
  std::uint32_t pressTick = backend->Ticks();

  backend->timeouts.clear();
  int waits = 0;
  while (!GetMouseEvent(e) && ++waits < 10) WaitForEvents(-1);
  EXPECT_EQ(e.what, evMouseAuto);
  EXPECT_EQ(backend->Ticks() - pressTick, 8u) << "first repeat after RepeatDelay ticks";
  ASSERT_FALSE(backend->timeouts.empty());
  for (int t : backend->timeouts) {
    EXPECT_GE(t, 0) << "a held button must bound the wait";
    // Eight ticks of about 55 ms are 440 ms, with 1 ms more allowed for rounding up. From 10000
    // ms, tick 190 is reached at 10440.
    EXPECT_LE(t, 8 * 55 + 1);
  }
  EXPECT_LE(waits, 2) << "the wait ends when the repeat is due, not in small steps";

  // Later repeats come about one tick apart.
  std::uint32_t before = backend->Ticks();
  while (!GetMouseEvent(e) && ++waits < 20) WaitForEvents(-1);
  EXPECT_EQ(e.what, evMouseAuto);
  // Measured from the first repeat, the gap is now a single tick and no longer RepeatDelay.
  EXPECT_EQ(backend->Ticks() - before, 1u);

  // The tick source holds a pointer to the backend that the layer owns, so it is cleared before
  // the layer is shut down.
  SetTickSource(nullptr);
  DoneDrivers();
}

TEST(DriverWaitTest, AShortWaitIsNeverCutToNothing) {
  // The loop waits to the next whole second; asked for the last millisecond of it, a wait
  // rounded down to 0 ms comes straight back, and the loop asks again and again until the
  // second has passed.
  auto owned = std::make_unique<TClockedBackend>();
  TClockedBackend* backend = owned.get();
  InitDrivers(std::move(owned));
  for (int ms : {1, 2, 7}) {
    backend->timeouts.clear();
    WaitForEvents(ms);
    ASSERT_FALSE(backend->timeouts.empty());
    EXPECT_EQ(backend->timeouts.front(), ms);
  }
  DoneDrivers();
}

TEST_F(DriverLayerTest, WheelIsPositionalAndLeavesButtonsAlone) {
  for (std::int8_t step : {mwUp, mwDown}) {
    ticks = 100;
    headless->PushMouse({9, 3}, 0, step);
    auto events = Drain();
    // The wheel event is looked for at the end, which leaves room for a pointer move reported
    // before it.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().what, evMouseWheel);
    EXPECT_EQ(events.back().mouse.wheel, step);
    EXPECT_EQ(events.back().mouse.where, (TPoint{9, 3}));
    EXPECT_EQ(MouseButtons, 0);
  }
}

TEST_F(DriverLayerTest, KeysAndPastesKeepTheirOrder) {
  headless->PushKey(kbAltX);
  headless->PushPaste("ab\ncd");
  headless->PushKey(kbLeft, kbShift);
  std::vector<TEvent> got;
  // Three rounds suffice even if each wait delivers only one of the three items, and the size
  // check then catches one lost or doubled.
  for (int i = 0; i < 3; ++i) {
    WaitForEvents(0);
    TEvent e;
    while (GetKeyEvent(e)) got.push_back(e);
  }
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].keyDown.keyCode, kbAltX);
  // A paste comes through the same queue as keys, as one event with its line break inside, which
  // is what keeps its place between the two keys.
  EXPECT_EQ(got[1].what, evPaste);
  EXPECT_EQ(got[1].paste, "ab\ncd");
  EXPECT_EQ(got[2].keyDown.keyCode, kbLeft);
  EXPECT_EQ(got[2].keyDown.shiftState, kbShift);
}

TEST_F(DriverLayerTest, ResizeChangesTheScreenAndIsReportedOnce) {
  TPoint size;
  EXPECT_FALSE(TakeResize(size));
  headless->PushResize(40, 10);
  WaitForEvents(-1);
  ASSERT_TRUE(TakeResize(size));
  EXPECT_EQ(size, (TPoint{40, 10}));
  EXPECT_EQ(ScreenBuffer.Width(), 40);
  EXPECT_EQ(ScreenBuffer.Height(), 10);
  EXPECT_EQ(ScreenWidth, 40);
  // TakeResize hands over a resize once and then answers false until another arrives.
  EXPECT_FALSE(TakeResize(size));
  // A screen with no rows is accepted as reported, and UpdateScreen has to cope with a buffer that
  // holds no cells.
  headless->PushResize(1, 0);
  WaitForEvents(-1);
  ASSERT_TRUE(TakeResize(size));
  EXPECT_EQ(size, (TPoint{1, 0}));
  UpdateScreen();
  EXPECT_EQ(headless->Shown().Height(), 0);
}

// A terminal may report 65535 x 65535: the program must not build (or draw) a screen of
// four thousand million cells for it.
TEST_F(DriverLayerTest, AHugeReportedSizeIsHeldToTheLargestScreen) {
  struct Case {
    TPoint reported, used;
  };
  // Width and height are limited separately, so 2000 x 30 keeps its 30 rows. The last case shows
  // that an ordinary size passes unchanged after the limited ones.
  const Case cases[] = {{{65535, 65535}, {maxScreenWidth, maxScreenHeight}},
                        {{2000, 30}, {maxScreenWidth, 30}},
                        {{100, 5000}, {100, maxScreenHeight}},
                        {{80, 25}, {80, 25}}};
  for (const Case& c : cases) {
    headless->PushResize(c.reported.x, c.reported.y);
    WaitForEvents(-1);
    TPoint size;
    ASSERT_TRUE(TakeResize(size)) << c.reported.x << "x" << c.reported.y;
    // TakeResize gives the limited size, not the reported one, so a caller that lays out by it
    // matches the buffer.
    EXPECT_EQ(size, c.used);
    EXPECT_EQ((TPoint{ScreenWidth, ScreenHeight}), c.used);
    EXPECT_EQ((TPoint{ScreenBuffer.Width(), ScreenBuffer.Height()}), c.used);
    UpdateScreen();
    EXPECT_EQ((TPoint{headless->Shown().Width(), headless->Shown().Height()}), c.used);
  }
}

TEST_F(DriverLayerTest, UpdateScreenShowsBufferAndCursor) {
  ScreenBuffer.At(3, 2) = {'X', 0x1E};
  SetCursor({3, 2}, true, false);
  UpdateScreen();
  // One flush in total: starting the drivers, writing a cell and setting the cursor do not flush
  // by themselves.
  EXPECT_EQ(headless->FlushCount(), 1);
  EXPECT_EQ(headless->Shown().At(3, 2), (TScreenCell{'X', 0x1E}));
  EXPECT_EQ(headless->ShownCursor(), (TPoint{3, 2}));
  EXPECT_TRUE(headless->ShownCursorVisible());
}

TEST_F(DriverLayerTest, SuspendForgetsHeldButtonsAndResumeRepaints) {
  // The button is pressed and never released, as when the release happens while the program is
  // suspended.
  Report({1, 1}, mbLeftButton, 100);
  SuspendDrivers();
  EXPECT_TRUE(headless->Suspended());
  EXPECT_EQ(MouseButtons, 0);
  // Counted after suspending, so only a flush made by ResumeDrivers can raise it.
  int flushes = headless->FlushCount();
  ResumeDrivers();
  EXPECT_FALSE(headless->Suspended());
  EXPECT_GT(headless->FlushCount(), flushes);
  // 400 ticks after the press, far past RepeatDelay, so a button still remembered as held would
  // repeat here.
  ticks = 500;
  EXPECT_TRUE(Drain().empty()) << "no repeat for a button held before the shell";
}

TEST_F(DriverLayerTest, IdleHookFeedsAModalLoop) {
  int rounds = 0;
  headless->SetIdleHook([&] {
    // The hook runs once for each wait that finds no input. The first two rounds leave the loop
    // waiting, and the third queues the key that ends it.
    if (++rounds == 3) headless->PushKey(kbEsc);
  });
  TEvent e;
  while (!GetKeyEvent(e)) WaitForEvents(-1);
  EXPECT_EQ(e.keyDown.keyCode, kbEsc);
  EXPECT_EQ(rounds, 3);
}

TEST(HeadlessBackendDeathTest, EndlessEmptyWaitingAborts) {
  // The statement runs in a child process, so the abort does not end the test run, and its error
  // output must contain the given text. The loop has no exit of its own: it relies on the backend
  // to abort when waits without a limit keep finding no input.
  EXPECT_DEATH(
      {
        THeadlessBackend backend(10, 2);
        TInputItem item;
        for (;;) backend.WaitInput(item, -1);
      },
      "never ends");
}

}  // namespace
