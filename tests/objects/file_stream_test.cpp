// File streams: modes, buffering, write errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/buf_stream.h"
#include "platform/objects/dos_stream.h"
#include "platform/objects/string_collection.h"
#include "tests/objects/probe_types.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives each test a directory of its own under the system's temporary one. The process id and the
// test's name are both in its name, so test programs running side by side do not touch each
// other's files. TearDown removes it with all it holds.
class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("objects_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads through ifstream rather than the streams under test, so a fault in them cannot hide
  // itself. A file that cannot be opened gives an empty vector.
  Bytes FileBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Opening an ofstream this way truncates, so an existing file is replaced whole. The last test
  // relies on that to put a shorter copy in place.
  void MakeFile(const std::string& path, const Bytes& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir_;
};

// i * 7 alone would repeat every 256 bytes; i / 251 breaks that, so a block written or read at the
// wrong multiple of 256 shows. Byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which is 1 modulo
// 256.
Bytes Pattern(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return b;
}

}  // namespace

TEST_F(FileStreamTest, OpenModes) {
  std::string existing = Path("existing");
  MakeFile(existing, {1, 2, 3});
  struct Case {
    std::string path;
    std::uint16_t mode;
    int status;
    std::int64_t size;
  };
  // The rows run in order on one shared file, so each open before the last must leave its 3 bytes
  // alone, stOpenWrite included. The directory has a row because POSIX lets a plain open for
  // reading succeed on one. An open that fails reports size 0.
  const Case cases[] = {
      {existing, stOpenRead, stOk, 3},
      {existing, stOpen, stOk, 3},
      {existing, stOpenWrite, stOk, 3},
      {Path("missing"), stOpenRead, stInitError, 0},
      {Path("missing"), stOpen, stInitError, 0},
      {Path("no/such/dir"), stCreate, stInitError, 0},
      {dir_.string(), stOpenRead, stInitError, 0},
      {existing, 0x1234, stInitError, 0},
      {existing, stCreate, stOk, 0},  // last: it truncates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " mode " + std::to_string(c.mode));
    TDosStream s(c.path, c.mode);
    EXPECT_EQ(s.Status, c.status);
    EXPECT_EQ(s.GetSize(), c.size);
  }
}

TEST_F(FileStreamTest, WriteOnlyFileCannotBeRead) {
  std::string path = Path("w");
  MakeFile(path, {1, 2, 3});
  TDosStream s(path, stOpenWrite);
  // The first byte in the file is 1, so the 0 comes from the refused read and not from the data.
  EXPECT_EQ(s.ReadU8(), 0);
  EXPECT_EQ(s.Status, stReadError);
}

// Buffer sizes around the data size catch mistakes at the buffer's edges.
TEST_F(FileStreamTest, BufStreamRoundTripAcrossBufferSizes) {
  const Bytes data = Pattern(3000);
  for (std::size_t bufSize : {1u, 7u, 1024u, 2999u, 3000u, 3001u, 8192u}) {
    SCOPED_TRACE(bufSize);
    std::string path = Path("buf");
    {
      // The path is the same in every round, so stCreate has to drop what the round before left
      // there.
      TBufStream s(path, stCreate, bufSize);
      s.Write(data.data(), 1000);
      s.Write(data.data() + 1000, 2000);
      // Size and position must count bytes still in the buffer: with 8192 all 3000 fit in it.
      EXPECT_EQ(s.GetSize(), 3000);
      EXPECT_EQ(s.GetPos(), 3000);
      EXPECT_TRUE(s.Ok());
    }
    EXPECT_EQ(FileBytes(path), data) << "disposing writes out the buffer";
    // The writer's scope has closed by now, so its destructor has run and the file is complete
    // before it is opened again.
    TBufStream r(path, stOpenRead, bufSize);
    Bytes back(3000);
    // The short first read makes the second start at offset 10, inside what a larger buffer
    // already holds, and run across many fillings of a small one.
    r.Read(back.data(), 10);
    r.Read(back.data() + 10, 2990);
    EXPECT_EQ(back, data);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.ReadU8(), 0);
    EXPECT_EQ(r.Status, stReadError);
  }
}

