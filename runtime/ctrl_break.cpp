/*
 * Keeps one flag of a type that a signal handler may write, so noting an interrupt is a single
 * store.
 */
#include "runtime/ctrl_break.h"

#include <csignal>

namespace runtime {
namespace {
volatile std::sig_atomic_t breakNoted = 0;
}  // namespace

bool BreakPending() { return breakNoted != 0; }
void ClearBreak() { breakNoted = 0; }
void NoteBreak() noexcept { breakNoted = 1; }

}  // namespace runtime
