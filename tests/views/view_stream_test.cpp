// Stored forms: round trips through a memory stream, and damaged forms that must come back
// as nothing with the stream's status set.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/drivers/drivers.h"
#include "platform/objects/memory_stream.h"
#include "platform/views/list_viewer.h"
#include "platform/views/register_views.h"
#include "platform/views/scroller.h"
#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

// Layout sizes of STORED_FORMS.md: a type number, and the view form.
constexpr std::size_t kTypeBytes = 2;
constexpr std::size_t kViewBytes = 22;

class Streams : public ::testing::Test {
 protected:
  Streams() { RegisterTypes(ViewTypes); }

  // A window with a frame, two standard scroll bars and a scroller linked to them.
  TWindow* MakeWindow() {
    auto* w = new TWindow(TRect(3, 2, 43, 14), "Stored", 4);
    w->Palette = wpCyanWindow;
    w->Flags = wfMove | wfClose;
    TScrollBar* h = w->StandardScrollBar(sbHorizontal);
    TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
    auto* s = new TScroller(TRect(1, 1, 39, 11), h, v);
    s->HelpCtx = 0x1234;
    w->Insert(s);
    s->SetLimit(100, 200);
    s->ScrollTo(5, 17);
    return w;
  }

  std::vector<std::uint8_t> Store(const TObject* o) {
    TMemoryStream s;
    s.Put(o);
    EXPECT_TRUE(s.Ok());
    return s.Bytes();
  }

  std::vector<std::string> Screen() {
    std::vector<std::string> rows;
    for (int y = 0; y < ScreenBuffer.Height(); ++y) {
      std::string row;
      for (int x = 0; x < ScreenBuffer.Width(); ++x) {
        row += static_cast<char>(ScreenBuffer.At(x, y).Cp437());
        row += static_cast<char>(ScreenBuffer.At(x, y).attr);
      }
      rows.push_back(row);
    }
    return rows;
  }

  StartedWorld<> env;
};

}  // namespace

TEST_F(Streams, AWindowWithFrameAndScrollBarsComesBackDrawingTheSameScreen) {
  TWindow* original = MakeWindow();
  DeskTop->Insert(original);
  std::vector<std::string> shown = Screen();
  std::vector<std::uint8_t> bytes = Store(original);
  delete original;
  ASSERT_NE(Screen(), shown);

  TMemoryStream in(bytes);
  auto* copy = GetAs<TWindow>(in);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.GetPos(), in.GetSize());
  DeskTop->Insert(copy);
  EXPECT_EQ(Screen(), shown);

  EXPECT_EQ(copy->Title, "Stored");
  EXPECT_EQ(copy->Number, 4);
  EXPECT_EQ(copy->Palette, wpCyanWindow);
  EXPECT_EQ(copy->Flags, wfMove | wfClose);
  ASSERT_NE(copy->Frame, nullptr);
  EXPECT_EQ(copy->Frame->Owner, copy);
  auto* scroller = dynamic_cast<TScroller*>(copy->Current);
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->HelpCtx, 0x1234);
  EXPECT_EQ(scroller->Delta, (TPoint{5, 17}));
  ASSERT_NE(scroller->VScrollBar, nullptr);
  ASSERT_NE(scroller->HScrollBar, nullptr);
  EXPECT_EQ(scroller->VScrollBar->Owner, copy);
  EXPECT_EQ(scroller->VScrollBar->Value, 17);
  EXPECT_TRUE(scroller->VScrollBar->Options & ofPostProcess);
  // The links work: moving the bar scrolls the loaded scroller.
  scroller->VScrollBar->SetValue(30);
  EXPECT_EQ(scroller->Delta.y, 30);
}

TEST_F(Streams, EveryTruncationOfAStoredWindowGivesNothingAndAnError) {
  TWindow* original = MakeWindow();
  std::vector<std::uint8_t> bytes = Store(original);
  delete original;
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TMemoryStream in(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    TObject* o = in.Get();
    EXPECT_EQ(o, nullptr) << n;
    // Even the empty stream is an error: its type number cannot be read.
    EXPECT_FALSE(in.Ok()) << n;
    delete o;
  }
}

namespace {

// A group holding [scroller, bar] with the scroller linked to the bar, stored.
std::vector<std::uint8_t> GroupWithLink() {
  TGroup g(TRect(0, 0, 20, 10));
  auto* bar = new TScrollBar(TRect(19, 0, 20, 10));
  g.Insert(bar);
  auto* s = new TScroller(TRect(0, 0, 19, 10), nullptr, bar);
  s->Options |= ofSelectable;
  g.Insert(s);
  s->Select();
  TMemoryStream out;
  out.Put(&g);
  return out.Bytes();
}

void PutU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

TEST_F(Streams, LinksAndIndexesOutsideTheGroupAreRejected) {
  std::vector<std::uint8_t> good = GroupWithLink();
  {
    TMemoryStream in(good);
    auto* g = GetAs<TGroup>(in);
    ASSERT_NE(g, nullptr);
    auto* s = dynamic_cast<TScroller*>(g->First());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->VScrollBar, g->At(2));
    EXPECT_EQ(g->Current, s);
    delete g;
  }
  // The scroller is the first subview: its vertical link follows its horizontal one.
  const std::size_t vLink = kTypeBytes + kViewBytes + kTypeBytes + kViewBytes + 2;
  const std::size_t current = good.size() - 2;
  struct Case {
    const char* what;
    std::size_t at;
    std::uint16_t value;
  } cases[] = {
      {"link past the last subview", vLink, 3},
      {"link to a view of the wrong kind", vLink, 1},  // the scroller itself, not a bar
      {"current past the last subview", current, 9},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    PutU16(bad, c.at, c.value);
    TMemoryStream in(bad);
    EXPECT_EQ(in.Get(), nullptr) << c.what;
    EXPECT_EQ(in.Status, stGetError) << c.what;
  }
}

