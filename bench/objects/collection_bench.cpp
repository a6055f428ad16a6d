// Put and Get of a string collection of 1000 strings through the memory stream.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/objects/memory_stream.h"
#include "platform/objects/register_objects.h"
#include "platform/objects/string_collection.h"

namespace {

// Times storing a collection of a thousand strings into a fresh memory stream, and loading it back
// from bytes stored once before the timed loop; both runs register the collection types first and
// count strings, not passes, as items.
void FillThousandStrings(TStringCollection& c) {
  // The strings are distinct but not in rising order: i = 12 gives 95028, i = 13 wraps round to
  // 2944.
  for (int i = 0; i < 1000; ++i)
    c.Insert("C:\\TEXT\\FILE" + std::to_string(i * 7919 % 100003) + ".TXT");
}

void Registered() { RegisterTypes(CollectionTypes); }

void BM_PutStringCollection(benchmark::State& state) {
  Registered();
  TStringCollection c;
  FillThousandStrings(c);
  for (auto _ : state) {
    TMemoryStream s;
    s.Put(&c);
    benchmark::DoNotOptimize(s.Bytes().data());
  }
  state.SetItemsProcessed(state.iterations() * c.GetCount());
}

void BM_GetStringCollection(benchmark::State& state) {
  Registered();
  TStringCollection c;
  FillThousandStrings(c);
  TMemoryStream stored;
  stored.Put(&c);
  for (auto _ : state) {
    // A new stream each pass, so every Get starts at the first byte.
    TMemoryStream s(stored.Bytes());
    std::unique_ptr<TObject> back(s.Get());
    if (!s.Ok() || !back) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(back.get());
  }
  state.SetItemsProcessed(state.iterations() * c.GetCount());
}

}  // namespace

BENCHMARK(BM_PutStringCollection);
BENCHMARK(BM_GetStringCollection);
