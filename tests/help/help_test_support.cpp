/*
 * Shared helpers for the help tests: they build pages, turn them into bytes and open streams over
 * those bytes or over a file. HelpTypesTest registers the help types before each test and clears
 * them afterwards. HelpFileOf assembles a complete help file in memory from pages, using
 * PutToBytes for each page and for the context table.
 */
#include "tests/help/help_test_support.h"

#include <fstream>
#include <iterator>

#include "help/context_table.h"
#include "help/help_types.h"
#include "platform/objects/dos_stream.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/registry.h"

namespace {

std::vector<std::uint8_t> ToVector(const std::string& s) { return {s.begin(), s.end()}; }

class CapturingStream : public TMemoryStream {
 public:
  CapturingStream(const std::string& bytes, std::string& written)
      : TMemoryStream(ToVector(bytes)), written_(written) {}
  // The bytes are copied out here, while the base stream still holds them. The caller's string
  // therefore changes only when the stream is destroyed, and it must outlive the stream.
  ~CapturingStream() override { written_.assign(Bytes().begin(), Bytes().end()); }

 private:
  std::string& written_;
};

}  // namespace

void HelpTypesTest::SetUp() {
  // Clearing first keeps registrations made earlier in the process from mixing with this set.
  ClearRegistrations();
  RegisterTypes(HelpTypes);
}

void HelpTypesTest::TearDown() { ClearRegistrations(); }

std::unique_ptr<TTopicPage> MakePage(const std::vector<ParaSpec>& paras) {
  auto page = std::make_unique<TTopicPage>();
  for (const ParaSpec& p : paras) page->AppendPara(std::make_unique<TParaBlock>(p.wrapped, p.text));
  return page;
}

std::vector<std::string> AllLines(TTopicPage& page) {
  std::vector<std::string> lines;
  const int count = page.GetLineCount();
  // Lines are numbered from 1, so the last one is count itself.
  for (int n = 1; n <= count; ++n) lines.push_back(page.FetchLine(n));
  return lines;
}

std::unique_ptr<TStream> StreamOf(const std::string& bytes) {
  return std::make_unique<TMemoryStream>(ToVector(bytes));
}

std::unique_ptr<TStream> CapturingStreamOf(const std::string& bytes, std::string& written) {
  return std::make_unique<CapturingStream>(bytes, written);
}

std::unique_ptr<TStream> FileStreamOf(const std::string& path) {
  return std::make_unique<TDosStream>(path, stOpenRead);
}

// Binary mode keeps line ends as stored. A file that can't be opened gives an empty string, not an
// error.
std::string ReadBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PutToBytes(const TObject& obj) {
  TMemoryStream s;
  s.Put(&obj);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

std::string HelpFileOf(const std::vector<std::pair<std::uint16_t, const TTopicPage*>>& pages) {
  std::string body;
  std::vector<std::uint16_t> contexts;
  std::vector<std::int32_t> positions;
  for (const auto& [context, page] : pages) {
    contexts.push_back(context);
    // Taken before the page is appended, so it is where the page starts; 12 is the header: the
    // four-byte tag and two 32-bit numbers.
    positions.push_back(static_cast<std::int32_t>(12 + body.size()));
    body += PutToBytes(*page);
  }
  const TContextTable table(contexts, positions, static_cast<std::uint16_t>(contexts.size()));
  const std::string tableBytes = PutToBytes(table);
  auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  const auto tablePos = static_cast<std::uint32_t>(12 + body.size());
  // The first number is the file size less 8. With 100 bytes of pages and a 20-byte table, the
  // table starts at 112 and the number is 124 in a file of 132.
  return "FBHF" + le32(static_cast<std::uint32_t>(tablePos + tableBytes.size() - 8)) +
         le32(tablePos) + body + tableBytes;
}
