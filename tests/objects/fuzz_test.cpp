// Mutated and truncated stored objects: each must either load or leave the stream in error,
// never crash, leak (checked under the sanitizers) or give an object that fails to store.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/objects/collection.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/str_collection.h"
#include "platform/objects/string_collection.h"
#include "tests/objects/probe_types.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// A stored collection that holds every kind of the module, nested.
Bytes Corpus() {
  TCollection outer;
  auto* strings = new TStringCollection;
  for (const char* s : {"ALPHA", "beta", "gamma", "\x80\x81"}) strings->Insert(s);
  auto* longStrings = new TStrCollection;
  longStrings->Duplicates = true;
  for (int i = 0; i < 4; ++i) longStrings->Insert(std::string(40 + i, static_cast<char>('k' + i)));
  auto* inner = new TCollection;
  inner->Insert(new TProbe(7));
  inner->Insert(nullptr);
  outer.Insert(strings);
  outer.Insert(inner);
  outer.Insert(longStrings);
  outer.Insert(new TProbe(99));
  TMemoryStream s;
  s.Put(&outer);
  return s.Bytes();
}

void Mutate(Bytes& b, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_int_distribution<std::size_t> at(0, b.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits && !b.empty(); ++e) {
    std::size_t i = at(rng) % b.size();
    switch (kind(rng)) {
      case 0: b[i] = static_cast<std::uint8_t>(byte(rng)); break;
      case 1: b[i] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
      case 2: b.resize(i); break;
      case 3:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(i), static_cast<std::uint8_t>(byte(rng)));
        break;
      default: b[i] = static_cast<std::uint8_t>(b[i] + 1); break;
    }
  }
}

}  // namespace

TEST(ObjectsFuzz, MutatedCollectionsLoadOrFailCleanly) {
  RegisterForTests();
  TProbe::Live = 0;
  const Bytes corpus = Corpus();
  std::mt19937 rng(20240601);
  int loaded = 0;
  int refused = 0;
  for (int variant = 0; variant < 100000; ++variant) {
    Bytes b = corpus;
    Mutate(b, rng);
    TMemoryStream s(b);
    std::unique_ptr<TObject> o(s.Get());
    if (!s.Ok()) {
      ASSERT_EQ(o, nullptr) << "variant " << variant;
      ASSERT_EQ(TProbe::Live, 0) << "variant " << variant;
      ++refused;
      continue;
    }
    ++loaded;
    if (!o) continue;  // a nil object is a valid load
    TMemoryStream again;
    again.Put(o.get());
    ASSERT_TRUE(again.Ok()) << "variant " << variant;
    // What loads must store back to the bytes it was read from.
    Bytes read(b.begin(), b.begin() + s.GetPos());
    ASSERT_EQ(again.Bytes(), read) << "variant " << variant;
    o.reset();
    ASSERT_EQ(TProbe::Live, 0);
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}
