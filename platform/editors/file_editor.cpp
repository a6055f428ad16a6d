#include "platform/editors/file_editor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/globals.h"
#include "platform/editors/editor_dialog.h"
#include "platform/editors/text_file.h"
#include "platform/views/group.h"
#include "runtime/grapheme.h"
#include "runtime/paths.h"
#include "runtime/utf8_text.h"

namespace {

// A length byte and the name, as the dialog codes that name a file want it. A name too
// long for its length byte is shown by its end, where the file's own name is; a UTF-8 name
// is cut between whole characters, so that what is left still shows as characters.
std::string NameInfo(std::string_view name) {
  std::string cut;
  if (name.size() > maxShortNameLen) {
    std::size_t from = name.size() - (maxShortNameLen - 3);
    if (utf8_text::IsUtf8(name)) {
      const std::size_t start = grapheme::ClusterStart(name, from);
      if (start != from) from = grapheme::ClusterEnd(name, start);
    }
    cut = "..." + std::string(name.substr(from));
    name = cut;
  }
  std::string info(1, static_cast<char>(name.size()));
  info += name;
  return info;
}

// ASCII reads the same in both encodings.
bool IsAscii(std::string_view bytes) {
  // Eight bytes at a time: a 100 MB file is looked at in a few milliseconds.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    seen |= word;
  }
  for (; i < bytes.size(); ++i) seen |= static_cast<unsigned char>(bytes[i]);
  return (seen & kHighBits) == 0;
}

}  // namespace

PLATFORM_GLOBAL(TTextEncoding, TFileEditor::NewTextEncoding, TTextEncoding::cp437);
PLATFORM_GLOBAL(bool, TFileEditor::TakeUtf8Files, true);

TTextEncoding TFileEditor::EncodingOf(std::string_view fileBytes) {
  if (!TakeUtf8Files) return TTextEncoding::cp437;
  // The locale says how the new characters of an ASCII text are kept.
  if (IsAscii(fileBytes)) return NewTextEncoding;
  return utf8_text::IsUtf8(fileBytes) ? TTextEncoding::utf8 : TTextEncoding::cp437;
}

std::size_t TFileEditor::FileSizeLimit(std::size_t heldLimit) {
  // Every text is held as the bytes of its file.
  return heldLimit;
}

const TStreamRec RFileEditor{otFileEditor, "TFileEditor", &TFileEditor::Build};

TObject* TFileEditor::Build(TStream& s) { return new TFileEditor(s); }

const TStreamRec* TFileEditor::GetStreamRec() const { return &RFileEditor; }

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator, EditorTextCap) {
  SetEncoding(NewTextEncoding);
  if (!SetFileName(fileName)) {
    std::string info = NameInfo(runtime::FExpand(fileName));
    EditorDialog(edReadError, info.data());
    IsValid = false;
  } else if (!FileName.empty()) {
    IsValid = LoadFile();
  }
}

TFileEditor::TFileEditor(TStream& s) : TEditor(s) {
  std::string name = s.ReadStr();
  if (!s.Ok() || name.size() > maxFileNameLen) {
    s.Error(stGetError, 0);
    IsValid = false;
    return;
  }
  FileName = name;
  if (!IsValid) return;
  if (TextWasStored()) {
    // The form keeps the bytes as they were held, not how to read them: they tell, by the
    // rule of a load.
    SetEncoding(EncodingOf(Model().Contiguous()));
    Changed(true, false);
    // The text came from an earlier session: the file as it is now is the one it goes over.
    if (!FileName.empty()) stamp_ = TTextFile::StampOf(FileName);
    return;
  }
  if (FileName.empty()) {
    // Only a named file may leave its text out of the form.
    s.Error(stGetError, 0);
    IsValid = false;
    return;
  }
  IsValid = LoadFile();
  if (IsValid) ApplyStoredPlace();
}

bool TFileEditor::SetFileName(std::string_view name) {
  std::string full = name.empty() ? std::string() : runtime::FExpand(name);
  // Checked before the assignment, so a refused name leaves FileName as it was.
  if (full.size() > maxFileNameLen) return false;
  FileName = std::move(full);
  return true;
}

