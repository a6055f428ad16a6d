#pragma once
// The console library: output at a cursor in a text attribute, a millisecond wait and a
// test for a waiting key.
//
// Until the program first clears the screen or places the cursor, output goes straight
// to the terminal at its own cursor (so a banner lands under the shell's prompt). From
// then on the console writes into the text screen (text_screen.h), as on the PC, and the
// terminal is brought up to date when the program waits (Delay), flushes or ends: only
// the changed cells are sent.
//
// Ctrl-Break (console_session.h): at the next Write or WriteLn after it was noted, the
// keyboard input is emptied, "^C" and a line end are written, and the program ends with
// exit code 255.
#include <cstdint>
#include <string_view>

namespace runtime {

// The attribute of what the console writes; 0x07 is the terminal's default colours.
extern std::uint8_t TextAttr;

// Fills the text screen with blanks in TextAttr and puts the cursor at 1, 1.
void ClrScr();

// Cursor at column x (1-80), row y (1-25); a place off the screen is ignored.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

// Writes at the cursor, which moves on: past column 80 to the next row, past row 25 the
// screen scrolls up. Carriage return, line feed, backspace and bell act; every other byte
// shows as its code page 437 glyph.
void Write(char c);
void Write(std::string_view text);
void WriteLn(std::string_view text = {});  // the text, then carriage return and line feed

// Shows pending output, then waits `ms` milliseconds (a sleep, not a loop).
void Delay(unsigned ms);

// Whether a key is waiting, without taking it out of the input. A noted Ctrl-Break
// counts as a waiting key, as the PC's keyboard put one in its buffer.
bool KeyPressed();

// Shows pending text-screen output on the terminal.
void FlushConsole();

// Shows pending output, then goes back to writing straight to the terminal at its cursor:
// every byte written goes out as it is (a blank as a blank, not as a cell that may be left
// out because the terminal shows one already), until the screen is cleared or the cursor
// placed again.
void LeaveTextScreen();

// Back to the start state (stream output, cursor 1, 1, TextAttr 0x07).
void ResetConsoleForTesting();

}  // namespace runtime
