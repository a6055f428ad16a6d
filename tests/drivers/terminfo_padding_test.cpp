#include "platform/drivers/terminfo_padding.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminfoPadding, DelayRequestsAreTakenOutAndEverythingElseStays) {
  struct Case {
    const char* capability;
    const char* sent;
  } cases[] = {
      {"\x1b(0$<2>", "\x1b(0"},  // a vt220's line-drawing switch
      {"\x1b(B$<4>", "\x1b(B"},
      {"\x1b[?5h$<200/>\x1b[?5l", "\x1b[?5h\x1b[?5l"},  // mandatory, in the middle
      {"\x1b[%p1%dL$<1.5*>", "\x1b[%p1%dL"},            // fractional, per line affected
      {"$<5>$<.5>x", "x"},
      {"\x1b[H", "\x1b[H"},
      {"", ""},
      // Not well-formed requests: the library sends them as they stand, and so do we.
      {"$<>", "$<>"},
      {"$<x>", "$<x>"},
      {"$<5", "$<5"},
      {"cost $5", "cost $5"},
      {"$<*>", "$<*>"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutPadding(c.capability), c.sent) << c.capability;
}

}  // namespace
