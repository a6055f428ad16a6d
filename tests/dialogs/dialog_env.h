#pragma once
// A test fixture: an application on the headless backend, and a script of input and checks
// that a modal run takes step by step: each time the run has handled everything pushed so
// far, the next step runs (pushing more input, or looking at the screen).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/app/history_list.h"
#include "platform/core/keys.h"
#include "platform/dialogs/dialog.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"

// A field of a packed record by value: test macros take references, which a packed field
// cannot give safely.
template <class T>
T Copy(T value) {
  return value;
}

class DialogEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>(80, 25);
    backend_ = backend.get();
    InitDrivers(std::move(backend));
    SetTickSource([this] { return ticks_; });
    TView::GetCommands(savedCommands_);
    app_ = std::make_unique<TApplication>();
    app_->InitViews();
    ClearHistory();
  }
  void TearDown() override {
    app_.reset();
    TView::SetCommands(savedCommands_);
    TView::CommandSetChanged = false;
    ClearHistory();
    SetTickSource(nullptr);
    DoneDrivers();
  }

  void Keys(std::initializer_list<std::uint16_t> keys) {
    std::vector<std::uint16_t> list(keys);
    steps_.push_back([this, list] {
      for (std::uint16_t k : list) backend_->PushKey(k);
    });
  }
  void Text(const std::string& typed) {
    steps_.push_back([this, typed] {
      for (char c : typed) backend_->PushKey(PlainKey(c));
    });
  }
  // A press and release of the left button at a screen point; ticks move on between
  // clicks unless double is asked for, so only a double click is one.
  void Click(TPoint where, bool doubleClick = false) {
    steps_.push_back([this, where, doubleClick] {
      if (!doubleClick) ticks_ += 100;
      backend_->PushMouse(where, mbLeftButton);
      backend_->PushMouse(where, 0);
    });
  }
  void Paste(const std::string& text) {
    steps_.push_back([this, text] { backend_->PushPaste(text); });
  }
  void Then(std::function<void()> check) { steps_.push_back(std::move(check)); }

  // Runs dialog through ExecuteDialog with the script; every step must be used.
  std::uint16_t Run(TDialog* dialog, void* data) {
    backend_->SetIdleHook([this] { NextStep(); });
    std::uint16_t result = app_->ExecuteDialog(dialog, data);
    backend_->SetIdleHook(nullptr);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
    steps_.clear();
    return result;
  }
  // Runs a script around any call that runs modally (a message box...).
  template <class F>
  auto RunScripted(F&& f) {
    backend_->SetIdleHook([this] { NextStep(); });
    auto result = f();
    backend_->SetIdleHook(nullptr);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
    steps_.clear();
    return result;
  }

  static std::string Row(int y) { return ScreenBuffer.RowText(y); }
  static std::string Row(int y, int x, int w) { return ScreenBuffer.RowText(y).substr(x, w); }
  static std::uint8_t Attr(int x, int y) { return ScreenBuffer.At(x, y).attr; }
  static std::uint8_t Char(int x, int y) { return ScreenBuffer.At(x, y).ch; }
  // The attributes of cells x..x+w-1 of row y.
  static std::vector<std::uint8_t> Attrs(int y, int x, int w) {
    std::vector<std::uint8_t> v;
    for (int i = x; i < x + w; ++i) v.push_back(Attr(i, y));
    return v;
  }

  static std::uint16_t PlainKey(char c) { return PlainKeyCode(static_cast<std::uint8_t>(c)); }

  TApplication& App() { return *app_; }
  THeadlessBackend& Backend() { return *backend_; }

 private:
  void NextStep() {
    if (steps_.empty()) {
      // The run waits for input the script does not give: fail, and try to end it with
      // Esc. A run that Esc cannot end gets nothing more, so the backend's own guard stops
      // the test instead of letting it spin.
      if (++strays_ == 1) ADD_FAILURE() << "the modal run wanted more input than scripted";
      if (strays_ <= maxStrays) backend_->PushKey(kbEsc);
      return;
    }
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }

  THeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TApplication> app_;
  TCommandSet savedCommands_;
  std::deque<std::function<void()>> steps_;
  std::uint32_t ticks_ = 1000;
  int strays_ = 0;
  static constexpr int maxStrays = 20;
};
