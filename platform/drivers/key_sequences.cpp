/*
 * Turns single bytes, code points and the parsed parts of escape sequences into key presses. The
 * sequence functions find a plain key code and modifier bits in constant tables, add the modifiers
 * from the sequence's parameter, and hand both to ModifiedKey, which picks the final code.
 * ModifiedChar does the same for characters and passes a few control codes on to ModifiedKey or
 * PlainByte. No state is kept between calls, so the order of calls does not matter. Input that
 * matches no key gives an empty TKeyPress, whose key code and character are both 0.
 */
#include "platform/drivers/key_sequences.h"

#include <array>

#include "platform/core/event.h"
#include "platform/core/keys.h"
#include "runtime/cp437.h"

namespace {

struct TModPair {
  std::uint16_t plain;
  std::uint16_t modified;
};

// Keys whose Ctrl form has a code of its own; the others keep the plain code.
constexpr std::array<TModPair, 8> kCtrlCodes = {{{kbLeft, kbCtrlLeft},
                                                 {kbRight, kbCtrlRight},
                                                 {kbHome, kbCtrlHome},
                                                 {kbEnd, kbCtrlEnd},
                                                 {kbPgUp, kbCtrlPgUp},
                                                 {kbPgDn, kbCtrlPgDn},
                                                 {kbIns, kbCtrlIns},
                                                 {kbDel, kbCtrlDel}}};
constexpr std::array<TModPair, 3> kShiftCodes = {
    {{kbIns, kbShiftIns}, {kbDel, kbShiftDel}, {kbTab, kbShiftTab}}};
constexpr std::array<TModPair, 1> kAltCodes = {{{kbBack, kbAltBack}}};

// Returns 0 when the table has no entry, which ModifiedKey takes as "keep the plain code".
template <std::size_t N>
std::uint16_t Lookup(const std::array<TModPair, N>& table, std::uint16_t plain) {
  for (const TModPair& p : table)
    if (p.plain == plain) return p.modified;
  return 0;
}

std::uint8_t ShiftStateOf(std::uint8_t mods) {
  std::uint8_t s = 0;
  if (mods & kModShift) s |= kbShift;
  if (mods & kModCtrl) s |= kbCtrlShift;
  if (mods & (kModAlt | kModMeta)) s |= kbAltShift;
  return s;
}

// The low byte must be 0 because FunctionKey counts in steps of 0x100; a code in the range that
// carries a character is not a function key.
bool IsFunctionKey(std::uint16_t code) {
  return code >= kbF1 && code <= kbF10 && (code & 0xFF) == 0;
}

std::uint16_t FunctionKey(std::uint16_t plain, std::uint8_t mods) {
  // The high byte counts the keys: kbF1 + 0x0200 gives index 2, and nth then adds 0x0200 to the
  // first code of the chosen group.
  int index = (plain - kbF1) >> 8;
  auto nth = [index](std::uint16_t first) {
    return static_cast<std::uint16_t>(first + (index << 8));
  };
  // With several modifiers one group must win: Alt before Ctrl before Shift. Ctrl+Shift+F1 becomes
  // kbCtrlF1, and the shift state still tells of both.
  if (mods & (kModAlt | kModMeta)) return nth(kbAltF1);
  if (mods & kModCtrl) return nth(kbCtrlF1);
  if (mods & kModShift) return nth(kbShiftF1);
  return plain;
}

// ESC [ <n> ~ : the number names the key; rxvt and the Linux console send 23..34 for
// Shift+F1..F10 (there are no F11/F12 codes, so xterm's F11 and F12 arrive as Shift+F1/F2).
struct TTildeKey {
  int number;
  std::uint16_t plain;
  // Modifiers the number itself implies, added to those of the parameter.
  std::uint8_t mods;
};
// Numbers missing here (9, 10, 16, 22, 27, 30) give no key. A number must stand here once:
// CsiKey's loop does not stop at a match and would merge the modifiers of two entries.
constexpr std::array<TTildeKey, 28> kTildeKeys = {{
    {1, kbHome, 0},        {2, kbIns, 0},         {3, kbDel, 0},         {4, kbEnd, 0},
    {5, kbPgUp, 0},        {6, kbPgDn, 0},        {7, kbHome, 0},        {8, kbEnd, 0},
    {11, kbF1, 0},         {12, kbF2, 0},         {13, kbF3, 0},         {14, kbF4, 0},
    {15, kbF5, 0},         {17, kbF6, 0},         {18, kbF7, 0},         {19, kbF8, 0},
    {20, kbF9, 0},         {21, kbF10, 0},        {23, kbF1, kModShift}, {24, kbF2, kModShift},
    {25, kbF3, kModShift}, {26, kbF4, kModShift}, {28, kbF5, kModShift}, {29, kbF6, kModShift},
    {31, kbF7, kModShift}, {32, kbF8, kModShift}, {33, kbF9, kModShift}, {34, kbF10, kModShift},
}};

// Finals are case-sensitive, and a letter can differ between the two tables: 'a' is Shift+Up after
// ESC [ but Ctrl+Up after ESC O.
struct TFinalKey {
  char final;
  std::uint16_t plain;
  std::uint8_t mods;
};
// ESC [ <final> and ESC [ 1 ; <mod> <final>.
// clang-format off
constexpr std::array<TFinalKey, 15> kCsiFinals = {{
    {'A', kbUp, 0},   {'B', kbDown, 0}, {'C', kbRight, 0}, {'D', kbLeft, 0},
    {'H', kbHome, 0}, {'F', kbEnd, 0},  {'P', kbF1, 0},    {'Q', kbF2, 0},
    {'R', kbF3, 0},   {'S', kbF4, 0},   {'Z', kbTab, kModShift},
    {'a', kbUp, kModShift}, {'b', kbDown, kModShift}, {'c', kbRight, kModShift},
    {'d', kbLeft, kModShift},  // rxvt's Shift+arrows
}};
// clang-format on
// ESC O <final>: cursor keys in application mode, F1..F4, rxvt's Ctrl+arrows, the keypad.
// clang-format off
constexpr std::array<TFinalKey, 31> kSs3Finals = {{
    {'A', kbUp, 0},    {'B', kbDown, 0},  {'C', kbRight, 0}, {'D', kbLeft, 0},
    {'H', kbHome, 0},  {'F', kbEnd, 0},   {'P', kbF1, 0},    {'Q', kbF2, 0},
    {'R', kbF3, 0},    {'S', kbF4, 0},    {'a', kbUp, kModCtrl}, {'b', kbDown, kModCtrl},
    {'c', kbRight, kModCtrl}, {'d', kbLeft, kModCtrl},
    {'M', kbEnter, 0}, {'k', kbGrayPlus, 0}, {'m', kbGrayMinus, 0},
    {'j', 0x372A, 0},  {'o', 0x352F, 0},  {'n', 0x342E, 0},  {'X', 0x0D3D, 0},
    {'p', 0x0B30, 0},  {'q', 0x0231, 0},  {'r', 0x0332, 0},  {'s', 0x0433, 0},
    {'t', 0x0534, 0},  {'u', 0x0635, 0},  {'v', 0x0736, 0},  {'w', 0x0837, 0},
    {'x', 0x0938, 0},  {'y', 0x0A39, 0},
}};
// clang-format on

template <std::size_t N>
const TFinalKey* FindFinal(const std::array<TFinalKey, N>& table, char final) {
  for (const TFinalKey& k : table)
    if (k.final == final) return &k;
  return nullptr;
}

}  // namespace

