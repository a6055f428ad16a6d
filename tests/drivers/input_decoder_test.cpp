// Terminal byte sequences and what they decode to, as tables. Each item is written as
// "K <code> s<shift>" for a key (with " U+<hex>" for the character it types), "M <x>,<y> b<buttons>
// w<wheel>" for a mouse report, "P <text>" for a paste and "R <x>,<y>" for a cursor report.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/drivers/input_decoder.h"

namespace {

std::string Hex(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
  return buf;
}

std::string Describe(const TInputItem& item) {
  char buf[64];
  switch (item.kind) {
    case TInputKind::key:
      std::snprintf(buf, sizeof buf, "K %04X s%02X", item.event.keyDown.keyCode,
                    item.event.keyDown.shiftState);
      if (char32_t cp = item.event.keyDown.codePoint) return buf + std::string(" U+") + Hex(cp);
      return buf;
    case TInputKind::mouse:
      std::snprintf(buf, sizeof buf, "M %d,%d b%d w%d", item.where.x, item.where.y, item.buttons,
                    item.wheel);
      return buf;
    case TInputKind::paste: return "P " + item.event.paste;
    case TInputKind::cursorReport:
      std::snprintf(buf, sizeof buf, "R %d,%d", item.where.x, item.where.y);
      return buf;
    default: return "?";
  }
}

// Removes the items as it reads them, so a second call returns just what was decoded since. An
// empty vector means that nothing is ready yet, though bytes may still be waiting inside the
// decoder.
std::vector<std::string> TakeAll(TInputDecoder& d) {
  std::vector<std::string> out;
  TInputItem item;
  while (d.Take(item)) out.push_back(Describe(item));
  return out;
}

// The time is absolute, not a gap from the previous chunk, so the chunks of a case must be in
// rising order.
struct Chunk {
  int atMs;
  std::string bytes;
};

struct DecodeCase {
  const char* name;
  std::vector<Chunk> chunks;
  std::vector<std::string> expect;  // after the last chunk and a poll past every deadline
  bool utf8 = true;
  bool eightBitAlt = false;
};

using V = std::vector<std::string>;
// A plain literal passed here ends at its first zero byte, so rows that need one build a
// std::string and append '\0'.
std::vector<Chunk> At0(std::string s) { return {{0, std::move(s)}}; }

// clang-format off
const DecodeCase kCases[] = {
    // Plain characters and control keys.
    {"Letters", At0("aZ7 "), V{"K 1E61 s00 U+0061", "K 2C5A s00 U+005A", "K 0837 s00 U+0037", "K 3920 s00 U+0020"}},
    {"CtrlLetters", At0("\x01\x11\x1a"), V{"K 1E01 s04", "K 1011 s04", "K 2C1A s04"}},
    {"EnterTabBackspace", At0("\r\t\x7f\x08"),
     V{"K 1C0D s00", "K 0F09 s00", "K 0E08 s00", "K 0E08 s00"}},
    {"LoneEscAfterDelay", At0("\x1b"), V{"K 011B s00"}},
    {"EscEsc", At0("\x1b\x1b"), V{"K 011B s00", "K 011B s00"}},
    // Alt as an Esc prefix.
    {"AltLetter", At0("\x1bx\x1bX"), V{"K 2D00 s08", "K 2D00 s08"}},
    {"AltDigits", At0("\x1b" "1\x1b" "0\x1b-"), V{"K 7800 s08", "K 8100 s08", "K 8200 s08"}},
    {"AltSpaceAndBackspace", At0("\x1b \x1b\x7f"), V{"K 0200 s08", "K 0800 s08"}},
    {"AltEnter", At0("\x1b\r"), V{"K 1C0D s08"}},
    // Function keys in the forms of xterm, rxvt and the Linux console.
    {"F1Forms", At0("\x1bOP\x1b[11~\x1b[[A"), V{"K 3B00 s00", "K 3B00 s00", "K 3B00 s00"}},
    {"F5F10", At0("\x1b[15~\x1b[21~\x1b[[E"), V{"K 3F00 s00", "K 4400 s00", "K 3F00 s00"}},
    {"ShiftF6", At0("\x1b[17;2~\x1b[29~"), V{"K 5900 s03", "K 5900 s03"}},
    {"CtrlF5", At0("\x1b[15;5~\x1b[15^"), V{"K 6200 s04", "K 6200 s04"}},
    {"AltF3", At0("\x1b[1;3R\x1b\x1b[13~\x1b\x1bOR"), V{"K 6A00 s08", "K 6A00 s08", "K 6A00 s08"}},
    {"CtrlF1OldXterm", At0("\x1bO5P\x1b[1;5P"), V{"K 5E00 s04", "K 5E00 s04"}},
    {"AltWinsOverCtrlOnF", At0("\x1b[19;7~"), V{"K 6F00 s0C"}},
    // Cursor and editing keys.
    {"Arrows", At0("\x1b[A\x1b[B\x1bOC\x1bOD"), V{"K 4800 s00", "K 5000 s00", "K 4D00 s00", "K 4B00 s00"}},
    {"ShiftArrowsGivePlainCode", At0("\x1b[1;2D\x1b[d\x1b[1;2B"),
     V{"K 4B00 s03", "K 4B00 s03", "K 5000 s03"}},
    {"CtrlArrows", At0("\x1b[1;5D\x1bOc\x1b[5C"), V{"K 7300 s04", "K 7400 s04", "K 7400 s04"}},
    {"CtrlShiftRight", At0("\x1b[1;6C"), V{"K 7400 s07"}},
    {"CtrlUpKeepsPlainCode", At0("\x1b[1;5A"), V{"K 4800 s04"}},
    {"AltUp", At0("\x1b[1;3A\x1b\x1b[A"), V{"K 4800 s08", "K 4800 s08"}},
    {"HomeForms", At0("\x1b[H\x1b[1~\x1b[7~\x1bOH"),
     V{"K 4700 s00", "K 4700 s00", "K 4700 s00", "K 4700 s00"}},
    {"EndForms", At0("\x1b[F\x1b[4~\x1b[8~\x1bOF"),
     V{"K 4F00 s00", "K 4F00 s00", "K 4F00 s00", "K 4F00 s00"}},
    {"ShiftHomeEnd", At0("\x1b[1;2H\x1b[8$"), V{"K 4700 s03", "K 4F00 s03"}},
    {"Pages", At0("\x1b[5~\x1b[6~\x1b[5;5~\x1b[6;5~\x1b[6^"),
     V{"K 4900 s00", "K 5100 s00", "K 8400 s04", "K 7600 s04", "K 7600 s04"}},
    {"CtrlHomeEnd", At0("\x1b[1;5H\x1b[1;5F\x1b[7^"), V{"K 7700 s04", "K 7500 s04", "K 7700 s04"}},
    {"InsDel", At0("\x1b[2~\x1b[3~"), V{"K 5200 s00", "K 5300 s00"}},
    {"ShiftInsDel", At0("\x1b[2;2~\x1b[2$\x1b[3;2~\x1b[3$"),
     V{"K 0500 s03", "K 0500 s03", "K 0700 s03", "K 0700 s03"}},
    {"CtrlInsDel", At0("\x1b[2;5~\x1b[2^\x1b[3;5~\x1b[3^"),
     V{"K 0400 s04", "K 0400 s04", "K 0600 s04", "K 0600 s04"}},
    {"ShiftTab", At0("\x1b[Z"), V{"K 0F00 s03"}},
    {"Keypad", At0("\x1bOk\x1bOm\x1bOM\x1bOq"), V{"K 4E2B s00 U+002B", "K 4A2D s00 U+002D", "K 1C0D s00", "K 0231 s00 U+0031"}},
    // Keys reported by code point with modifiers.
    {"CodePointReports", At0("\x1b[97;5u\x1b[27;3;120~\x1b[9;2u"),
     V{"K 1E01 s04", "K 2D00 s08", "K 0F00 s03"}},
    // UTF-8 to code page 437; no glyph there: the character alone.
    {"Utf8", At0("\xC3\xA9\xE2\x98\xBA\xE2\x82\xAC\xC3\xBC"),
     V{"K 0082 s00 U+00E9", "K 0001 s00 U+263A", "K 0000 s00 U+20AC", "K 0081 s00 U+00FC"}},
    {"InvalidUtf8Skipped", At0("\xFF\xA9z"), V{"K 2C7A s00 U+007A"}},
    {"AltUtf8", At0("\x1b\xC3\xA9"), V{"K 0082 s08"}},
    // Unknown or broken sequences are dropped whole.
    {"UnknownTilde", At0("\x1b[99~a"), V{"K 1E61 s00 U+0061"}},
    {"FocusReports", At0("\x1b[I\x1b[Ob"), V{"K 3062 s00 U+0062"}},
    {"DeviceReply", At0("\x1b[?1;2cq"), V{"K 1071 s00 U+0071"}},
    {"UnknownFinal", At0("\x1b[1;5Xw"), V{"K 1177 s00 U+0077"}},
    {"UnknownSs3", At0("\x1bOzc"), V{"K 2E63 s00 U+0063"}},
    {"CutShortDropped", At0("\x1b[1;"), V{}},
    {"EscBracketAloneIsAlt", At0("\x1b["), V{"K 1A5B s08"}},
    {"BrokenByControl", At0("\x1b[1;\rx"), V{"K 1C0D s00", "K 2D78 s00 U+0078"}},
    // Mouse, SGR form (1-based on the wire, 0-based here) and the legacy form.
    {"SgrClick", At0("\x1b[<0;11;6M\x1b[<0;11;6m"), V{"M 10,5 b1 w0", "M 10,5 b0 w0"}},
    {"SgrButtons", At0("\x1b[<2;1;1M\x1b[<1;1;1M\x1b[<2;1;1m\x1b[<1;1;1m"),
     V{"M 0,0 b2 w0", "M 0,0 b6 w0", "M 0,0 b4 w0", "M 0,0 b0 w0"}},
    {"SgrDrag", At0("\x1b[<0;5;5M\x1b[<32;6;5M\x1b[<32;7;6M\x1b[<0;7;6m"),
     V{"M 4,4 b1 w0", "M 5,4 b1 w0", "M 6,5 b1 w0", "M 6,5 b0 w0"}},
    {"SgrWheel", At0("\x1b[<64;3;4M\x1b[<65;3;4M\x1b[<66;3;4M"), V{"M 2,3 b0 w-1", "M 2,3 b0 w1"}},
    {"SgrModifiersIgnored", At0("\x1b[<16;2;2M\x1b[<16;2;2m"), V{"M 1,1 b1 w0", "M 1,1 b0 w0"}},
    {"SgrLargeCoordinates", At0("\x1b[<0;300;120M"), V{"M 299,119 b1 w0"}},
    {"OverlongCsiDroppedWhole", At0("\x1b[" + std::string(100, '5') + "~x"), V{"K 2D78 s00 U+0078"}},
    {"OverlongCsiBrokenAfterIntermediates", At0("\x1b[" + std::string(60, '1') + "((5x"), V{"K 0635 s00 U+0035", "K 2D78 s00 U+0078"}},
    {"OverlongCsiIsNoKey", At0("\x1b[1" + std::string(60, ';') + "Ax"), V{"K 2D78 s00 U+0078"}},
    {"SgrMalformedDropped", At0("\x1b[<0;5Mk"), V{"K 256B s00 U+006B"}},
    {"X10Click", At0(std::string("\x1b[M", 3) + char(32) + char(33 + 10) + char(33 + 5) +
                     "\x1b[M" + char(35) + char(33 + 10) + char(33 + 5)),
     V{"M 10,5 b1 w0", "M 10,5 b0 w0"}},
    {"X10Wheel", At0(std::string("\x1b[M") + char(96) + char(34) + char(34)), V{"M 1,1 b0 w-1"}},
    // Past column or row 223 the legacy form has no byte: the terminal sends 0 there (and
    // keeps to 223), the wide column is not column 0.
    {"X10PastItsLimit", At0(std::string("\x1b[M ") + '\0' + char(33 + 5) + "\x1b[M@" + '\0' + '\0' +
                            "\x1b[M#" + char(255) + '\0'),
     V{"M 223,5 b1 w0", "M 223,223 b1 w0", "M 222,223 b0 w0"}},
    // Cursor reports (1-based on the wire, 0-based here); at row 1 the same bytes are a
    // modified F3, and stay one.
    {"CursorReports", At0("\x1b[2;4R\x1b[25;80R\x1b[1024;1024R"), V{"R 3,1", "R 79,24", "R 1023,1023"}},
    {"ModifiedF3AtRowOneStaysAKey", At0("\x1b[1;2R\x1b[1;5R\x1b[1;3R"),
     V{"K 5600 s03", "K 6000 s04", "K 6A00 s08"}},
    {"CursorReportAmongKeys", At0("a\x1b[2;4R\x1b[2;4Rb"), V{"K 1E61 s00 U+0061", "R 3,1", "R 3,1", "K 3062 s00 U+0062"}},
    {"EscThenCursorReport", At0("\x1b\x1b[2;4R"), V{"K 011B s00", "R 3,1"}},
    // A cursor a resize moved up off the screen, as libvterm reports it: never typed text.
    {"CursorReportsAboveTheScreen", At0("\x1b[-2;5R\x1b[0;5R\x1b[-7;1Ra"),
     V{"R 4,-3", "R 4,-1", "R 0,-8", "K 1E61 s00 U+0061"}},
    {"NoiseAfterAMinusIsDropped", At0("\x1b[-2;5x\x1b[-\x01" "b"), V{"K 1E01 s04", "K 3062 s00 U+0062"}},
    // Bracketed paste.
    {"Paste", At0("\x1b[200~one\r\ntwo\rthree\nfour\x1b[201~a"),
     V{"P one\ntwo\nthree\nfour", "K 1E61 s00 U+0061"}},
    {"PasteKeepsKeysAsText", At0("\x1b[200~\x1b[A\t\x03\x1b[201~"), V{"P \x1b[A\t\x03"}},
    {"PasteUtf8", At0("\x1b[200~\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x1b[201~"),
     V{"P \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}},
    {"PasteInvalidUtf8", At0("\x1b[200~a\xFF\x1b[201~"), V{"P a?"}},
    {"EmptyPaste", At0("\x1b[200~\x1b[201~"), V{"P "}},
    // A valid UTF-8 sequence is its character under any locale (under C the bytes of ž, ب
    // and é were once Alt+E, Alt+X and Alt+')'); one outside the code page comes with
    // keyCode 0. A byte that starts no character types nothing.
    {"Utf8UnderCLocale", At0("\xC3\xA9\xC5\xBE\xD8\xA8"),
     V{"K 0082 s00 U+00E9", "K 0000 s00 U+017E", "K 0000 s00 U+0628"}, false},
    {"LoneHighBytesTypeNothing", At0("\xE6\xB1x\xF8"), V{"K 2D78 s00 U+0078"}},
    {"LoneHighBytesTypeNothingUnderC", At0("\xE6\xB1x\xF8"), V{"K 2D78 s00 U+0078"}, false},
    // Alt in each terminal's form: an Esc before the key (rxvt, st, the Linux console, xterm
    // once asked), a modified-key report (xterm's other keys, the fully reported forms), and
    // the eighth bit (mlterm) where the terminal is known to send it and it starts no
    // character. xterm's own eighth-bit form in UTF-8 is the character æ, text.
    {"AltFForms", At0("\x1b" "f\x1b[27;3;102~\x1b[102;3u"), V{"K 2100 s08", "K 2100 s08", "K 2100 s08"}},
    {"EighthBitAlt", At0("\xE1\xB1\xF8\xE6"),
     V{"K 1E00 s08", "K 7800 s08", "K 2D00 s08", "K 2100 s08"}, false, true},
    {"EighthBitAltUnderUtf8", At0("\xE6" "e\xFF\xA0\xE5"),
     V{"K 2100 s08", "K 1265 s00 U+0065", "K 0800 s08", "K 0200 s08", "K 1200 s08"}, true, true},
    {"EighthBitAltStillTakesUtf8AsText", At0("\xC3\xA6\xC3\xA9"),
     V{"K 0091 s00 U+00E6", "K 0082 s00 U+00E9"}, true, true},
    {"Latin1Paste", At0("\x1b[200~\xE9\x1b[201~"), V{"P \xC3\xA9"}, false},
    {"PasteUnderEighthBitAlt", At0("\x1b[200~\xC3\xA9\xE6\x1b[201~"), V{"P \xC3\xA9?"}, true, true},
    // Reads split anywhere, and timing.
    {"SplitCsi", {{0, "\x1b["}, {1, "1;5"}, {2, "D"}}, V{"K 7300 s04"}},
    {"SplitCursorReport", {{0, "\x1b[2"}, {1, ";"}, {2, "4R"}}, V{"R 3,1"}},
    {"SplitUtf8", {{0, "\xE2"}, {5, "\x98"}, {9, "\xBA"}}, V{"K 0001 s00 U+263A"}},
    {"SplitPasteMarkers", {{0, "\x1b[20"}, {1, "0~ab"}, {2, "c\x1b[2"}, {3, "01~"}}, V{"P abc"}},
    {"EscThenLetterWithinDelayIsAlt", {{0, "\x1b"}, {20, "f"}}, V{"K 2100 s08"}},
    {"EscThenLetterAfterDelayIsTwoKeys", {{0, "\x1b"}, {120, "f"}}, V{"K 011B s00", "K 2166 s00 U+0066"}},
    {"EighthBitAltAloneAfterDelay", {{0, "\xE6"}, {120, "e"}}, V{"K 2100 s08", "K 1265 s00 U+0065"}, true, true},
    {"Utf8AcrossReadsUnderEighthBitAlt", {{0, "\xC3"}, {5, "\xA9"}}, V{"K 0082 s00 U+00E9"}, true, true},
    {"SlowPasteStaysOnePaste", {{0, "\x1b[200~ab"}, {900, "cd"}, {1800, "\x1b[201~"}}, V{"P abcd"}},
    {"UnterminatedPasteEnds", {{0, "\x1b[200~abc"}}, V{"P abc"}},
    // A paste whose tail could be the start of its end marker: the tail is held back only
    // until the next read shows it is text, and none of it is lost or taken for keys.
    {"PasteTailLikeEndMarker", {{0, "\x1b[200~ab\x1b[20"}, {1, "x\x1b[201~y"}},
     V{"P ab\x1b[20x", "K 1579 s00 U+0079"}},
    {"PasteTailThenRealEnd", {{0, "\x1b[200~ab\x1b[20"}, {1, "\x1b[201~"}}, V{"P ab\x1b[20"}},
    {"PasteTailKeptWhenItNeverEnds", {{0, "\x1b[200~abc\x1b[2"}}, V{"P abc\x1b[2"}},
    {"PasteMarkerLookalikesInside", At0("\x1b[200~a\x1b[201x\x1b[20~\x1b[201\x1b[201~"),
     V{"P a\x1b[201x\x1b[20~\x1b[201"}},
    {"PasteByteByByte", {{0, "\x1b[200~a\x1b"}, {1, "["}, {2, "2"}, {3, "0"}, {4, "\x1b"},
                         {5, "["}, {6, "2"}, {7, "0"}, {8, "1"}, {9, "~"}},
     V{"P a\x1b[20"}},
};
// clang-format on

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, DecodesToExpectedItems) {
  const DecodeCase& c = GetParam();
  TInputDecoder d({c.utf8, c.eightBitAlt, 50, 2000});
  std::vector<std::string> got;
  int last = 0;
  for (const Chunk& chunk : c.chunks) {
    d.Poll(chunk.atMs);
    d.Feed(chunk.bytes, chunk.atMs);
    last = chunk.atMs;
    for (auto& s : TakeAll(d)) got.push_back(s);
  }
  d.Poll(last + 5000);
  for (auto& s : TakeAll(d)) got.push_back(s);
  EXPECT_EQ(got, c.expect);
  EXPECT_EQ(d.MsUntilDeadline(last + 5000), -1) << "nothing left waiting";
}

TEST(InputDecoderTest, ByteByByteDecodesTheSameAsWhole) {
  for (const DecodeCase& c : kCases) {
    if (c.chunks.size() != 1) continue;  // the timing cases split on purpose
    SCOPED_TRACE(c.name);
    TInputDecoder d({c.utf8, c.eightBitAlt, 50, 2000});
    for (char b : c.chunks[0].bytes) d.Feed(std::string(1, b), 0);
    d.Poll(5000);
    EXPECT_EQ(TakeAll(d), c.expect);
  }
}

// The case name becomes part of the test name, so a new row needs a unique one made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Sequences, DecodeTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputDecoderTest, LoneEscWaitsForTheDelayAndNoLonger) {
  TInputDecoder d({true, false, 50, 2000});
  d.Feed("\x1b", 1000);
  EXPECT_EQ(d.MsUntilDeadline(1000), 50);
  d.Poll(1049);
  EXPECT_TRUE(TakeAll(d).empty()) << "resolved too early";
  EXPECT_EQ(d.MsUntilDeadline(1049), 1);
  d.Poll(1050);
  EXPECT_EQ(TakeAll(d), V{"K 011B s00"});
  EXPECT_EQ(d.MsUntilDeadline(1050), -1);
}

TEST(InputDecoderTest, EscDelayIsConfigurable) {
  TInputDecoder d({true, false, 300, 2000});
  d.Feed("\x1b", 0);
  d.Poll(200);
  EXPECT_TRUE(TakeAll(d).empty());
  d.Feed("x", 250);
  EXPECT_EQ(TakeAll(d), V{"K 2D00 s08"});
}

TEST(InputDecoderTest, CompleteSequencesNeedNoWait) {
  TInputDecoder d;
  d.Feed("\x1b[A\x1b[<0;1;1M", 0);
  // Both items are ready straight after Feed, with no Poll, because their final bytes already mark
  // the end.
  EXPECT_EQ(TakeAll(d), (V{"K 4800 s00", "M 0,0 b1 w0"}));
  EXPECT_EQ(d.MsUntilDeadline(0), -1);
}

TEST(InputDecoderTest, RecoversAfterRandomBytes) {
  // The fixed seed gives the same noise on every run, so a failing round can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    TInputDecoder d;
    std::string noise;
    // Between 0 and 39 bytes, so empty input is tried as well.
    int n = static_cast<int>(rng() % 40);
    for (int i = 0; i < n; ++i) noise += static_cast<char>(rng() % 256);
    d.Feed(noise, 0);
    d.Poll(10000);  // everything pending resolves, an open paste included
    // What the noise decodes to is not checked. It is thrown away so that the next comparison sees
    // just the known key.
    TakeAll(d);
    // Ctrl-Left must come out alone and whole. If the decoder were still inside a sequence or a
    // paste, these bytes would be absorbed into it.
    d.Feed("\x1b[1;5D", 20000);
    EXPECT_EQ(TakeAll(d), V{"K 7300 s04"}) << "after noise round " << round;
  }
}

}  // namespace

