/*
 * Blanks the orphaned halves of wide characters at both edges of a replaced span, after clamping
 * it to the row.
 */
#include "platform/core/cell_row.h"

void MendSpan(TScreenCell* row, int width, int x1, int x2) {
  if (x1 < 0) x1 = 0;
  if (x2 > width) x2 = width;
  if (x1 >= x2) return;
  if (row[x1].IsWideTail()) row[x1].Blank();
  if (row[x2 - 1].IsWide()) row[x2 - 1].Blank();
  if (x1 > 0 && row[x1 - 1].IsWide()) row[x1 - 1].Blank();
  if (x2 < width && row[x2].IsWideTail()) row[x2].Blank();
}
