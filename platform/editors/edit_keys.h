#pragma once
// Which editing action a key stands for: the cursor keys, the keys of the classic DOS
// editors with their Ctrl+Q and Ctrl+K prefixes, and the clipboard keys.
#include <cstdint>

enum class TEditAction : std::uint8_t {
  none,
  // moves (Shift with any of them selects)
  charLeft,
  charRight,
  wordLeft,
  wordRight,
  lineStart,
  lineEnd,
  lineUp,
  lineDown,
  pageUp,
  pageDown,
  textStart,
  textEnd,
  // edits
  newLine,
  backSpace,
  delChar,
  delWord,
  delWordLeft,
  delLine,
  delStart,
  delEnd,
  // modes and the selection
  insMode,
  indentMode,
  startSelect,
  hideSelect,
  // what the framework's commands also do
  cut,
  copy,
  paste,
  clear,
  undo,
  find,
  replace,
  searchAgain,
  // the first key of a two-key sequence
  prefixQ,
  prefixK,
};

enum class TEditPrefix : std::uint8_t { none, q, k };

class TEditKeys {
 public:
  // The action of keyCode after prefix. After a prefix, the second key is a letter with or
  // without Ctrl, and an unknown one gives none. A key that is no action also gives none
  // (typed characters are not actions).
  static TEditAction Map(TEditPrefix prefix, std::uint16_t keyCode);
  // True for the moves, which extend the selection with Shift.
  static bool IsMove(TEditAction action) {
    return action >= TEditAction::charLeft && action <= TEditAction::textEnd;
  }
};
