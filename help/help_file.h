#pragma once
// The fixed numbers of the help file (its signature, header layout, stream type numbers and
// the limits its readers and writers share) and of the help window.
#include <array>
#include <cstdint>
#include <string_view>

// The four bytes every help file begins with.
inline constexpr std::string_view HelpSignature = "FBHF";

// Header: signature, then the file size minus 8 (never read), then TablePos.
inline constexpr std::int64_t kHelpSizeFieldPos = 4;
inline constexpr std::int64_t kHelpTablePosFieldPos = 8;
inline constexpr std::int64_t kHelpHeaderSize = 12;

// Stream type numbers of the two stored help types.
inline constexpr std::uint16_t idTopicPage = 10000;
inline constexpr std::uint16_t idContextTable = 10001;

// The text of the built-in topic: an empty line, then the message.
inline constexpr std::string_view NoHelpText = "\r No help available in this context.";

// Limits of the format. Offsets within a topic are 16-bit signed; each array of a stored
// object fits in 65535 bytes; a display line holds 255 bytes with its closing carriage return.
inline constexpr int kMaxTopicTextLen = 32767;
inline constexpr int kMaxLinkCount = 13107;
inline constexpr int kMaxContextSlots = 16383;
inline constexpr int kMaxLineBytes = 255;
inline constexpr int kMaxLinkSpan = 255;
inline constexpr std::size_t kLinkRecordSize = 5;

// Bytes that end or break a line when paragraphs are cut.
inline constexpr char kLineEnd = '\r';
inline constexpr char kLineFeed = '\n';
inline constexpr char kBlank = ' ';

// The help window: its size, the pane's distance from the frame, the pane's fixed scrollable
// width, and the palettes of pane and window. Pane colours 1 to 3 (text, cross-reference,
// selected cross-reference) are window entries 6 to 8; window entry k is application entry
// 127 + k.
inline constexpr int kHelpWindowWidth = 50;
inline constexpr int kHelpWindowHeight = 18;
inline constexpr int kHelpPaneInsetX = 2;
inline constexpr int kHelpPaneInsetY = 1;
inline constexpr int kHelpPaneLimitX = 78;
inline constexpr std::array<std::uint8_t, 3> CTopicPane = {6, 7, 8};
inline constexpr std::array<std::uint8_t, 8> CTopicWindow = {0x80, 0x81, 0x82, 0x83,
                                                             0x84, 0x85, 0x86, 0x87};
inline constexpr std::string_view txtHelpTitle = "Help";
