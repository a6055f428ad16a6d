// Collections: their operations, their stored forms, and damaged stored forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/collection.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/objects_const.h"
#include "platform/objects/sorted_collection.h"
#include "platform/objects/str_collection.h"
#include "platform/objects/string_collection.h"
#include "tests/objects/probe_types.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// Probes in the order of their values; the key is the value.
class TProbesByValue : public TSortedCollection {
 public:
  // The 16-bit values widen to int before the subtraction, so it cannot wrap: 1 against 9 gives
  // -8, and the sign alone carries the order.
  int Compare(const void* a, const void* b) const override {
    return *static_cast<const std::uint16_t*>(a) - *static_cast<const std::uint16_t*>(b);
  }
  const void* KeyOf(const TObject* item) const override {
    return &static_cast<const TProbe*>(item)->Value;
  }
  void Read(TStream& s) { ReadSorted(s); }
  void Write(TStream& s) const { WriteSorted(s); }

 protected:
  // Reading through GetAs<TProbe> turns an item of another kind into stGetError, so the unchecked
  // cast in KeyOf does not meet one.
  TObject* GetItem(TStream& s) override { return GetAs<TProbe>(s); }
};

// The cast is unchecked and a nil item would be dereferenced, so callers must remove nil items
// first, as OwnsItsItems does with index 3.
std::vector<std::uint16_t> Values(const TCollection& c) {
  std::vector<std::uint16_t> v;
  c.ForEach([&](TObject* o) { v.push_back(static_cast<TProbe*>(o)->Value); });
  return v;
}

std::vector<std::string> Strings(const TStringCollection& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.GetCount(); ++i) v.push_back(c.At(i));
  return v;
}

Bytes Stored(const TObject& o) {
  TMemoryStream s;
  s.Put(&o);
  EXPECT_TRUE(s.Ok());
  return s.Bytes();
}

}  // namespace

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterForTests();
    TProbe::Live = 0;
  }
  // Runs after the test body has ended, when its local collections are already destroyed, so a
  // probe still counted here has lost its owner.
  void TearDown() override { EXPECT_EQ(TProbe::Live, 0) << "a probe was leaked"; }
};

TEST_F(CollectionTest, OwnsItsItems) {
  {
    TCollection c;
    c.Insert(new TProbe(1));
    c.AtInsert(0, new TProbe(0));
    // Index 99 lies past the two items present, and the probe is appended. The nil inserted next
    // takes a slot but is no probe, which gives a count of 4 with 3 live.
    c.AtInsert(99, new TProbe(2));
    c.Insert(nullptr);
    EXPECT_EQ(c.GetCount(), 4);
    EXPECT_EQ(TProbe::Live, 3);
    EXPECT_EQ(c.At(3), nullptr);
    c.AtFree(3);
    EXPECT_EQ(Values(c), (std::vector<std::uint16_t>{0, 1, 2}));
    std::unique_ptr<TObject> taken = c.AtDelete(1);
    EXPECT_EQ(TProbe::Live, 3) << "AtDelete hands the item over";
    EXPECT_EQ(c.IndexOf(taken.get()), -1);
    // Free both removes and destroys: probe 0 goes, leaving probe 2 in the collection and probe 1
    // held by taken, so 2 are live and index 1 is now out of range.
    c.Free(c.At(0));
    EXPECT_EQ(TProbe::Live, 2);
    EXPECT_EQ(c.At(-1), nullptr);
    EXPECT_EQ(c.At(1), nullptr);
    EXPECT_EQ(c.AtDelete(5), nullptr);
    EXPECT_EQ(static_cast<TProbe*>(c.FirstThat([](TObject*) { return true; }))->Value, 2);
  }
  EXPECT_EQ(TProbe::Live, 0) << "the collection disposed of what it held";
}

