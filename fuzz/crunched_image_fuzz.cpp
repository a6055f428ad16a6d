// The crunched-image decoder on any bytes: it must stay inside the source it is given and
// the screen it draws into (the sanitizers watch both, the guard bytes after the screen
// must come through untouched).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "intro/crunched_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0xFFFF) return 0;
  constexpr std::size_t kScreen = 80 * 25 * 2;
  constexpr std::size_t kGuard = 64;
  // The source in a buffer of its own exact size, so a read past it is seen.
  std::vector<std::uint8_t> source(data, data + size);
  std::vector<std::uint8_t> screen(kScreen + kGuard, 0xA5);
  intro::DrawCrunchedImage(source.data(), std::span<std::uint8_t>(screen.data(), kScreen),
                           static_cast<std::uint16_t>(size));
  for (std::size_t i = kScreen; i < screen.size(); ++i)
    if (screen[i] != 0xA5) std::abort();
  return 0;
}
