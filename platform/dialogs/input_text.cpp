/*
 * Walks text by grapheme clusters, leaving boundaries and widths to the grapheme functions and
 * doing only byte arithmetic here. Fitted and Printable prepare text from outside; the other
 * functions step through it, count it or map between bytes and columns.
 */
#include "platform/dialogs/input_text.h"

#include <algorithm>

#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

namespace input_text {

std::size_t Next(std::string_view text, std::size_t pos) {
  return pos >= text.size() ? text.size() : grapheme::ClusterEnd(text, pos);
}

std::size_t Prev(std::string_view text, std::size_t pos) {
  // The byte just before pos lies in the cluster sought; 0 is answered first because subtracting 1
  // would wrap.
  return pos == 0 ? 0 : grapheme::ClusterStart(text, std::min(pos, text.size()) - 1);
}

std::size_t Snap(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t start = grapheme::ClusterStart(text, pos);
  return start == pos ? pos : grapheme::ClusterEnd(text, start);
}

int Count(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at = grapheme::ClusterEnd(text, at)) ++count;
  return count;
}

int Columns(std::string_view text, std::size_t from, std::size_t to) {
  int columns = 0;
  to = std::min(to, text.size());
  for (std::size_t at = from; at < to;) {
    std::size_t end = grapheme::ClusterEnd(text, at);
    columns += grapheme::ClusterWidth(text.substr(at, end - at));
    at = end;
  }
  return columns;
}

std::size_t AtColumn(std::string_view text, std::size_t from, int col) {
  int x = 0;
  for (std::size_t at = from; at < text.size();) {
    std::size_t end = grapheme::ClusterEnd(text, at);
    x += grapheme::ClusterWidth(text.substr(at, end - at));
    // x is the column after this cluster, so a wide one on columns 4 and 5 makes x 6 and answers
    // both.
    if (x > col) return at;
    at = end;
  }
  return text.size();
}

std::string Fitted(std::string_view text, int maxChars, std::size_t maxBytes) {
  std::string utf8 = utf8_text::AsUtf8(text);
  std::size_t end = 0;
  for (int n = 0; n < maxChars && end < utf8.size(); ++n) {
    std::size_t next = grapheme::ClusterEnd(utf8, end);
    // A cluster goes in whole or not at all: with maxBytes 4, two ASCII letters and a 3-byte
    // character keep 2 bytes.
    if (next > maxBytes) break;
    end = next;
  }
  utf8.resize(end);
  return utf8;
}

std::string Printable(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = utf8_text::Decode(utf8.substr(i), cp);
    if (length <= 0) {
      // Skipping a single byte lets decoding pick up again at the next valid character.
      ++i;
      continue;
    }
    // Tested before the control range, which would drop the tab.
    if (cp == '\t')
      out += ' ';
    else if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0))
      out.append(utf8.substr(i, static_cast<std::size_t>(length)));
    i += static_cast<std::size_t>(length);
  }
  return out;
}

bool IsWordCluster(std::string_view text, std::size_t pos) {
  return pos < text.size() && text[pos] != ' ' && text[pos] != '\t';
}

}  // namespace input_text
