// Next and Previous on the desktop: every visible window in turn, both ways, in any mix,
// with exactly one window selected at every step.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

// Hands the command straight to the desktop, without the event loop, and names the window that is
// current afterwards, or "-" when the current view is not a TWindow.
std::string Step(std::uint16_t command) {
  TEvent e = TEvent::Command(evCommand, command);
  DeskTop->HandleEvent(e);
  auto* w = dynamic_cast<TWindow*>(DeskTop->Current);
  return w ? w->Title : "-";
}

int SelectedWindows() {
  int n = 0;
  for (TView* p = DeskTop->First(); p; p = p->NextView())
    if (p->State & sfSelected) ++n;
  return n;
}

class WindowCycling : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* hidden = new TWindow(TRect(0, 0, 20, 8), "H", 0);
    // Goes in first and so lies behind A, B and C, where a Next that did not skip hidden windows
    // would bring it up.
    DeskTop->Insert(hidden);
    hidden->Hide();
    for (const char* t : {"A", "B", "C"}) DeskTop->Insert(new TWindow(TRect(0, 0, 20, 8), t, 0));
  }
  StartedWorld<> env;
};

TEST_F(WindowCycling, EitherCommandVisitsEveryVisibleWindowOnceARound) {
  // The extra cmPrev steps vary the window the round begins with. Three steps must name three
  // different windows, and the fourth must be back at the first.
  for (int prevFirst = 0; prevFirst < 4; ++prevFirst) {
    for (int i = 0; i < prevFirst; ++i) Step(cmPrev);
    for (std::uint16_t command : {cmNext, cmPrev}) {
      const std::string start = Step(command);
      std::set<std::string> seen{start};
      seen.insert(Step(command));
      seen.insert(Step(command));
      EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"})) << prevFirst;
      EXPECT_EQ(Step(command), start) << prevFirst;
    }
  }
}

TEST_F(WindowCycling, NextAndPreviousUndoEachOtherInAnyMixAndOneWindowIsSelected) {
  const std::uint16_t mix[] = {cmPrev, cmPrev, cmPrev, cmPrev, cmNext, cmNext, cmPrev, cmNext,
                               cmNext, cmNext, cmNext, cmPrev, cmPrev, cmNext, cmPrev, cmPrev};
  std::string before = Step(cmNext);
  for (std::uint16_t command : mix) {
    const std::string now = Step(command);
    EXPECT_NE(now, before);
    EXPECT_NE(now, "H");
    EXPECT_EQ(SelectedWindows(), 1);
    // Goes back and then forth again, so an entry of mix moves the desktop on by one step in
    // total.
    const std::uint16_t back = command == cmNext ? cmPrev : cmNext;
    EXPECT_EQ(Step(back), before) << "the other command did not come back";
    EXPECT_EQ(Step(command), now);
    before = now;
  }
}

}  // namespace
