/*
 * Serves a stream from a POSIX file descriptor without a buffer of its own. The public Read, Write
 * and Truncate check the stream status, then pass Position to ReadFile, WriteFile and
 * TruncateFile, which record system errors themselves. pread and pwrite take the offset as an
 * argument, so Position is the one cursor and the kernel's file offset plays no part.
 */
#include "platform/objects/dos_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

int OpenFlags(std::uint16_t mode) {
  switch (mode) {
    case stCreate: return O_RDWR | O_CREAT | O_TRUNC;
    case stOpenRead: return O_RDONLY;
    case stOpenWrite: return O_WRONLY;
    case stOpen: return O_RDWR;
    default: return -1;
  }
}

}  // namespace

TDosStream::TDosStream(const std::string& fileName, std::uint16_t mode) {
  int flags = OpenFlags(mode);
  if (flags == -1) {
    Error(stInitError, EINVAL);
    return;
  }
  do {
    // A signal can interrupt open before it finishes, hence the retry on EINTR. O_CLOEXEC keeps
    // the descriptor out of programs started by exec, and 0666 is narrowed by the umask when
    // stCreate makes a file.
    Handle = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
  } while (Handle < 0 && errno == EINTR);
  if (Handle < 0) {
    Error(stInitError, errno);
    return;
  }
  // A directory opens for reading on POSIX; as a stream it is a file that cannot be opened.
  struct stat st {};
  if (::fstat(Handle, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(Handle);
    // The destructor closes a Handle that is 0 or more; without this reset it would close the same
    // number twice.
    Handle = -1;
    Error(stInitError, EISDIR);
  }
}

TDosStream::~TDosStream() {
  if (Handle >= 0) ::close(Handle);
}

std::size_t TDosStream::ReadFile(std::int64_t at, void* buf, std::size_t count) {
  auto* out = static_cast<char*>(buf);
  std::size_t done = 0;
  while (done < count) {
    // Each turn asks for just the rest: if 60 of 100 bytes arrive, the next call wants 40 at at +
    // 60.
    ssize_t n = ::pread(Handle, out + done, count - done, at + static_cast<std::int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Error(stReadError, errno);
      break;
    }
    // The end of the file is no error at this level; Read turns the shortfall into stReadError.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool TDosStream::WriteFile(std::int64_t at, const void* buf, std::size_t count) {
  const auto* in = static_cast<const char*>(buf);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::pwrite(Handle, in + done, count - done, at + static_cast<std::int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno and would repeat without end, so it is reported as a
      // full disk.
      Error(stWriteError, n < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::int64_t TDosStream::FileSize() {
  struct stat st {};
  if (Handle < 0 || ::fstat(Handle, &st) != 0) return 0;
  return st.st_size;
}

void TDosStream::TruncateFile(std::int64_t at) {
  if (::ftruncate(Handle, at) != 0) Error(stError, errno);
}

void TDosStream::Read(void* buf, std::size_t count) {
  std::size_t n = Ok() ? ReadFile(Position, buf, count) : 0;
  // Position moves over what was found even on a short read: 4 bytes asked at 8 in a 10-byte file
  // leave it at 10.
  Position += static_cast<std::int64_t>(n);
  if (n < count) {
    std::memset(buf, 0, count);  // a short read shows none of what it found
    Error(stReadError, 0);
  }
}

void TDosStream::Write(const void* buf, std::size_t count) {
  if (!Ok() || count == 0) return;
  // After a failed write Position stays put, though some of the bytes may already be in the file.
  if (WriteFile(Position, buf, count)) Position += static_cast<std::int64_t>(count);
}

void TDosStream::Seek(std::int64_t pos) {
  if (!Ok()) return;
  if (pos < 0) {
    Error(stError, 0);
    return;
  }
  Position = pos;
}

std::int64_t TDosStream::GetPos() { return Position; }

std::int64_t TDosStream::GetSize() { return FileSize(); }

void TDosStream::Truncate() {
  if (Ok()) TruncateFile(Position);
}
