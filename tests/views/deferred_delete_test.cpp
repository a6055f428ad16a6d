// A window that closes itself while handlers further up the stack are still running (a
// modal run started from its own HandleEvent, one or two levels deep) must outlive them: it
// goes once the outermost loop has finished the event. Deleting it at the end of a nested
// run's event would free the window under the handler that started the run.
#include <gtest/gtest.h>

#include <vector>

#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

constexpr std::uint16_t cmRunNested = 1100;
constexpr std::uint16_t cmWake = 1101;  // handled by nobody: the loop then looks at EndState

bool probeAlive = false;
std::vector<bool> aliveAfterRun;  // the probe's state each time a nested run returned
std::vector<TView*> running;      // the modal windows running, innermost last

// On cmRunNested runs another window of its kind modally from its own HandleEvent, then
// goes on using itself.
class TNestingWindow : public TWindow {
 public:
  explicit TNestingWindow(bool probe) : TWindow(TRect(0, 0, 30, 10), "Nesting", 0), probe_(probe) {
    if (probe_) probeAlive = true;
  }
  ~TNestingWindow() override {
    if (probe_) probeAlive = false;
  }

  void HandleEvent(TEvent& event) override {
    TWindow::HandleEvent(event);
    if (event.what != evCommand || event.message.command != cmRunNested) return;
    ClearEvent(event);
    auto* inner = new TNestingWindow(false);
    running.push_back(inner);
    DeskTop->ExecView(inner);
    running.pop_back();
    delete inner;
    aliveAfterRun.push_back(probeAlive);
    if (!probe_ || probeAlive) Number = 7;  // the handler touches its own window again
  }

 private:
  bool probe_;
};

class DeferredDelete : public ::testing::TestWithParam<int> {};

TEST_P(DeferredDelete, AWindowClosedInANestedRunGoesAfterTheOutermostEvent) {
  const int depth = GetParam();  // modal runs started from inside the probe's handler
  StartedWorld<> world;
  auto* probe = new TNestingWindow(true);
  DeskTop->Insert(probe);
  aliveAfterRun.clear();
  const auto endInnermost = [&] {
    running.back()->EndModal(cmCancel);
    world.App().PutEvent(TEvent::Command(evBroadcast, cmWake));
  };

  world.Command(cmRunNested);  // the probe starts a modal run
  for (int i = 1; i < depth; ++i)
    world.Then([&] { world.App().PutEvent(TEvent::Command(evCommand, cmRunNested)); });
  world.Then([&] {
    ASSERT_EQ(static_cast<int>(running.size()), depth);
    probe->Close();  // queued: the probe's handler is still on the stack
  });
  for (int i = 0; i < depth; ++i) world.Then(endInnermost);
  world.Then([&] { EXPECT_FALSE(probeAlive) << "the outermost event is done"; });
  world.RunApp();

  EXPECT_EQ(aliveAfterRun, std::vector<bool>(static_cast<std::size_t>(depth), true))
      << "the probe was deleted while a handler of its was still running";
  EXPECT_FALSE(probeAlive);
  EXPECT_EQ(world.Windows().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, DeferredDelete, ::testing::Values(1, 2));

}  // namespace
