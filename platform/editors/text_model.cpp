/*
 * Applies edits to a text buffer and keeps the selection, the undo records and the modified flag
 * in step with it. Replace plans the undo while the old bytes can still be copied, then changes
 * the buffer, and touches the history only once the buffer has accepted the edit. sealed_ stops
 * the next edit from joining the newest record, while groupDepth_ and groupOpen_ let a group's
 * edits share one. savedState_ is compared with the history's state, so undoing back to the saved
 * text clears modified_.
 */
#include "platform/editors/text_model.h"

#include <algorithm>
#include <limits>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_search.h"

namespace {
// Held in savedState_ when no undo step leads back to the saved text, so that Undo leaves the text
// marked modified.
constexpr std::uint64_t kNoSavedState = std::numeric_limits<std::uint64_t>::max();
}

struct TTextModel::TPendingUndo {
  bool merge = false;
  std::size_t pos = 0;
  std::string prefix;  // merging: text before the record's stretch that the edit reaches
  std::string suffix;  // merging: text after it
  std::size_t insertedLength = 0;
};

TTextModel::TTextModel(std::size_t limit) : buffer_(limit) {}

bool TTextModel::SetText(std::string_view bytes) {
  if (!buffer_.Assign(bytes)) return false;
  history_.Clear();
  sel_ = {};
  sealed_ = true;
  modified_ = false;
  savedState_ = history_.State();
  std::size_t lf = bytes.find('\n');
  crlf_ = lf != std::string_view::npos && lf > 0 && bytes[lf - 1] == '\r';
  return true;
}

void TTextModel::SetUtf8(bool utf8) {
  utf8_ = utf8;
  // Snap reads utf8_, so the flag has to be set first. An offset that is fine for raw bytes may
  // lie inside a UTF-8 character.
  sel_ = {Snap(sel_.anchor), Snap(sel_.cursor)};
}

void TTextModel::SetCursor(std::size_t pos, bool extend) {
  sel_.cursor = Snap(pos);
  if (!extend) sel_.anchor = sel_.cursor;
  // Typing after a move starts its own record, even if the cursor has come back to where the run
  // ended.
  sealed_ = true;
}

void TTextModel::Select(std::size_t anchor, std::size_t cursor) {
  sel_ = {Snap(anchor), Snap(cursor)};
  sealed_ = true;
}

bool TTextModel::Mergeable(std::size_t pos, std::size_t count, TEditKind kind) const {
  if (sealed_ || kind == TEditKind::other || history_.Empty()) return false;
  const TUndoRecord& r = history_.Newest();
  // A merge changes the text without a new record. Joining the record of the saved state would
  // leave undo no step that stops at the saved text.
  if (r.kind != kind || r.serial == savedState_) return false;
  switch (kind) {
    // After "abc" typed at 10 the stretch is [10, 13), so only typing at 13 joins it.
    case TEditKind::typing: return pos == r.pos + r.insertedLength;
    case TEditKind::backspace: return pos + count == r.pos && r.insertedLength == 0;
    case TEditKind::deleteForward: return pos == r.pos && r.insertedLength == 0;
    case TEditKind::other: break;
  }
  return false;
}

TTextModel::TPendingUndo TTextModel::PlanUndo(std::size_t pos, std::size_t count,
                                              std::size_t inserted, TEditKind kind) const {
  TPendingUndo plan;
  bool intoGroup = groupDepth_ > 0 && groupOpen_;
  if (!intoGroup && !Mergeable(pos, count, kind)) {
    plan.pos = pos;
    plan.insertedLength = inserted;
    return plan;
  }
  // The record's stretch [lo, hi) grows to cover this edit too; what the edit reaches
  // outside the stretch is still as it was before the record, so it is copied now.
  const TUndoRecord& r = history_.Newest();
  std::size_t lo = r.pos;
  std::size_t hi = r.pos + r.insertedLength;
  plan.merge = true;
  plan.pos = std::min(lo, pos);
  if (pos < lo) plan.prefix = buffer_.Copy(pos, lo - pos);
  if (pos + count > hi) plan.suffix = buffer_.Copy(hi, pos + count - hi);
  std::size_t end = std::max(hi, pos + count);
  // With a stretch [10, 13) and 2 bytes at 20 replaced by 5, the suffix is the old [13, 22), end
  // is 22 and the new length is 22 - 10 - 2 + 5 = 15.
  plan.insertedLength = end - plan.pos - count + inserted;
  return plan;
}

