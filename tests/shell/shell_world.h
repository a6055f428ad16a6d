#pragma once
// The test world for the program: a scratch directory as the current directory, a fixed
// time of day, and the application (TShellApp) started by each test with its command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "runtime/dos_clock.h"
#include "shell/shell_app.h"
#include "tests/support/test_world.h"

class ShellTest : public TestWorldFixture {
 protected:
  // The time of day the program sees until a test sets another (the clock shows 09:05:03).
  static constexpr runtime::ClockMoment kClockStart{2026, 12, 24, 9, 5, 3, 0};

  explicit ShellTest(WorldOptions options = {}) : TestWorldFixture(InScratchDir(options)) {
    runtime::SetClockForTesting(kClockStart);
  }
  ~ShellTest() override { runtime::SetClockForTesting(std::nullopt); }

  TShellApp& Start(std::vector<std::string> params = {}) {
    return TestWorld::Start<TShellApp>(std::move(params));
  }
  TShellApp& App() { return TestWorld::App<TShellApp>(); }

  static std::string EditorText(const TEditWindow* w) {
    const TTextModel& t = w->Editor->Text();
    return t.Copy(0, t.Text().Length());
  }
  static void ExpectCoversDesktop(const TView* w) {
    const TRect desk = DeskTop->GetExtent();
    const TRect r = w->GetBounds();
    EXPECT_EQ(r.a, desk.a);
    EXPECT_EQ(r.b, desk.b);
  }

  static TEditWindow* FocusedEditWindow() { return dynamic_cast<TEditWindow*>(DeskTop->Current); }

 private:
  static WorldOptions InScratchDir(WorldOptions options) {
    options.inScratchDir = true;
    return options;
  }
};
