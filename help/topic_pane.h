#pragma once
// TTopicPane: the scrolling view of the help window. It owns the open help volume and the
// page on show, lays the page out at its own width, colours the cross-references and lets
// the user select them (Tab, Shift+Tab, a click) and follow them (Enter, a double click).
#include <cstdint>
#include <memory>

#include "help/help_volume.h"
#include "help/topic_page.h"
#include "platform/views/scroller.h"

class TTopicPane : public TScroller {
 public:
  // Takes the volume over and shows the topic of context. The vertical extent is the page's
  // line count at the pane's width; the horizontal one stays kHelpPaneLimitX columns.
  TTopicPane(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
             std::unique_ptr<THelpVolume> volume, std::uint16_t context);
  // Disposes the volume (closing its file), then the page.
  ~TTopicPane() override;

  // Re-wraps the page at the new width; the selected cross-reference stays selected.
  void ChangeBounds(const TRect& bounds) override;
  // Rows in ascending order, so the page's line cache serves each line from the one before;
  // the cross-references are walked once, alongside the rows.
  void Draw() override;
  TPalette* GetPalette() const override;
  // Tab, Shift+Tab, Enter and Esc (always consumed), clicks on cross-references, and the
  // cmClose that ends the modal run.
  void HandleEvent(TEvent& event) override;

  // The selected cross-reference, counted from 1; 1 after every change of topic.
  int CurLink = 1;

  TTopicPage& GetPage() { return *Page; }

 private:
  std::unique_ptr<THelpVolume> Volume;
  std::unique_ptr<TTopicPage> Page;

  // Scrolls the least that shows the selected cross-reference whole.
  void BringLinkIntoView();
  void FollowLink(std::uint16_t target);
  void HandleKey(TEvent& event);
  void HandleMouseDown(TEvent& event);
  // The cross-reference under a point of the page (column and line from 0), or 0.
  int LinkAt(TPoint pagePoint) const;
};
