// The program's registration list: unique numbers in the desktop file's table order, and
// RegisterAll safe to call again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/objects/registry.h"
#include "shell/register_all.h"

namespace {

// The desktop file's table, every module in its place, the accessories included.
const std::vector<std::uint16_t> kTableOrder = {
    50,    51,    69,                                                  // collections
    1,     2,     3,     4,     5,     6,     7,                       // views
    40,    41,    42,    43,                                           // menus
    10,    11,    12,    13,    14,    15,    27,    16, 17, 18, 19, 20,  // dialogs
    30,    31,                                                         // application
    10000, 10001,                                                      // help
    10010, 10011,                                                      // puzzle
    10020, 10021,                                                      // calendar
    10030, 10031, 10032,                                               // character chart
    10040, 10041,                                                      // calculator
    70,    71,    72,    73,    74,                                    // editors
};

std::vector<const TStreamRec*> AllRecords() {
  std::vector<const TStreamRec*> all;
  for (TStreamRecList list : ProgramTypeLists()) all.insert(all.end(), list.begin(), list.end());
  return all;
}

TEST(RegisterAll, TypeNumbersAreUniqueAcrossTheProgram) {
  std::set<std::uint16_t> seen;
  for (const TStreamRec* rec : AllRecords())
    EXPECT_TRUE(seen.insert(rec->ObjType).second) << rec->ObjType << " " << rec->Name;
}

// Modules still being built are absent from the list; those present keep the table's order
// and bring no number the table lacks.
TEST(RegisterAll, FollowsTheDesktopFileTable) {
  std::vector<std::uint16_t> registered;
  for (const TStreamRec* rec : AllRecords()) registered.push_back(rec->ObjType);
  std::vector<std::uint16_t> expected;
  for (std::uint16_t n : kTableOrder)
    if (std::find(registered.begin(), registered.end(), n) != registered.end())
      expected.push_back(n);
  EXPECT_EQ(registered, expected);
  for (std::uint16_t n : {1, 7, 10, 31, 50, 74, 10000})
    EXPECT_NE(std::find(registered.begin(), registered.end(), n), registered.end()) << n;
}

TEST(RegisterAll, RegistersEveryRecordAndIsSafeToRepeat) {
  ClearRegistrations();
  RegisterAll();
  RegisterAll();
  for (const TStreamRec* rec : AllRecords()) {
    EXPECT_EQ(FindStreamRec(rec->ObjType), rec) << rec->Name;
    EXPECT_NE(rec->Load, nullptr) << rec->Name;
  }
}

}  // namespace