// A character without a code page byte is a key for the views to judge (a UTF-8 text takes
// it); only a byte that starts no character is noted here, for the bell.
TEST(InputDecoderTest, ATypedCharacterOutsideTheCodePageHasNoKeyCodeAndIsNoted) {
  TInputDecoder d({true, false, 50, 2000});
  d.Feed("\xC3\xA9", 0);  // é has a byte
  EXPECT_EQ(TakeAll(d), std::vector<std::string>{"K 0082 s00 U+00E9"});
  EXPECT_FALSE(d.TakeUnmappable());
  d.Feed("\xE2\x82\xAC", 0);  // the euro sign has none
  EXPECT_EQ(TakeAll(d), std::vector<std::string>{"K 0000 s00 U+20AC"});
  EXPECT_FALSE(d.TakeUnmappable());
  d.Feed("\xFF", 0);  // no character at all
  EXPECT_TRUE(TakeAll(d).empty());
  EXPECT_TRUE(d.TakeUnmappable());
  EXPECT_FALSE(d.TakeUnmappable());
  d.Feed("\x1b[200~\xE2\x82\xAC\x1b[201~", 0);  // pasted, it stays itself
  EXPECT_EQ(TakeAll(d), std::vector<std::string>{"P \xE2\x82\xAC"});
  EXPECT_FALSE(d.TakeUnmappable());
}

