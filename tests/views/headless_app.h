#pragma once
// A test fixture: the driver layer on a headless backend and an application (of type TApp)
// on it. The enabled commands are global, so they are put back after each test.
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/views/view.h"
#include "runtime/cp437.h"

template <class TApp>
class THeadlessAppOf {
 public:
  explicit THeadlessAppOf(int width = 80, int height = 25, int paletteMode = apColor) {
    auto backend = std::make_unique<THeadlessBackend>(width, height);
    backend->SetPaletteMode(paletteMode);
    backend_ = backend.get();
    InitDrivers(std::move(backend));
    TView::GetCommands(savedCommands_);
    app_ = std::make_unique<TApp>();
    app_->InitViews();
  }
  ~THeadlessAppOf() {
    app_.reset();
    TView::SetCommands(savedCommands_);
    TView::CommandSetChanged = false;
    DoneDrivers();
  }

  TApp& App() { return *app_; }
  THeadlessBackend& Backend() { return *backend_; }

  static std::string Row(int y) { return ScreenBuffer.RowText(y); }
  static std::string Row(int y, int x, int w) { return ScreenBuffer.RowText(y).substr(x, w); }
  // Cells x..x+w-1 of row y as UTF-8 glyphs.
  static std::string Glyphs(int y, int x, int w) {
    std::string s;
    for (int i = x; i < x + w; ++i) s += cp437::Utf8(ScreenBuffer.At(i, y).ch);
    return s;
  }
  static std::uint8_t Attr(int x, int y) { return ScreenBuffer.At(x, y).attr; }
  static std::uint8_t Char(int x, int y) { return ScreenBuffer.At(x, y).ch; }

  // Runs the events pushed so far through the application's own loop until they are all
  // handled (the loop ends through an extra cmQuit).
  void RunPushed() {
    backend_->SetIdleHook([this] {
      if (!quitPosted_ && backend_->PendingInput() == 0) {
        quitPosted_ = true;
        app_->PutEvent(TEvent::Command(evCommand, cmQuit));
      }
    });
    quitPosted_ = false;
    app_->Execute();
    backend_->SetIdleHook(nullptr);
  }

 private:
  THeadlessBackend* backend_;
  std::unique_ptr<TApp> app_;
  TCommandSet savedCommands_;
  bool quitPosted_ = false;
};

using THeadlessApp = THeadlessAppOf<TApplication>;
