#include "intro/intro_sequence.h"

#include <string>

#include "intro/crunched_image.h"
#include "intro/intro_constants.h"
#include "runtime/console.h"
#include "runtime/text_screen.h"

namespace intro {
namespace {

std::string ScrollText() {
  std::string text(kScrollLeadingBlanks, ' ');
  text += kCreditLine;
  text.resize(kScrollTextLength, ' ');
  return text;
}

// One step of the scroller: positions k to k + 79 of the text (1-based) from column 1.
// Gives false once the window reached past the end of the text.
bool ScrollStep(const std::string& text, int k) {
  runtime::GotoXY(1, 1);
  bool windowFits = true;
  for (int j = 0; j < kScrollWindow; ++j) {
    const int p = k + j;
    if (p <= static_cast<int>(text.size())) {
      runtime::Write(text[static_cast<std::size_t>(p - 1)]);
    } else {
      windowFits = false;
    }
  }
  runtime::Delay(kScrollStepMs);
  return windowFits;
}

}  // namespace

void PlayFramesUntilKey() {
  do {
    for (int f = 0; f < kFrameCount; ++f) {
      runtime::ClrScr();
      DrawCrunchedImage(kCrunchedFrames[f].data, runtime::TextScreen(), kCrunchedFrames[f].length);
      runtime::Delay(kFramePauseMs[f]);
    }
  } while (!runtime::KeyPressed());
}

void ScrollCredit() {
  const std::string text = ScrollText();
  for (int k = 1; ScrollStep(text, k); ++k) {
  }
}

int RunIntro() {
  PlayFramesUntilKey();
  runtime::ClrScr();
  ScrollCredit();
  runtime::ClrScr();
  runtime::WriteLn(kCreditLine);
  runtime::FlushConsole();
  return 0;
}

}  // namespace intro
