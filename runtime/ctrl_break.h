#pragma once
// Ctrl-Break: while a console session runs, Ctrl+C (SIGINT) is only noted here; the
// console acts on it at its next output (console.h).
namespace runtime {

bool BreakPending();
void ClearBreak();

// Sets the flag; safe inside a signal handler.
void NoteBreak() noexcept;

}  // namespace runtime
