#pragma once
// The texts of the file dialog's information pane.
#include <string>
#include <string_view>

#include "platform/stddlg/dir_listing.h"

namespace stddlg {

// "Jan  5, 1993": a month name, the day right-aligned in two places, the year.
std::string FormatFileDate(const TFileTime& t);
// " 3:05p": the 12-hour clock, the hour right-aligned in two places, 'a' or 'p'.
std::string FormatFileTime(const TFileTime& t);
// The size in bytes for a file, "Directory" for a directory.
std::string FormatFileSize(const TSearchRec& rec);

// An entry's name as the screen shows it, in UTF-8 (utf8_text::ShownName), a directory's
// with '/'.
std::string ListedName(const TSearchRec& rec);

// One line of width columns, in UTF-8: the name as listed from the left, then size, date and
// time flush right. A name that does not fit is cut, by whole characters, so the figures
// always show; a width too small even for those gives what fits from the left.
std::string FormatFileInfoLine(const TSearchRec& rec, int width);

// The directory and pattern being listed, in UTF-8 as a file name shows, cut from the left
// by whole characters to width columns so the end of a long path (the part that tells
// directories apart) stays visible.
std::string FormatListedPath(std::string_view directory, std::string_view wildcard, int width);

}  // namespace stddlg
