#pragma once
// Links between subviews of a group being read from a stream. A subview's load reads the
// index of its peer and leaves a fix-up here; the group resolves them once all its
// subviews are in. Groups nest, so the fix-ups are kept per group being loaded.
#include <functional>
#include <vector>

class TView;

struct TLinkFixup {
  int index;                            // 1-based from the front-most subview
  std::function<bool(TView*)> resolve;  // false when the view found is of the wrong kind
};

// Opened by a group's load before it reads its subviews; false when nested deeper than the
// stream's own limit on nested objects (MaxGetDepth), which guards the same machine stack.
bool BeginLinkScope();
// Closes the innermost scope and hands over its fix-ups.
std::vector<TLinkFixup> EndLinkScope();
// Records a fix-up in the innermost scope; false when no group is being loaded.
bool AddLinkFixup(TLinkFixup fixup);
