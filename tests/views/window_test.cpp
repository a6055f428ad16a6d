// Windows: moving and resizing by mouse and keyboard, zoom, close, number selection and the
// commands a selected window enables.
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "platform/views/window.h"
#include "tests/support/test_world.h"

namespace {

// Refuses cmClose alone and leaves other commands to TWindow, so that a test can tell whether
// closing respects the answer of Valid.
class TRefusingWindow : public TWindow {
 public:
  using TWindow::TWindow;
  bool Valid(std::uint16_t command) override {
    return command != cmClose && TWindow::Valid(command);
  }
};

// The helpers only queue input in the backend. A test queues a whole gesture first and then runs
// the application over it, so the expectations see the state after the last event.
class Windows : public ::testing::Test {
 protected:
  TWindow* Add(TRect r, int number = 0) {
    auto* w = new TWindow(r, "Win", number);
    DeskTop->Insert(w);
    return w;
  }
  void Press(TPoint p) { env.Backend().PushMouse(p, mbLeftButton); }
  // The same event as Press: a report with the button still down at another cell is what makes a
  // drag. Release sends no buttons.
  void MoveTo(TPoint p) { env.Backend().PushMouse(p, mbLeftButton); }
  void Release(TPoint p) { env.Backend().PushMouse(p, 0); }
  void Key(std::uint16_t k, std::uint8_t shift = 0) { env.Backend().PushKey(k, shift); }
  StartedWorld<> env;
};

}  // namespace

TEST_F(Windows, DraggingTheTitleBarMovesTheWindow) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  // Title row is desktop row 5 = screen row 6.
  Press({20, 6});
  MoveTo({25, 8});
  MoveTo({30, 10});
  Release({30, 10});
  env.RunApp();
  // From press to release the mouse goes 10 right and 4 down, so both corners shift by that much:
  // (10, 5) to (20, 9) and (40, 15) to (50, 19).
  EXPECT_EQ(w->GetBounds(), TRect(20, 9, 50, 19));
  // Row 10 on the screen is desktop row 9, as the menu bar takes the first row.
  EXPECT_EQ(env.Glyphs(10, 20, 1), "╔");
  EXPECT_FALSE(w->GetState(sfDragging));
}

TEST_F(Windows, DraggingTheCornerResizesDownToTheSmallestSize) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  // Bottom right corner: desktop (39, 14), screen (39, 15).
  Press({39, 15});
  MoveTo({49, 20});
  Release({49, 20});
  env.RunApp();
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 50, 20));
  // The corner cell is now desktop (49, 19), one less than the exclusive bounds. Dragging it to
  // desktop (12, 7) would leave 3 by 3 cells, so the window stops at its minimum while its top
  // left corner stays put.
  Press({49, 20});
  MoveTo({12, 8});
  Release({12, 8});
  env.RunApp();
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 10 + minWinSizeX, 5 + minWinSizeY));
}

TEST_F(Windows, KeyboardSizeMoveArrowsMoveShiftArrowsResizeEnterKeeps) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  // The command goes in before the keys, so that the arrows reach the size/move mode it starts.
  env.App().PutEvent(TEvent::Command(evCommand, cmResize));
  Key(kbRight);
  Key(kbRight);
  Key(kbDown);
  Key(kbRight, kbLeftShift);
  Key(kbDown, kbLeftShift);
  Key(kbDown, kbLeftShift);
  Key(kbEnter);
  env.RunApp();
  // The plain arrows move by (2, 1), giving (12, 6, 42, 16); the shifted ones then add one column
  // and two rows at the bottom right only.
  EXPECT_EQ(w->GetBounds(), TRect(12, 6, 43, 18));
}

TEST_F(Windows, KeyboardSizeMoveEscPutsTheWindowBack) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  env.App().PutEvent(TEvent::Command(evCommand, cmResize));
  Key(kbLeft);
  // Both a move and a resize are pending when Esc arrives, so position and size must both come
  // back.
  Key(kbUp, kbRightShift);
  Key(kbEsc);
  env.RunApp();
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 15));
}

TEST_F(Windows, HelpContextIsDraggingWhileTheWindowMoves) {
  Add(TRect(10, 5, 40, 15));
  std::uint16_t during = 0;
  std::uint8_t frameAttr = 0;
  int idles = 0;
  Press({20, 6});
  // The hook runs when no input is left, while the button is still held, which is the moment the
  // dragging state can be seen. The first call looks and then releases the button to end the drag;
  // the next one ends the application.
  env.Backend().SetIdleHook([&] {
    if (++idles == 1) {
      during = Application->GetHelpCtx();
      frameAttr = env.Attr(10, 6);
      Release({20, 6});
    } else {
      env.App().PutEvent(TEvent::Command(evCommand, cmQuit));
    }
  });
  env.App().Execute();
  EXPECT_EQ(during, hcDragging);
  EXPECT_EQ(frameAttr, 0x1A);  // the dragging look: the whole frame in the icon colour
  EXPECT_EQ(env.Attr(10, 6), 0x1F);
  EXPECT_EQ(Application->GetHelpCtx(), hcNoContext);
}