std::uint8_t ModsOfParam(int modParam) {
  // A parameter of 6 gives 5, which is Ctrl (4) plus Shift (1). The mask drops bits above the four
  // known ones, and 0, 1 or a negative number means no modifiers.
  return modParam > 1 ? static_cast<std::uint8_t>((modParam - 1) & 0x0F) : 0;
}

TKeyPress ModifiedKey(std::uint16_t plain, std::uint8_t mods) {
  TKeyPress k{plain, ShiftStateOf(mods)};
  // Without a key the modifiers are dropped too, so the result is wholly empty.
  if (plain == 0) return {};
  bool alt = mods & (kModAlt | kModMeta);
  bool ctrl = mods & kModCtrl;
  bool shift = mods & kModShift;
  std::uint16_t special = 0;
  if (IsFunctionKey(plain)) {
    // Alt together with Ctrl skips this branch and is looked up as Ctrl.
    special = FunctionKey(plain, mods);
  } else if (alt && !ctrl) {
    special = Lookup(kAltCodes, plain);
  } else if (ctrl) {
    special = Lookup(kCtrlCodes, plain);
  } else if (shift) {
    special = Lookup(kShiftCodes, plain);
  }
  // Ctrl+Up has no entry, so it stays kbUp, with Ctrl visible in the shift state alone.
  if (special) k.keyCode = special;
  return k;
}

