// Get, Put and the registration table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/objects/collection.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/objects_const.h"
#include "platform/objects/register_objects.h"
#include "tests/objects/probe_types.h"

using Bytes = std::vector<std::uint8_t>;

// The registry is shared by the whole program, so it is rebuilt before each test, and the count of
// live probes starts again at 0. TearDown runs after the test body's locals are gone, so a probe
// still counted there was left behind by the code under test.
class ObjectStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterForTests();
    TProbe::Live = 0;
  }
  void TearDown() override { EXPECT_EQ(TProbe::Live, 0) << "a probe was leaked"; }
};

TEST_F(ObjectStreamTest, PutWritesTypeNumberThenStoredFormAndGetReadsItBack) {
  TMemoryStream s;
  TProbe probe(0x1234);
  s.Put(&probe);
  s.Put(nullptr);
  // The probe gives its type number 28 23, its value 34 12 and a damage byte of 0; nullptr is just
  // the type number 0 in two bytes.
  EXPECT_EQ(s.Bytes(), (Bytes{0x28, 0x23, 0x34, 0x12, 0, 0, 0}));  // 9000 = 0x2328
  s.Seek(0);
  std::unique_ptr<TProbe> back(GetAs<TProbe>(s));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Value, 0x1234);
  EXPECT_EQ(s.Get(), nullptr) << "nil";
  EXPECT_TRUE(s.Ok());
}

TEST_F(ObjectStreamTest, DamagedInputs) {
  struct Case {
    const char* what;
    Bytes bytes;
    int status;
  };
  // Bytes that run out give stReadError; bytes that are there but cannot be accepted give
  // stGetError. The third row's number is 0x0539, which has no record, and the last row is a whole
  // probe whose damage byte is 1.
  const Case cases[] = {
      {"empty stream", {}, stReadError},
      {"type number cut", {0x28}, stReadError},
      {"unregistered number", {0x39, 0x05, 1, 2, 0}, stGetError},
      {"stored form cut", {0x28, 0x23, 0x34}, stReadError},
      {"load reports damage", {0x28, 0x23, 0x34, 0x12, 1}, stGetError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream s(c.bytes);
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, c.status);
    EXPECT_EQ(TProbe::Live, 0) << "the half-built object is disposed";
  }
}

TEST_F(ObjectStreamTest, UnregisteredNumberKeepsStatusAndInfo) {
  TMemoryStream s(Bytes{0x39, 0x05});
  EXPECT_EQ(s.Get(), nullptr);
  // ErrorInfo carries the type number that was refused.
  EXPECT_EQ(s.ErrorInfo, 0x0539);
  // After the bad number comes a whole probe of value 1. The second Get would load it if the first
  // error did not hold.
  TMemoryStream more(Bytes{0x39, 0x05, 0x28, 0x23, 1, 0, 0});
  more.Get();
  EXPECT_EQ(more.Get(), nullptr) << "a good object after the error is not read";
  EXPECT_EQ(more.Status, stGetError);
}

TEST_F(ObjectStreamTest, PutOfATypeWithoutRecordWritesNothing) {
  TMemoryStream s;
  TUnregisteredProbe lost;
  TObject plain;
  s.Put(&lost);
  EXPECT_EQ(s.Status, stPutError);
  EXPECT_TRUE(s.Bytes().empty());
  // The first error sticks, so without Reset the second Put's status would prove nothing.
  s.Reset();
  s.Put(&plain);
  EXPECT_EQ(s.Status, stPutError);
  EXPECT_TRUE(s.Bytes().empty());
}

TEST_F(ObjectStreamTest, GetAsRefusesAnotherKind) {
  TMemoryStream s;
  TOtherProbe other;
  s.Put(&other);
  s.Seek(0);
  // The stored object is whole and its type is registered, so the mismatch of kinds is the sole
  // reason for the error.
  EXPECT_EQ(GetAs<TProbe>(s), nullptr);
  EXPECT_EQ(s.Status, stGetError);
}

TEST_F(ObjectStreamTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // Collections of one collection each, far deeper than any real stored form.
  Bytes bytes;
  // Each six bytes are a collection holding one item, and that item is the next six bytes. If Get
  // followed them all it would run out of data and give stReadError, so the stGetError below shows
  // that the depth limit stopped it first.
  for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {otCollection, 0, 1, 0, 0, 0});
  TMemoryStream s(bytes);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
}

TEST_F(ObjectStreamTest, NestingUpToTheLimitLoads) {
  Bytes bytes;
  // These MaxGetDepth - 1 collections and the empty one inside them make exactly MaxGetDepth
  // levels, the deepest form that must still load.
  for (int i = 0; i < MaxGetDepth - 1; ++i)
    bytes.insert(bytes.end(), {otCollection, 0, 1, 0, 0, 0});
  bytes.insert(bytes.end(), {otCollection, 0, 0, 0, 0, 0});
  TMemoryStream s(bytes);
  std::unique_ptr<TObject> o(s.Get());
  EXPECT_NE(o, nullptr);
  EXPECT_TRUE(s.Ok());
}

using RegistryDeathTest = ObjectStreamTest;

// EXPECT_DEATH runs its statement in a child process, so the registry of this one is not changed
// by the clash.
TEST_F(RegistryDeathTest, ANumberRegisteredTwiceStopsTheProgramNamingIt) {
  // The registry hands out the address of the record it was given, so records need static
  // lifetime.
  static const TStreamRec clash{otCollection, "TClash", &TOtherProbe::Load};
  EXPECT_DEATH(RegisterType(clash), "type number 50 .*registered twice");
  // In a stored stream the number 0 means nil, so no type may take it.
  static const TStreamRec nil{0, "TNil", &TOtherProbe::Load};
  EXPECT_DEATH(RegisterType(nil), "type number 0");
}

TEST_F(ObjectStreamTest, RegisteringAModuleAgainChangesNothing) {
  const TStreamRec* probe = FindStreamRec(otProbe);
  ASSERT_NE(probe, nullptr);
  // Registering the same record again is accepted; it is a different record under a taken number
  // that stops the program.
  RegisterTypes(CollectionTypes);
  RegisterType(*probe);
  EXPECT_EQ(FindStreamRec(50), &RCollection);
  EXPECT_EQ(FindStreamRec(otProbe), probe);
}

TEST_F(ObjectStreamTest, RegistrationTable) {
  EXPECT_EQ(FindStreamRec(50), &RCollection);
  EXPECT_EQ(FindStreamRec(51), &RStringCollection);
  EXPECT_EQ(FindStreamRec(69), &RStrCollection);
  EXPECT_EQ(FindStreamRec(52), nullptr);
  EXPECT_TRUE(IsRegistered(&RCollection));
  TCollection c;
  EXPECT_EQ(c.GetStreamRec(), &RCollection);
  TUnregisteredProbe u;
  // This type does have a record, so having one is not enough to count as registered.
  EXPECT_FALSE(IsRegistered(u.GetStreamRec()));
  EXPECT_FALSE(IsRegistered(nullptr));
}
