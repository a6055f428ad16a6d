#pragma once
// TFileEditor: an editor on a file. It loads the file when made (a file that cannot be
// read reports edReadError, one over the limit edOutOfMemory; either leaves the editor
// invalid), saves it with Save and SaveAs (the old file kept as ".BAK" while EditorFlags
// has efBackupFiles), and asks before a modified text is closed. While focused it enables
// cmSave and cmSaveAs besides the editor's commands.
#include <string>
#include <string_view>

#include "platform/editors/editor.h"
#include "platform/editors/text_file.h"

// How a text is held, and so written back: a file whose bytes are valid UTF-8 is held as
// those bytes and edited as its characters; every other file is its raw code page 437
// bytes. Either way a save writes the bytes held.
enum class TTextEncoding : std::uint8_t { cp437, utf8 };

class TFileEditor : public TEditor {
 public:
  // How a text with no file yet (and a file of ASCII only, which reads the same either
  // way) will be saved: the program sets UTF-8 under a UTF-8 locale.
  static TTextEncoding NewTextEncoding;
  // Off: every file is loaded and saved as its raw bytes.
  static bool TakeUtf8Files;
  // The encoding a file of these bytes is held in.
  static TTextEncoding EncodingOf(std::string_view fileBytes);
  // The largest file that can give a text of heldLimit bytes.
  static std::size_t FileSizeLimit(std::size_t heldLimit);

  // fileName is expanded to a full path; empty: untitled. A full name longer than
  // maxFileNameLen is reported as unreadable (edReadError) and leaves the editor invalid.
  TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TIndicator* indicator, std::string_view fileName);
  // The editor's form and the file name. An unmodified text with a name was not stored:
  // it is read again from the file (and the editor is invalid when that fails).
  explicit TFileEditor(TStream& s);

  std::string FileName;
  TTextEncoding Encoding() const {
    return Text().Utf8() ? TTextEncoding::utf8 : TTextEncoding::cp437;
  }
  void SetEncoding(TTextEncoding encoding) { Model().SetUtf8(encoding == TTextEncoding::utf8); }

  // The bytes a save writes: the text as it is held, in one piece (no copy).
  std::string_view FileBytes() { return Model().Contiguous(); }

  // Reads FileName into the editor; false (reported through EditorDialog) on failure.
  bool LoadFile();
  // SaveAs when untitled, else SaveFile.
  bool Save();
  // Asks for a name (edSaveAs) and saves under it; false when cancelled or failed, or when
  // the name is that of another file that exists and the user did not agree to replace it
  // (edReplaceFile).
  bool SaveAs();
  // Writes the text to FileName; false (edCreateError or edWriteError reported, the text
  // still modified) when that failed, or when FileName changed on disk since it was loaded
  // or saved here (or now leads to another file) and the user did not agree to overwrite
  // it (edChangedOnDisk). A save whose old text could not become the backup reports
  // edCreateError with the backup's name, and the text counts as saved.
  bool SaveFile();

  void HandleEvent(TEvent& event) override;
  void UpdateCommands() override;
  // cmValid: whether the file could be loaded. A modified text (not the clipboard's) asks
  // edSaveModify or edSaveUntitled: cmYes saves (and refuses if that fails), cmNo agrees
  // to give the changes up, cmCancel refuses. After No the text stays as it is, modified,
  // and later rounds agree without asking until the round is refused (ValidRefused) or
  // the user works in the editor again: the changes are lost only with the window.
  bool Valid(std::uint16_t command) override;
  void ValidRefused(std::uint16_t command) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 protected:
  // A name too long for the stored form's length byte is not stored (cut, it would name
  // another file): the text is, as an untitled one.
  bool StoresText() const override {
    return Modified() || FileName.empty() || FileName.size() > maxShortNameLen;
  }

 private:
  // False, and FileName unchanged, when the full name is too long.
  bool SetFileName(std::string_view name);

  // Whether the file on disk is still the one this text was loaded from or last saved to;
  // the user agrees before a save replaces anything else.
  bool OverwriteAgreed();

  bool changesGivenUp_ = false;  // the user answered No; see Valid
  TTextFile::TStamp stamp_;      // FileName on disk when last loaded or saved
};

extern const TStreamRec RFileEditor;
