// Which UTF-8 texts are taken in as code page 437, and that what is taken in goes back to
// the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/utf8_text.h"

namespace {

struct LoadCase {
  const char* name;
  std::string bytes;
  bool takenAsUtf8;
};

// clang-format off
const LoadCase kLoadCases[] = {
    {"AsciiOnly", "plain text\r\nline two\n", false},
    {"Accents", "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e\n", true},
    {"BoxLines", "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90\n\xE2\x95\x91 \xE2\x96\x91\xE2\x96\x93\n", true},
    {"OutsideTheCodePage", "price: 5 \xE2\x82\xAC\n", false},                  // the euro sign
    {"SmileyIsAControlCodePicture", "hello \xE2\x98\xBA\n", false},            // the glyph of 0x01
    {"HouseIsAPictureToo", "\xE2\x8C\x82 and \xC3\xA9", false},                // the glyph of 0x7F
    {"InvalidUtf8", "caf\xE9\n", false},
    {"CutInsideACharacter", "caf\xC3", false},
    {"OverlongEncoding", "\xC0\xAF", false},
    {"ArtWithEscapesAndHighBytes", "\x1b[1;31m\xDB\xDB\xB2\xB1\xB0\x1b[0m\r\n", false},
    {"NoBreakSpaceAndSharpS", "\xC2\xA0\xC3\x9F", true},
};
// clang-format on

class Utf8Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Utf8Load, TakesInExactlyTheTextsThatGoBackByteForByte) {
  const LoadCase& c = GetParam();
  EXPECT_EQ(utf8_text::IsCp437Text(c.bytes), c.takenAsUtf8);
  if (!c.takenAsUtf8) return;
  const std::string held = utf8_text::ToCp437(c.bytes);
  EXPECT_LT(held.size(), c.bytes.size());
  EXPECT_EQ(utf8_text::FromCp437(held), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8Load, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Text, EveryHighByteGoesToUtf8AndBack) {
  std::string all;
  for (int b = 0x80; b < 0x100; ++b) all += static_cast<char>(b);
  const std::string utf8 = utf8_text::FromCp437(all);
  EXPECT_TRUE(utf8_text::IsCp437Text(utf8));
  EXPECT_EQ(utf8_text::ToCp437(utf8), all);
  // Control codes and DEL stay bytes: a tab or an escape in a text is not a picture.
  EXPECT_EQ(utf8_text::FromCp437("\t\x1b\x7f"), "\t\x1b\x7f");
}

// Each name of a path by itself: a code page 437 directory inside a UTF-8 one (or the other
// way round) does not turn the whole path into glyphs.
TEST(Utf8Text, APathShowsEachOfItsNamesByItself) {
  EXPECT_EQ(utf8_text::ShownName("/\xC3\x9C"
                                 "bung/r\x82sum\x82/caf\xC3\xA9"),
            "/\xC3\x9C"
            "bung/r\xC3\xA9sum\xC3\xA9/caf\xC3\xA9");
  EXPECT_EQ(utf8_text::ShownName("a//b/"), "a//b/");
  EXPECT_EQ(utf8_text::ShownName(""), "");
}

// Whatever bytes a name holds, what is shown is UTF-8 with no control character in it.
TEST(Utf8Text, AnyNameShowsAsUtf8WithoutControls) {
  std::uint32_t seed = 12345;
  for (int n = 0; n < 2000; ++n) {
    std::string name;
    for (int i = 0; i < 12; ++i) {
      seed = seed * 1103515245u + 12345u;
      const auto b = static_cast<char>(seed >> 16);
      // Mostly the lead and follow bytes of UTF-8, so that many names are valid.
      name += (seed >> 8) % 2 ? static_cast<char>(0x80 | (b & 0x3F)) : b;
    }
    const std::string shown = utf8_text::ShownName(name);
    ASSERT_TRUE(utf8_text::IsUtf8(shown)) << testing::PrintToString(name);
    for (std::size_t i = 0; i < shown.size();) {
      char32_t cp;
      const int length = utf8_text::Decode(std::string_view(shown).substr(i), cp);
      ASSERT_GT(length, 0);
      ASSERT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << testing::PrintToString(name);
      i += static_cast<std::size_t>(length);
    }
  }
}

TEST(Utf8Text, FileNamesShowTheirCharacters) {
  EXPECT_EQ(utf8_text::ShownName("\xE2\x82\xAC.txt"), "\xE2\x82\xAC.txt");  // beyond the code page
  EXPECT_EQ(utf8_text::ShownName("caf\x82.txt"), "caf\xC3\xA9.txt");        // not UTF-8: glyphs
  EXPECT_EQ(utf8_text::ShownName("\xE2\x98\xBA\x01"),
            "\xE2\x98\xBA\xE2\x98\xBA");  // 0x01 a picture
  EXPECT_EQ(utf8_text::ShownName("a\tb\x7f\xC2\x85"),
            "a\xE2\x97\x8B"
            "b\xE2\x8C\x82?");
}

}  // namespace

namespace {

// A text typed in characters, as the code page 437 bytes a raw text or name holds it.
TEST(Utf8Text, TypedCharactersAsCodePageBytesOnlyWhenEachHasOne) {
  struct Case {
    std::string utf8;
    std::optional<std::string> cp437;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xC3\x9C", "caf\x82 \x9A"},
      {"\xE2\x98\xBA\t", "\x01\t"},    // a control's picture is its byte, a tab itself
      {"\xE2\x82\xAC", std::nullopt},  // the euro sign has no byte
      {"a\xE6\x97\xA5", std::nullopt},
      {"\x82", std::nullopt},  // not UTF-8
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_text::Cp437Form(c.utf8), c.cp437) << c.utf8;
}

TEST(Utf8Text, BytesReadAsTheirCharactersByTheLoadRule) {
  EXPECT_EQ(utf8_text::AsUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(utf8_text::AsUtf8("caf\x82"), "caf\xC3\xA9");
  // One byte that is not UTF-8 makes the whole text code page 437.
  EXPECT_EQ(utf8_text::AsUtf8("\xC3\xA9\x82"), "\xE2\x94\x9C\xE2\x8C\x90\xC3\xA9");
}

}  // namespace
