#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/editors/text_file.h"

TTextFile::TLoad TTextFile::Load(const std::string& path, std::size_t limit, std::string& bytes) {
  // Non-blocking, so a FIFO cannot hang the open; only regular files are texts.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return TLoad::readError;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return TLoad::readError;
  }
  if (static_cast<std::size_t>(st.st_size) > limit) {
    close(fd);
    return TLoad::tooLarge;
  }
  // The file may grow while it is read: read one byte past the limit to notice.
  std::string data(limit + 1, '\0');
  std::size_t got = 0;
  while (got < data.size()) {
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
  return TLoad::ok;
}