// A report the terminal owes may come from the top row: it is not typed as a modified F3
// then, and once none is owed the same bytes are the key again.
TEST(InputDecoderTest, AnAwaitedReportFromTheTopRowIsNoKey) {
  TInputDecoder d;
  d.AwaitCursorReport(true);
  d.Feed("\x1b[1;5R", 0);
  TPoint at;
  ASSERT_TRUE(d.TakeCursorReport(at));
  EXPECT_EQ(at, (TPoint{4, 0}));
  EXPECT_TRUE(TakeAll(d).empty());
  d.AwaitCursorReport(false);
  d.Feed("\x1b[1;5R", 0);
  EXPECT_FALSE(d.TakeCursorReport(at));
  EXPECT_EQ(TakeAll(d), (std::vector<std::string>{"K 6000 s04"}));
}

TEST(InputDecoderTest, CursorReportsAreTakenOutFromAmongTheKeys) {
  TInputDecoder d;
  d.Feed("a\x1b[2;4Rb\x1b[3;1R", 0);
  TPoint at;
  ASSERT_TRUE(d.TakeCursorReport(at));
  EXPECT_EQ(at, (TPoint{3, 1}));
  ASSERT_TRUE(d.TakeCursorReport(at));
  EXPECT_EQ(at, (TPoint{0, 2}));
  EXPECT_FALSE(d.TakeCursorReport(at));
  EXPECT_EQ(TakeAll(d), (std::vector<std::string>{"K 1E61 s00 U+0061", "K 3062 s00 U+0062"}))
      << "the keys stay, in order";
}
