#pragma once
// The characters of a line of a UTF-8 text as the user sees them: extended grapheme
// clusters, each as wide as the terminal draws it. A tab and a control byte are clusters
// of their own (the tab reaches the next stop, a control shows its one-cell picture); a
// byte that is not UTF-8 is one cell too, so a damaged text still edits and draws.
#include <cstddef>
#include <string_view>

namespace text_clusters {

// The end of the cluster that starts at pos (pos < line.size()).
std::size_t End(std::string_view line, std::size_t pos);
// The start of the cluster before pos (0 < pos <= line.size()).
std::size_t Before(std::string_view line, std::size_t pos);
// Whether a cluster starts (or the line ends) at pos.
bool IsBoundary(std::string_view line, std::size_t pos);
// The cells a cluster other than a tab takes: 1 or 2.
int Width(std::string_view cluster);

}  // namespace text_clusters