TEST_F(CollectionTest, SortedCollectionKeepsOrderAndRefusesRepeats) {
  TProbesByValue c;
  for (std::uint16_t v : {5, 1, 9, 5, 3}) c.Insert(new TProbe(v));
  EXPECT_EQ(Values(c), (std::vector<std::uint16_t>{1, 3, 5, 9}));
  EXPECT_EQ(TProbe::Live, 4) << "the refused repeat was disposed";
  int index = -1;
  std::uint16_t key = 4;
  // A failed search leaves in index the place where the key would be inserted: 4 belongs before 5
  // in {1, 3, 5, 9}, so 2.
  EXPECT_FALSE(c.Search(&key, index));
  EXPECT_EQ(index, 2);
  key = 9;
  EXPECT_TRUE(c.Search(&key, index));
  EXPECT_EQ(index, 3);
  c.Duplicates = true;
  // A repeat goes in after its equal, at 3 rather than 2. The stranger below has the same key but
  // was never inserted, so a lookup by key alone would wrongly find it.
  auto* second = new TProbe(5);
  EXPECT_TRUE(c.Insert(second));
  EXPECT_EQ(Values(c), (std::vector<std::uint16_t>{1, 3, 5, 5, 9}));
  EXPECT_EQ(c.IndexOf(second), 3) << "the item itself, not the first equal key";
  TProbe stranger(5);
  EXPECT_EQ(c.IndexOf(&stranger), -1);
  EXPECT_FALSE(c.Insert(nullptr));
  EXPECT_EQ(c.IndexOf(nullptr), -1);
}

TEST_F(CollectionTest, StringCollectionOrderIsByUnsignedBytes) {
  TStringCollection c;
  // Compared as signed chars, \xE9 would be negative and come before "Alpha". The second "beta" is
  // refused because Duplicates was not set.
  for (const char* s : {"beta", "Alpha", "\xE9t\x82", "alpha", "beta", ""}) c.Insert(s);
  EXPECT_EQ(Strings(c), (std::vector<std::string>{"", "Alpha", "alpha", "beta", "\xE9t\x82"}))
      << "code page 437 letters above 127 sort after ASCII";
}

TEST_F(CollectionTest, StringCollectionSearchAndCut) {
  TStringCollection c;
  // The stored form gives the length one byte, so a string is kept to 255 characters.
  // TStrCollection has a two-byte length and keeps the 300 whole.
  c.Insert(std::string(300, 'a'));
  EXPECT_EQ(c.At(0).size(), 255u);
  EXPECT_EQ(c.IndexOf(std::string(300, 'a')), 0) << "looked up cut like it was stored";
  EXPECT_EQ(c.IndexOf("b"), -1);
  EXPECT_EQ(c.At(7), "");
  TStrCollection long_;
  long_.Insert(std::string(300, 'a'));
  EXPECT_EQ(long_.At(0).size(), 300u);
}

TEST_F(CollectionTest, StoredFormsByteForByte) {
  TCollection c;
  c.Insert(new TProbe(7));
  c.Insert(nullptr);
  // Low byte first: type number 50, a four-byte count of 2, then the probe as 9000 (0x2328), value
  // 7 and check byte 0. The last two zeros are type number 0, which stands for nil.
  EXPECT_EQ(Stored(c), (Bytes{50, 0, 2, 0, 0, 0, 0x28, 0x23, 7, 0, 0, 0, 0}));
  TStringCollection sc;
  sc.Insert("ab");
  sc.Insert("c");
  EXPECT_EQ(Stored(sc), (Bytes{51, 0, 0, 2, 0, 0, 0, 2, 'a', 'b', 1, 'c'}));
  TStrCollection lc;
  lc.Duplicates = true;
  lc.Insert("x");
  lc.Insert("x");
  EXPECT_EQ(Stored(lc), (Bytes{69, 0, 1, 2, 0, 0, 0, 1, 0, 'x', 1, 0, 'x'}));
}

TEST_F(CollectionTest, RoundTripsKeepKindOrderAndFlags) {
  TCollection outer;
  auto* strings = new TStringCollection;
  strings->Duplicates = true;
  for (const char* s : {"two", "one", "two"}) strings->Insert(s);
  auto* longStrings = new TStrCollection;
  longStrings->Insert(std::string(1000, 'z'));
  outer.Insert(strings);
  outer.Insert(new TProbe(42));
  outer.Insert(longStrings);
  outer.Insert(new TCollection);

  TMemoryStream s;
  s.Put(&outer);
  s.Seek(0);
  std::unique_ptr<TCollection> back(GetAs<TCollection>(s));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(s.Ok());
  EXPECT_EQ(s.GetPos(), s.GetSize()) << "the load read exactly what was stored";
  ASSERT_EQ(back->GetCount(), 4);
  auto* backStrings = dynamic_cast<TStringCollection*>(back->At(0));
  ASSERT_NE(backStrings, nullptr);
  EXPECT_EQ(dynamic_cast<TStrCollection*>(back->At(0)), nullptr);
  EXPECT_TRUE(backStrings->Duplicates);
  EXPECT_EQ(Strings(*backStrings), (std::vector<std::string>{"one", "two", "two"}));
  EXPECT_EQ(dynamic_cast<TProbe*>(back->At(1))->Value, 42);
  auto* backLong = dynamic_cast<TStrCollection*>(back->At(2));
  ASSERT_NE(backLong, nullptr);
  EXPECT_EQ(backLong->At(0), std::string(1000, 'z'));
  EXPECT_EQ(dynamic_cast<TCollection*>(back->At(3))->GetCount(), 0);
  EXPECT_EQ(Stored(*back), s.Bytes());
}

