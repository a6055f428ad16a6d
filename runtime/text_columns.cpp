/*
 * Measures how much of a text fits a column budget, from either end, by adding up cluster widths
 * until one goes over.
 */
#include "runtime/text_columns.h"

#include <vector>

#include "runtime/grapheme.h"

namespace grapheme {

std::size_t FrontWithin(std::string_view text, int columns) {
  int used = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = ClusterEnd(text, pos);
    used += ClusterWidth(text.substr(pos, end - pos));
    // Strictly over, so a zero-width cluster after a full row still fits.
    if (used > columns) break;
    pos = end;
  }
  return pos;
}

std::size_t BackWithin(std::string_view text, int columns) {
  // Cluster breaks are only certain read forwards; a name or a path is short.
  struct TStep {
    std::size_t start;
    int width;
  };
  std::vector<TStep> steps;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = ClusterEnd(text, pos);
    steps.push_back({pos, ClusterWidth(text.substr(pos, end - pos))});
    pos = end;
  }
  // With widths 1, 2, 1 and two columns, the last fits, the next makes 3 and stops the walk: one
  // column stays unused.
  std::size_t start = text.size();
  int used = 0;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    used += it->width;
    if (used > columns) break;
    start = it->start;
  }
  return start;
}

}  // namespace grapheme
