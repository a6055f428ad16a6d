// The About box, the colour dialog and the mouse options dialog.
#include "shell/option_dialogs.h"

#include <string>

#include "accessories/mouse_setup/mouse_setup.h"
#include "platform/app/memory.h"
#include "platform/colorsel/color_dialog.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/static_text.h"
#include "platform/drivers/drivers.h"
#include "shell/shell_app.h"
#include "shell/shell_commands.h"
#include "shell/shell_texts.h"

namespace {

// The item builders' palette numbers.
constexpr int kBluePalette = 0;
constexpr int kCyanPalette = 1;
constexpr int kGrayPalette = 2;

constexpr TRect kAboutBounds{0, 0, 40, 11};
constexpr TRect kAboutOKBounds{15, 8, 25, 10};
// Character 3 at the start of a line of static text centres it.
constexpr char kCentre = '\x03';
constexpr char kLineBreak = '\r';

// The first break leaves the top row empty. The name and the version each become a centring mark,
// the text and two breaks, so an empty row follows each of them; the last line needs no break.
// Laid out, the text fills rows 1, 3 and 5, counted from 0.
std::string AboutText() {
  const std::string version = std::string(txtAboutVersionPrefix) + DRAVLEX_VERSION;
  std::string text(1, kLineBreak);
  for (std::string_view line : {std::string_view(txtAboutName), std::string_view(version)})
    text += kCentre + std::string(line) + kLineBreak + kLineBreak;
  return text + kCentre + std::string(txtAboutWhat);
}

}  // namespace

// The chain is built from the inside out: each item or group takes the next one as its last
// argument, so the groups read here from top to bottom in their list order. A new group goes in as
// the last argument of the one before it, and the chain ends where that argument is left out.
TColorGroup* ShellColorGroups() {
  TColorItem* menus =
      ColorItem("Normal", 2,
                ColorItem("Disabled", 3,
                          ColorItem("Shortcut", 4,
                                    ColorItem("Selected", 5,
                                              ColorItem("Selected disabled", 6,
                                                        ColorItem("Shortcut selected", 7))))));
  return ColorGroup(
      "Desktop", ColorItem("Color", 1),
      ColorGroup(
          "Menus", menus,
          ColorGroup(
              "Dialogs/Calc", DialogColorItems(kGrayPalette),
              ColorGroup("Editor/Puzzle", WindowColorItems(kBluePalette),
                         ColorGroup("Ascii table", WindowColorItems(kGrayPalette),
                                    ColorGroup("Calendar",
                                               WindowColorItems(kCyanPalette,
                                                                ColorItem("Current day", 22))))))));
}

void TShellApp::ShowAboutBox() {
  auto* dialog = new TDialog(kAboutBounds, txtAboutTitle);
  dialog->Options |= ofCentered;
  // The extent is 0,0 to 40,11. Growing by -1 gives 1,1 to 39,10, and three rows less at the
  // bottom give 1,1 to 39,7, so the text ends above the OK button, which starts at row 8.
  TRect r = dialog->GetExtent();
  r.Grow(-1, -1);
  r.b.y -= 3;
  dialog->Insert(new TStaticText(r, AboutText()));
  dialog->Insert(new TButton(kAboutOKBounds, txtAboutOK, cmOK, bfDefault));
  ExecuteDialog(dialog, nullptr);
}

void TShellApp::EditColors() {
  auto* dialog = new TColorDialog({}, ShellColorGroups());
  dialog->HelpCtx = hcColorDialog;
  // The dialog works on the palette's own bytes, so an accepted change needs no copying back.
  // Cancel returns before the cache or the screen is touched.
  if (ExecuteDialog(dialog, GetPalette()->Data()) == cmCancel) return;
  // Cached images still hold the old colours.
  DoneMemory();
  // Must follow DoneMemory, or views could be drawn again from images in the old colours.
  Redraw();
}

void TShellApp::EditMouseOptions() {
  auto* dialog = new TMouseSetupDialog;
  dialog->HelpCtx = hcMouseDialog;
  // The check box exchanges a 16-bit word; MouseReverse is one flag.
  std::uint16_t reverse = MouseReverse ? 1 : 0;
  // Only bit 0, the first check box, is read back, and Cancel leaves the flag as it was.
  if (ExecuteDialog(dialog, &reverse) != cmCancel) MouseReverse = (reverse & 1) != 0;
}
