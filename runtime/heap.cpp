/*
 * Reports free memory through a replaceable function pointer, or from sysconf when none is set.
 */
#include "runtime/heap.h"

#include <unistd.h>

namespace runtime {
namespace {

MemAvailHook installedHook = nullptr;

std::uint64_t SystemFreeMemory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a figure it cannot tell; cast to unsigned, that would become a huge
  // amount.
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace

std::uint64_t MemAvail() { return installedHook ? installedHook() : SystemFreeMemory(); }

void SetMemAvailHook(MemAvailHook hook) { installedHook = hook; }

}  // namespace runtime
