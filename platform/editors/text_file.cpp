#include "platform/editors/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "platform/core/globals.h"
#include "platform/editors/text_memory.h"

namespace {

bool TryResize(std::string& data, std::size_t size) {
  if (text_memory::Refused(size)) return false;
  try {
    data.resize(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

// Set here, beside their reset, so that whoever sets them links the reset too: a test's
// faults end with the test world it ran in.
void TTextFile::SetFaultHooks(TFaultHooks hooks) { runtime::SetSaveFaultHooks(std::move(hooks)); }
PLATFORM_STATE_RESET(runtime::SetSaveFaultHooks({}));

TTextFile::TLoad TTextFile::Load(const std::string& path, std::size_t limit, std::string& bytes,
                                 TStamp* stamp) {
  // Non-blocking, so a FIFO cannot hang the open; only regular files are texts.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return TLoad::readError;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return TLoad::readError;
  }
  if (static_cast<std::size_t>(st.st_size) > limit) {
    close(fd);
    return TLoad::tooLarge;
  }
  // Room for the size the file has now and one byte more, to notice a file that grows
  // while it is read; it grows further only for such a file, never past the limit.
  std::string data;
  std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) {
      if (got > limit) break;
      if (!TryResize(data, room)) {
        close(fd);
        return TLoad::noMemory;
      }
      room = std::min(limit + 1, data.size() + std::max<std::size_t>(data.size() / 2, 4096));
    }
    ssize_t n = read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return TLoad::readError;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  if (got > limit) return TLoad::tooLarge;
  data.resize(got);
  bytes = std::move(data);
  if (stamp) *stamp = runtime::FileStampFrom(st);
  return TLoad::ok;
}