TKeyPress ModifiedChar(char32_t cp, std::uint8_t mods) {
  bool alt = mods & (kModAlt | kModMeta);
  bool ctrl = mods & kModCtrl;
  std::uint8_t state = ShiftStateOf(mods);
  // These must be taken out before the test for 1 to 26 below, which would turn Tab (9) into
  // Ctrl+I.
  switch (cp) {
    case 0x09: return ModifiedKey(kbTab, mods);
    case 0x0D: return ModifiedKey(kbEnter, mods);
    case 0x1B: return ModifiedKey(kbEsc, mods);
    case 0x08:
    case 0x7F: return ModifiedKey(kbBack, mods);
    default: break;
  }
  // With Ctrl or Alt held the press is a command and types nothing, so the code point stays 0.
  const char32_t typed = alt || ctrl || cp < 0x20 || cp == 0x7F ? 0 : cp;
  if (cp < 0x80) {
    char c = static_cast<char>(cp);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (cp >= 1 && cp <= 26)
      return {GetCtrlCode(static_cast<char>('A' + cp - 1)),
              static_cast<std::uint8_t>(state | kbCtrlShift)};
    // Alt is tried before Ctrl, so Ctrl+Alt+letter gets the Alt code where there is one; a
    // character without one falls through.
    if (alt) {
      std::uint16_t code = GetAltCode(c);
      if (code) return {code, state};
    }
    if (ctrl && letter) return {GetCtrlCode(c), state};
    if (cp >= 0x20) return {PlainKeyCode(static_cast<std::uint8_t>(cp)), state, typed};
    // What gets here is 0 and 0x1C to 0x1F.
    return PlainByte(static_cast<std::uint8_t>(cp));
  }
  int byte = cp437::FromUnicode(cp);
  // No byte in the code page: the character travels in the code point alone, with key code 0.
  if (byte < 0) return {0, state, typed};
  // A character without a key of its own comes with scan code 0, as one typed on the
  // numeric keypad with Alt did.
  return {static_cast<std::uint16_t>(byte), state, typed};
}

TKeyPress PlainByte(std::uint8_t b) {
  switch (b) {
    case 0x08:
    case 0x7F: return {kbBack, 0};
    case 0x09: return {kbTab, 0};
    case 0x0D: return {kbEnter, 0};
    case 0x1B: return {kbEsc, 0};
    case 0x00: return {};  // Ctrl+Space has no code
    default: break;
  }
  // Byte 1 becomes Ctrl+A and 26 Ctrl+Z; 8, 9 and 13 were already taken as keys above.
  if (b >= 1 && b <= 26) return {GetCtrlCode(static_cast<char>('A' + b - 1)), kbCtrlShift};
  if (b < 0x20) return {PlainKeyCode(b), kbCtrlShift};  // Ctrl+\ ] ^ _
  if (b < 0x80) return {PlainKeyCode(b), 0, b};
  return {};
}

TKeyPress CsiKey(int first, int modParam, char final) {
  std::uint8_t mods = ModsOfParam(modParam);
  std::uint16_t plain = 0;
  char kind = final;
  if (final == '$' || final == '^' || final == '@') {
    // rxvt: the suffix replaces '~' and names the modifiers.
    mods |= final == '$' ? kModShift : final == '^' ? kModCtrl : (kModCtrl | kModShift);
    kind = '~';
  }
  // For '~' sequences the number names the key; for other finals the letter does, and the number
  // is ignored. Both sources of modifiers add up: 23 with '^' is Shift from the table plus Ctrl
  // from the suffix, so kbCtrlF1.
  if (kind == '~') {
    for (const TTildeKey& k : kTildeKeys)
      if (k.number == first) {
        plain = k.plain;
        mods |= k.mods;
      }
  } else if (const TFinalKey* k = FindFinal(kCsiFinals, kind)) {
    plain = k->plain;
    mods |= k->mods;
  }
  return plain ? ModifiedKey(plain, mods) : TKeyPress{};
}

TKeyPress Ss3Key(int modParam, char final) {
  const TFinalKey* k = FindFinal(kSs3Finals, final);
  if (!k) return {};
  const std::uint8_t mods = static_cast<std::uint8_t>(ModsOfParam(modParam) | k->mods);
  TKeyPress key = ModifiedKey(k->plain, mods);
  // The keypad's digits and signs type their characters, as on the PC.
  const auto c = static_cast<char32_t>(k->plain & 0xFF);
  // The low byte of a plain code is its character: 0x0B30 types '0' (0x30). Enter's carriage
  // return falls below 0x20 and types nothing, nor does a key with modifiers.
  if (mods == 0 && c >= 0x20 && c < 0x7F) key.codePoint = c;
  return key;
}

TKeyPress LinuxConsoleKey(char final) {
  if (final < 'A' || final > 'E') return {};
  // 'C' is two steps past 'A', giving kbF1 + 0x0200, which is F3.
  return {static_cast<std::uint16_t>(kbF1 + ((final - 'A') << 8)), 0};
}
