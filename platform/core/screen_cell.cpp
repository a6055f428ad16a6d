#include "platform/core/screen_cell.h"

#include "platform/core/cluster_table.h"
#include "runtime/utf8_text.h"

char32_t TScreenCell::BaseCodePoint() const {
  if (IsWideTail()) return 0;
  if (!IsCluster()) return CodePoint();
  char32_t cp = 0;
  return utf8_text::Decode(cluster_table::Text(glyph & kValueMask), cp) > 0 ? cp : U'?';
}

std::uint8_t TScreenCell::Cp437() const {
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
  std::uint32_t cp = cell.CodePoint();
  auto put = [&](std::uint32_t byte) { short_[size_++] = static_cast<char>(byte); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}
