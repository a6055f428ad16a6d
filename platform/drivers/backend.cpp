/*
 * Turns a wall-clock second into a relative timeout for WaitInput.
 */
#include "platform/drivers/backend.h"

#include <chrono>

bool TBackend::WaitInputUntil(TInputItem& item, int timeoutMs, std::int64_t wallSecond) {
  using namespace std::chrono;
  const auto left =
      ceil<milliseconds>(system_clock::time_point(seconds(wallSecond)) - system_clock::now());
  // A second already begun gives 0, since a negative limit would wait forever.
  int limit = left.count() < 0 ? 0 : static_cast<int>(left.count());
  if (timeoutMs >= 0 && timeoutMs < limit) limit = timeoutMs;
  return WaitInput(item, limit);
}
