#include "tools/helpc/help_writer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "help/context_table.h"
#include "help/help_file.h"
#include "help/topic_page.h"
#include "platform/objects/stream.h"

namespace helpc {
namespace {

// A reference leads to the first context its topic names.
using TargetMap = std::map<std::string, std::uint16_t>;

// front() needs a topic with at least one context; the parser reports any topic that lacks one.
TargetMap MapTargets(const HelpSource& source) {
  TargetMap targets;
  for (const Topic& t : source.Topics) targets.emplace(t.Name, t.Contexts.front().Number);
  return targets;
}

std::unique_ptr<TTopicPage> BuildPage(const Topic& topic, const TargetMap& targets) {
  auto page = std::make_unique<TTopicPage>();
  for (const Paragraph& p : topic.Paras)
    page->AppendPara(std::make_unique<TParaBlock>(p.Wrapped, p.Text));
  for (const CrossRef& r : topic.Refs)
    page->AppendLink(TTopicLink{targets.at(r.Target), static_cast<std::int16_t>(r.TextPos),
                                static_cast<std::uint8_t>(r.Span)});
  return page;
}

TContextTable BuildTable(const HelpSource& source, const std::vector<std::int32_t>& topicPos) {
  std::vector<std::pair<std::uint16_t, std::int32_t>> slots;
  for (std::size_t i = 0; i < source.Topics.size(); ++i)
    for (const ContextUse& c : source.Topics[i].Contexts) slots.emplace_back(c.Number, topicPos[i]);
  // Sorting pairs keeps each position with its context. The numbers compare as unsigned, so 0x8000
  // comes after 0x7FFF.
  std::sort(slots.begin(), slots.end());
  std::vector<std::uint16_t> contexts;
  std::vector<std::int32_t> positions;
  for (const auto& [context, pos] : slots) {
    contexts.push_back(context);
    positions.push_back(pos);
  }
  const auto count = static_cast<std::uint16_t>(contexts.size());
  return TContextTable(std::move(contexts), std::move(positions), count);
}

}  // namespace

void WriteHelpFile(const HelpSource& source, TStream& s) {
  const TargetMap targets = MapTargets(source);
  s.Seek(0);
  s.Write(HelpSignature.data(), HelpSignature.size());
  // These zeros reserve the room, so that the pages start at their final offsets.
  s.WriteU32(0);  // size and table position, known only at the end
  s.WriteI32(0);
  std::vector<std::int32_t> topicPos;
  for (const Topic& t : source.Topics) {
    topicPos.push_back(static_cast<std::int32_t>(s.GetPos()));
    s.Put(BuildPage(t, targets).get());
  }
  const auto tablePos = static_cast<std::int32_t>(s.GetPos());
  const TContextTable table = BuildTable(source, topicPos);
  s.Put(&table);
  const std::int64_t size = s.GetSize();
  s.Seek(kHelpSizeFieldPos);
  // The stored size leaves out the first 8 bytes, the signature and this field: a file of 1000
  // bytes stores 992.
  s.WriteU32(static_cast<std::uint32_t>(size - 8));
  s.WriteI32(tablePos);
}

}  // namespace helpc
