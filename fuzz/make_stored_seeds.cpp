// Writes the seeds of the stored-forms target: one stored object of each family the
// program keeps in its files (an editor window with text, a dialog with every control, the
// menu bar and status line, a collection of strings, a help page). Run by hand after a
// stored form changes: make_stored_seeds fuzz/corpus/stored_forms
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "help/help_volume.h"
#include "platform/app/application.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/static_text.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/menus/menu_view.h"
#include "platform/menus/status_line.h"
#include "platform/objects/dos_stream.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/string_collection.h"
#include "shell/register_all.h"

namespace {

// Builds sample objects in a headless application and saves each as its own file of raw stream
// bytes. main sets up drivers, application and type registration in that order, then passes every
// object through Write, which stores it in a memory stream and copies the bytes out. The window
// and dialog are made for this alone and deleted once written, while the menu bar and status line
// are globals that are only borrowed. The help page is read from the volume named on the command
// line.
void Write(const std::string& dir, const char* name, const TObject* o) {
  TMemoryStream s;
  s.Put(o);
  // The temporary file object closes at the end of the statement, so the seed is complete on disk
  // before the next is begun.
  std::ofstream(dir + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(s.Bytes().data()),
             static_cast<std::streamsize>(s.Bytes().size()));
}

// The caller owns the dialog and must delete it.
TDialog* EveryControl() {
  auto* d = new TDialog(TRect(0, 0, 60, 20), "Every");
  auto* line = new TInputLine(TRect(3, 2, 20, 3), 40);
  d->Insert(line);
  // The label and the history both point at the input line, so it has to exist before them.
  d->Insert(new TLabel(TRect(2, 1, 10, 2), "~L~ine", line));
  d->Insert(new THistory(TRect(20, 2, 23, 3), line, 10));
  d->Insert(new TCheckBoxes(TRect(3, 4, 25, 6), {"~O~ne", "~T~wo"}));
  d->Insert(new TRadioButtons(TRect(3, 7, 25, 9), {"~R~ed", "~G~reen"}));
  // The literal is split because a hex escape takes every hex digit after it: joined, it would
  // read on into the "ce" of "centred".
  d->Insert(new TStaticText(TRect(3, 10, 25, 12),
                            "\x03"
                            "centred\rplain"));
  auto* bar = new TScrollBar(TRect(55, 13, 56, 17));
  d->Insert(bar);
  auto* list = new TListBox(TRect(30, 13, 55, 17), 1, bar);
  d->Insert(list);
  d->Insert(new TButton(TRect(3, 16, 13, 18), "O~K~", cmOK, bfDefault));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_stored_seeds OUTPUT-DIR KLVHELP.HLP\n");
    return 2;
  }
  const std::string dir = argv[1];
  InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
  {
    TApplication app;
    app.InitViews();
    RegisterAll();

    auto* w = new TEditWindow(TRect(2, 1, 60, 20), "", 1);
    (void)w->Editor->SetText("first line\r\n\tsecond line\r\nthird");
    Write(dir, "edit_window", w);
    delete w;

    TDialog* d = EveryControl();
    Write(dir, "dialog", d);
    delete d;

    // Either global may be null, and then its seed is skipped.
    if (MenuBar) Write(dir, "menu_bar", MenuBar);
    if (StatusLine) Write(dir, "status_line", StatusLine);

    TStringCollection strings;
    for (const char* s : {"ALPHA", "beta", "\x80\x81"}) strings.Insert(s);
    Write(dir, "strings", &strings);

    THelpVolume help(std::make_unique<TDosStream>(argv[2], stOpenRead));
    std::unique_ptr<TTopicPage> page = help.ReadTopic(0xFF02);
    Write(dir, "topic_page", page.get());
  }
  DoneDrivers();
  return 0;
}
