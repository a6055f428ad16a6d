/*
 * Builds the help window around one topic pane. The scroll bars are made before the pane because
 * its constructor takes them, and the volume is moved straight on, so the window keeps no hold on
 * it.
 */
#include "help/topic_window.h"

#include "help/help_file.h"
#include "help/topic_pane.h"

TTopicWindow::TTopicWindow(std::unique_ptr<THelpVolume> volume, std::uint16_t context)
    : TWindow(TRect(0, 0, kHelpWindowWidth, kHelpWindowHeight), txtHelpTitle, wnNoNumber) {
  Options |= ofCentered;
  TRect r = GetExtent();
  r.Grow(-kHelpPaneInsetX, -kHelpPaneInsetY);
  TScrollBar* hBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* vBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Pane = new TTopicPane(r, hBar, vBar, std::move(volume), context);
  Insert(Pane);
}

TPalette* TTopicWindow::GetPalette() const {
  static TPalette palette(CTopicWindow);
  return &palette;
}
