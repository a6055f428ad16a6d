#pragma once
// A backend without a device, for tests: the screen is kept in memory and the input is a
// queue the test fills. It never sleeps, so a test runs as fast as its events.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/drivers/backend.h"

class THeadlessBackend : public TBackend {
 public:
  THeadlessBackend(int width, int height);

  // Scripted input, taken by WaitInput in the order pushed.
  void PushInput(const TInputItem& item);
  void PushKey(std::uint16_t keyCode, std::uint8_t shiftState = 0);
  // A raw report: `buttons` are the physical buttons held after it (before MouseReverse).
  void PushMouse(TPoint where, std::uint8_t buttons, std::int8_t wheel = 0);
  void PushPaste(std::string utf8Text);
  // The size changes when the item is taken, as a terminal's does when it reports it.
  void PushResize(int width, int height);
  std::size_t PendingInput() const { return input_.size(); }

  // What the last Flush showed.
  const TScreenBuffer& Shown() const { return shown_; }
  TPoint ShownCursor() const { return shownCursor_; }
  bool ShownCursorVisible() const { return shownCursorVisible_; }
  bool ShownCursorBlock() const { return shownCursorBlock_; }
  int FlushCount() const { return flushCount_; }
  bool Suspended() const { return suspended_; }
  // What the last cut or copy handed to the system clipboard (UTF-8).
  const std::string& SystemClipboard() const { return clipboard_; }
  // How often the bell rang.
  int Bells() const { return bells_; }

  void SetPaletteMode(int mode) { paletteMode_ = mode; }
  // Called whenever WaitInput finds the queue empty; whatever it pushes is taken at once.
  void SetIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }

  // A run of this many empty waits in a row means a modal loop that the test never ends.
  static constexpr int kMaxEmptyWaits = 100000;

  TPoint Size() const override { return size_; }
  int PaletteMode() const override { return paletteMode_; }
  bool WaitInput(TInputItem& item, int timeoutMs) override;
  void Flush(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
             bool cursorBlock) override;
  void Suspend() override { suspended_ = true; }
  void Resume() override { suspended_ = false; }
  void SetClipboard(std::string_view utf8) override { clipboard_ = utf8; }
  bool TakesClipboard() const override { return true; }
  void Bell() override { ++bells_; }

 private:
  bool TakeNext(TInputItem& item);

  TPoint size_;
  int paletteMode_;
  std::deque<TInputItem> input_;
  std::function<void()> idleHook_;
  int emptyWaits_ = 0;
  TScreenBuffer shown_;
  TPoint shownCursor_;
  bool shownCursorVisible_ = false;
  bool shownCursorBlock_ = false;
  int flushCount_ = 0;
  std::string clipboard_;
  int bells_ = 0;
  bool suspended_ = false;
};
