/*
 * Gathers the stream records of the view classes into the single list ViewTypes; a class left out
 * here is not offered by it.
 */
#include "platform/views/register_views.h"

#include "platform/views/frame.h"
#include "platform/views/group.h"
#include "platform/views/list_viewer.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/scroller.h"
#include "platform/views/view.h"
#include "platform/views/window.h"

namespace {
const TStreamRec* const kRecords[] = {&RView,       &RFrame, &RScrollBar, &RScroller,
                                      &RListViewer, &RGroup, &RWindow};
}
const TStreamRecList ViewTypes{kRecords};
