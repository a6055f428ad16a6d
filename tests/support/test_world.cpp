/*
 * Runs the framework in memory for tests by feeding it a queue of scripted steps. The step methods
 * only queue closures; the backend's idle hook runs them one at a time while a loop started
 * through WithScript is waiting for input. The Send methods bypass the queue and call the
 * application's handler directly. The screen readers are static and look at the global
 * ScreenBuffer and DeskTop, so they show whichever world is current.
 */
#include "tests/support/test_world.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/app/program.h"
#include "platform/core/globals.h"
#include "platform/core/keys.h"
#include "platform/dialogs/message_box.h"
#include "platform/drivers/drivers.h"
#include "platform/views/window.h"
#include "runtime/cp437.h"
#include "runtime/params.h"
#include "runtime/utf8_text.h"

namespace {

// Stray inputs a loop may be given before the test gives up on ending it.
constexpr int kMaxStrays = 20;

}  // namespace

// The globals are reset before the drivers are set up, so that the reset cannot undo the new
// backend. InitDrivers takes over the backend, so backend_ is a plain pointer taken before the
// move and must not be used after DoneDrivers.
TestWorld::TestWorld(WorldOptions options) {
  if (options.inScratchDir) {
    scratch_ = std::make_unique<ScratchDir>();
    if (char* dir = getcwd(nullptr, 0)) {
      oldDir_ = dir;
      std::free(dir);
    }
    EXPECT_EQ(chdir(scratch_->Path().c_str()), 0);
  }
  ResetGlobals();
  auto backend = std::make_unique<THeadlessBackend>(options.width, options.height);
  backend->SetPaletteMode(options.paletteMode);
  backend_ = backend.get();
  InitDrivers(std::move(backend));
  SetTickSource([this] { return ticks_; });
  SetParams({});
}

// The application goes first, while the drivers are still up. The old directory is entered again
// here because scratch_ is destroyed only after this body, and then removes the directory the test
// ran in.
TestWorld::~TestWorld() {
  StopApp();
  DoneDrivers();
  ResetGlobals();
  if (!oldDir_.empty()) {
    EXPECT_EQ(chdir(oldDir_.c_str()), 0);
  }
}

void TestWorld::StopApp() { app_.reset(); }

// App() returns a reference and has nothing to return without an application, so the run ends
// here.
void TestWorld::NoApp() {
  std::fprintf(stderr, "the test world has no application: Start it first\n");
  std::abort();
}

// argv_ points into the strings of argStore_, so the store is filled completely before any pointer
// is taken: growing it later could move the strings. The closing null is not counted in the number
// passed on.
void TestWorld::SetParams(std::vector<std::string> params) {
  argStore_ = {"program"};
  argStore_.insert(argStore_.end(), params.begin(), params.end());
  argv_.clear();
  for (std::string& a : argStore_) argv_.push_back(a.data());
  argv_.push_back(nullptr);
  runtime::InitParams(static_cast<int>(argStore_.size()), argv_.data());
}

void TestWorld::Keys(std::initializer_list<std::uint16_t> keys) {
  std::vector<std::uint16_t> list(keys);
  steps_.push_back([this, list] {
    for (std::uint16_t k : list) backend_->PushKey(k);
  });
}

void TestWorld::Type(const std::string& text) {
  steps_.push_back([this, text] {
    for (char c : text) backend_->PushKey(PlainKey(c));
  });
}

// A character outside code page 437 gets key code 0 and is known by its code point alone.
TEvent TestWorld::CharKey(char32_t codePoint) {
  int b = cp437::FromUnicode(codePoint);
  auto code = b < 0 ? std::uint16_t{0} : PlainKeyCode(static_cast<std::uint8_t>(b));
  return TEvent::Key(code, 0, codePoint);
}

void TestWorld::TypeChars(const std::string& utf8) {
  steps_.push_back([this, utf8] {
    for (std::size_t i = 0; i < utf8.size();) {
      char32_t cp = 0xFFFD;
      int length = utf8_text::Decode(std::string_view(utf8).substr(i), cp);
      // Moves on by at least one byte even when Decode gives no length, so malformed text cannot
      // hang the loop.
      i += static_cast<std::size_t>(length > 0 ? length : 1);
      TInputItem item;
      item.kind = TInputKind::key;
      item.event = CharKey(cp);
      backend_->PushInput(item);
    }
  });
}

void TestWorld::Click(TPoint where, bool doubleClick) {
  steps_.push_back([this, where, doubleClick] {
    // The clock moves when the step runs, not when it is queued, so a Then before this step still
    // sees the old time.
    if (!doubleClick) ticks_ += 100;
    backend_->PushMouse(where, mbLeftButton);
    backend_->PushMouse(where, 0);
  });
}

void TestWorld::Paste(const std::string& utf8Text) {
  steps_.push_back([this, utf8Text] { backend_->PushPaste(utf8Text); });
}

void TestWorld::Command(std::uint16_t command) {
  steps_.push_back([this, command] { App().PutEvent(TEvent::Command(evCommand, command)); });
}

void TestWorld::Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

