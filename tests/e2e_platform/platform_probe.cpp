// A small application for the tmux end-to-end tests of menus and dialogs: its own menu bar
// and status line, and menu items that run a message box, a file dialog, a colour dialog
// and a dialog with an input line. Each answer goes to the log file named by the first
// argument, one line per run, so a test can read what the program got after it ends:
//   ask <command>                        the message box's answer
//   open <command> [<full path>]         the file dialog's answer and the file chosen
//   colors <command> [<n>:<old>><new>]... the colour dialog's answer and the entries changed
//   name <command> [<text>]              the input dialog's answer and what was typed
//   mark                                 the status key F7, wherever it was pressed
//   never                                the disabled item (must not appear)
// Commands are written by their names (ok, cancel, yes, no, fileopen) or their numbers.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/app/memory.h"
#include "platform/colorsel/color_dialog.h"
#include "platform/core/command_set.h"
#include "platform/core/keys.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/terminal_backend.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "platform/stddlg/file_dialog.h"

namespace {

// Below 256, so the disabled one can really be disabled.
constexpr std::uint16_t cmProbeAsk = 200;
constexpr std::uint16_t cmProbeOpen = 201;
constexpr std::uint16_t cmProbeColors = 202;
constexpr std::uint16_t cmProbeName = 203;
constexpr std::uint16_t cmProbeNever = 204;
constexpr std::uint16_t cmProbeMark = 205;

constexpr int kNameLength = 30;

std::string CommandName(std::uint16_t command) {
  switch (command) {
    case cmOK: return "ok";
    case cmCancel: return "cancel";
    case cmYes: return "yes";
    case cmNo: return "no";
    case cmFileOpen: return "fileopen";
    default: return std::to_string(command);
  }
}

std::string Hex(std::uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", value);
  return text;
}

// A length byte and the text, as the framework's records hold strings.
std::string RecordText(const std::uint8_t* rec) {
  return std::string(reinterpret_cast<const char*>(rec + 1), rec[0]);
}

class TProbeApp : public TApplication {
 public:
  explicit TProbeApp(std::FILE* log) : log_(log) { DisableCommands({cmProbeNever}); }

  void InitMenuBar() override {
    TRect r = GetExtent();
    r.b.y = r.a.y + 1;
    MenuBar = new TMenuBar(
        r, NewMenu(NewSubMenu(
               "~F~ile", hcNoContext,
               NewMenu(NewItem(
                   "~A~sk...", "", kbNoKey, cmProbeAsk, hcNoContext,
                   NewItem(
                       "~O~pen...", "F3", kbF3, cmProbeOpen, hcNoContext,
                       NewItem("~N~ame...", "", kbNoKey, cmProbeName, hcNoContext,
                               NewLine(NewItem("~D~isabled", "", kbNoKey, cmProbeNever, hcNoContext,
                                               NewLine(NewItem("E~x~it", "Alt-X", kbAltX, cmQuit,
                                                               hcNoContext, nullptr)))))))),
               NewSubMenu("~O~ptions", hcNoContext,
                          NewMenu(NewItem("~C~olors...", "", kbNoKey, cmProbeColors, hcNoContext,
                                          nullptr)),
                          nullptr))));
  }

  void InitStatusLine() override {
    TRect r = GetExtent();
    r.a.y = r.b.y - 1;
    StatusLine = new TStatusLine(
        r, NewStatusDef(0, 0xFFFF,
                        NewStatusKey("~Alt-X~ Exit", kbAltX, cmQuit,
                                     NewStatusKey("~F10~ Menu", kbF10, cmMenu,
                                                  NewStatusKey("~F7~ Mark", kbF7, cmProbeMark,
                                                               StdStatusKeys(nullptr)))),
                        nullptr));
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
      case cmProbeAsk: Ask(); break;
      case cmProbeOpen: Open(); break;
      case cmProbeColors: Colors(); break;
      case cmProbeName: Name(); break;
      case cmProbeNever: Log("never"); break;
      case cmProbeMark: Log("mark"); break;
      default: return;
    }
    ClearEvent(event);
  }

