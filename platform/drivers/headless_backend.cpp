/*
 * Plays a scripted queue of input to the event loop and records what is drawn. The Push methods
 * wrap their arguments into items and append them through PushInput; WaitInput takes them from the
 * front, and Flush keeps the latest frame for a test to look at.
 */
#include "platform/drivers/headless_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/view_flags.h"

THeadlessBackend::THeadlessBackend(int width, int height)
    : size_{width, height}, paletteMode_(apColor), shown_(width, height) {}

void THeadlessBackend::PushInput(const TInputItem& item) { input_.push_back(item); }

void THeadlessBackend::PushKey(std::uint16_t keyCode, std::uint8_t shiftState) {
  TInputItem item;
  item.kind = TInputKind::key;
  item.event = TEvent::Key(keyCode, shiftState);
  PushInput(item);
}

void THeadlessBackend::PushMouse(TPoint where, std::uint8_t buttons, std::int8_t wheel) {
  TInputItem item;
  item.kind = TInputKind::mouse;
  item.where = where;
  item.buttons = buttons;
  item.wheel = wheel;
  PushInput(item);
}

void THeadlessBackend::PushPaste(std::string utf8Text) {
  TInputItem item;
  item.kind = TInputKind::paste;
  item.event.what = evPaste;
  item.event.paste = std::move(utf8Text);
  PushInput(item);
}

void THeadlessBackend::PushResize(int width, int height) {
  TInputItem item;
  item.kind = TInputKind::resize;
  item.size = {width, height};
  PushInput(item);
}

bool THeadlessBackend::TakeNext(TInputItem& item) {
  if (input_.empty()) return false;
  item = std::move(input_.front());
  input_.pop_front();
  // Size() already gives the new size when the caller receives the resize item.
  if (item.kind == TInputKind::resize) size_ = item.size;
  // Taking an item ends the run, so a long test with input in between never reaches the limit.
  emptyWaits_ = 0;
  return true;
}

bool THeadlessBackend::WaitInput(TInputItem& item, int /*timeoutMs*/) {
  if (TakeNext(item)) return true;
  // The wait is counted before the hook runs: 100000 empty waits in a row pass and the next one
  // aborts, without calling the hook again.
  if (++emptyWaits_ > kMaxEmptyWaits) {
    std::fprintf(stderr,
                 "THeadlessBackend: %d waits in a row found no input; the test never ends "
                 "its event loop (push the key or command that closes it)\n",
                 kMaxEmptyWaits);
    std::abort();
  }
  // The hook is optional, and calling an empty std::function would throw.
  if (idleHook_) idleHook_();
  // False here means the hook pushed nothing either, and the count stands.
  return TakeNext(item);
}

void THeadlessBackend::Flush(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                             bool cursorBlock) {
  shown_ = screen;
  shownCursor_ = cursor;
  shownCursorVisible_ = cursorVisible;
  shownCursorBlock_ = cursorBlock;
  ++flushCount_;
}
