/*
 * Finds cluster edges and widths through the grapheme functions, settling the line's ends itself
 * in Before and IsBoundary.
 */
#include "platform/editors/text_clusters.h"

#include <algorithm>

#include "runtime/grapheme.h"

namespace text_clusters {

std::size_t End(std::string_view line, std::size_t pos) { return grapheme::ClusterEnd(line, pos); }

std::size_t Before(std::string_view line, std::size_t pos) {
  pos = std::min(pos, line.size());
  // The byte at pos - 1 belongs to the preceding cluster, so that cluster's start is the answer.
  return pos == 0 ? 0 : grapheme::ClusterStart(line, pos - 1);
}

bool IsBoundary(std::string_view line, std::size_t pos) {
  return pos == 0 || pos >= line.size() || grapheme::ClusterStart(line, pos) == pos;
}

int Width(std::string_view cluster) { return grapheme::ClusterWidth(cluster); }

}  // namespace text_clusters
