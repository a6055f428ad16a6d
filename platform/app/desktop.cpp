/*
 * Builds the desktop around its background, stores and reloads it, and serves the two commands
 * that change the window order. Store and the stream constructor must keep the same order: group,
 * background reference, flag byte.
 */
#include "platform/app/desktop.h"

#include "platform/views/views_const.h"

const TStreamRec RDesktop{otDesktop, "TDesktop", &TDesktop::Build};

TObject* TDesktop::Build(TStream& s) { return new TDesktop(s); }

const TStreamRec* TDesktop::GetStreamRec() const { return &RDesktop; }

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = InitBackground(GetExtent());
  if (Background) Insert(Background);
}

TDesktop::TDesktop(TStream& s) : TGroup(s) {
  TView* background = GetSubViewPtr(s);
  std::uint8_t columnsFirst = s.ReadU8();
  TileColumnsFirst = columnsFirst == 1;
  Background = dynamic_cast<TBackground*>(background);
  // A reference to something other than a TBackground, or a flag byte above 1, marks the stream as
  // failed; a null reference is accepted.
  if ((background && !Background) || columnsFirst > 1) s.Error(stGetError, 0);
}

void TDesktop::Store(TStream& s) const {
  TGroup::Store(s);
  PutSubViewPtr(s, Background);
  s.WriteU8(TileColumnsFirst ? 1 : 0);
}

TBackground* TDesktop::InitBackground(const TRect& bounds) {
  return new TBackground(bounds, defaultBackgroundPattern);
}

void TDesktop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext: FocusNext(false); break;
    case cmPrev:
      // Stopping just in front of Background keeps the fill behind the window sent back.
      if (Valid(cmReleasedFocus) && Current) Current->PutInFrontOf(Background);
      break;
    default: return;
  }
  ClearEvent(event);
}
