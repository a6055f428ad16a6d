#pragma once
// The headless test world: the driver layer on an in-memory backend, a tick counter that
// only moves when the test says, every framework global at its start value, and (once
// started) an application. Everything is put back when the world goes.
//
//   TestWorld world({.width = 40, .height = 12});  // default 80 x 25 in colour; also
//   world.Start();                                 //   .paletteMode, .inScratchDir
//   auto* d = new TDialog(...);                    // any view, inserted where wanted
//   world.Keys({kbTab});                           // script steps: each runs when the
//   world.Type("abc");                             //   running loop has used up all
//   world.Then([&] { EXPECT_EQ(world.Row(3), "..."); });  //   the input pushed so far
//   world.Run(d, &data);                           // ExecuteDialog through the script
//
// Script steps: Keys, Type, Click, Paste, Command (as the menus send it), Then (a check or
// any code). Runs that take the script: Start (whatever the application's constructor
// shows), Run (a dialog), Modal (any call that runs modally), RunApp (the application's own
// loop; it quits when the script and the pushed input are used up). Every run must use up
// its script. A loop that wants more input than scripted fails the test and is ended with
// Esc and cmQuit.
// Direct input, handled at once without a loop: Send, SendKey, SendText, SendCommand.
// The screen: Row, Glyphs, ViewRows, Char, Attr, Attrs, RowOf, OnScreen, MessageBoxText;
// Windows.
// Backend() pushes input and shows what was flushed; Ticks() is the clock, which only a
// non-double Click moves.
//
// StartedWorld<TApp> is a world whose application is made with it. In GoogleTest:
// TEST_F(WorldTest, ...) has a started TApplication; derive from WorldTestOf<TApp> for
// another application type, or from TestWorldFixture to start it later.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "tests/support/scratch_dir.h"

class TWindow;

struct WorldOptions {
  int width = 80;
  int height = 25;
  int paletteMode = apColor;
  bool inScratchDir = false;  // the current directory is a fresh one while the world lasts
};

class TestWorld {
 public:
  TestWorld() : TestWorld(WorldOptions{}) {}
  explicit TestWorld(WorldOptions options);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // Makes the application (ending any earlier one) with these command-line parameters; the
  // script feeds whatever its constructor runs modally.
  template <class TApp = TApplication>
  TApp& Start(std::vector<std::string> params = {}) {
    StopApp();
    SetParams(std::move(params));
    WithScript(false, [&] { app_ = std::make_unique<TApp>(); });
    app_->InitViews();
    return static_cast<TApp&>(*app_);
  }
  template <class TApp = TApplication>
  TApp& App() {
    if (!app_) NoApp();
    return dynamic_cast<TApp&>(*app_);
  }
  void StopApp();
  THeadlessBackend& Backend() { return *backend_; }
  // The scratch directory when the world was made inScratchDir.
  ScratchDir& Scratch() const { return *scratch_; }

  // Script steps.
  void Keys(std::initializer_list<std::uint16_t> keys);
  void Type(const std::string& text);
  // Each character of a UTF-8 text as a terminal's key brings it: its code point, with its
  // code page 437 byte as the key code where it has one.
  void TypeChars(const std::string& utf8);
  static TEvent CharKey(char32_t codePoint);
  // A press and release of the left button; ticks move on before it unless a double click
  // is asked for, so only a double click is one.
  void Click(TPoint where, bool doubleClick = false);
  void Paste(const std::string& utf8Text);
  void Command(std::uint16_t command);
  void Then(std::function<void()> step);

  // Runs that take the script.
  std::uint16_t Run(TGroup* dialog, void* data = nullptr);
  template <class F>
  auto Modal(F&& f) {
    decltype(f()) result{};
    WithScript(false, [&] { result = f(); });
    return result;
  }
  void RunApp();

  // Direct input to the application's HandleEvent.
  void Send(TEvent event);
  void SendKey(std::uint16_t keyCode, std::uint8_t shiftState = 0);
  void SendText(const std::string& text);
  void SendCommand(std::uint16_t command);

  // The screen as the views drew it (not yet flushed is fine).
  static std::string Row(int y);
  static std::string Row(int y, int x, int w);
  static std::string Glyphs(int y, int x, int w);  // cells as UTF-8 glyphs
  static std::uint8_t Char(int x, int y);
  static std::uint8_t Attr(int x, int y);
  static std::vector<std::uint8_t> Attrs(int y, int x, int w);
  // The rows a view covers on the screen as UTF-8 glyphs: a screen golden of the view.
  static std::vector<std::string> ViewRows(const TView* view);
  static int RowOf(const std::string& text);  // the first row showing text, or -1
  static bool OnScreen(const std::string& text) { return RowOf(text) >= 0; }
  // The text inside a message box of the standard size and place as UTF-8 glyphs, blanks
  // left out, so that a message wrapped over lines reads as one.
  static std::string MessageBoxText();
  static bool MessageShown(std::string text);
  // The desktop's windows from the front, hidden ones included.
  static std::vector<TWindow*> Windows();

  static std::uint16_t PlainKey(char c);
  std::uint32_t& Ticks() { return ticks_; }

 private:
  [[noreturn]] static void NoApp();
  void SetParams(std::vector<std::string> params);
  void WithScript(bool mayQuit, const std::function<void()>& run);
  void NextStep(bool mayQuit);

  std::unique_ptr<ScratchDir> scratch_;
  std::string oldDir_;
  THeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TApplication> app_;
  std::deque<std::function<void()>> steps_;
  std::vector<std::string> argStore_;
  std::vector<char*> argv_;
  std::uint32_t ticks_ = 1000;
  bool quitPosted_ = false;
  int strays_ = 0;
};

// A world with its application started: StartedWorld<> env({.width = 40, .height = 12}).
template <class TApp = TApplication>
class StartedWorld : public TestWorld {
 public:
  explicit StartedWorld(WorldOptions options = {}) : TestWorld(options) { Start<TApp>(); }
  TApp& App() { return TestWorld::App<TApp>(); }
};

// GoogleTest fixtures on the world.
class TestWorldFixture : public ::testing::Test, public TestWorld {
 protected:
  using TestWorld::Run;  // not the private ::testing::Test::Run
  using TestWorld::TestWorld;
};

template <class TApp>
class WorldTestOf : public ::testing::Test, public StartedWorld<TApp> {
 protected:
  using StartedWorld<TApp>::StartedWorld;
  using TestWorld::Run;  // not the private ::testing::Test::Run
};

using WorldTest = WorldTestOf<TApplication>;
