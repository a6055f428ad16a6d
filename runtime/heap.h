#pragma once
// The free-memory figure. The framework's memory manager knows the real number and
// installs a hook for it; until then the figure is the system's free physical memory.
#include <cstdint>

namespace runtime {

using MemAvailHook = std::uint64_t (*)();

// Free memory in bytes.
std::uint64_t MemAvail();

// Makes MemAvail answer through `hook`; nullptr restores the default.
void SetMemAvailHook(MemAvailHook hook);

}  // namespace runtime
