#pragma once
// The texts of the clusters of several code points that cells show (a letter with its
// marks, a flag): a cell holds an index here and stays four bytes. A text once entered keeps
// its index for the rest of the run, since any screen or cached image may still hold it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace cluster_table {

// At most this many texts: a session that meets more distinct clusters than any real text
// holds shows the further ones by their first code point.
constexpr std::uint32_t kCapacity = 1u << 16;

// The index of utf8 (entered when new); nothing once the table is full.
std::optional<std::uint32_t> Enter(std::string_view utf8);
// The text at an index Enter gave; "" for any other.
std::string_view Text(std::uint32_t index);

}  // namespace cluster_table
