/*
 * Measures the bytes charged to the heap account against a cap. LowMemory and the figure given to
 * the runtime both go through MemoryFreeBytes, so they agree.
 */
#include "platform/app/memory.h"

#include "platform/app/program.h"
#include "platform/core/globals.h"
#include "platform/core/heap_account.h"
#include "runtime/heap.h"

PLATFORM_GLOBAL(std::uint16_t, MaxHeapSize, 40960);

namespace {

constexpr std::size_t kParagraph = 16;
std::size_t capBytes = std::size_t{40960} * kParagraph;
PLATFORM_STATE_RESET(capBytes = std::size_t{40960} * kParagraph);

std::uint64_t FreeForRuntime() { return static_cast<std::uint64_t>(MemoryFreeBytes()); }

}  // namespace

void InitMemory() {
  // A later change of MaxHeapSize counts only after another call; 40960 paragraphs make 655360
  // bytes.
  capBytes = std::size_t{MaxHeapSize} * kParagraph;
  runtime::SetMemAvailHook(&FreeForRuntime);
}

void DoneMemory() {
  if (Application) Application->FreeBuffers();
}

std::size_t MemoryCapBytes() { return capBytes; }

std::int32_t MemoryFreeBytes() {
  std::size_t used = HeapUsedBytes();
  // Comparing first matters: the subtraction is unsigned and would wrap to a huge value once over
  // the cap.
  return used >= capBytes ? 0 : static_cast<std::int32_t>(capBytes - used);
}

bool LowMemory() { return static_cast<std::size_t>(MemoryFreeBytes()) < lowMemorySafetyPool; }
