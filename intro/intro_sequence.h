#pragma once
// The intro from start to end, on the console and the text screen.
namespace intro {

// Plays the seven frames again and again; after each full cycle, leaves when a key is
// waiting. The key stays in the input.
void PlayFramesUntilKey();

// Moves the credit line in from the right across the top row, one column per step, until
// it stands at the left edge.
void ScrollCredit();

// The whole program: frames, scroller, then the credit line as a line of its own.
// Gives the exit code.
int RunIntro();

}  // namespace intro
