#include "platform/editors/text_clusters.h"

#include <algorithm>

#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

namespace text_clusters {

std::size_t End(std::string_view line, std::size_t pos) { return grapheme::ClusterEnd(line, pos); }

std::size_t Before(std::string_view line, std::size_t pos) {
  pos = std::min(pos, line.size());
  return pos == 0 ? 0 : grapheme::ClusterStart(line, pos - 1);
}

bool IsBoundary(std::string_view line, std::size_t pos) {
  return pos == 0 || pos >= line.size() || grapheme::ClusterStart(line, pos) == pos;
}

int Width(std::string_view cluster) { return grapheme::ClusterWidth(cluster); }

char32_t Base(std::string_view cluster) {
  char32_t cp;
  if (cluster.empty() || utf8_text::Decode(cluster, cp) <= 0) return static_cast<char32_t>(-1);
  return cp;
}

bool IsControl(std::string_view cluster) {
  if (cluster.size() != 1) return false;
  auto b = static_cast<unsigned char>(cluster[0]);
  return b < 0x20 || b == 0x7F;
}

}  // namespace text_clusters
