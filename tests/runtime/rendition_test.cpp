// A change of rendition to the same look with the colours the other way round.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/rendition.h"
#include "tests/support/vterm_screen.h"

namespace {

TColourCaps Caps(TColourForm form, bool canBlink = true) {
  TColourCaps caps;
  caps.colors = form == TColourForm::basic ? 16 : 256;
  caps.form = form;
  caps.canBlink = canBlink;
  return caps;
}

// How a cell shows: reverse video of two given colours is those colours swapped.
VtCell Look(VtCell c) {
  // A colour of -1 is the terminal's default, which has no number to trade places with, so such a
  // cell keeps its reverse flag.
  if (c.reverse && c.fg != -1 && c.bg != -1) {
    std::swap(c.fg, c.bg);
    // The RGB values travel with their colours, and clearing the flag lets a reversed cell compare
    // equal to a plain one.
    std::swap(c.fgRgb, c.bgRgb);
    c.reverse = false;
  }
  return c;
}

std::string Describe(const VtCell& c) {
  return "fg " + std::to_string(c.fg) + "/" + std::to_string(c.fgRgb) + " bg " +
         std::to_string(c.bg) + "/" + std::to_string(c.bgRgb) + (c.bold ? " bold" : "") +
         (c.blink ? " blink" : "") + (c.reverse ? " reverse" : "") +
         (c.underline ? " underline" : "");
}

// Compares the look alone; the character in the cell plays no part.
bool SameCell(const VtCell& a, const VtCell& b) {
  return a.fg == b.fg && a.bg == b.bg && a.fgRgb == b.fgRgb && a.bgRgb == b.bgRgb &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse &&
         a.underline == b.underline;
}

TEST(RenditionTest, OnlyTwoGivenColoursWithNothingElseSwap) {
  const TColourCaps basic = Caps(TColourForm::basic);
  struct Case {
    const char* what;
    TRendition r;
    bool swaps;
  };
  TRendition bold = RenditionOf(0x1E, basic);
  // Set by hand, since with 16 colours a bright foreground does not need bold.
  bold.bold = true;
  TColourCaps eight = basic;
  // With 8 colours, brightness is carried by bold, which would not move to the background with its
  // colour, so the same attribute 0x1E cannot be swapped here.
  eight.colors = 8;
  TColourCaps mono = basic;
  mono.monochrome = true;
  const Case cases[] = {
      {"yellow on blue", RenditionOf(0x1E, basic), true},
      {"VGA, 256 colours", RenditionOf(0x31, Caps(TColourForm::indexed)), true},
      {"VGA, direct", RenditionOf(0x31, Caps(TColourForm::direct)), true},
      {"bright white stays basic", RenditionOf(0x7F, Caps(TColourForm::direct)), true},
      {"blinking", RenditionOf(0x9E, basic), false},
      {"bold", bold, false},
      {"8 colours: bright as bold", RenditionOf(0x1E, eight), false},
      {"monochrome", RenditionOf(0x70, mono), false},
      {"the terminal's defaults", TRendition{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TRendition> swapped = Swapped(c.r);
    // Must stop the test on failure, as the checks below read the swapped value.
    ASSERT_EQ(swapped.has_value(), c.swaps);
    if (!swapped) continue;
    // The two forms are unequal as values and yet the same look, so callers that care about what
    // is seen need SameLook, in either order.
    EXPECT_NE(*swapped, c.r);
    EXPECT_EQ(swapped->reverse, !c.r.reverse);
    EXPECT_EQ(Swapped(*swapped), c.r) << "swapping twice gives it back";
    EXPECT_TRUE(SameLook(*swapped, c.r));
    EXPECT_TRUE(SameLook(c.r, *swapped));
  }
  // Guards against a SameLook that accepts everything: these two differ in the foreground only.
  EXPECT_FALSE(SameLook(RenditionOf(0x1E, basic), RenditionOf(0x1F, basic)));
}

// A scroll bar (blue on cyan) between text (yellow on blue) and a frame (bright white on
// blue): the blue the pen holds already is named by neither change.
TEST(RenditionTest, AChangeNamesOnlyTheColourThePenLacks) {
  struct Case {
    TColourForm form;
    const char* toBar;
    const char* toFrame;
  };
  // Blue on cyan is drawn as cyan on blue in reverse, so from yellow on blue only 7 and the cyan
  // are sent. Going on to the frame, 27 ends the reverse and 97 sets bright white, while the blue
  // background stays. Bright white keeps its basic code in all three forms.
  const Case cases[] = {
      {TColourForm::basic, "\x1b[7;36m", "\x1b[27;97m"},
      {TColourForm::indexed, "\x1b[7;38;5;37m", "\x1b[27;97m"},
      {TColourForm::direct, "\x1b[7;38;2;0;170;170m", "\x1b[27;97m"},
  };
  for (const Case& c : cases) {
    const TColourCaps caps = Caps(c.form);
    const TRendition text = RenditionOf(0x1E, caps), bar = RenditionOf(0x31, caps),
                     frame = RenditionOf(0x1F, caps);
    std::string bytes;
    // The returned rendition is what the pen really holds, which may be the swapped form of what
    // was asked. It has to be the start of the next change, or that change would be worked out
    // from the wrong colours.
    const TRendition pen = AppendLookChange(bytes, &text, bar);
    EXPECT_EQ(bytes, c.toBar);
    // The size must agree with the bytes appended, so that costs can be compared without building
    // the string.
    EXPECT_EQ(LookChangeSize(&text, bar), bytes.size());
    EXPECT_TRUE(SameLook(pen, bar));
    bytes.clear();
    EXPECT_EQ(AppendLookChange(bytes, &pen, frame), frame);
    EXPECT_EQ(bytes, c.toFrame);
    bytes.clear();
    // A pen that already shows the look is returned as it is, not replaced by the plain form asked
    // for.
    EXPECT_EQ(AppendLookChange(bytes, &pen, bar), pen) << "the pen draws the bar already";
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(LookChangeSize(&pen, bar), 0u);
  }
  // Where both are as long, the rendition itself: a reverse pen erases as each terminal likes.
  const TColourCaps basic = Caps(TColourForm::basic);
  // Bright blue on cyan needs "94;46" directly, or "7;104" when cyan is kept and reversed. Both
  // are five characters, and the tie goes to the unreversed form.
  const TRendition cyanOnBlue = RenditionOf(0x13, basic), blueOnCyan = RenditionOf(0x39, basic);
  std::string bytes;
  EXPECT_EQ(AppendLookChange(bytes, &cyanOnBlue, blueOnCyan), blueOnCyan) << "not 7;104";
  EXPECT_EQ(bytes, "\x1b[94;46m");
}

// From a pen of each kind to every attribute, in every form: the cell looks as it does
// written from the terminal's defaults with the attribute's own rendition.
TEST(RenditionTest, EveryChangeShowsTheAttributeAsItsOwnRenditionDoes) {
  for (TColourForm form : {TColourForm::basic, TColourForm::indexed, TColourForm::direct}) {
    for (bool blink : {true, false}) {
      const TColourCaps caps = Caps(form, blink);
      SCOPED_TRACE(std::to_string(static_cast<int>(form)) + (blink ? " blink" : " no blink"));
      // The pens cover an unknown state, the defaults, plain and swapped pairs, and an attribute
      // with the blink bit set.
      std::optional<TRendition> pens[] = {std::nullopt,
                                          TRendition{},
                                          RenditionOf(0x1E, caps),
                                          Swapped(RenditionOf(0x1E, caps)),
                                          Swapped(RenditionOf(0x31, caps)),
                                          RenditionOf(0x9F, caps),
                                          Swapped(RenditionOf(0x7F, caps))};
      // Each attribute has its own column: the top row takes the change under test and the bottom
      // row the reference.
      VtScreen vt(256, 2);
      for (int a = 0; a < 256; ++a) {
        const TRendition want = RenditionOf(static_cast<std::uint8_t>(a), caps);
        std::string reference = "\x1b[2;" + std::to_string(a + 1) + "H";
        // A null start means the pen is unknown, so the reference does not depend on what was
        // drawn before.
        AppendSgrChange(reference, nullptr, want);
        vt.Feed(reference + "X");
        const VtCell shown = Look(vt.Cell(a, 1));
        for (const std::optional<TRendition>& pen : pens) {
          std::string bytes = "\x1b[1;" + std::to_string(a + 1) + "H";
          // Brings the emulator to the state the change will be told of. For the unknown pen
          // nothing is sent, and the emulator keeps what the reference cell left.
          if (pen) AppendSgrChange(bytes, nullptr, *pen);
          const TRendition now = AppendLookChange(bytes, pen ? &*pen : nullptr, want);
          vt.Feed(bytes + "X");
          // Both cells go through Look, because the change may have picked the reversed form where
          // the reference has the plain one.
          const VtCell got = Look(vt.Cell(a, 0));
          ASSERT_TRUE(SameCell(got, shown)) << "attribute 0x" << std::hex << a << ": "
                                            << Describe(got) << "; want " << Describe(shown);
          EXPECT_TRUE(SameLook(now, want));
        }
      }
    }
  }
}

// The changes are remembered between calls: each answer depends on the two looks alone,
// whatever was asked before, an unknown pen apart from the terminal's defaults.
TEST(RenditionTest, AChangeIsTheSameWhateverWasAskedBefore) {
  // An unknown pen needs a full reset to reach the defaults, while a pen already there needs
  // nothing. Asking the first question again after the second shows that the remembered answers of
  // the two are not mixed up.
  const TRendition defaults{};
  std::string fromUnknown, fromDefaults;
  AppendLookChange(fromUnknown, nullptr, defaults);
  AppendLookChange(fromDefaults, &defaults, defaults);
  EXPECT_EQ(fromUnknown, "\x1b[m");
  EXPECT_EQ(fromDefaults, "");
  fromUnknown.clear();
  AppendLookChange(fromUnknown, nullptr, defaults);
  EXPECT_EQ(fromUnknown, "\x1b[m");

  // The first entry is the unknown pen, which can only be a start, so the targets below begin at
  // index 1. With seven attributes in three forms that makes 22 starts and 21 targets.
  std::vector<std::optional<TRendition>> looks = {std::nullopt};
  // Blinking is turned off for 0x9F alone, which brings renditions made under both settings into
  // the mix.
  for (TColourForm form : {TColourForm::basic, TColourForm::indexed, TColourForm::direct})
    for (int a : {0x07, 0x1E, 0x31, 0x70, 0x7F, 0x9F, 0x4E})
      looks.push_back(RenditionOf(static_cast<std::uint8_t>(a), Caps(form, a != 0x9F)));
  auto change = [](const std::optional<TRendition>& from, const TRendition& to) {
    std::string bytes;
    AppendLookChange(bytes, from ? &*from : nullptr, to);
    EXPECT_EQ(bytes.size(), LookChangeSize(from ? &*from : nullptr, to));
    return bytes;
  };
  std::vector<std::string> forward;
  for (const auto& from : looks)
    for (std::size_t t = 1; t < looks.size(); ++t) forward.push_back(change(from, *looks[t]));
  // Asks the same 462 questions in exactly the opposite order. Both loops must run downwards for
  // --i to meet the matching answer.
  std::size_t i = forward.size();
  // The index is unsigned, so it is tested before it is decreased: f runs from 21 to 0 and t from
  // 21 to 1.
  for (std::size_t f = looks.size(); f-- > 0;)
    for (std::size_t t = looks.size(); t-- > 1;)
      EXPECT_EQ(change(looks[f], *looks[t]), forward[--i]) << "from " << f << " to " << t;
}

}  // namespace