std::uint16_t TestWorld::Run(TGroup* dialog, void* data) {
  std::uint16_t result = 0;
  WithScript(false, [&] { result = App().ExecuteDialog(dialog, data); });
  return result;
}

void TestWorld::RunApp() {
  // Cleared for each run, so that a second RunApp can post its own cmQuit.
  quitPosted_ = false;
  WithScript(true, [&] { App().Run(); });
}

// Steps left over fail the test and are dropped, so they cannot leak into the next run. With
// mayQuit, an empty script ends the loop with cmQuit instead of counting as a stray.
void TestWorld::WithScript(bool mayQuit, const std::function<void()>& run) {
  backend_->SetIdleHook([this, mayQuit] { NextStep(mayQuit); });
  run();
  backend_->SetIdleHook(nullptr);
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
  steps_.clear();
}

void TestWorld::NextStep(bool mayQuit) {
  if (!steps_.empty()) {
    // The step is taken off the queue before it runs, because it may start a nested loop whose
    // idle calls take the following steps.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return;
  }
  if (mayQuit && !quitPosted_) {
    quitPosted_ = true;
    App().PutEvent(TEvent::Command(evCommand, cmQuit));
    return;
  }
  // A loop wants input the script does not give: fail, and close whatever is open.
  if (++strays_ == 1) ADD_FAILURE() << "an event loop wanted more input than scripted";
  if (strays_ > kMaxStrays) {
    std::fprintf(stderr, "the event loop would not end\n");
    std::abort();
  }
  // Odd strays send Esc and even ones cmQuit, in case a loop heeds only one of them. Without an
  // application, as while its constructor runs, Esc is all there is.
  if (strays_ % 2 || !app_)
    backend_->PushKey(kbEsc);
  else
    app_->PutEvent(TEvent::Command(evCommand, cmQuit));
}

void TestWorld::Send(TEvent event) { App().HandleEvent(event); }
void TestWorld::SendKey(std::uint16_t keyCode, std::uint8_t shiftState) {
  Send(TEvent::Key(keyCode, shiftState));
}
void TestWorld::SendText(const std::string& text) {
  for (char c : text) SendKey(PlainKey(c));
}
void TestWorld::SendCommand(std::uint16_t command) { Send(TEvent::Command(evCommand, command)); }

std::string TestWorld::Row(int y) { return ScreenBuffer.RowText(y); }
std::string TestWorld::Row(int y, int x, int w) { return ScreenBuffer.RowText(y).substr(x, w); }

std::string TestWorld::Glyphs(int y, int x, int w) {
  std::string s;
  for (int i = x; i < x + w; ++i) s += TCellUtf8(ScreenBuffer.At(i, y)).Text();
  return s;
}

// Origin is relative to the owner and is turned into a screen position; without an owner it is
// taken as one already.
std::vector<std::string> TestWorld::ViewRows(const TView* view) {
  const TPoint at = view->Owner ? view->Owner->MakeGlobal(view->Origin) : view->Origin;
  std::vector<std::string> rows;
  for (int y = 0; y < view->Size.y; ++y) rows.push_back(Glyphs(at.y + y, at.x, view->Size.x));
  return rows;
}

std::uint8_t TestWorld::Char(int x, int y) { return ScreenBuffer.At(x, y).Cp437(); }
std::uint8_t TestWorld::Attr(int x, int y) { return ScreenBuffer.At(x, y).attr; }

std::vector<std::uint8_t> TestWorld::Attrs(int y, int x, int w) {
  std::vector<std::uint8_t> v;
  for (int i = x; i < x + w; ++i) v.push_back(Attr(i, y));
  return v;
}

int TestWorld::RowOf(const std::string& text) {
  for (int y = 0; y < ScreenBuffer.Height(); ++y)
    if (Row(y).find(text) != std::string::npos) return y;
  return -1;
}

// The frame is left out by skipping one cell on each side: a box 9 rows high gives 7 rows of text.
std::string TestWorld::MessageBoxText() {
  const TRect r = MessageBoxBounds();
  const TPoint at = DeskTop->MakeGlobal(r.a);
  std::string text;
  for (int y = at.y + 1; y < at.y + r.b.y - r.a.y - 1; ++y)
    text += Glyphs(y, at.x + 1, r.b.x - r.a.x - 2);
  std::erase(text, ' ');
  return text;
}

// Blanks are taken out of the wanted text as well, to match the squeezed box text.
bool TestWorld::MessageShown(std::string text) {
  std::erase(text, ' ');
  return MessageBoxText().find(text) != std::string::npos;
}

std::vector<TWindow*> TestWorld::Windows() {
  std::vector<TWindow*> list;
  if (!DeskTop) return list;
  DeskTop->ForEach([&](TView* p) {
    if (auto* w = dynamic_cast<TWindow*>(p)) list.push_back(w);
  });
  return list;
}

// The cast keeps a char above 127 from being sign-extended into a different key code.
std::uint16_t TestWorld::PlainKey(char c) { return PlainKeyCode(static_cast<std::uint8_t>(c)); }
