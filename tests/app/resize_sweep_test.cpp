// A terminal dragged to a tiny size and back: every size on the way draws without harm, and
// the earlier size gives back the earlier screen exactly (windows, their frames and scroll
// bars, an editor's text, a dialog and its controls).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor.h"
#include "platform/stddlg/file_dialog.h"
#include "platform/stddlg/stddlg_const.h"
#include "platform/views/scroller.h"
#include "platform/views/window.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace {

struct TScreenCopy {
  int width = 0, height = 0;
  std::vector<TScreenCell> cells;
  bool operator==(const TScreenCopy&) const = default;
};

TScreenCopy CopyScreen() {
  TScreenCopy s{ScreenBuffer.Width(), ScreenBuffer.Height(), {}};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.cells.push_back(ScreenBuffer.At(x, y));
  return s;
}

std::vector<TRect> AllBounds(TGroup* g) {
  std::vector<TRect> out;
  for (TView* p = g->First(); p; p = p->NextView()) {
    out.push_back(p->GetBounds());
    if (auto* sub = dynamic_cast<TGroup*>(p)) {
      std::vector<TRect> inner = AllBounds(sub);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

class ResizeSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
    dir.Write("long.txt", text);
    // A scroller shown to its far corner, which a larger window has to pull back.
    auto* w = new TWindow(TRect(10, 2, 70, 20), "S", 3);
    auto* scroller = new TScroller(TRect(1, 1, 59, 17), w->StandardScrollBar(sbHorizontal),
                                   w->StandardScrollBar(sbVertical));
    scroller->GrowMode = gfGrowHiX | gfGrowHiY;
    w->Insert(scroller);
    scroller->SetLimit(100, 40);
    scroller->ScrollTo(42, 24);
    DeskTop->Insert(w);
    scroller_ = scroller;
    auto* edit = new TEditWindow(TRect(0, 0, 80, 23), dir.File("long.txt"), 1);
    DeskTop->Insert(edit);
    // The cursor far down, where a short window must scroll to keep it in view.
    for (int i = 0; i < 30; ++i) {
      TEvent down = TEvent::Key(kbDown);
      edit->Editor->HandleEvent(down);
    }
    DeskTop->Insert(new TEditWindow(TRect(5, 3, 45, 15), "", 2));
    DeskTop->Insert(new TFileDialog(dir.Path() + "/*", "Open a file", "~N~ame", fdOpenButton, 100));
    env.App().Redraw();
  }
  void ResizeTo(int w, int h) {
    env.Backend().PushResize(w, h);
    env.RunApp();
  }
  ScratchDir dir;
  StartedWorld<> env;
  TScroller* scroller_ = nullptr;
};

TEST_F(ResizeSweep, ShrinkingToTinySizesAndBackGivesBackTheSameScreen) {
  const TScreenCopy before = CopyScreen();
  const std::vector<TRect> bounds = AllBounds(&env.App());
  const TPoint sizes[] = {{1, 1},    {2, 2},   {16, 6}, {3, 40},  {132, 2}, {40, 12},
                          {132, 50}, {80, 25}, {16, 6}, {79, 24}, {80, 25}};
  for (TPoint s : sizes) {
    SCOPED_TRACE(std::to_string(s.x) + "x" + std::to_string(s.y));
    ResizeTo(s.x, s.y);
    ASSERT_EQ(ScreenBuffer.Width(), s.x);
    ASSERT_EQ(ScreenBuffer.Height(), s.y);
    for (TView* p = DeskTop->First(); p; p = p->NextView()) {
      EXPECT_GE(p->Size.x, 0);
      EXPECT_GE(p->Size.y, 0);
    }
    if (s == TPoint{80, 25}) {
      EXPECT_EQ(AllBounds(&env.App()), bounds);
      EXPECT_EQ(scroller_->Delta, (TPoint{42, 24}));
      EXPECT_TRUE(CopyScreen() == before);
    }
  }
}

TEST_F(ResizeSweep, ADialogThatNoLongerFitsIsKeptInViewAndGoesBackToItsPlace) {
  auto* dialog = dynamic_cast<TFileDialog*>(DeskTop->First());
  ASSERT_NE(dialog, nullptr);
  const TRect placed = dialog->GetBounds();
  ResizeTo(16, 6);
  EXPECT_EQ(dialog->GetBounds(), TRect(0, 0, 16, 4));
  EXPECT_EQ(env.Glyphs(1, 0, 1), "╔");
  ResizeTo(80, 25);
  EXPECT_EQ(dialog->GetBounds(), placed);
}

}  // namespace