TEST_F(FileStreamTest, BufStreamSeekOverwriteAndTruncate) {
  std::string path = Path("rw");
  MakeFile(path, Pattern(100));
  {
    // The 16-byte buffer is much smaller than the 100-byte file, so these seeks go beyond what it
    // can hold at once.
    TBufStream s(path, stOpen, 16);
    s.Seek(50);
    EXPECT_EQ(s.ReadU8(), Pattern(100)[50]);
    s.Seek(10);
    // This write follows a read, so it must land at the position set by Seek, wherever filling the
    // buffer has left the file itself.
    s.WriteU16(0xBEEF);
    s.Seek(10);
    EXPECT_EQ(s.ReadU16(), 0xBEEF) << "a read sees the buffered write";
    s.Seek(98);
    s.WriteU32(0x01020304);  // runs 2 bytes past the old end
    EXPECT_EQ(s.GetSize(), 102);
    s.Seek(60);
    // Cuts at the current position, 60, which also discards the four bytes just written at 98,
    // whether or not they had reached the file.
    s.Truncate();
    EXPECT_EQ(s.GetSize(), 60);
    EXPECT_TRUE(s.Ok());
  }
  Bytes expected = Pattern(100);
  expected.resize(60);
  // WriteU16 stores the low byte first, so 0xBEEF becomes EF at 10 and BE at 11.
  expected[10] = 0xEF;
  expected[11] = 0xBE;
  EXPECT_EQ(FileBytes(path), expected);
}

// On Linux /dev/full opens normally but fails each write with "no space left", so errors can be
// tested without filling a disk.
TEST_F(FileStreamTest, WriteToAFullDiskSetsWriteError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  {
    TDosStream s("/dev/full", stOpenWrite);
    ASSERT_TRUE(s.Ok());
    s.WriteU8(1);
    EXPECT_EQ(s.Status, stWriteError);
  }
  TBufStream b("/dev/full", stOpenWrite, 64);
  b.WriteU32(1);
  EXPECT_TRUE(b.Ok()) << "still in the buffer";
  // With the first value this makes 21 * 4 = 84 bytes, more than the 64 the buffer holds, so some
  // must go to the device.
  for (int i = 0; i < 20; ++i) b.WriteU32(1);
  EXPECT_EQ(b.Status, stWriteError) << "the buffer overflowed onto the full disk";
  TBufStream c("/dev/full", stOpenWrite, 64);
  c.WriteU8(1);
  // One byte does not fill the buffer, so it takes the Flush to bring the error out.
  c.Flush();
  EXPECT_EQ(c.Status, stWriteError);
}

TEST_F(FileStreamTest, CollectionThroughABufferedFileAndItsTruncatedCopy) {
  RegisterForTests();
  TStringCollection c;
  // The names come to 1990 characters, more than the 1024-byte buffer, so both storing and loading
  // cross its edge.
  for (int i = 0; i < 300; ++i) c.Insert("NAME" + std::to_string(i));
  std::string path = Path("strings");
  {
    TBufStream s(path, stCreate, 1024);
    s.Put(&c);
    // The nil after the collection is a marker: reading it back below shows that loading the
    // collection consumed exactly its own bytes.
    s.Put(nullptr);
    s.Flush();
    EXPECT_TRUE(s.Ok());
  }
  {
    TBufStream s(path, stOpenRead, 1024);
    std::unique_ptr<TStringCollection> back(GetAs<TStringCollection>(s));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetCount(), 300);
    EXPECT_EQ(back->At(299), c.At(299));
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_TRUE(s.Ok());
  }
  Bytes cut = FileBytes(path);
  // Half the file ends well inside the collection, so its head is intact and its items run out.
  cut.resize(cut.size() / 2);
  MakeFile(path, cut);
  TBufStream s(path, stOpenRead, 1024);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stReadError);
  s.Seek(0);
  EXPECT_EQ(s.ReadU16(), 0) << "after the error even the first bytes read as 0";
  EXPECT_EQ(s.Status, stReadError);
}
