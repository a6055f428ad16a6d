#pragma once
// The intro's seven frames as crunched screen images (made at build time from
// data/frames by tools/crunch).
#include <array>
#include <cstdint>

namespace intro {

inline constexpr int kFrameCount = 7;

struct CrunchedImage {
  const std::uint8_t* data;
  std::uint16_t length;  // in source bytes
};

extern const std::array<CrunchedImage, kFrameCount> kCrunchedFrames;

}  // namespace intro
