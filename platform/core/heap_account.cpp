/*
 * Keeps one running byte total, where releasing more than is charged leaves zero instead of
 * wrapping.
 */
#include "platform/core/heap_account.h"

namespace {
std::size_t used = 0;
}

void HeapCharge(std::size_t bytes) { used += bytes; }

void HeapRelease(std::size_t bytes) { used = bytes > used ? 0 : used - bytes; }

std::size_t HeapUsedBytes() { return used; }