  // A status key pressed while a dialog runs modally reaches nobody inside it and comes
  // here.
  void EventError(TEvent& event) override {
    if (event.what == evCommand && event.message.command == cmProbeMark) {
      Log("mark");
      ClearEvent(event);
      return;
    }
    TApplication::EventError(event);
  }

 private:
  void Log(const std::string& line) {
    std::fprintf(log_, "%s\n", line.c_str());
    std::fflush(log_);
  }

  void Ask() {
    Log("ask " + CommandName(MessageBox("Do you want to go on?", mfInformation | mfYesNoCancel)));
  }

  void Open() {
    std::array<std::uint8_t, fileNameRecordSize> rec{};
    rec[0] = 1;
    rec[1] = '*';
    auto* dialog = new TFileDialog("*", "Open a file", "~N~ame", fdOpenButton, 1);
    const std::uint16_t answer = ExecuteDialog(dialog, rec.data());
    Log(Outcome("open", answer, rec.data()));
  }

  void Colors() {
    TPalette* palette = GetPalette();
    std::array<std::uint8_t, colorDialogDataSize> rec{};
    const std::string_view before = palette->Bytes();
    std::copy(before.begin(), before.end(), rec.begin());
    auto* dialog = new TColorDialog(
        {}, ColorGroup(
                "Desktop", ColorItem("Color", 1),
                ColorGroup(
                    "Menus",
                    ColorItem("Normal", 2,
                              ColorItem("Disabled", 3,
                                        ColorItem("Shortcut", 4,
                                                  ColorItem("Selected", 5,
                                                            ColorItem("Selected disabled", 6,
                                                                      ColorItem("Shortcut selected",
                                                                                7)))))))));
    const std::uint16_t answer = ExecuteDialog(dialog, rec.data());
    std::string line = "colors " + CommandName(answer);
    if (answer != cmCancel) {
      for (int i = 1; i <= palette->Size() && i <= rec[0]; ++i) {
        const std::uint8_t now = rec[static_cast<std::size_t>(i)];
        if (now == palette->At(i)) continue;
        line.append(" ")
            .append(std::to_string(i))
            .append(":")
            .append(Hex(palette->At(i)))
            .append(">")
            .append(Hex(now));
        palette->Set(i, now);
      }
      // The groups' cached images still hold the old colours.
      DoneMemory();
      Redraw();
    }
    Log(line);
  }

  // "WHAT ANSWER", and the record's text after it unless the dialog was cancelled. Built by
  // appending: GCC 12 takes a literal put in front of a string for an overlapping copy in
  // Release builds (-Wrestrict).
  static std::string Outcome(const char* what, std::uint16_t answer, const std::uint8_t* rec) {
    std::string line(what);
    line.append(" ").append(CommandName(answer));
    if (answer != cmCancel) line.append(" ").append(RecordText(rec));
    return line;
  }

  void Name() {
    auto* dialog = new TDialog(TRect(0, 0, 40, 8), "Name");
    dialog->Options |= ofCentered;
    auto* input = new TInputLine(TRect(3, 3, 37, 4), kNameLength);
    dialog->Insert(input);
    dialog->Insert(new TLabel(TRect(2, 2, 9, 3), "~T~ext", input));
    dialog->Insert(new TButton(TRect(15, 5, 25, 7), "O~K~", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(27, 5, 37, 7), "Cancel", cmCancel, bfNormal));
    dialog->SelectNext(false);
    std::array<std::uint8_t, TInputLine::ByteLimit(kNameLength) + 1> rec{};
    const std::uint16_t answer = ExecuteDialog(dialog, rec.data());
    Log(Outcome("name", answer, rec.data()));
  }

  std::FILE* log_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: platform_probe LOGFILE\n");
    return 2;
  }
  std::FILE* log = std::fopen(argv[1], "w");
  if (!log) {
    std::perror(argv[1]);
    return 1;
  }
  std::unique_ptr<TBackend> backend = MakeTerminalBackend();
  if (!backend) return 1;
  InitDrivers(std::move(backend));
  {
    TProbeApp app(log);
    app.InitViews();
    app.Run();
  }
  DoneDrivers();
  std::fclose(log);
  return 0;
}
