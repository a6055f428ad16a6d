#include "platform/core/cluster_table.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace cluster_table {
namespace {

// A deque keeps every text where it is as more come, so the views handed out stay valid.
struct TTable {
  std::deque<std::string> texts;
  std::unordered_map<std::string_view, std::uint32_t> index;
};

TTable& Table() {
  static TTable table;
  return table;
}

}  // namespace

std::optional<std::uint32_t> Enter(std::string_view utf8) {
  TTable& t = Table();
  if (auto it = t.index.find(utf8); it != t.index.end()) return it->second;
  if (t.texts.size() >= kCapacity) return std::nullopt;
  auto i = static_cast<std::uint32_t>(t.texts.size());
  t.index.emplace(t.texts.emplace_back(utf8), i);
  return i;
}

std::string_view Text(std::uint32_t index) {
  const TTable& t = Table();
  return index < t.texts.size() ? std::string_view(t.texts[index]) : std::string_view();
}

}  // namespace cluster_table