TEST_F(Streams, ALoadThatFailsAfterReadingALinkLeavesNothingBehind) {
  // Front to back: a bar, then a scroller linked to it. Every cut of the scroller's form
  // after its links were read must dispose of it without resolving the link into it.
  TGroup g(TRect(0, 0, 20, 10));
  auto* s = new TScroller(TRect(0, 0, 19, 10), nullptr, nullptr);
  g.Insert(s);
  auto* bar = new TScrollBar(TRect(19, 0, 20, 10));
  g.Insert(bar);
  s->VScrollBar = bar;
  TMemoryStream out;
  out.Put(&g);
  std::vector<std::uint8_t> bytes = out.Bytes();
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TMemoryStream in(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(in.Get(), nullptr) << n;
    EXPECT_FALSE(in.Ok()) << n;
  }
  TMemoryStream whole(bytes);
  auto* copy = GetAs<TGroup>(whole);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(dynamic_cast<TScroller*>(copy->At(2))->VScrollBar, copy->At(1));
  delete copy;
}

TEST_F(Streams, MutatedWindowFormsLoadCleanlyOrNotAtAll) {
  TWindow* original = MakeWindow();
  std::vector<std::uint8_t> bytes = Store(original);
  delete original;
  std::mt19937 random(12345);
  int loaded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> mutated = bytes;
    int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i)
      mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
    TMemoryStream in(mutated);
    TObject* o = in.Get();
    if (!o) {
      EXPECT_FALSE(in.Ok());
      continue;
    }
    ++loaded;
    // Whatever came back is a whole view that can be shown, used and disposed of.
    if (auto* v = dynamic_cast<TView*>(o)) {
      DeskTop->Insert(v);
      Message(v, evBroadcast, cmScrollBarChanged, nullptr);
      DeskTop->Redraw();
    }
    delete o;
  }
  EXPECT_GT(loaded, 0);  // many mutations only touch values that any view may have
}

TEST_F(Streams, DamagedFieldsAreRejected) {
  std::vector<std::uint8_t> bar;
  {
    TScrollBar b(TRect(0, 0, 1, 10));
    b.SetParams(3, 0, 9, 2, 1);
    TMemoryStream out;
    out.Put(&b);
    bar = out.Bytes();
  }
  const std::size_t sizeX = kTypeBytes + 4;
  const std::size_t value = kTypeBytes + kViewBytes;
  struct Case {
    const char* what;
    std::size_t at;
    std::uint16_t v;
  } cases[] = {
      {"negative width", sizeX, 0xFFFF},
      {"width beyond any screen", sizeX, 5000},
      {"value above the maximum", value, 10},
      {"minimum above the maximum", value + 2, 20},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = bar;
    PutU16(bad, c.at, c.v);
    TMemoryStream in(bad);
    EXPECT_EQ(in.Get(), nullptr) << c.what;
    EXPECT_EQ(in.Status, stGetError) << c.what;
  }
}

TEST_F(Streams, LoadedViewsDropTheirPlaceInTheOldProgram) {
  TWindow* original = MakeWindow();
  DeskTop->Insert(original);
  ASSERT_TRUE(original->GetState(sfSelected | sfActive | sfExposed));
  std::vector<std::uint8_t> bytes = Store(original);
  TMemoryStream in(bytes);
  auto* copy = GetAs<TWindow>(in);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->State & (sfSelected | sfActive | sfFocused | sfExposed | sfModal));
  delete copy;
}

// A scroller or list stored before views took the mouse wheel comes back taking it.
TEST_F(Streams, ScrollersAndListsStoredWithoutTheWheelComeBackWithIt) {
  constexpr std::size_t eventMaskAt = kTypeBytes + 20;
  TScroller scroller(TRect(0, 0, 10, 5), nullptr, nullptr);
  TListViewer list(TRect(0, 0, 10, 5), 1, nullptr, nullptr);
  for (const TView* view :
       {static_cast<const TView*>(&scroller), static_cast<const TView*>(&list)}) {
    std::vector<std::uint8_t> bytes = Store(view);
    ASSERT_EQ(bytes[eventMaskAt] | (bytes[eventMaskAt + 1] << 8), view->EventMask);
    PutU16(bytes, eventMaskAt, static_cast<std::uint16_t>(view->EventMask & ~evMouseWheel));
    TMemoryStream in(bytes);
    auto* copy = static_cast<TView*>(in.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->EventMask, view->EventMask);
    delete copy;
  }
}

// Groups within groups are held to the stream's one limit on nested objects: as deep as any
// other stored object may go loads, one level more is a damaged form.
TEST_F(Streams, GroupsNestLoadUpToTheStreamsLimitAndNoDeeper) {
  for (int depth : {MaxGetDepth, MaxGetDepth + 1}) {
    SCOPED_TRACE(depth);
    auto outer = std::make_unique<TGroup>(TRect(0, 0, 10, 5));
    TGroup* inner = outer.get();
    for (int i = 1; i < depth; ++i) {
      auto* g = new TGroup(TRect(0, 0, 10, 5));
      inner->Insert(g);
      inner = g;
    }
    TMemoryStream in(Store(outer.get()));
    std::unique_ptr<TObject> back(in.Get());
    EXPECT_EQ(back != nullptr, depth <= MaxGetDepth);
    EXPECT_EQ(in.Ok(), depth <= MaxGetDepth);
  }
}
