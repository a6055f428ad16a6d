#pragma once
// Characters as a reader sees them: extended grapheme clusters of UTF-8 text (a base and its
// marks, a flag, an emoji sequence), and the columns a terminal gives each one.
//
// Terminals disagree on some clusters: one that joins an emoji sequence (ZWJ) into one glyph
// draws two columns where another draws each part; an emoji presentation selector (U+FE0F)
// or a skin tone widens a glyph on some and not on others. Such a cluster is shown as the
// part every terminal draws alike (the sequence's first emoji, the base without its selector
// or skin tone), so that the columns counted here are the columns the terminal moves.
#include <cstddef>
#include <string>
#include <string_view>

namespace grapheme {

// Clusters longer than this (never in real text: the longest emoji sequences are about 40
// bytes; only piles of combining marks reach it) are cut at a character boundary here. It
// also bounds how far ClusterStart looks back, so no call scans a whole long line.
constexpr std::size_t kMaxClusterBytes = 256;

// The end of the cluster that starts at pos (pos < text.size()). A byte that is not part of
// valid UTF-8 is a cluster of its own; CR LF is one cluster.
std::size_t ClusterEnd(std::string_view text, std::size_t pos);

// The last cluster boundary at or before pos (pos beyond the end counts as the end): the
// start of the cluster that holds pos. It looks back at most 2 * kMaxClusterBytes bytes,
// starting at the nearest pair of ASCII characters there, where a boundary is certain; past
// that bound (a run of flags longer than the bound, say) a boundary at a character start is
// taken.
std::size_t ClusterStart(std::string_view text, std::size_t pos);

// How a cluster goes to the terminal: the UTF-8 it is sent as and the columns it takes (1 or
// 2). A control character (C0 or DEL) shows as its code page 437 picture; a mark with no base
// sits on a dotted circle; an invisible or unassigned character, an invalid byte and a C1
// control show as U+FFFD.
struct TShown {
  std::string utf8;
  int width = 1;
};
TShown Shown(std::string_view cluster);

// The columns of a cluster as Shown sends it: 1 or 2.
int ClusterWidth(std::string_view cluster);

// The columns of a whole text, cluster by cluster.
int TextWidth(std::string_view text);

}  // namespace grapheme
