/*
 * Turns a cell's packed glyph into a code point, a code page 437 byte or UTF-8, fetching a
 * cluster's text from the cluster table.
 */
#include "platform/core/screen_cell.h"

#include "platform/core/cluster_table.h"
#include "runtime/cp437.h"
#include "runtime/utf8_text.h"

char32_t TScreenCell::BaseCodePoint() const {
  if (IsWideTail()) return 0;
  if (!IsCluster()) return CodePoint();
  char32_t cp = 0;
  return utf8_text::Decode(cluster_table::Text(glyph & kValueMask), cp) > 0 ? cp : U'?';
}

std::uint8_t TScreenCell::Cp437() const {
  // Ruled out first because CodePoint drops the flag bits: a cluster's table index would pass for
  // a character.
  if (IsCluster() || IsWide() || IsWideTail()) return '?';
  int b = cp437::FromUnicode(CodePoint());
  return b < 0 ? '?' : static_cast<std::uint8_t>(b);
}

void TCellUtf8::Encode(const TScreenCell& cell) {
  if (cell.IsWideTail()) return;
  if (cell.IsCluster()) {
    long_ = cluster_table::Text(cell.glyph & TScreenCell::kValueMask);
    return;
  }
  size_ = static_cast<std::uint8_t>(cp437::EncodeUtf8(cell.CodePoint(), short_));
}
