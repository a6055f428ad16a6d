/*
 * A write loop that drops what was written from the front of its view and polls only on EAGAIN.
 */
#include "runtime/write_fully.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {

bool WriteFullyWaiting(int fd, std::string_view bytes, bool (*giveUp)()) {
  while (!bytes.empty()) {
    if (giveUp && giveUp()) return false;
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      // An interrupted poll is no failure: the loop asks giveUp again and retries.
      if (poll(&out, 1, -1) < 0 && errno != EINTR) return false;
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace runtime
