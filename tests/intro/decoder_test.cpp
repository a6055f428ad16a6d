/*
 * Runs the image decoder on short hand-written code sequences and compares the whole screen memory
 * with the expected result. Each table entry gives the source bytes, the length to pass, the
 * starting cell and the cells that must change. The parameterised test builds both memory images
 * from the same marker fill, so a stray write anywhere fails as surely as a missing one. A
 * separate test calls the decoder twice to show that no colour state is carried over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "intro/crunched_image.h"
#include "runtime/text_screen.h"

namespace {

// No expected cell uses this value as character or attribute, so it cannot be mistaken for output.
constexpr std::uint8_t kUntouched = 0xEE;
constexpr std::size_t kGuard = 64;  // bytes after the screen that must never be written

struct Cells {
  int first;  // cell index from the top left (160-byte rows)
  int count;
  std::uint8_t ch;
  std::uint8_t attr;
};

// The expected cells count from the top of the screen even when originCell moves the start: with
// origin 170, a new row leads to cell 170 + 80 = 250. Attributes combine blink, background and
// foreground: 27 sets 0x80, 20 adds background 4 for 0xC0, and a following 3 gives 0xC3.
struct Case {
  const char* name;
  std::vector<std::uint8_t> source;
  int length;  // -1: the whole source
  int originCell;
  std::vector<Cells> expected;
};

std::vector<std::uint8_t> Repeat(std::uint8_t b, int n) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(n), b);
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// clang-format off
const Case kCases[] = {
    {"EmptyLengthWritesNothing", {'a', 'b'}, 0, 0, {}},
    {"CharactersBeforeAnyColourAreBlackOnBlack", {'H', 'i'}, -1, 0, {{0, 1, 'H', 0x00}, {1, 1, 'i', 0x00}}},
    {"ForegroundKeepsBackgroundAndBlink", {27, 20, 'a', 3, 'b'}, -1, 0, {{0, 1, 'a', 0xC0}, {1, 1, 'b', 0xC3}}},
    {"BackgroundKeepsForegroundAndBlink", {27, 14, 'a', 18, 'b', 23, 'c'}, -1, 0,
     {{0, 1, 'a', 0x8E}, {1, 1, 'b', 0xAE}, {2, 1, 'c', 0xFE}}},
    {"BlinkToggledTwiceRestores", {5, 27, 'x', 27, 'y'}, -1, 0, {{0, 1, 'x', 0x85}, {1, 1, 'y', 0x05}}},
    {"SpaceRunOfOne", {12, 25, 0, 'z'}, -1, 0, {{0, 1, ' ', 0x0C}, {1, 1, 'z', 0x0C}}},
    {"SpaceRunOf256WrapsIntoLaterRows", {1, 25, 255, 'e'}, -1, 0, {{0, 256, ' ', 0x01}, {256, 1, 'e', 0x01}}},
    {"CharacterRunTakesAnyByteAsCharacter", {26, 2, 24, 26, 0, 27, 'k'}, -1, 0,
     {{0, 3, 24, 0x00}, {3, 1, 27, 0x00}, {4, 1, 'k', 0x00}}},
    {"TwoNewRowsLeaveARowUntouched", {'a', 24, 24, 'b'}, -1, 0, {{0, 1, 'a', 0}, {160, 1, 'b', 0}}},
    {"NewRowGoesBelowTheRowStartNotTheWrappedRow", Join({Repeat('x', 100), {24, 'y'}}), -1, 0,
     {{0, 100, 'x', 0}, {80, 1, 'y', 0}}},
    {"NewRowKeepsTheAttribute", {4, 24, 'r'}, -1, 0, {{80, 1, 'r', 0x04}}},
    {"CodesTwentyEightToThirtyOneDoNothing", {28, 29, 30, 31, 'q'}, -1, 0, {{0, 1, 'q', 0x00}}},
    {"LengthEndingInASpaceRunArgument", {'a', 25}, -1, 0, {{0, 1, 'a', 0}}},
    {"LengthEndingInACharacterRunArgument", {'a', 26, 3, 'z'}, 3, 0, {{0, 1, 'a', 0}}},
    {"OnlyTheGivenLengthIsRead", {'a', 'b', 'c'}, 2, 0, {{0, 1, 'a', 0}, {1, 1, 'b', 0}}},
    {"ImageStartsAtTheDestination", {9, 'd', 24, 'e'}, -1, 2 * 80 + 10, {{170, 1, 'd', 0x09}, {250, 1, 'e', 0x09}}},
    {"CellsPastTheLastCellAreDropped", Join({Repeat(24, 24), {26, 255, '#', 'X', 24, 24, 'Y'}}), -1, 0,
     {{24 * 80, 80, '#', 0x00}}},
    {"RunsStopAtTheEndOfTheScreen", {25, 255, 25, 255, 25, 255, 25, 255, 25, 255, 25, 255, 25, 255, 25, 255, 'w'},
     -1, 0, {{0, 2000, ' ', 0x00}}},
};
// clang-format on

class Decoder : public ::testing::TestWithParam<Case> {};

TEST_P(Decoder, WritesExactlyTheExpectedCells) {
  const Case& c = GetParam();
  std::vector<std::uint8_t> memory(runtime::kTextScreenBytes + kGuard, kUntouched);
  // Starts as all marker bytes; only the listed cells are overwritten, so the rest must come out
  // untouched.
  std::vector<std::uint8_t> expected = memory;
  for (const Cells& run : c.expected) {
    for (int i = 0; i < run.count; ++i) {
      expected[static_cast<std::size_t>(2 * (run.first + i))] = run.ch;
      expected[static_cast<std::size_t>(2 * (run.first + i) + 1)] = run.attr;
    }
  }
  // A copy of the source alone, so that reading past the length shows under ASan.
  const int length = c.length < 0 ? static_cast<int>(c.source.size()) : c.length;
  std::vector<std::uint8_t> source(c.source.begin(), c.source.begin() + length);
  const std::size_t origin = static_cast<std::size_t>(2 * c.originCell);
  // The span shrinks by the origin so that it ends with the screen and not in the guard. Eight
  // blank runs of 256 ask for 2048 cells, of which only the 2000 on the screen may be written.
  intro::DrawCrunchedImage(
      source.data(),
      std::span<std::uint8_t>(memory.data() + origin, runtime::kTextScreenBytes - origin),
      static_cast<std::uint16_t>(length));
  // Goes on to the end of memory, guard bytes included.
  for (std::size_t i = 0; i < memory.size(); i += 2) {
    ASSERT_EQ(memory[i], expected[i]) << "character of cell " << i / 2;
    ASSERT_EQ(memory[i + 1], expected[i + 1]) << "attribute of cell " << i / 2;
  }
}

// The case names become test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Decoder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecoderState, EachCallStartsAfresh) {
  runtime::TextCells cells{};
  // Leaves attribute 0x9E in force: foreground 14, background 1 and blink. The second call must
  // still begin with 0x00.
  const std::uint8_t first[] = {14, 27, 17, 'a'};
  const std::uint8_t second[] = {'b'};
  intro::DrawCrunchedImage(first, cells, sizeof first);
  intro::DrawCrunchedImage(second, cells, sizeof second);
  EXPECT_EQ(cells[0], 'b');
  EXPECT_EQ(cells[1], 0x00);
}

}  // namespace
