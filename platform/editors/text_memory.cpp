/*
 * Hands out uninitialised blocks, giving nullptr where the allocation throws bad_alloc or the hook
 * refuses the size.
 */
#include "platform/editors/text_memory.h"

#include <new>

#include "platform/core/globals.h"

namespace text_memory {
namespace {

std::function<bool(std::size_t)>& Hook() {
  static std::function<bool(std::size_t)> hook;
  return hook;
}
PLATFORM_STATE_RESET(Hook() = {});

}  // namespace

// The first test matters: calling an empty std::function throws. With no hook set, nothing is
// refused.
bool Refused(std::size_t count) { return Hook() && Hook()(count); }

std::unique_ptr<char[]> Allocate(std::size_t count) {
  if (Refused(count)) return nullptr;
  try {
    return std::make_unique_for_overwrite<char[]>(count);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void SetFaultHook(std::function<bool(std::size_t)> hook) { Hook() = std::move(hook); }

}  // namespace text_memory