TEST_F(CollectionTest, SortedDerivedTypeRoundTrip) {
  TProbesByValue c;
  for (std::uint16_t v : {3, 1, 2}) c.Insert(new TProbe(v));
  TMemoryStream s;
  c.Write(s);
  s.Seek(0);
  TProbesByValue back;
  back.Read(s);
  EXPECT_TRUE(s.Ok());
  EXPECT_EQ(Values(back), (std::vector<std::uint16_t>{1, 2, 3}));
}

TEST_F(CollectionTest, DamagedStoredForms) {
  struct Case {
    const char* what;
    Bytes bytes;
    int status;
  };
  // Running out of bytes gives stReadError; a value that is present but not acceptable gives
  // stGetError. Counts are signed and low byte first: four 0xFF are -1, while 0xFF, 0xFF, 0, 0 is
  // 65535 with two bytes left to read.
  const Case cases[] = {
      {"collection count cut", {50, 0, 1, 0}, stReadError},
      {"collection count negative", {50, 0, 0xFF, 0xFF, 0xFF, 0xFF}, stGetError},
      {"collection count above what remains", {50, 0, 0xFF, 0xFF, 0, 0, 0, 0}, stReadError},
      {"collection count above the maximum", {50, 0, 0, 0, 0, 0x7F}, stGetError},
      {"collection item of unknown type", {50, 0, 1, 0, 0, 0, 0x99, 0x99}, stGetError},
      {"collection item cut", {50, 0, 2, 0, 0, 0, 0x28, 0x23, 7, 0, 0, 0x28}, stReadError},
      {"string flag not 0 or 1", {51, 0, 2, 0, 0, 0, 0}, stGetError},
      {"string count above what remains", {51, 0, 0, 9, 0, 0, 0, 1, 'a'}, stReadError},
      {"string body cut", {51, 0, 0, 1, 0, 0, 0, 5, 'a'}, stReadError},
      {"strings out of order", {51, 0, 0, 2, 0, 0, 0, 1, 'b', 1, 'a'}, stGetError},
      {"repeat without duplicates", {51, 0, 0, 2, 0, 0, 0, 1, 'a', 1, 'a'}, stGetError},
      {"long string length past the end", {69, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 'a'}, stReadError},
      {"long strings out of order", {69, 0, 1, 2, 0, 0, 0, 1, 0, 'b', 1, 0, 'a'}, stGetError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream s(c.bytes);
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, c.status);
    // In the case of the cut item the first probe loads whole before the second one's type number
    // breaks off, so this also checks that items already read are disposed.
    EXPECT_EQ(TProbe::Live, 0);
  }
}

TEST_F(CollectionTest, SortedLoadRefusesNilAndDisorder) {
  struct Case {
    const char* what;
    Bytes bytes;  // flag, count, items
  };
  // The item of another kind is a valid empty collection (type 50, count 0), so the refusal comes
  // from its type, not from damage in it. In the disorder case the probes hold 2, then 1.
  const Case cases[] = {
      {"nil item", {0, 1, 0, 0, 0, 0, 0}},
      {"out of order", {0, 2, 0, 0, 0, 0x28, 0x23, 2, 0, 0, 0x28, 0x23, 1, 0, 0}},
      {"another kind", {0, 1, 0, 0, 0, 50, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream s(c.bytes);
    TProbesByValue back;
    back.Read(s);
    EXPECT_EQ(s.Status, stGetError);
  }
}
