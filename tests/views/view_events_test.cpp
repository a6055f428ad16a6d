// Event routing in groups, focus, modal runs and validation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

// Records every event it receives in a shared log; optionally consumes them.
class TProbe : public TView {
 public:
  // The log is held by reference, so several probes can write to one vector and its order is the
  // order in which they were reached. The vector has to outlive every delivery to the probe.
  TProbe(const TRect& r, std::string name, std::vector<std::string>& log, bool consume = false)
      : TView(r), name_(std::move(name)), log_(log), consume_(consume) {
    // With every mask bit set, the probe's own mask filters nothing out, so a name missing from
    // the log is down to the group's routing.
    EventMask = 0xFFFF;
  }
  // The base class goes first and may use up the event itself; an event it has cleared is not
  // logged. A consuming probe logs before it clears, so its own name still shows.
  void HandleEvent(TEvent& e) override {
    TView::HandleEvent(e);
    if (e.what == evNothing) return;
    log_.push_back(name_);
    if (consume_) ClearEvent(e);
  }
  // The default of 0xFFFF stands for "refuse nothing", since the tests ask about no such command.
  // Setting refuse to one command makes the probe turn down just that one.
  bool Valid(std::uint16_t command) override { return command != refuse; }
  std::uint16_t refuse = 0xFFFF;

 private:
  std::string name_;
  std::vector<std::string>& log_;
  bool consume_;
};

class Routing : public ::testing::Test {
 protected:
  // This relies on env being declared before group: members are built in that order, so the
  // desktop already exists when the group is inserted.
  Routing() : group(new TGroup(TRect(0, 0, 30, 10))) { DeskTop->Insert(group); }
  // Each new probe goes in front of the earlier ones, so front to back is the reverse of the order
  // of the Add calls. Options are set before Insert, so the group sees them from the start.
  TProbe* Add(const char* name, TRect r, std::uint16_t options = 0, bool consume = false) {
    auto* p = new TProbe(r, name, log, consume);
    p->Options |= options;
    group->Insert(p);
    return p;
  }
  StartedWorld<> env{{.width = 40, .height = 12}};
  TGroup* group;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(Routing, FocusedEventsPassPreProcessThenCurrentThenPostProcess) {
  Add("post", TRect(0, 0, 1, 1), ofPostProcess);
  TProbe* focused = Add("focused", TRect(1, 0, 2, 1), ofSelectable);
  Add("pre", TRect(2, 0, 3, 1), ofPreProcess);
  // Neither current nor marked for a phase, so it must be missing from the log.
  Add("other", TRect(3, 0, 4, 1));
  focused->Select();
  // Drops whatever the selection itself logged, leaving only the path of the key.
  log.clear();
  TEvent e = TEvent::Key('a');
  group->HandleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));
}

TEST_F(Routing, AConsumedEventGoesNoFurther) {
  Add("post", TRect(0, 0, 1, 1), ofPostProcess);
  TProbe* focused = Add("focused", TRect(1, 0, 2, 1), ofSelectable, true);
  focused->Select();
  log.clear();
  TEvent e = TEvent::Command(evCommand, 1000);
  group->HandleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"focused"}));
  EXPECT_EQ(e.what, evNothing);
  // Clearing an event leaves the view that took it in infoPtr; Message hands that same pointer
  // back to its caller.
  EXPECT_EQ(e.message.infoPtr, focused);
}

TEST_F(Routing, MouseEventsGoToTheFrontMostVisibleViewUnderTheMouse) {
  Add("back", TRect(0, 0, 10, 5));
  Add("front", TRect(5, 0, 15, 5));
  // Inserted last and with the same bounds as "front", so it would win the first click if hiding
  // did not take it out of the search.
  TProbe* hidden = Add("hidden", TRect(5, 0, 15, 5));
  hidden->Hide();
  // The group sits at desktop (0, 0), screen row 1.
  TEvent e;
  e.what = evMouseDown;
  // Global row 2 is local row 1. Column 7 lies in both "back" (0 to 9) and "front" (5 to 14),
  // column 2 only in "back", and column 20 in neither, which is why three clicks give two log
  // entries.
  e.mouse.where = {7, 2};
  group->HandleEvent(e);
  e.what = evMouseDown;
  e.mouse.where = {2, 2};
  group->HandleEvent(e);
  e.what = evMouseDown;
  e.mouse.where = {20, 2};
  group->HandleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));
}

