/*
 * Builds a modal dialog from a text and option bits, runs it on the desktop and returns the
 * command that ended it. MakeMessageBox puts in the centred text and then the buttons;
 * MessageBoxRectArgs formats the message first, and runs and deletes the dialog afterwards.
 */
#include "platform/dialogs/message_box.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/app/program.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/static_text.h"

namespace {

constexpr std::array<const char*, 4> titles = {"Warning", "Error", "Information", "Confirm"};

struct TButtonChoice {
  std::uint16_t flag;
  const char* title;
  std::uint16_t command;
};
// Row order is the order on screen, and the first row whose flag is set becomes the default
// button.
constexpr std::array<TButtonChoice, 4> buttonChoices = {{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
}};

constexpr int buttonWidth = 10;
constexpr int buttonHeight = 2;
constexpr int buttonGap = 2;
constexpr int messageBoxWidth = 40;
constexpr int messageBoxHeight = 9;

const char* TitleOf(std::uint16_t options) {
  std::size_t kind = options & 0xFF;
  // A low byte beyond the table falls back to "Warning".
  return kind < titles.size() ? titles[kind] : titles[0];
}

// Puts the buttons the options ask for on the row above the bottom frame line, centred.
void InsertButtons(TDialog* d, std::uint16_t options) {
  std::vector<TButton*> buttons;
  for (const TButtonChoice& choice : buttonChoices) {
    if (!(options & choice.flag)) continue;
    std::uint8_t flags = buttons.empty() ? bfDefault : bfNormal;
    buttons.push_back(
        new TButton(TRect(0, 0, buttonWidth, buttonHeight), choice.title, choice.command, flags));
  }
  if (buttons.empty()) return;
  // The last button has no gap after it: two take 2 * 12 - 2 = 22 columns, so in a 40-column box
  // they start at x 9 and 21.
  int total = static_cast<int>(buttons.size()) * (buttonWidth + buttonGap) - buttonGap;
  int x = (d->Size.x - total) / 2;
  int y = d->Size.y - 1 - buttonHeight;
  for (TButton* b : buttons) {
    b->MoveTo(x, y);
    d->Insert(b);
    x += buttonWidth + buttonGap;
  }
  buttons.front()->Select();
}

// Every line of a message is centred, also those after a carriage return.
std::string CentreEveryLine(std::string_view text) {
  // The layout looks for this mark at the start of each paragraph and strips it, so one is needed
  // here and after each carriage return.
  std::string centred(1, staticTextCentre);
  for (char c : text) {
    centred.push_back(c);
    if (c == '\r') centred.push_back(staticTextCentre);
  }
  return centred;
}

}  // namespace

// On an 80 x 23 desktop the box starts at (20, 7).
TRect MessageBoxBounds() {
  TRect r(0, 0, messageBoxWidth, messageBoxHeight);
  if (DeskTop)
    r.Move((DeskTop->Size.x - messageBoxWidth) / 2, (DeskTop->Size.y - messageBoxHeight) / 2);
  return r;
}

TDialog* MakeMessageBox(const TRect& bounds, std::string_view text, std::uint16_t options) {
  auto* d = new TDialog(bounds, TitleOf(options));
  // A box too small for its text gets an empty text area rather than an inverted one.
  TRect r(3, 2, std::max(3, d->Size.x - 2), std::max(2, d->Size.y - 3));
  auto* message = new TStaticText(r, CentreEveryLine(text));
  // Without this the layout would count bytes as columns and could cut inside a character.
  message->TextInUtf8 = true;
  d->Insert(message);
  InsertButtons(d, options);
  return d;
}

std::uint16_t MessageBoxRectArgs(const TRect& bounds, std::string_view msg,
                                 const std::vector<TFormatArg>& params, std::uint16_t options) {
  if (!DeskTop) return cmCancel;
  std::string text = FormatStr(msg, params.data(), params.size());
  TDialog* d = MakeMessageBox(bounds, text, options);
  // The dialog still belongs to this function after the run, so it is deleted here.
  std::uint16_t result = DeskTop->ExecView(d);
  delete d;
  return result;
}
