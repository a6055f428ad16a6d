// The application: tiling and cascading, the memory cap, the status line in modal runs,
// the idle wait, terminal resizes and the shell escape.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/memory.h"
#include "platform/core/heap_account.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroller.h"
#include "runtime/heap.h"
#include "tests/support/test_world.h"

namespace {

// Inserting puts the window in front of those already on the desktop, so the order of calls is the
// back-to-front order that the tests below rely on.
TWindow* AddTileable(TRect r) {
  auto* w = new TWindow(r, "T", 0);
  w->Options |= ofTileable;
  DeskTop->Insert(w);
  return w;
}

}  // namespace

// The desktop is 80 by 23, as the menu bar and status line take a row each. Two columns give
// widths of 40, and two rows split 23 at 23 / 2 = 11, so the lower tile gets 12 rows. The hidden
// window and the one without ofTileable must keep their old bounds and take up no tile.
TEST(Tiling, TileSplitsTheDesktopAmongVisibleTileableWindows) {
  StartedWorld<> env;
  TWindow* w0 = AddTileable(TRect(0, 0, 20, 8));
  TWindow* w1 = AddTileable(TRect(1, 1, 21, 9));
  TWindow* w2 = AddTileable(TRect(2, 2, 22, 10));
  TWindow* w3 = AddTileable(TRect(3, 3, 23, 11));
  TWindow* hidden = AddTileable(TRect(4, 4, 24, 12));
  hidden->Hide();
  auto* fixed = new TWindow(TRect(5, 5, 25, 13), "F", 0);  // not tileable
  DeskTop->Insert(fixed);
  Message(&env.App(), evCommand, cmTile, nullptr);
  // Four windows: two columns of two; the back-most takes the first tile.
  EXPECT_EQ(w0->GetBounds(), TRect(0, 0, 40, 11));
  EXPECT_EQ(w1->GetBounds(), TRect(0, 11, 40, 23));
  EXPECT_EQ(w2->GetBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(w3->GetBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(hidden->GetBounds(), TRect(4, 4, 24, 12));
  EXPECT_EQ(fixed->GetBounds(), TRect(5, 5, 25, 13));
}

TEST(Tiling, ThreeWindowsTileInRowsAndAnOddCountGetsATallerLastColumn) {
  struct Case {
    int count;
    std::vector<TRect> tiles;
  } cases[] = {
      {2, {TRect(0, 0, 80, 11), TRect(0, 11, 80, 23)}},
      {3, {TRect(0, 0, 80, 7), TRect(0, 7, 80, 15), TRect(0, 15, 80, 23)}},
      {5,
       {TRect(0, 0, 40, 11), TRect(0, 11, 40, 23), TRect(40, 0, 80, 7), TRect(40, 7, 80, 15),
        TRect(40, 15, 80, 23)}},
  };
  for (const Case& c : cases) {
    StartedWorld<> env;
    std::vector<TWindow*> windows;
    for (int i = 0; i < c.count; ++i) windows.push_back(AddTileable(TRect(i, i, 20 + i, 8 + i)));
    env.App().Tile();
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(windows[static_cast<std::size_t>(i)]->GetBounds(),
                c.tiles[static_cast<std::size_t>(i)])
          << c.count << " #" << i;
  }
}

// The three windows start with equal bounds, so only their order can tell them apart. The
// back-most fills the whole desktop; each one in front moves its top left corner by (1, 1) while
// the bottom right corner stays at (80, 23).
TEST(Tiling, CascadeStepsEachWindowInFrontOneCellFurther) {
  StartedWorld<> env;
  TWindow* back = AddTileable(TRect(10, 5, 30, 12));
  TWindow* middle = AddTileable(TRect(10, 5, 30, 12));
  TWindow* front = AddTileable(TRect(10, 5, 30, 12));
  Message(&env.App(), evCommand, cmCascade, nullptr);
  EXPECT_EQ(back->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(middle->GetBounds(), TRect(1, 1, 80, 23));
  EXPECT_EQ(front->GetBounds(), TRect(2, 2, 80, 23));
  EXPECT_EQ(DeskTop->First(), front);
}

namespace {

class TMemoryApp : public TApplication {
 public:
  // Counting in place of the inherited reaction lets the test see that the report came exactly
  // once.
  void OutOfMemory() override { ++outOfMemory; }
  int outOfMemory = 0;
};

}  // namespace

TEST(Memory, ASmallCapMakesValidViewDisposeAndReportLowMemory) {
  std::uint16_t savedCap = MaxHeapSize;
  {
    StartedWorld<TMemoryApp> env;
    // Room for the safety pool and a little more; a window is far bigger than the rest.
    MaxHeapSize = static_cast<std::uint16_t>((HeapUsedBytes() + lowMemorySafetyPool + 64) / 16);
    InitMemory();
    EXPECT_FALSE(LowMemory());
    std::int32_t before = MemoryFreeBytes();
    EXPECT_EQ(runtime::MemAvail(), static_cast<std::uint64_t>(before));
    // The cap does not make new fail. The window is built in full and charged to the account, and
    // only then does LowMemory turn true, which is what InsertWindow acts on.
    auto* w = new TWindow(TRect(0, 0, 20, 8), "Big", 0);
    EXPECT_LT(MemoryFreeBytes(), before);
    EXPECT_TRUE(LowMemory());
    // The refused window is disposed of inside the call, so w must not be used or deleted after
    // this line.
    EXPECT_EQ(env.App().InsertWindow(w), nullptr);
    EXPECT_EQ(env.App().outOfMemory, 1);
    EXPECT_EQ(MemoryFreeBytes(), before);  // the window's bytes came back
    // The one view left on the desktop is its background.
    EXPECT_EQ(DeskTop->SubViewCount(), 1);
    MaxHeapSize = savedCap;
    InitMemory();
  }
}

TEST(Memory, TheAccountCountsEachViewBySizeUntilItIsDisposed) {
  StartedWorld<> env;
  std::size_t before = HeapUsedBytes();
  auto* w = new TWindow(TRect(0, 0, 20, 8), "W", 0);
  std::size_t withWindow = HeapUsedBytes();
  // A lower bound is enough here: the window makes its own frame, so one new charges at least two
  // views. The exact check is the return to the starting value after delete.
  EXPECT_GE(withWindow - before, sizeof(TWindow) + sizeof(TFrame));
  delete w;
  EXPECT_EQ(HeapUsedBytes(), before);
}

TEST(Memory, DoneMemoryDropsTheCachedImagesSoARedrawUsesNewColours) {
  StartedWorld<> env;
  auto* w = new TWindow(TRect(0, 0, 30, 10), "W", 0);
  DeskTop->Insert(w);
  ASSERT_TRUE(w->HasBuffer());
  // The desktop begins at screen row 1, so (0, 1) is the window's top left corner, drawn in the
  // frame colour of palette entry 9.
  ASSERT_EQ(env.Attr(0, 1), 0x1F);
  std::uint8_t saved = env.App().GetPalette()->At(9);
  // The palette is changed in place and no view is told of it. That is why the first redraw can
  // still show 0x1F from the window's buffer, and why the old entry is put back at the end.
  env.App().GetPalette()->Set(9, 0x4F);
  env.App().Redraw();
  EXPECT_EQ(env.Attr(0, 1), 0x1F);  // repainted from the old image
  DoneMemory();
  EXPECT_FALSE(w->HasBuffer());
  env.App().Redraw();
  EXPECT_EQ(env.Attr(0, 1), 0x4F);
  env.App().GetPalette()->Set(9, saved);
}

namespace {

constexpr std::uint16_t cmProbe = 1500;
constexpr std::uint16_t cmDisabledProbe = 200;

class TKeyApp : public TApplication {
 public:
  void InitStatusLine() override {
    TRect r = GetExtent();
    r.a.y = r.b.y - 1;
    StatusLine = new TStatusLine(
        r, NewStatusDef(0, 0xFFFF,
                        NewStatusKey("~F2~ Probe", kbF2, cmProbe,
                                     NewStatusKey("~F4~ Off", kbF4, cmDisabledProbe, nullptr)),
                        nullptr));
  }
};

// Ends its run with the command of the first command event, or 1 for a key.
class TModalProbe : public TGroup {
 public:
  TModalProbe() : TGroup(TRect(10, 5, 30, 10)) {}
  // The event is cleared last because both tests read e.what. A result of 1 means the key arrived
  // as a plain key, so no status item had turned it into a command.
  void HandleEvent(TEvent& e) override {
    TGroup::HandleEvent(e);
    if (e.what == evCommand) EndModal(e.message.command);
    if (e.what == evKeyDown) EndModal(1);
    ClearEvent(e);
  }
};

}  // namespace

TEST(StatusKeys, WorkInsideAModalViewWhileTheirCommandIsEnabled) {
  StartedWorld<TKeyApp> env;
  TView::DisableCommand(cmDisabledProbe);
  struct Case {
    std::uint16_t key;
    std::uint16_t result;
  } cases[] = {{kbF2, cmProbe}, {kbF4, 1}};
  for (const Case& c : cases) {
    TModalProbe modal;
    env.Backend().PushKey(c.key);
    EXPECT_EQ(DeskTop->ExecView(&modal), c.result) << std::hex << c.key;
  }
  // Disabled items are drawn in the disabled colour (menu entry 3).
  EXPECT_EQ(env.Row(24).substr(0, 18), " F2 Probe  F4 Off ");
  EXPECT_EQ(env.Attr(1, 24), 0x74);
  EXPECT_EQ(env.Attr(11, 24), 0x78);
}

namespace {

class TTimingBackend : public THeadlessBackend {
 public:
  using THeadlessBackend::THeadlessBackend;
  bool WaitInput(TInputItem& item, int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    return THeadlessBackend::WaitInput(item, timeoutMs);
  }
  bool WaitInputUntil(TInputItem& item, int timeoutMs, std::int64_t wallSecond) override {
    using namespace std::chrono;
    const std::int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    secondsAhead.push_back(wallSecond - now);
    return THeadlessBackend::WaitInputUntil(item, timeoutMs, wallSecond);
  }
  std::vector<int> timeouts;
  std::vector<std::int64_t> secondsAhead;  // of each second asked for, from the one it was asked in
};

}  // namespace

TEST(IdleWait, AnIdleProgramWaitsUntilTheNextWholeSecond) {
  auto backend = std::make_unique<TTimingBackend>(80, 25);
  TTimingBackend* b = backend.get();
  InitDrivers(std::move(backend));
  {
    TApplication app;
    app.InitViews();
    int waits = 0;
    b->SetIdleHook([&] {
      if (++waits == 3) app.PutEvent(TEvent::Command(evCommand, cmQuit));
    });
    app.Run();
  }
  std::vector<int> timeouts = b->timeouts;  // the backend goes with the drivers
  std::vector<std::int64_t> secondsAhead = b->secondsAhead;
  DoneDrivers();
  // Every idle wait ends at the start of the next second of the wall clock, an instant the
  // backend can keep with a timer of its own (1 ahead, or 0 when the second turned between
  // the asking and the look at the clock here).
  ASSERT_GE(secondsAhead.size(), 3u);
  for (std::int64_t ahead : secondsAhead) {
    EXPECT_GE(ahead, 0);
    EXPECT_LE(ahead, 1);
  }
  // A backend without such a timer waits what is left of that second, never unbounded.
  ASSERT_EQ(timeouts.size(), secondsAhead.size());
  for (int t : timeouts) {
    EXPECT_GE(t, 0);
    EXPECT_LE(t, 1000);
  }
}

TEST(Resize, TheProgramAndItsViewsFollowTheTerminalAndRedraw) {
  StartedWorld<> env;
  // The desktop grows from 80 by 23 to 100 by 28, and each edge is scaled and rounded: 10 * 100 /
  // 80 = 12.5 becomes 13, 50 becomes 62.5 and then 63, 5 * 28 / 23 = 6.09 becomes 6, and 15
  // becomes 18.
  auto* w = new TWindow(TRect(10, 5, 50, 15), "W", 0);
  DeskTop->Insert(w);
  env.Backend().PushResize(100, 30);
  env.RunApp();
  EXPECT_EQ(env.App().Size, (TPoint{100, 30}));
  EXPECT_EQ(DeskTop->GetBounds(), TRect(0, 1, 100, 29));
  EXPECT_EQ(StatusLine->GetBounds(), TRect(0, 29, 100, 30));
  EXPECT_EQ(MenuBar->GetBounds(), TRect(0, 0, 100, 1));
  ASSERT_EQ(ScreenBuffer.Width(), 100);
  EXPECT_EQ(env.Row(29).substr(0, 11), " Alt-X Exit");
  // This is the bottom right cell of the enlarged desktop, which did not exist at the old size, so
  // the background pattern there shows that the new area was painted.
  EXPECT_EQ(env.Char(99, 28), 0xB0);
  // Windows grow with the desktop in proportion.
  EXPECT_EQ(w->GetBounds(), TRect(13, 6, 63, 18));
  // Screen row 7 is the window's row 6 plus the menu bar's row.
  EXPECT_EQ(env.Glyphs(7, 13, 1), "╔");
}

TEST(DosShell, RunsTheShellOnTheNormalScreenAndRedrawsAfterwards) {
  std::string dir = ::testing::TempDir();
  std::string marker = dir + "/views_shell_ran";
  std::string script = dir + "/views_fake_shell.sh";
  std::remove(marker.c_str());
  {
    std::ofstream out(script);
    out << "#!/bin/sh\ntouch '" << marker << "'\n";
  }
  ::chmod(script.c_str(), 0755);
  const char* saved = std::getenv("SHELL");
  std::string savedShell = saved ? saved : "";
  ::setenv("SHELL", script.c_str(), 1);
  {
    StartedWorld<> env;
    int flushes = env.Backend().FlushCount();
    ScreenBuffer.At(0, 5).SetCp437('X');  // something the redraw must repaint
    Message(&env.App(), evCommand, cmDosShell, nullptr);
    EXPECT_FALSE(env.Backend().Suspended());
    EXPECT_GT(env.Backend().FlushCount(), flushes);
    EXPECT_EQ(env.Char(0, 5), 0xB0);
  }
  if (saved)
    ::setenv("SHELL", savedShell.c_str(), 1);
  else
    ::unsetenv("SHELL");
  struct stat st;
  EXPECT_EQ(::stat(marker.c_str(), &st), 0);
}

TEST(Memory, ARealisticDesktopFitsUnderTheProgramsCap) {
  std::uint16_t savedCap = MaxHeapSize;
  // The cap is 3072 * 16 = 49152 bytes and is set before the world starts, so the whole run is
  // under it.
  MaxHeapSize = 3072;  // what the program sets: 48 KiB
  {
    StartedWorld<> env;
    std::size_t before = HeapUsedBytes();
    // The window comes back without an owner; InsertWindow then either takes it or refuses it with
    // null, so the assertions below also check memory at each step.
    auto window = [](int extraViews) {
      auto* w = new TWindow(TRect(0, 0, 40, 12), "A window title", 0);
      TScrollBar* h = w->StandardScrollBar(sbHorizontal);
      TScrollBar* v = w->StandardScrollBar(sbVertical);
      w->Insert(new TScroller(TRect(1, 1, 39, 11), h, v));
      for (int i = 0; i < extraViews; ++i) w->Insert(new TView(TRect(1, 1, 2, 2)));
      return w;
    };
    // Ten editor windows (scroller standing in for the editor, one view for the
    // indicator), a calculator of 21 controls, calendar, chart, puzzle, and a file dialog
    // whose list holds a thousand names (the names live in a collection, not as views).
    for (int i = 0; i < 10; ++i) ASSERT_NE(env.App().InsertWindow(window(1)), nullptr);
    for (int extra : {21, 1, 2, 1}) ASSERT_NE(env.App().InsertWindow(window(extra)), nullptr);
    TWindow* files = window(10);
    auto* list = new TListViewer(TRect(1, 1, 30, 8), 2, nullptr, nullptr);
    files->Insert(list);
    // The range is only a count; the list makes no view for an item, so a thousand names add
    // nothing per name to the account.
    list->SetRange(1000);
    ASSERT_NE(env.App().InsertWindow(files), nullptr);
    std::size_t used = HeapUsedBytes() - before;
    ::testing::Test::RecordProperty("desktop_bytes", static_cast<int>(used));
    std::printf("a realistic desktop charges %zu bytes\n", used);
    EXPECT_FALSE(LowMemory());
    EXPECT_LT(used + lowMemorySafetyPool, MemoryCapBytes());
  }
  MaxHeapSize = savedCap;
  InitMemory();
}