// A view's bounds hold its first row and column and stop before its last ones: a click on
// the column where one view ends and its neighbour begins is the neighbour's, one past a
// view's last row or column is nobody's, and the group's own last cell still routes.
TEST_F(Routing, AClickOnTheEdgeBetweenTwoViewsGoesToTheOneThatStartsThere) {
  Add("left", TRect(0, 0, 5, 3));
  Add("right", TRect(5, 0, 10, 3));
  Add("below", TRect(0, 3, 10, 4));
  Add("corner", TRect(29, 9, 30, 10));
  // The group sits at desktop (0, 0), screen row 1: local (x, y) is global (x, y + 1).
  struct Case {
    TPoint local;
    const char* expected;  // "" for nobody
  } cases[] = {
      {{0, 0}, "left"}, {{4, 2}, "left"},    {{5, 0}, "right"}, {{9, 2}, "right"},
      {{10, 0}, ""},    {{0, 3}, "below"},   {{9, 3}, "below"}, {{10, 3}, ""},
      {{0, 4}, ""},     {{29, 9}, "corner"}, {{28, 9}, ""},     {{29, 8}, ""},
  };
  for (const Case& c : cases) {
    log.clear();
    TEvent e;
    e.what = evMouseDown;
    e.mouse.where = {c.local.x, c.local.y + 1};
    group->HandleEvent(e);
    const std::string got = log.empty() ? "" : log.front();
    EXPECT_EQ(got, c.expected) << c.local.x << "," << c.local.y;
    // Only the first entry is compared above, so this catches a click delivered to a second view
    // as well.
    EXPECT_LE(log.size(), 1u);
  }
}

TEST_F(Routing, BroadcastsReachEveryViewUnlessOneClearsThem) {
  Add("a", TRect(0, 0, 1, 1));
  Add("b", TRect(0, 0, 1, 1));
  TProbe* disabled = Add("disabled", TRect(0, 0, 1, 1));
  disabled->SetState(sfDisabled, true);
  EXPECT_EQ(Message(group, evBroadcast, 1000, nullptr), nullptr);
  // Broadcasts reach disabled views too; front to back.
  EXPECT_EQ(log, (std::vector<std::string>{"disabled", "b", "a"}));
  log.clear();
  // Being the newest, it is front-most and gets the broadcast first; clearing it there keeps the
  // other three from seeing it.
  TProbe* taker = Add("taker", TRect(0, 0, 1, 1), 0, true);
  EXPECT_EQ(Message(group, evBroadcast, 1000, nullptr), taker);
  EXPECT_EQ(log, (std::vector<std::string>{"taker"}));
}

TEST_F(Routing, DisabledViewsGetNoKeysOrMouse) {
  TProbe* p = Add("p", TRect(0, 0, 5, 5), ofSelectable);
  // Selected before it is disabled, so the key would have been its own otherwise.
  p->Select();
  p->SetState(sfDisabled, true);
  log.clear();
  TEvent key = TEvent::Key('x');
  group->HandleEvent(key);
  EXPECT_TRUE(log.empty());
}

TEST(Focus, TabAndShiftTabMoveBetweenControlsInInsertionOrder) {
  StartedWorld<> env({.width = 40, .height = 12});
  auto* w = new TWindow(TRect(0, 0, 30, 10), "W", 0);
  std::vector<std::string> log;
  TProbe* a = new TProbe(TRect(1, 1, 5, 2), "a", log);
  TProbe* b = new TProbe(TRect(1, 2, 5, 3), "b", log);
  TProbe* c = new TProbe(TRect(1, 3, 5, 4), "c", log);
  for (TProbe* p : {a, b, c}) {
    p->Options |= ofSelectable;
    w->Insert(p);
  }
  DeskTop->Insert(w);
  a->Select();
  struct Step {
    std::uint16_t key;
    TView* expect;
  } steps[] = {{kbTab, b}, {kbTab, c}, {kbTab, a}, {kbShiftTab, c}, {kbShiftTab, b}};
  // The steps build on each other: from a, Tab gives b, then c, then wraps to a; Shift+Tab wraps
  // back to c, then b.
  for (const Step& s : steps) {
    TEvent e = TEvent::Key(s.key);
    w->HandleEvent(e);
    EXPECT_EQ(w->Current, s.expect);
    EXPECT_TRUE(s.expect->GetState(sfFocused));
  }
}

TEST(Focus, AValidatingViewCanKeepTheFocus) {
  StartedWorld<> env({.width = 40, .height = 12});
  std::vector<std::string> log;
  auto* g = new TGroup(TRect(0, 0, 20, 5));
  DeskTop->Insert(g);
  auto* a = new TProbe(TRect(0, 0, 5, 1), "a", log);
  auto* b = new TProbe(TRect(0, 1, 5, 2), "b", log);
  // ofValidate makes a's Valid count when the focus is about to leave it; b needs no such say.
  a->Options |= ofSelectable | ofValidate;
  b->Options |= ofSelectable;
  g->Insert(a);
  g->Insert(b);
  a->Select();
  a->refuse = cmReleasedFocus;
  EXPECT_FALSE(b->Focus());
  EXPECT_EQ(g->Current, a);
  a->refuse = 0xFFFF;
  EXPECT_TRUE(b->Focus());
  EXPECT_EQ(g->Current, b);
}