TEST_F(Windows, ZoomFillsTheDesktopAndZoomAgainGoesBack) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  // Message hands the command straight to the window, so no event loop is needed here.
  Message(w, evCommand, cmZoom, nullptr);
  EXPECT_EQ(w->GetBounds(), DeskTop->GetExtent());
  EXPECT_EQ(env.Glyphs(1, 75, 3), "[↕]");
  Message(w, evCommand, cmZoom, nullptr);
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 15));
}

TEST_F(Windows, CloseIconClosesTheWindowOnRelease) {
  TWindow* w = Add(TRect(10, 5, 40, 15));
  (void)w;
  ASSERT_EQ(DeskTop->SubViewCount(), 2);
  // Column 13 is three cells right of the window's left edge, on the close icon in the title row.
  Press({13, 6});
  Release({13, 6});
  env.RunApp();
  EXPECT_EQ(DeskTop->SubViewCount(), 1);  // the background alone
  EXPECT_FALSE(TView::CommandEnabled(cmClose));
}

TEST_F(Windows, CloseAsksValidAndARefusingWindowStays) {
  auto* stays = new TRefusingWindow(TRect(0, 0, 20, 8), "Stays", 0);
  DeskTop->Insert(stays);
  Message(stays, evCommand, cmClose, nullptr);
  // Deletes may be deferred, so they are flushed before checking; a window that had closed in
  // spite of Valid would be gone by then.
  FlushDeferredDeletes();
  EXPECT_EQ(stays->Owner, DeskTop);
  // A close meant for another window is not taken.
  TWindow* other = Add(TRect(30, 0, 50, 8));
  // The info pointer names the window meant. Here it is not the receiver, so the receiver stays
  // open, leaving the background and two windows.
  Message(other, evCommand, cmClose, stays);
  FlushDeferredDeletes();
  EXPECT_EQ(DeskTop->SubViewCount(), 3);
}

TEST_F(Windows, SelectWindowNumBroadcastSelectsTheNumberedWindow) {
  TWindow* one = Add(TRect(0, 0, 20, 8), 1);
  TWindow* two = Add(TRect(5, 2, 25, 10), 2);
  ASSERT_EQ(DeskTop->Current, two);
  // Message returns the window that took the broadcast, which tells a match from number 7, where
  // nobody answers.
  EXPECT_EQ(Message(DeskTop, evBroadcast, cmSelectWindowNum, std::intptr_t{1}), one);
  EXPECT_EQ(DeskTop->Current, one);
  EXPECT_EQ(DeskTop->First(), one);  // brought to the front
  EXPECT_EQ(Message(DeskTop, evBroadcast, cmSelectWindowNum, std::intptr_t{7}), nullptr);
}

TEST_F(Windows, ASelectedWindowEnablesItsCommandsByItsFlags) {
  const std::uint16_t windowCommands[] = {cmClose, cmZoom, cmResize, cmNext, cmPrev};
  for (std::uint16_t c : windowCommands) EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  TWindow* full = Add(TRect(0, 0, 20, 8));
  for (std::uint16_t c : windowCommands) EXPECT_TRUE(TView::CommandEnabled(c)) << c;
  // Deleting the selected window directly, without cmClose, must also disable its commands.
  delete full;
  for (std::uint16_t c : windowCommands) EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  auto* closeOnly = new TWindow(TRect(0, 0, 20, 8), "C", 0);
  // Set before Insert, because inserting selects the window and its flags decide then which
  // commands are enabled. cmNext does not depend on wfClose, wfZoom or the like being complete.
  closeOnly->Flags = wfClose;
  DeskTop->Insert(closeOnly);
  EXPECT_TRUE(TView::CommandEnabled(cmClose));
  EXPECT_TRUE(TView::CommandEnabled(cmNext));
  EXPECT_FALSE(TView::CommandEnabled(cmZoom));
  EXPECT_FALSE(TView::CommandEnabled(cmResize));
}

TEST_F(Windows, StandardScrollBarsSitInsideTheFrame) {
  TWindow* w = Add(TRect(0, 0, 30, 10));
  TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = w->StandardScrollBar(sbHorizontal);
  // The bars lie on the frame lines and spare the corners: the vertical one takes the last column,
  // rows 1 to 8, the horizontal one the last row, columns 2 to 27.
  EXPECT_EQ(v->GetBounds(), TRect(29, 1, 30, 9));
  EXPECT_EQ(h->GetBounds(), TRect(2, 9, 28, 10));
  // Only the bar asked to handle the keyboard gets the post-process option.
  EXPECT_TRUE(v->Options & ofPostProcess);
  EXPECT_FALSE(h->Options & ofPostProcess);
}
