#pragma once
// The one loop that writes a whole buffer to a descriptor, for the terminal and for files:
// it goes on after short and interrupted writes and waits for room where it must.
#include <string_view>

namespace runtime {

// Writes every byte to `fd` at its position, waiting (not spinning) while a descriptor that
// another program left non-blocking takes no more for now. False once a write fails (a
// terminal gone, a full disk), with errno telling why. Async-signal-safe (write and poll
// only). A terminal that has stopped reading keeps it waiting; giveUp, asked whenever a
// signal or some progress ends a wait, lets the caller stop it (false returned then too).
bool WriteFullyWaiting(int fd, std::string_view bytes, bool (*giveUp)() = nullptr);

}  // namespace runtime
