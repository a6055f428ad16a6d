#pragma once
// A test fixture for the standard dialogs: an application on the headless backend, and a
// script that a modal run takes step by step. Whenever the run has handled all the input
// pushed so far, the next step runs: more input, or a look at the screen.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/history_list.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/stddlg/stddlg_const.h"

class ScriptedApp : public ::testing::Test {
 protected:
  // The palette mode the backend reports; a fixture may change it before SetUp.
  int paletteMode = apColor;

  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>(80, 25);
    backend->SetPaletteMode(paletteMode);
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
    DoneDrivers();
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
  // A press and release of the left button; clicks count as double only when asked.
  void Click(TPoint where, bool doubleClick = false) {
    steps_.push_back([this, where, doubleClick] {
      if (!doubleClick) ticks_ += 100;
      backend_->PushMouse(where, mbLeftButton);
      backend_->PushMouse(where, 0);
    });
  }
  void Then(std::function<void()> check) { steps_.push_back(std::move(check)); }

  // Runs dialog through ExecuteDialog with the script; every step must be used.
  std::uint16_t Run(TGroup* dialog, void* data) {
    backend_->SetIdleHook([this] { NextStep(); });
    const std::uint16_t result = app_->ExecuteDialog(dialog, data);
    backend_->SetIdleHook(nullptr);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never reached";
    steps_.clear();
    return result;
  }

  static std::string Row(int y) { return ScreenBuffer.RowText(y); }
  static std::string Row(int y, int x, int w) { return ScreenBuffer.RowText(y).substr(x, w); }
  static std::uint8_t Attr(int x, int y) { return ScreenBuffer.At(x, y).attr; }
  // True when text shows anywhere on the screen.
  static bool OnScreen(const std::string& text) {
    for (int y = 0; y < ScreenBuffer.Height(); ++y)
      if (Row(y).find(text) != std::string::npos) return true;
    return false;
  }

  TApplication& App() { return *app_; }
  THeadlessBackend& Backend() { return *backend_; }

 private:
  void NextStep() {
    if (steps_.empty()) {
      // The run wants input the script does not give: fail, and end it with Esc.
      if (++strays_ == 1) ADD_FAILURE() << "the modal run wanted more input than scripted";
      backend_->PushKey(kbEsc);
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
};

// A file name record as the program passes it: a length byte and the name.
struct FileNameRecord {
  std::uint8_t bytes[fileNameRecordSize] = {};
  explicit FileNameRecord(const std::string& name) {
    bytes[0] = static_cast<std::uint8_t>(name.size());
    for (std::size_t i = 0; i < name.size() && i < fileNameMax; ++i) bytes[i + 1] = static_cast<std::uint8_t>(name[i]);
  }
  std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
};