bool TTextModel::Replace(std::size_t pos, std::size_t count, std::string_view text, TEditKind kind,
                         bool selectInserted) {
  pos = Snap(pos);
  // Snap has held pos within the text, so the subtraction cannot wrap.
  count = std::min(count, Length() - pos);
  if (buffer_.InsideBreak(pos + count)) ++count;  // a CR LF goes as a whole
  if (count == 0 && text.empty()) return true;
  TSelection before = sel_;
  TPendingUndo plan;
  std::string removed;
  if (undoEnabled_) {
    plan = PlanUndo(pos, count, text.size(), kind);
    if (!plan.merge) removed = buffer_.Copy(pos, count);
  }
  if (!buffer_.Replace(pos, count, text)) return false;
  if (undoEnabled_) {
    if (plan.merge) {
      TUndoRecord& r = history_.Newest();
      // Taken before the strings grow, because Resized needs the record's former cost. The
      // record's before stays that of its first edit, which is the selection Undo restores.
      std::size_t oldCost = TUndoHistory::Cost(r);
      r.removed.insert(0, plan.prefix);
      r.removed += plan.suffix;
      r.pos = plan.pos;
      r.insertedLength = plan.insertedLength;
      history_.Resized(oldCost);
    } else {
      bool grouped = groupDepth_ > 0;
      // A group's record gets the kind other, which Mergeable never joins, so typing after the
      // group cannot run into it.
      history_.Push(
          {pos, std::move(removed), text.size(), before, grouped ? TEditKind::other : kind, 0});
      groupOpen_ = grouped;
    }
  }
  std::size_t end = pos + text.size();
  // Snapped again because the inserted text may combine with what follows it into one character.
  sel_ = {Snap(selectInserted ? pos : end), Snap(end)};
  modified_ = true;
  sealed_ = kind == TEditKind::other;
  return true;
}

bool TTextModel::ReplaceSelection(std::string_view text, TEditKind kind, bool selectInserted) {
  return Replace(SelStart(), SelEnd() - SelStart(), text, kind, selectInserted);
}

void TTextModel::DeleteRange(std::size_t from, std::size_t to, TEditKind kind) {
  if (to <= from) return;
  (void)Replace(from, to - from, {}, kind);
}

void TTextModel::SetUndoEnabled(bool enabled) {
  undoEnabled_ = enabled;
  history_.Clear();
  savedState_ = modified_ ? kNoSavedState : history_.State();
  sealed_ = true;
}

bool TTextModel::Undo() {
  if (!HasUndo()) return false;
  TUndoRecord& r = history_.Newest();
  if (!buffer_.Replace(r.pos, r.insertedLength, r.removed)) return false;
  // Copied out because Pop removes the record that r refers to.
  TSelection before = r.before;
  (void)history_.Pop();
  sel_ = {Snap(before.anchor), Snap(before.cursor)};
  sealed_ = true;
  modified_ = history_.State() != savedState_;
  return true;
}

void TTextModel::BeginGroup() {
  // Only the outermost call resets groupOpen_. The record itself is made by the group's first
  // edit, so a group without edits leaves none.
  if (groupDepth_++ == 0) groupOpen_ = false;
}

void TTextModel::EndGroup() {
  // The depth test makes an EndGroup without a BeginGroup do nothing.
  if (groupDepth_ > 0 && --groupDepth_ == 0) {
    groupOpen_ = false;
    sealed_ = true;
  }
}

void TTextModel::MarkSaved() {
  sealed_ = true;
  savedState_ = history_.State();
  modified_ = false;
}

void TTextModel::MarkModified() {
  modified_ = true;
  savedState_ = kNoSavedState;
}

bool TTextModel::FindNext(std::string_view pattern, std::uint16_t options) {
  // FindUtf8 overwrites this through the lambda, since a case-folded match can differ in length
  // from the pattern.
  std::size_t length = pattern.size();
  auto find = [&](std::string_view text, std::size_t from) {
    return utf8_ ? TTextSearch::FindUtf8(text, from, pattern, options, length)
                 : TTextSearch::Find(text, from, pattern, options);
  };
  std::size_t front = buffer_.Front().size();
  if (Cursor() < front) {
    std::size_t at = find(Contiguous(), Cursor());
    if (at == TTextSearch::npos) return false;
    Select(at, at + length);
    return true;
  }
  // All of the text from the cursor on lies after the gap (after an edit at the cursor it
  // always does): search there, so that the gap stays and a replace-all moves it only from
  // one match to the next.
  std::string_view back = buffer_.Back();
  bool wordBefore = WordCharBefore(front);
  for (std::size_t from = Cursor() - front;;) {
    std::size_t at = find(back, from);
    if (at == TTextSearch::npos) return false;
    // The search takes the start of back for the start of a text and cannot see the word character
    // before the gap, so a match at 0 is refused here and the search goes on one character later.
    if (at == 0 && wordBefore && (options & efWholeWordsOnly)) {
      from = utf8_ ? NextChar(front) - front : 1;
      continue;
    }
    Select(front + at, front + at + length);
    return true;
  }
}
