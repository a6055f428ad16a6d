// Saving the desktop to DRAVLEX.DSK.
//
// The whole file is made in memory first, then handed to the system's safe save
// (runtime/safe_save.h): a temporary file in the same directory, flushed to the disk,
// renamed over the old file only once every byte is there (or, for a file of another owner,
// written over it with its old bytes kept aside until then). A failure anywhere (a window
// type with no registration, a full disk, a file size limit, a directory that cannot be
// written) is reported and leaves the earlier file byte for byte as it was; the temporary
// file goes with it.
#include <string_view>

#include "platform/app/memory.h"
#include "platform/colorsel/color_indexes.h"
#include "platform/dialogs/history_list.h"
#include "platform/dialogs/message_box.h"
#include "platform/objects/memory_stream.h"
#include "runtime/safe_save.h"
#include "shell/shell_app.h"
#include "shell/shell_editor_dialog.h"
#include "shell/shell_texts.h"

void TShellApp::WriteDesktopFile() {
  if (LowMemory()) return;
  TMemoryStream s;
  s.Write(DeskFileSignature.data(), DeskFileSignature.size());
  PutDesktopViews(s);
  StoreIndexes(s);
  StoreHistory(s);
  const std::vector<std::uint8_t>& bytes = s.Bytes();
  const bool saved =
      s.Ok() && runtime::SaveFileSafely(
                    std::string(deskFileName),
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                    false) == runtime::TSaveResult::ok;
  if (!saved) MessageBox(txtDeskFileCreateError, shellErrorBox);
}

void TShellApp::PutDesktopViews(TStream& s) {
  DeskTop->ForEach([&](TView* p) {
    if (p != DeskTop->Last) s.Put(p);
  });
  s.Put(nullptr);
  s.WriteStr(GetPalette()->Bytes().substr(1));
}
