/*
 * Turns key codes into editing actions by searching constant tables. Map keeps no state: a first
 * key may yield prefixQ or prefixK, and the caller must remember that and pass the matching prefix
 * with the next key. Without a prefix the whole key code is compared; after one, the key is first
 * reduced to a capital letter.
 */
#include "platform/editors/edit_keys.h"

#include "platform/core/keys.h"

namespace {

struct TKeyBinding {
  std::uint16_t key;
  TEditAction action;
};

// Several keys may share an action, but a key listed twice would only ever give its first entry.
constexpr TKeyBinding kFirstKeys[] = {
    {kbLeft, TEditAction::charLeft},       {kbCtrlS, TEditAction::charLeft},
    {kbRight, TEditAction::charRight},     {kbCtrlD, TEditAction::charRight},
    {kbCtrlLeft, TEditAction::wordLeft},   {kbCtrlA, TEditAction::wordLeft},
    {kbCtrlRight, TEditAction::wordRight}, {kbCtrlF, TEditAction::wordRight},
    {kbHome, TEditAction::lineStart},      {kbEnd, TEditAction::lineEnd},
    {kbUp, TEditAction::lineUp},           {kbCtrlE, TEditAction::lineUp},
    {kbDown, TEditAction::lineDown},       {kbCtrlX, TEditAction::lineDown},
    {kbPgUp, TEditAction::pageUp},         {kbCtrlR, TEditAction::pageUp},
    {kbPgDn, TEditAction::pageDown},       {kbCtrlC, TEditAction::pageDown},
    {kbCtrlPgUp, TEditAction::textStart},  {kbCtrlHome, TEditAction::textStart},
    {kbCtrlPgDn, TEditAction::textEnd},    {kbCtrlEnd, TEditAction::textEnd},
    {kbEnter, TEditAction::newLine},       {kbCtrlM, TEditAction::newLine},
    {kbBack, TEditAction::backSpace},      {kbCtrlH, TEditAction::backSpace},
    {kbDel, TEditAction::delChar},         {kbCtrlG, TEditAction::delChar},
    {kbCtrlT, TEditAction::delWord},       {kbCtrlBack, TEditAction::delWordLeft},
    {kbCtrlY, TEditAction::delLine},       {kbIns, TEditAction::insMode},
    {kbCtrlV, TEditAction::insMode},       {kbCtrlO, TEditAction::indentMode},
    {kbCtrlL, TEditAction::searchAgain},   {kbCtrlU, TEditAction::undo},
    {kbAltBack, TEditAction::undo},        {kbShiftDel, TEditAction::cut},
    {kbCtrlIns, TEditAction::copy},        {kbShiftIns, TEditAction::paste},
    {kbCtrlDel, TEditAction::clear},       {kbCtrlQ, TEditAction::prefixQ},
    {kbCtrlK, TEditAction::prefixK},
};

struct TLetterBinding {
  char letter;
  TEditAction action;
};

// Letters must be capitals here and in the next table, since SecondKeyLetter returns nothing else
// from the low byte. The same letter may differ by prefix: Y is delEnd here and cut after Ctrl+K.
constexpr TLetterBinding kQuickKeys[] = {
    {'A', TEditAction::replace},   {'C', TEditAction::textEnd},  {'D', TEditAction::lineEnd},
    {'F', TEditAction::find},      {'H', TEditAction::delStart}, {'R', TEditAction::textStart},
    {'S', TEditAction::lineStart}, {'Y', TEditAction::delEnd},
};

constexpr TLetterBinding kBlockKeys[] = {
    {'B', TEditAction::startSelect}, {'C', TEditAction::paste}, {'H', TEditAction::hideSelect},
    {'K', TEditAction::copy},        {'Y', TEditAction::cut},
};

// The letter of a second key: Ctrl+letter or the letter itself, in upper case.
char SecondKeyLetter(std::uint16_t keyCode) {
  // Zero means the key is no Ctrl+letter, and the low byte is tried instead.
  if (char c = GetCtrlChar(keyCode)) return c;
  // For 'f' (0x66) the sum below gives 'F' (0x46); a byte outside both letter ranges gives 0,
  // which no table holds, so Find returns none.
  auto ch = static_cast<char>(keyCode & 0xFF);
  if (ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  return ch >= 'A' && ch <= 'Z' ? ch : 0;
}

// A template because the two tables differ in length and so in type.
template <class Table>
TEditAction Find(const Table& table, char letter) {
  for (const auto& b : table)
    if (b.letter == letter) return b.action;
  return TEditAction::none;
}

}  // namespace

// A prefixed key never falls back to the first table: Ctrl+D alone is charRight, but after Ctrl+K
// it gives none.
TEditAction TEditKeys::Map(TEditPrefix prefix, std::uint16_t keyCode) {
  switch (prefix) {
    case TEditPrefix::q: return Find(kQuickKeys, SecondKeyLetter(keyCode));
    case TEditPrefix::k: return Find(kBlockKeys, SecondKeyLetter(keyCode));
    case TEditPrefix::none: break;
  }
  for (const TKeyBinding& b : kFirstKeys)
    if (b.key == keyCode) return b.action;
  return TEditAction::none;
}
