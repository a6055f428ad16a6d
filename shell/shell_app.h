#pragma once
// TShellApp: the application object of the program. It owns the menu bar, the status line
// and the desktop (through the framework application), answers the commands of its menus,
// keeps Tile and Cascade enabled only while something can be tiled, and reports low memory.
//
// Construction, in this order: the object heap is capped (before the framework sets up its
// memory manager), the framework makes screen, desktop, status line and menu bar, the
// stream types are registered, the commands that need an editor are disabled, the editor
// module's dialog hook is installed, the hidden clipboard window is made, and then the
// command line's files are opened (a wildcard runs the open-file dialog at once). Exactly one
// lives at a time; the program makes it on the stack, not on the object heap.
#include <cstdint>

#include "accessories/indicators/memory_indicator.h"
#include "accessories/indicators/time_indicator.h"
#include "platform/app/application.h"
#include "platform/core/palette.h"

class TStream;
class TWindow;
struct TAccessoryType;

namespace shell_detail {
// Sets MaxHeapSize as a base class so that it runs before the framework's constructor,
// which reads it.
struct THeapLimit {
  THeapLimit();
};
}  // namespace shell_detail

class TShellApp : private shell_detail::THeapLimit, public TApplication {
 public:
  TShellApp();
  ~TShellApp() override;

  // The framework's event fetch, with context help: cmHelp opens the help window on the
  // current help context (unless help is showing already) and is cleared when the window
  // was shown.
  void GetEvent(TEvent& event) override;
  // The entry of ShellPalettes for the palette mode in force; written through in place.
  TPalette* GetPalette() const override;
  // The framework's handling first; then the program's own commands (cleared once acted on).
  void HandleEvent(TEvent& event) override;
  // The framework's idle step, the clock's and the memory figure's ticks, then Tile and
  // Cascade follow whether a visible tileable window stands on the desktop.
  void Idle() override;
  void InitMenuBar() override;
  void InitStatusLine() override;
  // "Not enough memory available to complete operation." in an error box.
  void OutOfMemory() override;

  // The two indicators; the application group owns them.
  TTimeIndicator* TimeIndicator = nullptr;
  TMemoryIndicator* MemoryIndicator = nullptr;

  // --- the desktop file (DRAVLEX.DSK in the current directory) ---------------------------
  // Saves the desktop's windows, the palette, the colour selection and the histories. The
  // file is written whole under another name and then put in place, so a save that fails
  // ("Could not create DRAVLEX.DSK.") leaves an earlier file as it was; low memory ends the
  // save before any file is touched, without a word.
  void WriteDesktopFile();
  // Replaces the desktop by the one in the file, after every window agreed to close; the
  // failures are reported in error boxes and the program goes on.
  void ReadDesktopFile();
  // What follows the signature, read from s (the file, or any stream): the windows (once
  // every window agreed to close), the palette, the colour selection and the histories.
  void ReadDesktop(TStream& s);
  // The window list from front to back (the background left out), its nil end mark, and
  // the palette in use.
  void PutDesktopViews(TStream& s);
  // False, with nothing read or changed, when a window refused to close. Otherwise every
  // window is closed (the clipboard's only hides), the stored windows are inserted in
  // their stacking order, and a stored palette of 135 entries replaces the one in use.
  bool GetDesktopViews(TStream& s);

  // The dialogs of the system menu and the Options menu, each made for one run.
  void ShowAboutBox();
  // The colour dialog on the palette in force; after OK every view repaints in the new
  // colours, after Cancel nothing changes.
  void EditColors();
  // The mouse options dialog; OK takes its check box into MouseReverse.
  void EditMouseOptions();

  // True while a help request is being served, so that F1 in the help window does nothing.
  bool HelpActive = false;

 protected:
  // A mouse press of anything but the left button alone becomes nothing, before even the
  // status line could act on it.
  void PreviewEvent(TEvent& event) override;

 private:
  void InsertIndicators();
  void OpenCommandLine();
  // A stored window on its way to the desktop: through ValidView (low memory reported once
  // per restore), or into the running clipboard when it is the stored clipboard window.
  void InsertStoredWindow(TWindow* window, bool& lowMemoryShown);
  // A new window of the accessory with its help context, inserted in front (not modal).
  void OpenAccessory(const TAccessoryType& type);
  void ShowHelp(TEvent& event);
};

// The object heap's cap in paragraphs while the program runs.
constexpr std::uint16_t shellMaxHeapSize = 3072;
