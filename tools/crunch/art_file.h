#pragma once
// The frame art: a text picture with a colour map, and one drop column per frame
// (data/frames/intro.art describes the layout).
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace crunch {

inline constexpr int kArtColumns = 80;
inline constexpr int kArtRows = 24;  // the frames' rows: 23 new-row codes

struct ArtCell {
  std::uint8_t ch = ' ';
  int attr = -1;  // -1: not drawn (only blanks)
};

using ArtPicture = std::array<std::array<ArtCell, kArtColumns>, kArtRows>;

struct ArtFile {
  ArtPicture picture;
  int dropColumn = 0;                       // 1-based
  std::vector<std::vector<ArtCell>> drops;  // per frame, one cell per row
};

// Reads an art file; on failure gives nullopt and sets `error` to "line N: what".
std::optional<ArtFile> ReadArt(std::istream& in, std::string& error);

// The picture of each frame: the shared picture with that frame's drop on it.
std::vector<ArtPicture> ComposeFrames(const ArtFile& art);

}  // namespace crunch
