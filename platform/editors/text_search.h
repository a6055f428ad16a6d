#pragma once
// Finding a string in a text, with the editor's options: case sensitive or not, whole
// words only. In a raw text letters are those of code page 437: A-Z, a-z and the accented
// letters that have an upper-case partner fold to one another. In a UTF-8 text a match
// covers whole characters, every script folds its case, and words are made of the
// letters and digits of every script.
#include <cstddef>
#include <cstdint>
#include <string_view>

class TTextSearch {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // The offset of the first match at or after from, or npos. options holds efCaseSensitive
  // and efWholeWordsOnly; other bits are ignored. An empty pattern matches nowhere.
  static std::size_t Find(std::string_view text, std::size_t from, std::string_view pattern,
                          std::uint16_t options);
  // The same in a UTF-8 text; length gets the match's length in bytes, which may differ
  // from the pattern's when case is folded.
  static std::size_t FindUtf8(std::string_view text, std::size_t from, std::string_view pattern,
                              std::uint16_t options, std::size_t& length);
  // Letters, digits and '_': what words are made of for whole-word search and word moves.
  static bool IsWordChar(std::uint8_t c);
  // The upper-case partner of a lower-case letter; every other byte stays.
  static std::uint8_t FoldCase(std::uint8_t c);
};
