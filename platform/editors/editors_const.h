#pragma once
// The editor module's documented numbers: stream types, dialog codes, option flags, the
// text limit, and the palettes of its views.
#include <climits>

#include <array>
#include <cstddef>
#include <cstdint>

// Stream type numbers.
constexpr std::uint16_t otEditor = 70;
constexpr std::uint16_t otMemo = 71;
constexpr std::uint16_t otFileEditor = 72;
constexpr std::uint16_t otIndicator = 73;
constexpr std::uint16_t otEditWindow = 74;

// Codes of EditorDialog (see editor_dialog.h for what Info points to with each).
constexpr int edOutOfMemory = 0;
constexpr int edReadError = 1;
constexpr int edWriteError = 2;
constexpr int edCreateError = 3;
constexpr int edSaveModify = 4;
constexpr int edSaveUntitled = 5;
constexpr int edSaveAs = 6;
constexpr int edFind = 7;
constexpr int edSearchFailed = 8;
constexpr int edReplace = 9;
constexpr int edReplacePrompt = 10;
// Beyond the codes of old: a save over a file that changed on disk since it was loaded or
// saved (or whose name now leads to another file), and a save as onto a file that exists
// and is not the one being edited. cmYes goes ahead; anything else saves nothing.
constexpr int edChangedOnDisk = 11;
constexpr int edReplaceFile = 12;

// EditorFlags bits.
constexpr std::uint16_t efCaseSensitive = 0x0001;
constexpr std::uint16_t efWholeWordsOnly = 0x0002;
constexpr std::uint16_t efPromptOnReplace = 0x0004;
constexpr std::uint16_t efReplaceAll = 0x0008;
constexpr std::uint16_t efDoReplace = 0x0010;
constexpr std::uint16_t efBackupFiles = 0x0100;
constexpr std::uint16_t efDefaultFlags = efBackupFiles | efPromptOnReplace;

// The largest text an editor holds, in bytes (1 GiB): far above any text file a person
// edits, and within the 32-bit offsets of the line index. Before that, memory itself is
// the limit: a text that cannot be had is refused like one over this size.
constexpr std::size_t maxEditorTextSize = std::size_t{1} << 30;
// The largest text of a memo and of the short stored form of an editor, which keep its
// length in 16 bits (the largest text an editor held before texts grew).
constexpr std::size_t maxShortTextSize = 65520;
// The largest copy that also goes to the terminal's clipboard. Each byte costs more than one
// through the terminal (OSC 52 sends base64): 100 MB took seconds and half a gigabyte; a
// larger copy stays in the program's clipboard alone.
constexpr std::size_t maxSystemClipboardCopy = std::size_t{1} << 20;
// FindStr and ReplaceStr hold at most this many characters, in UTF-8 ...
constexpr std::size_t maxFindStrLen = 80;
// ... and at most this many bytes: what an input line of maxFindStrLen characters holds,
// room for that many characters of one code point each within one length byte.
constexpr std::size_t maxFindStrBytes = 255;
// The longest full file name an editor keeps: what the system allows for a path. A longer
// one is refused, never cut: a cut path would name another file.
constexpr std::size_t maxFileNameLen = PATH_MAX - 1;
// The longest name that a length byte can carry: in the dialog codes' Info, in the name
// buffer of an edSaveAs request, and in an editor's stored form.
constexpr std::size_t maxShortNameLen = 255;
constexpr std::size_t maxSaveAsNameLen = maxShortNameLen;

// Columns the horizontal scroll bar covers at least; a longer line widens the range while
// the cursor is on it.
constexpr int maxLineLength = 256;
// Tab stops are every this many columns.
constexpr int tabWidth = 8;

// The mark TIndicator shows while the text is modified (code page 437 sun).
constexpr std::uint8_t modifiedMark = 15;

// Editor broadcasts and commands that only this module sends.
constexpr std::uint16_t cmUpdateTitle = 527;  // the file name changed: redraw the title

// Palettes. An editor draws its text in the window's normal and selected text colours, a
// memo in the dialog's input-line colours, the indicator in the window's frame colours
// (active, passive).
constexpr std::array<std::uint8_t, 2> CEditor = {6, 7};
constexpr std::array<std::uint8_t, 2> CMemo = {26, 27};
constexpr std::array<std::uint8_t, 2> CIndicator = {2, 1};
