// Find, replace and search again, with the dialogs asked for through EditorDialog.
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/editors/editor.h"
#include "platform/editors/editor_dialog.h"
#include "runtime/utf8_text.h"

namespace {

void PutField(std::uint8_t (&field)[maxFindStrBytes + 1], const std::string& text) {
  std::size_t n = std::min(text.size(), maxFindStrBytes);
  std::memset(field, 0, sizeof field);
  field[0] = static_cast<std::uint8_t>(n);
  std::memcpy(field + 1, text.data(), n);
}

std::string TakeField(const std::uint8_t (&field)[maxFindStrBytes + 1]) {
  std::size_t n = std::min<std::size_t>(field[0], maxFindStrBytes);
  return std::string(reinterpret_cast<const char*>(field + 1), n);
}

}  // namespace

bool TEditor::Search(std::string_view findStr, std::uint16_t options) {
  std::optional<std::string> raw;
  if (!text_.Utf8()) {
    // A raw text holds the code page 437 bytes of the characters typed; a character the
    // code page has no byte for is nowhere in it. Bytes that are not UTF-8 are taken as
    // they are.
    raw = utf8_text::IsUtf8(findStr) ? utf8_text::Cp437Form(findStr) : std::string(findStr);
    if (!raw) return false;
    findStr = *raw;
  }
  if (!text_.FindNext(findStr, options)) return false;
  selecting_ = false;
  goalColumn_ = -1;
  int line = static_cast<int>(text_.LineOf(text_.Cursor()));
  if (line < Delta.y || line >= Delta.y + Size.y) centerPending_ = true;
  Changed();
  return true;
}

std::string TEditor::InTextEncoding(std::string_view utf8) const {
  // As a paste takes it: a character without a code page byte becomes '?' in a raw text.
  if (text_.Utf8() || !utf8_text::IsUtf8(utf8)) return std::string(utf8);
  return utf8_text::ToCp437Substituted(utf8);
}

void TEditor::Find() {
  TFindDialogRec rec{};
  PutField(rec.find, FindStr);
  rec.options = EditorFlags;
  // Cancelling leaves FindStr and EditorFlags as they were, so a later search again repeats the
  // previous search.
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  FindStr = TakeField(rec.find);
  // The bit tells DoSearchReplace, and every search again after it, to find only; Replace() sets
  // it.
  EditorFlags = static_cast<std::uint16_t>(rec.options & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec{};
  PutField(rec.find, FindStr);
  PutField(rec.replace, ReplaceStr);
  rec.options = EditorFlags;
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  FindStr = TakeField(rec.find);
  ReplaceStr = TakeField(rec.replace);
  EditorFlags = static_cast<std::uint16_t>(rec.options | efDoReplace);
  DoSearchReplace();
}

void TEditor::DoSearchReplace() {
  const bool replaceAll =
      (EditorFlags & (efReplaceAll | efDoReplace)) == (efReplaceAll | efDoReplace);
  const bool prompt = (EditorFlags & efPromptOnReplace) != 0;
  // A replace-all undoes in one step; without prompts nothing needs showing until the end.
  if (replaceAll) text_.BeginGroup();
  if (replaceAll && !prompt) Lock();
  bool foundOne = false;
  bool replacedOne = false;  // the group has its undo record
  bool refused = false;
  std::uint16_t answer;
  do {
    answer = cmCancel;
    if (!Search(FindStr, EditorFlags)) {
      // A replace-all ends quietly once it has replaced; one that finds nothing says so.
      if (!(replaceAll && foundOne)) EditorDialog(edSearchFailed, nullptr);
    } else if (EditorFlags & efDoReplace) {
      foundOne = true;
      answer = cmYes;
      if (prompt)
        answer = EditorDialog(edReplacePrompt, PackReplacePromptPoint(MakeGlobal(Cursor)));
      if (answer == cmYes) {
        if (InsertText(InTextEncoding(ReplaceStr), false)) {
          replacedOne = true;
        } else {
          refused = true;
          answer = cmCancel;
        }
      }
    }
  } while (answer != cmCancel && (EditorFlags & efReplaceAll));
  if (replaceAll) text_.EndGroup();
  // A replace-all the text has no room for is refused as a whole: the replacements made
  // before the one that did not fit are one undo record, taken back here.
  if (replaceAll && refused && replacedOne && text_.HasUndo() && text_.Undo()) Changed();
  if (replaceAll && !prompt) Unlock();
}
