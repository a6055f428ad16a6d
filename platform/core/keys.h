#pragma once
// 16-bit key codes: the PC BIOS scan code in the high byte, the character in the low byte,
// and the framework's own codes 0x0200..0x0800 for combinations the BIOS could not report.
#include <cstdint>

constexpr std::uint16_t kbNoKey = 0x0000;

constexpr std::uint16_t kbAltSpace = 0x0200;
constexpr std::uint16_t kbCtrlIns = 0x0400;
constexpr std::uint16_t kbShiftIns = 0x0500;
constexpr std::uint16_t kbCtrlDel = 0x0600;
constexpr std::uint16_t kbShiftDel = 0x0700;
constexpr std::uint16_t kbAltBack = 0x0800;

constexpr std::uint16_t kbEsc = 0x011B;
constexpr std::uint16_t kbBack = 0x0E08;
constexpr std::uint16_t kbCtrlBack = 0x0E7F;
constexpr std::uint16_t kbTab = 0x0F09;
constexpr std::uint16_t kbShiftTab = 0x0F00;
constexpr std::uint16_t kbEnter = 0x1C0D;
constexpr std::uint16_t kbCtrlEnter = 0x1C0A;
constexpr std::uint16_t kbSpace = 0x3920;

constexpr std::uint16_t kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00, kbF5 = 0x3F00,
                        kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200, kbF9 = 0x4300, kbF10 = 0x4400;
constexpr std::uint16_t kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600,
                        kbShiftF4 = 0x5700, kbShiftF5 = 0x5800, kbShiftF6 = 0x5900,
                        kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00, kbShiftF9 = 0x5C00,
                        kbShiftF10 = 0x5D00;
constexpr std::uint16_t kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000, kbCtrlF4 = 0x6100,
                        kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300, kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500,
                        kbCtrlF9 = 0x6600, kbCtrlF10 = 0x6700;
constexpr std::uint16_t kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00, kbAltF4 = 0x6B00,
                        kbAltF5 = 0x6C00, kbAltF6 = 0x6D00, kbAltF7 = 0x6E00, kbAltF8 = 0x6F00,
                        kbAltF9 = 0x7000, kbAltF10 = 0x7100;

constexpr std::uint16_t kbHome = 0x4700, kbUp = 0x4800, kbPgUp = 0x4900, kbGrayMinus = 0x4A2D,
                        kbLeft = 0x4B00, kbRight = 0x4D00, kbGrayPlus = 0x4E2B, kbEnd = 0x4F00,
                        kbDown = 0x5000, kbPgDn = 0x5100, kbIns = 0x5200, kbDel = 0x5300;
constexpr std::uint16_t kbCtrlPrtSc = 0x7200, kbCtrlLeft = 0x7300, kbCtrlRight = 0x7400,
                        kbCtrlEnd = 0x7500, kbCtrlPgDn = 0x7600, kbCtrlHome = 0x7700,
                        kbCtrlPgUp = 0x8400;

constexpr std::uint16_t kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00,
                        kbAlt5 = 0x7C00, kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00,
                        kbAlt9 = 0x8000, kbAlt0 = 0x8100, kbAltMinus = 0x8200, kbAltEqual = 0x8300;

constexpr std::uint16_t kbAltA = 0x1E00, kbAltB = 0x3000, kbAltC = 0x2E00, kbAltD = 0x2000,
                        kbAltE = 0x1200, kbAltF = 0x2100, kbAltG = 0x2200, kbAltH = 0x2300,
                        kbAltI = 0x1700, kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600,
                        kbAltM = 0x3200, kbAltN = 0x3100, kbAltO = 0x1800, kbAltP = 0x1900,
                        kbAltQ = 0x1000, kbAltR = 0x1300, kbAltS = 0x1F00, kbAltT = 0x1400,
                        kbAltU = 0x1600, kbAltV = 0x2F00, kbAltW = 0x1100, kbAltX = 0x2D00,
                        kbAltY = 0x1500, kbAltZ = 0x2C00;

constexpr std::uint16_t kbCtrlA = 0x1E01, kbCtrlB = 0x3002, kbCtrlC = 0x2E03, kbCtrlD = 0x2004,
                        kbCtrlE = 0x1205, kbCtrlF = 0x2106, kbCtrlG = 0x2207, kbCtrlH = 0x2308,
                        kbCtrlI = 0x1709, kbCtrlJ = 0x240A, kbCtrlK = 0x250B, kbCtrlL = 0x260C,
                        kbCtrlM = 0x320D, kbCtrlN = 0x310E, kbCtrlO = 0x180F, kbCtrlP = 0x1910,
                        kbCtrlQ = 0x1011, kbCtrlR = 0x1312, kbCtrlS = 0x1F13, kbCtrlT = 0x1414,
                        kbCtrlU = 0x1615, kbCtrlV = 0x2F16, kbCtrlW = 0x1117, kbCtrlX = 0x2D18,
                        kbCtrlY = 0x1519, kbCtrlZ = 0x2C1A;

// The scan code of a letter, digit or punctuation key of the US layout; 0 if none.
std::uint8_t ScanCodeOf(char c);
// The key code a plain (unmodified or shifted) key press of c yields: scan << 8 | c.
std::uint16_t PlainKeyCode(std::uint8_t c);
// Alt+c as a key code: Alt+letter and Alt+digit have a 0 low byte; Alt+Space is kbAltSpace.
// Character 240 (the system menu's title) maps to kbAltSpace as well. 0 when no Alt code.
std::uint16_t GetAltCode(char c);
// The inverse of GetAltCode: the upper-case letter, digit, or 240 for kbAltSpace; 0 if none.
char GetAltChar(std::uint16_t keyCode);
// Ctrl+letter as a key code (kbCtrlA..kbCtrlZ); 0 when c is not a letter.
std::uint16_t GetCtrlCode(char c);
// The letter 'A'..'Z' a Ctrl code stands for, from its low byte 1..26; 0 otherwise.
char GetCtrlChar(std::uint16_t keyCode);