bool TFileEditor::LoadFile() {
  std::string bytes;
  switch (TTextFile::Load(FileName, FileSizeLimit(BufSize()), bytes, &stamp_)) {
    case TTextFile::TLoad::readError: {
      std::string info = NameInfo(FileName);
      EditorDialog(edReadError, info.data());
      return false;
    }
    case TTextFile::TLoad::tooLarge:
    case TTextFile::TLoad::noMemory: EditorDialog(edOutOfMemory, nullptr); return false;
    case TTextFile::TLoad::ok: break;
  }
  SetEncoding(EncodingOf(bytes));
  if (bytes.size() > BufSize() || !SetText(bytes)) {
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  return true;
}

bool TFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::SaveAs() {
  char name[maxSaveAsNameLen + 1] = {};
  // A name too long for the dialog is not offered: cut, it would name another file.
  std::size_t offered = FileName.size() <= maxSaveAsNameLen ? FileName.size() : 0;
  name[0] = static_cast<char>(offered);
  std::memcpy(name + 1, FileName.data(), offered);
  if (EditorDialog(edSaveAs, name) == cmCancel) return false;
  std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(name[0]), maxSaveAsNameLen);
  if (length == 0) return false;
  std::string_view chosen(name + 1, length);
  std::string earlier = FileName;
  const TTextFile::TStamp earlierStamp = stamp_;
  if (!SetFileName(chosen)) {
    std::string info = NameInfo(runtime::FExpand(chosen));
    EditorDialog(edCreateError, info.data());
    return false;
  }
  // Another file of that name would be replaced: only with the user's word. Agreed, or no
  // file there, it is the file this text now goes to.
  const TTextFile::TStamp there = TTextFile::StampOf(FileName);
  if (!there.SameFile(stamp_)) {
    if (there.exists && EditorDialog(edReplaceFile, NameInfo(FileName).data()) != cmYes) {
      FileName = std::move(earlier);
      return false;
    }
    stamp_ = {};
  }
  Message(Owner, evBroadcast, cmUpdateTitle, static_cast<void*>(nullptr));
  bool saved = SaveFile();
  // The clipboard stays the clipboard, with no file of its own; a text that could not be
  // saved under the new name still belongs to its earlier file (or to none).
  if (IsClipboard() || !saved) {
    FileName = IsClipboard() ? std::string() : std::move(earlier);
    stamp_ = IsClipboard() ? TTextFile::TStamp{} : earlierStamp;
    Message(Owner, evBroadcast, cmUpdateTitle, static_cast<void*>(nullptr));
  }
  return saved;
}

bool TFileEditor::OverwriteAgreed() {
  if (!stamp_.exists) return true;  // nothing of it was on disk: nothing to lose there
  const TTextFile::TStamp now = TTextFile::StampOf(FileName);
  // A file removed since is simply written anew.
  if (!now.exists || now == stamp_) return true;
  return EditorDialog(edChangedOnDisk, NameInfo(FileName).data()) == cmYes;
}

bool TFileEditor::SaveFile() {
  if (!OverwriteAgreed()) return false;
  bool backup = (EditorFlags & efBackupFiles) != 0;
  TTextFile::TSave result = TTextFile::Save(FileName, FileBytes(), backup);
  if (result == TTextFile::TSave::createError || result == TTextFile::TSave::writeError) {
    std::string info = NameInfo(FileName);
    EditorDialog(result == TTextFile::TSave::createError ? edCreateError : edWriteError,
                 info.data());
    return false;
  }
  stamp_ = TTextFile::StampOf(FileName);
  Model().MarkSaved();
  Changed(false, false);
  if (result == TTextFile::TSave::backupError) {
    std::string info = NameInfo(TTextFile::BackupName(TTextFile::ResolveLinks(FileName)));
    EditorDialog(edCreateError, info.data());
  }
  return true;
}

void TFileEditor::HandleEvent(TEvent& event) {
  // New work in the window takes back a No given earlier.
  if (event.what & (evKeyDown | evMouseDown)) changesGivenUp_ = false;
  // The base class goes first; the check after it lets only an event that is still a command reach
  // the two save commands.
  TEditor::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmSave: Save(); break;
    case cmSaveAs: SaveAs(); break;
    // Returns without clearing, so a command not handled here stays available to other views.
    default: return;
  }
  ClearEvent(event);
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  SetEditCmdState(cmSave, true);
  SetEditCmdState(cmSaveAs, true);
}

bool TFileEditor::Valid(std::uint16_t command) {
  if (command == cmValid) return IsValid;
  if (!IsValid || !Modified() || IsClipboard() || command == cmReleasedFocus) return true;
  if (changesGivenUp_) return true;
  std::string info = NameInfo(FileName);
  std::uint16_t answer = FileName.empty() ? EditorDialog(edSaveUntitled, nullptr)
                                          : EditorDialog(edSaveModify, info.data());
  switch (answer) {
    case cmYes: return Save();
    case cmNo: changesGivenUp_ = true; return true;
    default: return false;
  }
}

// If one editor was answered No and another then refuses the round, nothing is closed, so the
// first must ask again next time.
void TFileEditor::ValidRefused(std::uint16_t) { changesGivenUp_ = false; }

void TFileEditor::Store(TStream& s) const {
  TEditor::Store(s);
  s.WriteStr(FileName.size() <= maxShortNameLen ? FileName : std::string());
}
