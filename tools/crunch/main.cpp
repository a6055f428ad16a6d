// crunch ART OUTPUT: turns the frame art into a C++ source with the crunched frames.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/crunch/art_file.h"
#include "tools/crunch/crunch_encoder.h"

namespace {

// Each frame becomes an array whose name is numbered from 1, and a table at the end pairs each
// array with its size. The number of frames goes into a static_assert, so art with a different
// count stops the build that includes the output.
void WriteFrames(std::ostream& out, const std::vector<std::vector<std::uint8_t>>& frames) {
  out << "// Made by tools/crunch from data/frames; change the art there, not this file.\n"
         "#include \"intro/frames.h\"\n\nnamespace intro {\nnamespace {\n\n";
  for (std::size_t f = 0; f < frames.size(); ++f) {
    out << "constexpr std::uint8_t kFrame" << f + 1 << "[] = {";
    for (std::size_t i = 0; i < frames[f].size(); ++i) {
      // A line break comes before values 0, 16, 32 and so on. The cast to int matters: a
      // std::uint8_t would be streamed as a character, not as a number.
      out << (i % 16 == 0 ? "\n   " : "") << ' ' << static_cast<int>(frames[f][i]) << ',';
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\nstatic_assert(kFrameCount == " << frames.size()
      << ", \"the art has another number of frames\");\n\n"
         "const std::array<CrunchedImage, kFrameCount> kCrunchedFrames = {{\n";
  for (std::size_t f = 0; f < frames.size(); ++f) {
    out << "    {kFrame" << f + 1 << ", sizeof kFrame" << f + 1 << "},\n";
  }
  out << "}};\n\n}  // namespace intro\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: crunch ART OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::string error;
  const auto art = crunch::ReadArt(in, error);
  if (!art) {
    std::cerr << argv[1] << ": " << error << '\n';
    return 1;
  }
  std::vector<std::vector<std::uint8_t>> frames;
  for (const crunch::ArtPicture& picture : crunch::ComposeFrames(*art)) {
    frames.push_back(crunch::CrunchPicture(picture));
    // The check follows the push, so frames.size() is the 1-based number of this frame and agrees
    // with the kFrame names.
    if (frames.back().size() > 0xFFFF) {
      std::cerr << argv[1] << ": frame " << frames.size() << " crunches to more than 65535 bytes\n";
      return 1;
    }
  }
  // The text goes to a neighbouring file first, and the inner block ends the stream's life so that
  // the file is closed before it is renamed.
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary);
    WriteFrames(out, frames);
    if (!out) {
      std::cerr << argv[2] << ": cannot be written\n";
      return 1;
    }
  }
  return std::rename(temporary.c_str(), argv[2]) == 0 ? 0 : 1;
}
