// The help file reader on any file: open it, look up topics for every context the table
// names and a few it does not, and cut each page into lines at several widths, as the help
// window does. A damaged file gives the built-in topic or an error status, never a crash, a
// hang or an allocation beyond what the file holds.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "help/help_volume.h"
#include "help/topic_page.h"
#include "platform/objects/memory_stream.h"
#include "shell/register_all.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterAll();
  return 0;
}

namespace {

void ShowPage(TTopicPage& page) {
  for (int width : {1, 48, 78}) {
    page.SetWrapWidth(width);
    const int lines = page.GetLineCount();
    for (int n = 1; n <= lines + 1 && n <= 1024; ++n)
      if (page.FetchLine(n).size() > 255) std::abort();
    for (int k = 0; k <= page.GetLinkCount() + 1; ++k) page.GetLink(k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto stream = std::make_unique<TMemoryStream>(std::vector<std::uint8_t>(data, data + size));
  THelpVolume volume(std::move(stream));
  std::vector<std::uint16_t> contexts = {0, 1, 7, 0xFF01, 0xFFFF};
  if (const TContextTable* table = volume.GetTable())
    for (std::size_t i = 0; i < table->GetContexts().size() && i < 64; ++i)
      contexts.push_back(table->GetContexts()[i]);
  for (std::uint16_t c : contexts) {
    std::unique_ptr<TTopicPage> page = volume.ReadTopic(c);
    if (!page) std::abort();
    ShowPage(*page);
  }
  return 0;
}
