/*
 * Formats listing entries and paths as text for the information pane. FormatFileInfoLine joins the
 * results of the smaller formatters. Names are measured in screen columns, while the figures are
 * plain ASCII, so their byte count is their width.
 */
#include "platform/stddlg/file_info.h"

#include <array>
#include <cstdio>

#include "runtime/grapheme.h"
#include "runtime/text_columns.h"
#include "runtime/utf8_text.h"

namespace stddlg {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kGap = 2;

}  // namespace

std::string ListedName(const TSearchRec& rec) {
  const std::string shown = utf8_text::ShownName(rec.Name);
  return rec.Directory ? shown + "/" : shown;
}

std::string FormatFileDate(const TFileTime& t) {
  // A month outside 1 to 12 shows as "Jan", which keeps the array index in range.
  const int month = (t.month >= 1 && t.month <= 12) ? t.month : 1;
  char text[32];
  std::snprintf(text, sizeof text, "%s %2d, %d", kMonthNames[static_cast<std::size_t>(month - 1)],
                t.day, t.year);
  return text;
}

std::string FormatFileTime(const TFileTime& t) {
  // Hours 0 and 12 both read as 12: 0:05 gives "12:05a", 15:05 gives " 3:05p".
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d%c", hour12, t.minute, t.hour < 12 ? 'a' : 'p');
  return text;
}

std::string FormatFileSize(const TSearchRec& rec) {
  if (rec.Directory) return "Directory";
  return std::to_string(rec.Size);
}

std::string FormatFileInfoLine(const TSearchRec& rec, int width) {
  if (width <= 0) return {};
  const std::string figures = FormatFileSize(rec) + std::string(kGap, ' ') +
                              FormatFileDate(rec.Time) + std::string(kGap, ' ') +
                              FormatFileTime(rec.Time);
  // A size of 1234 makes the figures 4 + 2 + 12 + 2 + 6 = 26 columns, so a width of 45 leaves 17
  // for the name.
  const int room = width - static_cast<int>(figures.size()) - kGap;
  std::string line;
  if (room > 0) {
    line = ListedName(rec);
    line.resize(grapheme::FrontWithin(line, room));
    // Measured after the cut, since a wide character that did not fit can leave a column unused.
    // The padding includes the gap.
    line.append(static_cast<std::size_t>(width - static_cast<int>(figures.size()) -
                                         grapheme::TextWidth(line)),
                ' ');
    line += figures;
  } else {
    line = figures.substr(0, static_cast<std::size_t>(width));
  }
  return line;
}

std::string FormatListedPath(std::string_view directory, std::string_view wildcard, int width) {
  if (width <= 0) return {};
  std::string listed(directory);
  if (listed.empty() || listed.back() != '/') listed += '/';
  listed += wildcard;
  const std::string path = utf8_text::ShownName(listed);
  return path.substr(grapheme::BackWithin(path, width));
}

}  // namespace stddlg
