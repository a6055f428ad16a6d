// Mutated and truncated stored windows: each must either load a window that stores again
// and loads back the same, or leave the stream in error; never crash or leak (checked under
// the sanitizers).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/objects/memory_stream.h"
#include "platform/objects/register_objects.h"
#include "platform/views/list_viewer.h"
#include "platform/views/register_views.h"
#include "platform/views/scroller.h"
#include "platform/views/window.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// A window with a frame, two scroll bars, a scroller and a list viewer linked to them, and
// a plain group inside it: every views type and both kinds of peer links.
Bytes StoredWindow() {
  auto* w = new TWindow(TRect(2, 1, 40, 15), "Corpus", 3);
  TScrollBar* h = w->StandardScrollBar(sbHorizontal);
  TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  auto* scroller = new TScroller(TRect(1, 1, 20, 8), h, v);
  scroller->SetLimit(100, 50);
  w->Insert(scroller);
  w->Insert(new TListViewer(TRect(21, 1, 36, 8), 2, nullptr, v));
  auto* inner = new TGroup(TRect(1, 9, 20, 12));
  inner->Insert(new TView(TRect(0, 0, 5, 1)));
  w->Insert(inner);
  TMemoryStream s;
  s.Put(w);
  delete w;
  return s.Bytes();
}

void Mutate(Bytes& b, std::mt19937& rng) {
  int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits && !b.empty(); ++e) {
    std::size_t i = rng() % b.size();
    switch (rng() % 5) {
      case 0: b[i] = static_cast<std::uint8_t>(rng()); break;
      case 1: b[i] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
      case 2: b.resize(i); break;
      case 3:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(i), static_cast<std::uint8_t>(rng()));
        break;
      default: b[i] = static_cast<std::uint8_t>(b[i] + 1); break;
    }
  }
}

Bytes Stored(const TObject& o) {
  TMemoryStream s;
  s.Put(&o);
  EXPECT_TRUE(s.Ok());
  return s.Bytes();
}

}  // namespace

TEST(WindowsFuzz, MutatedWindowsLoadOrFailCleanly) {
  ClearRegistrations();
  RegisterTypes(CollectionTypes);
  RegisterTypes(ViewTypes);
  const Bytes corpus = StoredWindow();
  {
    TMemoryStream s(corpus);
    std::unique_ptr<TWindow> w(GetAs<TWindow>(s));
    ASSERT_NE(w, nullptr) << "the unmutated window loads";
    ASSERT_EQ(Stored(*w), corpus);
  }
  std::mt19937 rng(7031);
  int loaded = 0;
  int refused = 0;
  for (int variant = 0; variant < 40000; ++variant) {
    Bytes b = corpus;
    Mutate(b, rng);
    TMemoryStream s(b);
    std::unique_ptr<TObject> o(s.Get());
    if (!s.Ok()) {
      ASSERT_EQ(o, nullptr) << "variant " << variant;
      ++refused;
      continue;
    }
    ++loaded;
    if (!o) continue;
    // What loads must be whole: it stores, and that stored form loads to the same form.
    Bytes again = Stored(*o);
    TMemoryStream s2(again);
    std::unique_ptr<TObject> o2(s2.Get());
    ASSERT_TRUE(s2.Ok()) << "variant " << variant;
    ASSERT_NE(o2, nullptr) << "variant " << variant;
    ASSERT_EQ(Stored(*o2), again) << "variant " << variant;
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}
