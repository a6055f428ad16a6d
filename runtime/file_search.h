#pragma once
// The DOS file search along a list of directories.
#include <string>
#include <string_view>

namespace runtime {

// Looks for `name` as given first, then in each ';'-separated entry of `dirList` (a '/' is
// put between entry and name unless the entry ends in one; empty entries are skipped). The
// first candidate that exists and is not a directory is the result, spelled as it was
// tried; "" when none is.
std::string FSearch(std::string_view name, std::string_view dirList);

}  // namespace runtime
