#pragma once
// The object-heap account. Views and the framework's other heap objects charge their size
// here when made and release it when disposed; the memory manager (platform/app/memory.h)
// compares the total with its cap. Nothing is refused here: the account only counts, so a
// caller never sees an allocation fail, and low memory is found by asking LowMemory.
#include <cstddef>

void HeapCharge(std::size_t bytes);
void HeapRelease(std::size_t bytes);
// Bytes charged and not yet released.
std::size_t HeapUsedBytes();
