#include "runtime/shell_ending_keys.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace runtime {
namespace {

// Putting bytes back into the input (TIOCSTI) is refused to unprivileged programs where the
// system turned the old facility off.
bool CanPutInputBack() {
  if (geteuid() == 0) return true;
  std::ifstream setting("/proc/sys/dev/tty/legacy_tiocsti");
  int allowed = 1;  // older systems have no such setting and always allow it
  if (setting) setting >> allowed;
  return allowed != 0;
}

}  // namespace

std::optional<unsigned char> ShellEndOfFileChar(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0 || !(modes.c_lflag & ICANON)) return std::nullopt;
  const cc_t eof = modes.c_cc[VEOF];
  if (eof == _POSIX_VDISABLE) return std::nullopt;
  return eof;
}

void TakeShellEndingKeys(int fd, unsigned char endOfFile) {
  int waiting = 0;
  if (ioctl(fd, FIONREAD, &waiting) != 0 || waiting <= 0 || !CanPutInputBack()) return;
  char bytes[256];
  const ssize_t n =
      read(fd, bytes, std::min<std::size_t>(sizeof bytes, static_cast<std::size_t>(waiting)));
  for (ssize_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(bytes[i]) != endOfFile) ioctl(fd, TIOCSTI, &bytes[i]);
}

}  // namespace runtime
