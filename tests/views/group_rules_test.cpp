// A caller that breaks a rule of the view tree (a view with two owners, a group unlinking a
// view it does not hold) stops a checked build with the rule named; a release build refuses
// quietly and leaves both groups as they were.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/core/check.h"
#include "platform/views/group.h"
#include "tests/support/test_world.h"

namespace {

struct Case {
  const char* name;
  const char* rule;
  std::function<void(TGroup& a, TGroup& b, TView* inA, TView* inB)> breakIt;
};

const Case kCases[] = {
    {"insert an owned view", "a view is inserted only while it has no owner",
     [](TGroup&, TGroup& b, TView* inA, TView*) { b.Insert(inA); }},
    {"re-insert a subview", "a view is inserted only while it has no owner",
     [](TGroup& a, TGroup&, TView* inA, TView*) { a.Insert(inA); }},
    {"insert before another group's view", "a view is inserted before a subview of the same group",
     [](TGroup& a, TGroup&, TView*, TView* inB) {
       auto* loose = new TView(TRect(0, 0, 1, 1));
       a.InsertBefore(loose, inB);
       delete loose;  // still the caller's in a release build
     }},
    {"delete another group's view", "a group deletes only its own subviews",
     [](TGroup& a, TGroup&, TView*, TView* inB) { a.Delete(inB); }},
    {"run another group's view modally", "a view runs modally in its own group",
     [](TGroup& a, TGroup&, TView*, TView* inB) { EXPECT_EQ(a.ExecView(inB), cmCancel); }},
    {"move in front of a stranger", "a view moves only among its siblings",
     [](TGroup&, TGroup&, TView* inA, TView* inB) { inA->PutInFrontOf(inB); }},
};

class GroupRules : public ::testing::TestWithParam<Case> {};

TEST_P(GroupRules, ABrokenRuleStopsACheckedBuildAndChangesNothingInRelease) {
  const Case& c = GetParam();
  StartedWorld<> world;
  auto* a = new TGroup(TRect(0, 0, 20, 10));
  auto* b = new TGroup(TRect(20, 0, 40, 10));
  DeskTop->Insert(a);
  DeskTop->Insert(b);
  auto* inA = new TView(TRect(0, 0, 5, 5));
  auto* inB = new TView(TRect(0, 0, 5, 5));
  a->Insert(inA);
  b->Insert(inB);
  if (ChecksStop()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(c.breakIt(*a, *b, inA, inB), std::string("broken rule: ") + c.rule);
    return;
  }
  c.breakIt(*a, *b, inA, inB);
  EXPECT_EQ(inA->Owner, a);
  EXPECT_EQ(inB->Owner, b);
  EXPECT_EQ(a->SubViewCount(), 1);
  EXPECT_EQ(b->SubViewCount(), 1);
  EXPECT_EQ(a->First(), inA);
  EXPECT_EQ(b->First(), inB);
}

INSTANTIATE_TEST_SUITE_P(Rules, GroupRules, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
