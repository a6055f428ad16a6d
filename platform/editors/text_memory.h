#pragma once
// Memory for the bytes of a text. A text may be as large as the machine allows, so running
// out is an ordinary outcome here: an allocation gives nothing instead of throwing, and the
// caller refuses the operation with the text as it was.
#include <cstddef>
#include <functional>
#include <memory>

namespace text_memory {

// count bytes, not initialised; nullptr when they cannot be had.
std::unique_ptr<char[]> Allocate(std::size_t count);
// Whether an allocation of count bytes is to fail, as the machine or a test decides: code
// that allocates in another way (a std::string) asks this first.
bool Refused(std::size_t count);
// A seam for tests: hook(count) true makes that allocation fail. Empty: no faults.
void SetFaultHook(std::function<bool(std::size_t count)> hook);

}  // namespace text_memory
