#pragma once
// A test fixture for the application object: the driver layer on a headless backend, a
// scratch directory as the current directory, and a script that the program's event loops
// take step by step. Whenever a loop has handled all input pushed so far, the next step
// runs: more input, or a look at the screen and the program's state. When the script is
// used up, the program is asked to quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/history_list.h"
#include "platform/core/keys.h"
#include "platform/dialogs/message_box.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "runtime/dos_clock.h"
#include "runtime/params.h"
#include "shell/shell_app.h"
#include "shell/shell_palettes.h"
#include "tests/support/scratch_dir.h"

class ShellTest : public ::testing::Test {
 protected:
  // The screen the backend reports; a fixture may change these before SetUp.
  int width = 80;
  int height = 25;
  int paletteMode = apColor;
  // The time of day the program sees until a test sets another (the clock shows 09:05:03).
  static constexpr runtime::ClockMoment kClockStart{2026, 12, 24, 9, 5, 3, 0};

  void SetUp() override {
    oldDir_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
    auto backend = std::make_unique<THeadlessBackend>(width, height);
    backend->SetPaletteMode(paletteMode);
    backend_ = backend.get();
    InitDrivers(std::move(backend));
    SetTickSource([this] { return ticks_; });
    TView::GetCommands(savedCommands_);
    runtime::SetClockForTesting(kClockStart);
    ShellPalettes = DefaultShellPalettes();
    EditorFlags = efDefaultFlags;
    FindStr.clear();
    ReplaceStr.clear();
    ClearHistory();
  }

  void TearDown() override {
    app_.reset();
    TView::SetCommands(savedCommands_);
    TView::CommandSetChanged = false;
    ClearHistory();
    runtime::SetClockForTesting(std::nullopt);
    DoneDrivers();
    if (oldDir_) {
      EXPECT_EQ(chdir(oldDir_), 0);
      std::free(oldDir_);
    }
  }

  // Makes the application with these command-line parameters; the script runs through
  // whatever dialogs the construction shows.
  void Start(std::vector<std::string> params = {}) {
    std::vector<std::string> args{"dravlex"};
    args.insert(args.end(), params.begin(), params.end());
    argStore_ = args;
    argv_.clear();
    for (auto& a : argStore_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    runtime::InitParams(static_cast<int>(argStore_.size()), argv_.data());
    app_.reset();
    backend_->SetIdleHook([this] { NextStep(false); });
    app_ = std::make_unique<TShellApp>();
    backend_->SetIdleHook(nullptr);
  }

  // Runs the program's event loop through the rest of the script; it then quits.
  void Run() {
    backend_->SetIdleHook([this] { NextStep(true); });
    app_->Run();
    backend_->SetIdleHook(nullptr);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
    steps_.clear();
  }

  // Calls f (which runs a modal dialog) with the script feeding the dialog's loop.
  template <class F>
  auto Modal(F f) {
    backend_->SetIdleHook([this] { NextStep(false); });
    auto result = f();
    backend_->SetIdleHook(nullptr);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
    steps_.clear();
    return result;
  }

  void Keys(std::initializer_list<std::uint16_t> keys) {
    std::vector<std::uint16_t> list(keys);
    steps_.push_back([this, list] {
      for (std::uint16_t k : list) backend_->PushKey(k);
    });
  }
  void Type(const std::string& text) {
    steps_.push_back([this, text] {
      for (char c : text) backend_->PushKey(PlainKeyCode(static_cast<std::uint8_t>(c)));
    });
  }
  // A command as the menus and status line send it.
  void Command(std::uint16_t command) {
    steps_.push_back([this, command] { app_->PutEvent(TEvent::Command(evCommand, command)); });
  }
  void Then(std::function<void()> check) { steps_.push_back(std::move(check)); }

  static std::string Row(int y) { return ScreenBuffer.RowText(y); }
  static std::string Row(int y, int x, int w) { return ScreenBuffer.RowText(y).substr(x, w); }
  static std::uint8_t Attr(int x, int y) { return ScreenBuffer.At(x, y).attr; }
  // The first screen row showing text, or -1.
  static int RowOf(const std::string& text) {
    for (int y = 0; y < ScreenBuffer.Height(); ++y)
      if (Row(y).find(text) != std::string::npos) return y;
    return -1;
  }
  static bool OnScreen(const std::string& text) { return RowOf(text) >= 0; }
  // The text inside a message box of the standard size and place, blanks aside, so that a
  // message wrapped over lines reads as one.
  static std::string MessageBoxText() {
    const TRect r = MessageBoxBounds();
    const TPoint at = DeskTop->MakeGlobal(r.a);
    std::string text;
    for (int y = at.y + 1; y < at.y + r.b.y - r.a.y - 1; ++y)
      text += Row(y, at.x + 1, r.b.x - r.a.x - 2);
    std::erase(text, ' ');
    return text;
  }
  static bool MessageShown(std::string text) {
    std::erase(text, ' ');
    return MessageBoxText().find(text) != std::string::npos;
  }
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

  // The desktop's windows from the front, the hidden ones included.
  static std::vector<TWindow*> Windows() {
    std::vector<TWindow*> list;
    if (!DeskTop) return list;
    DeskTop->ForEach([&](TView* p) {
      if (auto* w = dynamic_cast<TWindow*>(p)) list.push_back(w);
    });
    return list;
  }
  static TEditWindow* FocusedEditWindow() { return dynamic_cast<TEditWindow*>(DeskTop->Current); }

  TShellApp& App() { return *app_; }
  THeadlessBackend& Backend() { return *backend_; }

  ScratchDir scratch;

 private:
  void NextStep(bool mayQuit) {
    if (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      return;
    }
    if (mayQuit && !quitPosted_) {
      quitPosted_ = true;
      app_->PutEvent(TEvent::Command(evCommand, cmQuit));
      return;
    }
    // A loop wants input the script does not give: fail, and close whatever is open.
    if (++strays_ == 1) ADD_FAILURE() << "an event loop wanted more input than scripted";
    if (strays_ > 20) {
      std::fprintf(stderr, "the program would not end\n");
      std::abort();
    }
    if (strays_ % 2) backend_->PushKey(kbEsc);
    else app_->PutEvent(TEvent::Command(evCommand, cmQuit));
  }

  THeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TShellApp> app_;
  TCommandSet savedCommands_;
  std::deque<std::function<void()>> steps_;
  std::vector<std::string> argStore_;
  std::vector<char*> argv_;
  std::uint32_t ticks_ = 1000;
  bool quitPosted_ = false;
  int strays_ = 0;
  char* oldDir_ = nullptr;
};
