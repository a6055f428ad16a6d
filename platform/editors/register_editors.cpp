/*
 * Gathers the stream records of the editor views in one list, so that they can be registered
 * together.
 */
#include "platform/editors/register_editors.h"

#include "platform/editors/edit_window.h"
#include "platform/editors/editor.h"
#include "platform/editors/file_editor.h"
#include "platform/editors/indicator.h"
#include "platform/editors/memo.h"

namespace {
const TStreamRec* const kRecords[] = {&REditor, &RMemo, &RFileEditor, &RIndicator, &REditWindow};
}
const TStreamRecList EditorTypes{kRecords};
