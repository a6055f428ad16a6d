#pragma once
// History lists: the strings entered into input lines, kept per history id in one block of
// HistorySize bytes that the desktop file saves and restores verbatim.
//
// The block is a run of records, each the id byte, a length byte and that many bytes of
// text, oldest first. The texts are UTF-8, as input lines hold them; a text that is not
// UTF-8 was kept by an older version in code page 437 and reads as those characters. A string added
// again under the same id moves to the end; when a new record does not fit, the oldest records of
// any id are dropped until it does.
//
// Indices count from the newest: HistoryStr(id, 0) is the string added last under id, which
// is the order the history window lists them in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TStream;

constexpr std::size_t HistorySize = 1024;

// Empty strings are not kept; longer than 255 bytes are cut where a character ends. The
// same text kept before under id (in either form) goes.
void HistoryAdd(std::uint8_t id, std::string_view str);
int HistoryCount(std::uint8_t id);
// The index-th newest string of id in UTF-8; an empty string when there is none.
std::string HistoryStr(std::uint8_t id, int index);
void ClearHistory();
void InitHistory();
void DoneHistory();

// A 16-bit count of the used bytes, then those bytes.
void StoreHistory(TStream& s);
// Replaces every list by what StoreHistory wrote. A count above HistorySize, or a stream
// that cannot give the bytes, leaves the lists empty with the stream in error (stGetError
// or stReadError); a last record that runs past the count is dropped.
void LoadHistory(TStream& s);