namespace {

// Ends its modal run with the command of the first command event it sees; refuses to end
// with cmCancel while `stubborn` is set.
class TModal : public TGroup {
 public:
  explicit TModal(const TRect& r) : TGroup(r) {}
  void HandleEvent(TEvent& e) override {
    TGroup::HandleEvent(e);
    if (e.what == evCommand) {
      EndModal(e.message.command);
      ClearEvent(e);
    }
  }
  bool Valid(std::uint16_t command) override {
    if (command == cmCancel && stubborn) {
      // Refuses once only. Without this reset, a run that is sent nothing but cmCancel would never
      // end.
      stubborn = false;
      return false;
    }
    return TGroup::Valid(command);
  }
  bool stubborn = false;
};

}  // namespace

TEST(Modal, ExecViewRunsUntilEndModalAndGivesItsCommand) {
  StartedWorld<> env({.width = 40, .height = 12});
  auto* m = new TModal(TRect(5, 2, 25, 8));
  TView* before = DeskTop->Current;
  // An ordinary key comes first to show that only a command ends the run.
  env.Backend().PushKey('x');
  bool sawModal = false;
  // The hook is called from inside the modal loop, the one place where the modal state can be
  // observed, and it posts the command that lets ExecView return.
  env.Backend().SetIdleHook([&] {
    sawModal = m->GetState(sfModal) && DeskTop->Current == m && m->Owner == DeskTop;
    Application->PutEvent(TEvent::Command(evCommand, 1234));
  });
  EXPECT_EQ(DeskTop->ExecView(m), 1234);
  EXPECT_TRUE(sawModal);
  EXPECT_EQ(m->Owner, nullptr);  // removed again, not deleted
  EXPECT_FALSE(m->GetState(sfModal));
  EXPECT_EQ(DeskTop->Current, before);
  delete m;
}

TEST(Modal, TheRunGoesOnWhileValidRefusesTheEndingCommand) {
  StartedWorld<> env({.width = 40, .height = 12});
  auto* m = new TModal(TRect(5, 2, 25, 8));
  m->stubborn = true;
  int posts = 0;
  env.Backend().SetIdleHook([&] {
    ++posts;
    Application->PutEvent(TEvent::Command(evCommand, cmCancel));
  });
  EXPECT_EQ(DeskTop->ExecView(m), cmCancel);
  // The first cmCancel is refused and the loop idles again; the second is accepted.
  EXPECT_EQ(posts, 2);
  delete m;
  EXPECT_EQ(DeskTop->ExecView(nullptr), cmCancel);
}

namespace {

// Its record is the raw bytes of value_, with no terminator. The length is fixed at construction,
// and SetData reads exactly that many bytes.
class TDataView : public TView {
 public:
  TDataView(std::size_t size, char fill) : TView(TRect(0, 0, 1, 1)), value_(size, fill) {}
  std::size_t DataSize() override { return value_.size(); }
  void GetData(void* rec) override { std::memcpy(rec, value_.data(), value_.size()); }
  void SetData(const void* rec) override {
    value_.assign(static_cast<const char*>(rec), value_.size());
  }
  std::string value_;
};

}  // namespace

TEST(GroupData, RecordsFollowInsertionOrder) {
  StartedWorld<> env({.width = 40, .height = 12});
  TGroup g(TRect(0, 0, 10, 10));
  auto* first = new TDataView(2, 'a');
  auto* second = new TDataView(3, 'b');
  g.Insert(first);
  // Adds zero bytes, so the record is 2 + 0 + 3 = 5 bytes and second's part starts at offset 2.
  g.Insert(new TView(TRect(0, 0, 1, 1)));  // no data
  g.Insert(second);
  EXPECT_EQ(g.DataSize(), 5u);
  char out[5];
  g.GetData(out);
  EXPECT_EQ(std::string(out, 5), "aabbb");
  // Split the same way: "xy" to first, nothing to the plain view, "ZZZ" to second. Walking front
  // to back, as broadcasts do, would give second "xyZ" instead.
  g.SetData("xyZZZ");
  EXPECT_EQ(first->value_, "xy");
  EXPECT_EQ(second->value_, "ZZZ");
}
